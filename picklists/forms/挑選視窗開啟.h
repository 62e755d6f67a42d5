#pragma once
// One opening function per pick-list and history window: it takes the
// window's hand-over values, puts them into the session fields the window
// reads, shows the window modally, clears the mode flags g限本人客戶 and
// g限司機 again and returns the result (also left in the session fields).
// An empty element 0 of a single-select result means nothing was chosen.

#include <QString>
#include <QVariant>
#include <QVector>

class QWidget;

using 挑選結果 = QVector<QVariant>;  // gPickRow, 51 elements

struct 多選結果 {
    bool 已確認 = false;            // gPickConfirmed
    QVector<QVector<QVariant>> 列;  // gPickRows: the returned rows only
};

挑選結果 開啟廠商輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
挑選結果 開啟客戶輔助視窗(const QString& 鍵, bool 限本人客戶, QWidget* 父視窗 = nullptr);
挑選結果 開啟客戶輔助視窗_帳款(const QString& 鍵, QWidget* 父視窗 = nullptr);
挑選結果 開啟廠商輔助視窗_帳款(const QString& 鍵, QWidget* 父視窗 = nullptr);
挑選結果 開啟業務輔助視窗(const QString& 鍵, bool 限司機, bool 限本人客戶,
                          QWidget* 父視窗 = nullptr);
挑選結果 開啟銀行輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
挑選結果 開啟分類輔助視窗(const QString& 鍵, QWidget* 父視窗 = nullptr);
挑選結果 開啟片語輔助視窗(const QString& 類別, QWidget* 父視窗 = nullptr);
挑選結果 開啟客戶明細輔助視窗(const QString& 客戶代號, QWidget* 父視窗 = nullptr);
挑選結果 開啟銀行輔助視窗_客戶(const QString& 客戶代號, QWidget* 父視窗 = nullptr);

// 產品視窗範圍: "" none, "-8" the vendor's products, "-9" the customer's;
// 客戶廠商代號: that vendor or customer (both always passed, empty for none).
多選結果 開啟產品輔助視窗(const QString& 鍵, const QString& 產品視窗範圍,
                          const QString& 客戶廠商代號, QWidget* 父視窗 = nullptr);

挑選結果 開啟客戶輔助視窗1(QWidget* 父視窗 = nullptr);
挑選結果 開啟廠商輔助視窗1(QWidget* 父視窗 = nullptr);
挑選結果 開啟業務輔助視窗1(QWidget* 父視窗 = nullptr);

// 視窗模式: "銷貨", "報價", "全部" or "全部報價".
多選結果 開啟歷史資料視窗(const QString& 視窗模式, const QString& 客戶代號, const QString& 客戶簡稱,
                          QWidget* 父視窗 = nullptr);

// Returns nothing: the window only shows the earlier prices.
void 開啟單價輔助視窗(const QString& 客戶代號, const QString& 客戶簡稱, const QString& 產品代號,
                      const QString& 產品名稱, QWidget* 父視窗 = nullptr);

// True when confirmed; 傳真號碼 and 聯絡人 then hold the trimmed values.
bool 開啟傳真號碼(QString& 傳真號碼, QString& 聯絡人, QWidget* 父視窗 = nullptr);
