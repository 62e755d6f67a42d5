/*
 * One grid window serves two enquiry lists: the vendors asked about a product (產品_ true) and the
 * products asked of a vendor (false). 產品_ selects the titles, the lookups and the load and save
 * functions, while the column numbers stay the same: 1 key, 2 name, 3 date, 4 quantity, 5 price, 6
 * hidden staff code, 7 staff name, 8 note. Typed cells pass through 明細已輸入, and F9 goes to 挑選 or
 * 加入產品. 顯示_ holds the rows as last stored, which 寫入 hands to the save beside the new ones.
 */
#include "masters/products/frm產品調價記錄.h"

#include <QFrame>
#include <QPushButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品輔助視窗_牌價.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品牌價.h"
#include "masters/products/詢價記錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品調價記錄);
註冊功能表單類別(frm廠商詢價記錄);

// The marker line of the open vendor screen, found through the form registry.
frm廠商詢價記錄::frm廠商詢價記錄(QWidget* 父視窗)
    : 詢價表格視窗(
          false,
          [] {
              // The result is null when the vendor screen is not open, and 已儲存 then leaves the
              // marker alone.
              QWidget* v = 主選單::開啟中功能表單(QStringLiteral("frm廠商管理系統"));
              return v ? v->findChild<QFrame*>(QStringLiteral("lne詢價記錄")) : nullptr;
          }(),
          父視窗) {}

詢價表格視窗::詢價表格視窗(bool 產品, QFrame* 標記, QWidget* 父視窗)
    : 表格對話框(父視窗), 產品_(產品), 標記_(標記), 擁有者_(交接區().g主檔代號) {
    using 列動作 = std::function<void(int)>;
    // Runs on deleting a key cell. In the product's list the vendor name has this action too, so
    // both cells are cleared whichever was deleted; in the vendor's list only the name has to
    // follow the key.
    const 列動作 鍵欄 = [this](int 列) {
        // The row's key and name go together.
        fml明細->設定文字(列, 2, {});
        if (產品_) fml明細->設定文字(列, 1, {});
    };
    const 列動作 廠商F9 = [this](int 列) { 挑選(列, false); };
    // The row is ignored because picked products are added as new rows.
    const 列動作 產品F9 = [this](int) { 加入產品(QString()); };
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const QString 字元 = QStringLiteral("最多只可輸入%1個字元!");
    // clang-format off
    建立({.物件名稱 = 產品 ? "frm產品調價記錄" : "frm廠商詢價記錄",
          .標題 = 產品 ? "產品採購詢價記錄" : "廠商詢價記錄",
          .欄 = {{.標題 = 產品 ? "廠商代號" : "產品代號", .寬 = 產品 ? 9.0 : 16.0,
                  .按鍵 = 鍵規則::大寫, .位元組 = 產品 ? 20 : 15, .刪除時 = 鍵欄,
                  .F9 = 產品 ? 廠商F9 : 產品F9},
                 {.標題 = 產品 ? "廠商名稱" : "產品名稱", .寬 = 產品 ? 13.0 : 38.0,
                  .位元組 = 產品 ? 20 : 0, .刪除時 = 產品 ? 鍵欄 : 列動作(),
                  .F9 = 產品 ? 廠商F9 : 列動作()},
                 {.標題 = "詢價日期", .寬 = 產品 ? 10.0 : 8.0, .對齊 = Qt::AlignCenter,
                  .按鍵 = 鍵規則::整數},
                 {.標題 = "數量", .寬 = 產品 ? 10.0 : 8.0, .格式 = "0.00", .對齊 = 右, .按鍵 = 鍵規則::數字,
                  .位元組 = 10, .超長訊息 = 字元, .超長 = 超長處理::截入不計},
                 {.標題 = "單價", .寬 = 產品 ? 10.0 : 8.0, .格式 = "0.000", .對齊 = 右, .按鍵 = 鍵規則::數字,
                  .位元組 = 10, .超長訊息 = 字元, .超長 = 超長處理::截入不計,
                  .隱藏 = 受限制(g(), g().g產品管理細部, 8)},
                 {.標題 = "調價人員代號", .寬 = 12, .隱藏 = true},
                 {.標題 = "詢價人員", .寬 = 產品 ? 10.0 : 8.0, .按鍵 = 鍵規則::大寫, .位元組 = 20,
                  .刪除時 = [this](int 列) { fml明細->設定文字(列, 6, {}); },
                  .F9 = [this](int 列) { 挑選(列, true); }},
                 {.標題 = "備註", .寬 = 產品 ? 25.0 : 30.0, .位元組 = 50, .超長訊息 = 字元,
                  .超長 = 超長處理::截入不計, .續寫 = true}},
          .字級 = 12, .寬 = 960, .高 = 480,
          .取消 = {"scmd取消", 產品 ? "取 消" : "離 開"},
          .輔助 = {"scmd輔助", "輔助(F9)"}});
    // clang-format on
    scmd確定 = 按鈕("scmd確定");
    scmd取消 = 按鈕("scmd取消");
    scmd刪除 = 按鈕("scmd刪除");
    scmd輔助 = 按鈕("scmd輔助");
}

QVector<QStringList> 詢價表格視窗::讀取() {
    const auto 列表 = 產品_ ? 詢價記錄::讀取調價(g().g連線字串, 擁有者_)
                            : 詢價記錄::讀取詢價(g().g連線字串, 擁有者_);
    顯示_ = 列表;
    QVector<QStringList> 陣列;
    for (const auto& r : 列表)
        陣列.append({r.鍵, r.名稱, r.日期, r.數量, r.單價, r.人員代號, r.人員, r.備註});
    return 陣列;
}

// The hidden code and the visible name are written together, so that the saved code belongs to the
// name on screen.
void 詢價表格視窗::填入人員(int 列, const QStringList& 人員) {
    fml明細->設定文字(列, 6, 人員.value(0).trimmed());
    fml明細->設定文字(列, 7, 人員.value(1).trimmed());
}

bool 詢價表格視窗::加入產品(const QString& 鍵) {
    // The empty first entry makes the list index equal the grid row: with products A and B in rows
    // 1 and 2 the list is empty, A, B.
    QStringList 已選 = {QString()};
    for (int r = 1; r <= 列數(); ++r) 已選 << fml明細->文字(r, 1).trimmed();
    交接區().g已選代號 = 已選;
    交接區().gPickKey = 鍵;
    {
        frm產品輔助視窗_牌價 w(this);
        w.exec();
    }
    if (!交接區().gPickConfirmed) return false;
    for (const auto& 列 : 交接區().gPickRows) {
        const QString 代號 = 列.value(1).toString().trimmed();
        // The first row without a code ends the picked list.
        if (代號.isEmpty()) break;
        const int r = 加一列();
        fml明細->設定文字(r, 1, 代號);
        fml明細->設定文字(r, 2, 列.value(2).toString().trimmed());
        // A new enquiry starts with today's date and the picked price; the quantity is left to the
        // user.
        fml明細->設定文字(r, 3, 今日民國日期());
        fml明細->設定文字(r, 5, 列.value(3).toString().trimmed());
    }
    return true;
}

void 詢價表格視窗::挑選(int 列, bool 人員) {
    if (fml明細->編輯中()) fml明細->完成編輯();
    // The vendor pick can start from column 1 or 2, so the current column gives the search text,
    // and the cursor ends one column to its right.
    const int 欄 = fml明細->目前欄();
    挑選結果 r = 人員 ? 開啟業務輔助視窗(fml明細->文字(列, 欄), false, false, this)
                      : 開啟廠商輔助視窗(fml明細->文字(列, 欄), this);
    // A blank code means that nothing was chosen; the row stays as it was.
    if (r.value(0).toString().trimmed().isEmpty()) return;
    if (人員) {
        填入人員(列, {r.value(0).toString(), r.value(1).toString()});
    } else {
        fml明細->設定文字(列, 1, r.value(0).toString().trimmed());
        fml明細->設定文字(列, 2, r.value(1).toString().trimmed());
    }
    計入目前列();
    更新按鈕();
    fml明細->設定作用中儲存格(列, 欄 + 1);
}

// Turns typed text into what the cell will hold: e.文字 carries that value, e.取消 refuses the entry,
// and neighbouring cells are written directly. In the lookup branches a failed query counts as no
// match, so after the error message the pick window opens.
void 詢價表格視窗::明細已輸入(編輯結束事件& e) {
    const QString& 連線 = g().g連線字串;
    if (產品_ && (e.欄 == 1 || e.欄 == 2)) {
        std::optional<QStringList> 廠商;
        try {
            廠商 = 詢價記錄::查詢廠商(連線, e.文字.trimmed());
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), QStringLiteral("依廠商代號取得廠商資料錯誤"), this);
        }
        if (!廠商) {
            const 挑選結果 r = 開啟廠商輔助視窗(e.文字, this);
            if (!r.value(0).toString().trimmed().isEmpty())
                廠商 =
                    QStringList{r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
        }
        if (廠商) {
            fml明細->設定文字(e.列, 1, 廠商->value(0));
            fml明細->設定文字(e.列, 2, 廠商->value(1));
            // The list holds code and name, so column 1 takes index 0 and column 2 index 1,
            // whichever of the two was typed.
            e.文字 = 廠商->value(e.欄 - 1);
        } else {
            // Nothing found or chosen: the former text returns, and code and name still match.
            e.文字 = fml明細->文字(e.列, e.欄);
        }
    } else if (!產品_ && e.欄 == 1) {
        std::optional<QStringList> 產品;
        try {
            產品 = 詢價記錄::查詢產品(連線, e.文字);
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        }
        if (產品) {
            fml明細->設定文字(e.列, 2, 產品->value(1));
            // A new product in the row also replaces its date with today and its price with the
            // product's.
            fml明細->設定文字(e.列, 3, 今日民國日期());
            fml明細->設定文字(e.列, 5, 資料庫::數字文字(資料庫::val(產品->value(2))));
            e.文字 = 產品->value(0);
        } else {
            // The picker's products go below the counted rows; the edited
            // row keeps its text unless it was the first row below them.
            const int 起列 = 列數() + 1;
            const bool 已選 = 加入產品(e.文字);
            // Read again because 加入產品 may have filled this very row.
            e.文字 = fml明細->文字(e.列, 1);
            // With 3 counted rows 起列 is 4. Editing row 4, the first picked product lands there and
            // its code is accepted; editing row 2 keeps the text of row 2; an edit in row 6, or a
            // closed picker without a choice, is cancelled.
            if (e.列 > 起列 || !已選) e.取消 = true;
        }
    } else if (e.欄 == 3) {
        QString 日期 = e.文字;
        補零日期字串(日期, 7);
        // 檢查日期 gives 0 for a valid date. A blank date is accepted; an invalid one brings back the
        // former text after the message.
        if (!日期.trimmed().isEmpty() && 檢查日期(日期) != 0) {
            顯示訊息(QStringLiteral("詢價日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
            e.文字 = fml明細->文字(e.列, e.欄);
        } else {
            e.文字 = 日期;
        }
    } else if (e.欄 == 4 || e.欄 == 5) {
        // Quantity at 2 decimals and price at 3, as the column formats show them.
        e.文字 = 產品牌價::整理數字(e.文字, e.欄 == 4 ? 2 : 3);
    } else if (e.欄 == 7) {
        std::optional<QStringList> 人員;
        try {
            人員 = 詢價記錄::查詢業務(連線, e.文字.trimmed());
        } catch (const 資料庫錯誤& x) {
            錯誤訊息(x.訊息(), QStringLiteral("依業務代號取得業務資料錯誤"), this);
        }
        if (!人員) {
            const 挑選結果 r = 開啟業務輔助視窗(e.文字, false, false, this);
            if (!r.value(0).toString().trimmed().isEmpty())
                人員 = QStringList{r.value(0).toString(), r.value(1).toString()};
        }
        if (人員) 填入人員(e.列, *人員);
        // Whether or not someone was found, the cell takes the name now in the grid, so a typed
        // code does not stay in the name column.
        e.文字 = fml明細->文字(e.列, 7);
    } else if (e.欄 != 8) {
        e.取消 = true;  // the vendor enquiries' name and the hidden staff code
    }
}

bool 詢價表格視窗::可儲存() { return !產品僅可查詢(this); }

void 詢價表格視窗::寫入(const QVector<QStringList>& 列) {
    QVector<詢價記錄::列> 列表;
    for (const QStringList& r : 列) 列表.append({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
    產品_ ? 詢價記錄::儲存調價(g().g連線字串, 擁有者_, 列表, 顯示_)
          : 詢價記錄::儲存詢價(g().g連線字串, 擁有者_, 列表, 顯示_);
    // What is stored now is what a next save takes out.
    try {
        // The write is already done, so a failed read raises no error; the rows just sent stand in
        // for the stored ones.
        顯示_ = 產品_ ? 詢價記錄::讀取調價(g().g連線字串, 擁有者_)
                      : 詢價記錄::讀取詢價(g().g連線字串, 擁有者_);
    } catch (const 資料庫錯誤&) {
        顯示_ = 列表;
    }
}

QString 詢價表格視窗::儲存錯誤文字(const 資料庫錯誤& e) const {
    const QString 重複 = 產品_ ? QStringLiteral("廠商重複!") : QStringLiteral("產品重複!");
    // A duplicate key is told in the terms of the list, as a repeated vendor or product; other
    // errors keep their own text.
    return e.種類() == 錯誤種類::重複鍵 ? 重複 : e.訊息();
}

void 詢價表格視窗::已儲存() {
    // The marker follows the list: shown with at least one row, hidden when the last one is gone.
    if (標記_) 標記_->setVisible(列數() != 0);
}
