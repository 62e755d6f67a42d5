/*
 * Declares two pick-lists on the pick-list frame and opens both through one template. The typed
 * key travels to the window in gPickKey and the chosen row comes back in gPickRow, both in 交接區(),
 * so a second window opened in between would share them.
 */
#include "masters/accounts/frm會計科目輔助視窗.h"

#include "core/工作階段.h"
#include "masters/accounts/輔助視窗資料.h"
#include "core/表單交接.h"

namespace {
constexpr int 左邊twips = 1150;
constexpr int 底邊twips = 11858;

挑選視窗::宣告 科目宣告(const char* 名稱, const char* 標題, QVector<int> 欄寬, const char* 查詢名稱,
                        std::function<資料集(資料庫連線&, const QString&)> 查詢, bool 著色) {
    挑選視窗::宣告 d;
    d.表單名稱 = QString::fromUtf8(名稱);
    d.標題 = QString::fromUtf8(標題);
    d.寬度twips = 5700;
    d.欄寬 = std::move(欄寬);
    d.查詢名稱 = QString::fromUtf8(查詢名稱);
    d.查詢 = std::move(查詢);
    // The heading colour is one of the points where the two lists differ: false for the accounts,
    // true for the summary texts.
    d.標題列著色 = 著色;
    // The frame's own fixed place never applies; ours is below.
    d.門檻 = 1000;
    return d;
}

template <typename 視窗>
挑選結果 單選(const QString& 鍵, QWidget* 父視窗) {
    // The key is stored before the window is built, and the row is read after the inner block has
    // destroyed the window.
    交接區().gPickKey = 鍵;
    {
        視窗 w(父視窗);
        w.exec();
    }
    return 交接區().gPickRow;
}
}  // namespace

void 科目輔助視窗::showEvent(QShowEvent* e) {
    挑選視窗::showEvent(e);
    // A show event comes with each showing; the flag limits the placing to the first, so a later
    // one leaves the position alone.
    if (已放置_) return;
    已放置_ = true;
    // More forms loaded than this one: low at the left, clear of the caller.
    if (開啟表單數() > 1)
        move(左邊twips / 每像素twips, 底邊twips / 每像素twips - frameGeometry().height());
}

frm會計科目輔助視窗::frm會計科目輔助視窗(QWidget* 父視窗)
    : 科目輔助視窗(科目宣告("frm會計科目輔助視窗", "會計科目輔助視窗", 輔助視窗資料::會計科目欄寬(),
                            "取得所有會計目科資料", 輔助視窗資料::取得所有會計目科資料, false),
                   父視窗) {}

frm摘要輔助視窗::frm摘要輔助視窗(QWidget* 父視窗)
    : 科目輔助視窗(科目宣告("frm摘要輔助視窗", "摘要輔助視窗", 輔助視窗資料::摘要欄寬(),
                            "取得所有摘要資料", 輔助視窗資料::取得所有摘要資料, true),
                   父視窗) {}

挑選結果 開啟會計科目輔助視窗(const QString& 鍵, QWidget* 父視窗) {
    return 單選<frm會計科目輔助視窗>(鍵, 父視窗);
}

挑選結果 開啟摘要輔助視窗(const QString& 鍵, QWidget* 父視窗) {
    return 單選<frm摘要輔助視窗>(鍵, 父視窗);
}
