/*
 * Opens the pick-list and history windows with their inputs placed in shared fields and hands the
 * outcome back as a value. An opener writes the key, mode or party first, then 顯示 runs the window
 * to its end; single-select openers return gPickRow, multi-select ones go through 多選, and the fax
 * one reads its two texts back from g().
 */
#include "picklists/forms/挑選視窗開啟.h"

#include "core/工作階段.h"
#include "picklists/forms/frm傳真號碼.h"
#include "picklists/forms/frm單價輔助視窗.h"
#include "picklists/forms/frm歷史資料視窗.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "picklists/forms/挑選清單成員.h"
#include "picklists/forms/篩選挑選視窗.h"
#include "core/表單交接.h"

namespace {

// Shows the window modally and clears the mode flags once it has closed.
template <typename 視窗>
void 顯示(QWidget* 父視窗) {
    {
        // The inner block destroys the window first, so the flags hold for its whole life;
        // clearing them then keeps them from narrowing the next list opened.
        視窗 w(父視窗);
        w.exec();
    }
    交接區().g限本人客戶 = false;
    交接區().g限司機 = false;
}

template <typename 視窗>
挑選結果 單選(const QString& 鍵, QWidget* 父視窗) {
    交接區().gPickKey = 鍵;
    顯示<視窗>(父視窗);
    return 交接區().gPickRow;
}

多選結果 多選() {
    多選結果 r;
    r.已確認 = 交接區().gPickConfirmed;
    if (!r.已確認) return r;
    // gPickRows keeps its full size, so the first row with a blank column 1 marks the end: three
    // ticked rows give three entries. Column 1 must therefore be filled in each list returned this
    // way.
    for (const auto& 列 : 交接區().gPickRows) {
        if (列.value(1).toString().trimmed().isEmpty()) break;
        r.列.append(列);
    }
    return r;
}

}  // namespace

挑選結果 開啟廠商輔助視窗(const QString& 鍵, QWidget* p) { return 單選<frm廠商輔助視窗>(鍵, p); }

挑選結果 開啟客戶輔助視窗(const QString& 鍵, bool 限本人客戶, QWidget* p) {
    交接區().g限本人客戶 = 限本人客戶;
    return 單選<frm客戶輔助視窗>(鍵, p);
}

挑選結果 開啟客戶輔助視窗_帳款(const QString& 鍵, QWidget* p) {
    return 單選<frm客戶輔助視窗_帳款>(鍵, p);
}

挑選結果 開啟廠商輔助視窗_帳款(const QString& 鍵, QWidget* p) {
    return 單選<frm廠商輔助視窗_帳款>(鍵, p);
}

挑選結果 開啟業務輔助視窗(const QString& 鍵, bool 限司機, bool 限本人客戶, QWidget* p) {
    交接區().g限司機 = 限司機;
    交接區().g限本人客戶 = 限本人客戶;
    return 單選<frm業務輔助視窗>(鍵, p);
}

挑選結果 開啟銀行輔助視窗(const QString& 鍵, QWidget* p) { return 單選<frm銀行輔助視窗>(鍵, p); }
挑選結果 開啟分類輔助視窗(const QString& 鍵, QWidget* p) { return 單選<frm分類輔助視窗>(鍵, p); }
挑選結果 開啟片語輔助視窗(const QString& 類別, QWidget* p) {
    return 單選<frm片語輔助視窗>(類別, p);
}

挑選結果 開啟客戶明細輔助視窗(const QString& 客戶代號, QWidget* p) {
    return 單選<frm客戶明細輔助視窗>(客戶代號, p);
}

挑選結果 開啟銀行輔助視窗_客戶(const QString& 客戶代號, QWidget* p) {
    return 單選<frm銀行輔助視窗_客戶>(客戶代號, p);
}

多選結果 開啟產品輔助視窗(const QString& 鍵, const QString& 產品視窗範圍,
                          const QString& 客戶廠商代號, QWidget* p) {
    交接區().gPickKey = 鍵;
    交接區().g產品視窗範圍 = 產品視窗範圍;
    交接區().g客戶廠商代號 = 客戶廠商代號;
    顯示<frm產品輔助視窗>(p);
    return 多選();
}

// These windows filter by their own box; the empty key only replaces one left from an earlier
// call.
挑選結果 開啟客戶輔助視窗1(QWidget* p) { return 單選<frm客戶輔助視窗1>(QString(), p); }
挑選結果 開啟廠商輔助視窗1(QWidget* p) { return 單選<frm廠商輔助視窗1>(QString(), p); }
挑選結果 開啟業務輔助視窗1(QWidget* p) { return 單選<frm業務輔助視窗1>(QString(), p); }

多選結果 開啟歷史資料視窗(const QString& 視窗模式, const QString& 客戶代號, const QString& 客戶簡稱,
                          QWidget* p) {
    交接區().g視窗模式 = 視窗模式;
    交接區().g客戶廠商代號 = 客戶代號;
    交接區().g客戶廠商名稱 = 客戶簡稱;
    顯示<frm歷史資料視窗>(p);
    return 多選();
}

void 開啟單價輔助視窗(const QString& 客戶代號, const QString& 客戶簡稱, const QString& 產品代號,
                      const QString& 產品名稱, QWidget* p) {
    交接區().g客戶廠商代號 = 客戶代號;
    交接區().g客戶廠商名稱 = 客戶簡稱;
    交接區().g產品代號 = 產品代號;
    交接區().g產品名稱 = 產品名稱;
    顯示<frm單價輔助視窗>(p);
}

bool 開啟傳真號碼(QString& 傳真號碼, QString& 聯絡人, QWidget* p) {
    g().g列印參數5 = 傳真號碼;
    g().g列印參數6 = 聯絡人;
    顯示<frm傳真號碼>(p);
    // Without confirmation the caller's two texts stay as they were.
    if (!交接區().gPickConfirmed) return false;
    傳真號碼 = g().g列印參數5;
    聯絡人 = g().g列印參數6;
    return true;
}
