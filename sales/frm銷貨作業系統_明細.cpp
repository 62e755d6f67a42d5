// The sales slip's lines: a product typed or picked and its price, the
// quantity's price and stock warning, the line's stock and cost shown, the
// phrase pick-list, and the totals.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"

namespace {

QString 數(double v) { return 資料庫::數字文字(v); }

}  // namespace

// Runs after an entry in a detail cell: column 2 is the product code, 4 the quantity, 6 the unit
// price; other columns trigger no lookup. With 已截取 set, the lookups are skipped, but the line is
// still counted and the slip totalled. Row 0 and below is ignored.
void frm銷貨作業系統::明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) {
    if (列 < 1) return;
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    bool 取消 = false;
    if (!已截取)
        連線試行(
            g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this, [&](資料庫連線& cn) {
                銷貨產品 p;
                if (欄 == 2) {
                    // An entry that names no active product (an empty one
                    // too) opens the pick-list; nothing picked keeps the cell
                    // as it was and counts no line.
                    if (!代號.isEmpty() && 銷貨查詢::產品(cn, 代號, false, &p)) {
                        加入產品(列, p);
                    } else {
                        const auto 挑 =
                            開啟產品輔助視窗(代號,
                                             txt客戶產品->text().trimmed() == QLatin1String("V")
                                                 ? QStringLiteral("-9")
                                                 : QString(),
                                             txt客戶代號->text().trimmed(), this);
                        if (挑.已確認)
                            加入挑選產品(挑.列);
                        else
                            取消 = true;
                    }
                } else if (欄 == 4) {
                    if (!代號.isEmpty()) {
                        依客戶產品與數量取得成本價格(txt客戶代號->text(), 代號,
                                                     fml明細->數值(列, 4));
                        // Only a price above 0 replaces the one on the line, so both the -1 of a
                        // failed lookup and a found price of 0 leave column 6 as it was.
                        if (交接區().g查詢單價 > 0) fml明細->設定數值(列, 6, 交接區().g查詢單價);
                    }
                    // The subtotal has to follow the price lookup because it uses the price just
                    // written: 3 at 12.4 is 37.2, stored as 37.
                    fml明細->設定數值(列, 7,
                                      四捨五入(fml明細->數值(列, 4) * fml明細->數值(列, 6), 0));
                    // No stock warnings on a return slip: it brings stock back.
                    if (!代號.isEmpty() && g().g設定7 != QLatin1String("1") &&
                        m作業模式() == 模式::新增 && 銷貨資料::是銷貨(cbo單別->currentText()))
                        for (const QString& m : 銷貨查詢::庫存警告(cn, 代號, fml明細->數值(列, 4)))
                            警告訊息(m, QStringLiteral("警告"), this);
                } else if (欄 == 6) {
                    // A product cost of 0 is not compared. Otherwise only a price strictly below
                    // cost warns: with a cost of 50, 50 passes and 49 warns. The entered price
                    // stays either way.
                    if (銷貨查詢::產品(cn, 代號, true, &p) && p.成本價格 != 0 &&
                        p.成本價格 > fml明細->數值(列, 6)) {
                        計算合計金額();
                        警告訊息(QStringLiteral("單價 < 成本價：") + 數(p.成本價格),
                                 QStringLiteral("警告"), this);
                    }
                    fml明細->設定數值(列, 7,
                                      四捨五入(fml明細->數值(列, 4) * fml明細->數值(列, 6), 0));
                }
            });
    if (取消) {
        // A product that matched nothing and was not picked: the cell keeps
        // what it held.
        載入([&] { fml明細->設定文字(列, 欄, 原文字); });
    } else {
        // The count only grows here: an entry on row 5 while 3 lines are counted makes it 5, which
        // brings row 4 into the totals as well.
        if (m明細筆數 < 列) m明細筆數 = 列;
        設定明細按鈕();
    }
    計算合計金額();
}

// The result travels through the shared g查詢單價, so a caller must read it before the next lookup
// overwrites it. It is preset to -1, so a failed connection or read looks the same as no price
// found.
void frm銷貨作業系統::依客戶代號與產品代號取得成本價格(const QString& 客戶代號,
                                                       const QString& 產品代號) {
    交接區().g查詢單價 = -1;
    忙碌游標 忙;
    連線試行(
        g().g連線字串, QStringLiteral("依客戶代號與產品代號取得成本價格錯誤"), this,
        [&](資料庫連線& cn) { 交接區().g查詢單價 = 銷貨查詢::產品單價(cn, 客戶代號, 產品代號); });
}

void frm銷貨作業系統::依客戶產品與數量取得成本價格(const QString& 客戶代號, const QString& 產品代號,
                                                   double 數量) {
    交接區().g查詢單價 = -1;
    忙碌游標 忙;
    連線試行(g().g連線字串, QStringLiteral("依客戶產品與數量取得成本價格錯誤"), this,
             [&](資料庫連線& cn) {
                 交接區().g查詢單價 = 銷貨查詢::數量單價(cn, 客戶代號, 產品代號, 數量,
                                                         g().g設定9 == QLatin1String("1"));
             });
}

void frm銷貨作業系統::產品挑選(const QString& 鍵) {
    const auto 挑 = 開啟產品輔助視窗(
        鍵, txt客戶產品->text().trimmed() == QLatin1String("V") ? QStringLiteral("-9") : QString(),
        txt客戶代號->text().trimmed(), this);
    if (!挑.已確認) return;
    加入挑選產品(挑.列);
    // 加入挑選產品 writes lines without totalling them, so its caller has to do it.
    計算合計金額();
}

// The suggested price is the fallback. Unless setting 9 is "1", a customer price replaces it, and
// here 0 counts as a price: with a suggested 100, a lookup of 0 gives 0 and -1 gives 100. The line
// number and quantity are not touched.
void frm銷貨作業系統::加入產品(int 列, const 銷貨產品& p) {
    double 單價 = p.建議售價;
    if (g().g設定9 != QLatin1String("1")) {
        依客戶代號與產品代號取得成本價格(txt客戶代號->text(), p.產品代號);
        if (交接區().g查詢單價 >= 0) 單價 = 交接區().g查詢單價;
    }
    fml明細->設定文字(列, 2, p.產品代號);
    fml明細->設定文字(列, 3, p.產品名稱);
    fml明細->設定文字(列, 5, p.單位);
    fml明細->設定數值(列, 6, 單價);
    // The cost is copied onto the line; the slip's cost total is worked out from this copy.
    fml明細->設定數值(列, 8, p.成本價格);
}

void frm銷貨作業系統::加入挑選產品(const QVector<QVector<QVariant>>& 挑選) {
    // The picked products follow the last line, numbered on from the
    // highest line number.
    double 最大 = 0;
    // The whole column is scanned because the last line need not carry the highest number.
    for (int r = 1; r <= m明細筆數; ++r) 最大 = std::max(最大, fml明細->數值(r, 1));
    for (const auto& r : 挑選) {
        const QString 代號 = r.value(1).toString().trimmed();
        // The first picked row without a code ends the take-over; rows after it are not added.
        if (代號.isEmpty()) break;
        // Raising the count first makes the row the next one after the counted lines: with 2
        // counted, the first pick lands on row 3.
        const int 列 = ++m明細筆數;
        // Fractions are dropped before adding, so the number after 3.5 is 4, as it is after 3.
        最大 = std::floor(最大) + 1;
        double 單價 = 資料庫::val(r.value(4).toString());
        if (g().g設定9 != QLatin1String("1")) {
            依客戶代號與產品代號取得成本價格(txt客戶代號->text(), 代號);
            if (交接區().g查詢單價 >= 0) 單價 = 交接區().g查詢單價;
        }
        fml明細->設定數值(列, 1, 最大);
        fml明細->設定文字(列, 2, 代號);
        fml明細->設定文字(列, 3, r.value(2).toString().trimmed());
        fml明細->設定文字(列, 5, r.value(7).toString().trimmed());
        fml明細->設定數值(列, 6, 單價);
        fml明細->設定數值(列, 8, 資料庫::val(r.value(3).toString()));
    }
}

void frm銷貨作業系統::明細選取變更() {
    顯示片語選單();
    設定明細按鈕();
    明細游標已移動();
}

void frm銷貨作業系統::明細游標已移動() {
    const int 列 = fml明細->目前列();
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    設定具名按鈕({QStringLiteral("查單價")},
                 !代號.isEmpty() || !fml明細->文字(列, 3).trimmed().isEmpty());
    // Clearing and disabling come before the read, so a failed read or an empty line never leaves
    // the previous line's stock, cost or button state showing.
    lbl庫存數->clear();
    lbl成本價->clear();
    設定具名按鈕({QStringLiteral("scmdBOM")}, false);
    if (!代號.isEmpty()) {
        連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
                 [&](資料庫連線& cn) {
                     // A code that names no product shows a stock of 0.
                     銷貨產品 p;
                     const bool 有 = 銷貨查詢::產品(cn, 代號, true, &p);
                     lbl庫存數->setText(數(有 ? p.庫存數量 : 0));
                     設定具名按鈕({QStringLiteral("scmdBOM")}, 有 && p.BOM == QLatin1String("Y"));
                 });
        // This cost comes from the line, not from the product read above, so it appears even when
        // that read fails.
        lbl成本價->setText(數(fml明細->數值(列, 8)));
    }
}

void frm銷貨作業系統::明細已變更(int, int) { 計算合計金額(); }

QString frm銷貨作業系統::挑選片語(const QString& 類別) {
    return 開啟片語輔助視窗(類別, this).value(1).toString().trimmed();
}

// Brings the line numbers, subtotals and line costs up to date in the grid first, then totals the
// slip from it. The entry and pick steps end here, so it must cope with an empty slip and
// half-filled lines.
void frm銷貨作業系統::計算合計金額() {
    載入([&] {
        // A current line without a number gets the next free one.
        const int 目前 = fml明細->目前列();
        if (m明細筆數 > 0 && 目前 >= 1 && 目前 <= m明細筆數 &&
            fml明細->文字(目前, 1).trimmed().isEmpty()) {
            // Counting starts one above the previous row's number and skips numbers already used:
            // below a line numbered 2, with 3 and 4 taken further down, the line gets 5.
            double 候選 = 目前 == 1 ? 1 : fml明細->數值(目前 - 1, 1) + 1;
            while (fml明細->搜尋(數(候選), 1, 1, fml明細->最後使用列()) > 0) 候選 += 1;
            fml明細->設定數值(目前, 1, 候選);
        }
        const bool 重算小計 = g().g設定4 == QLatin1String("1");
        for (int r = 1; r <= m明細筆數; ++r) {
            const double 數量 = fml明細->數值(r, 4);
            // Unless setting 4 is "1", the subtotal in column 7 stays as it stands; the line cost
            // in column 9 is recalculated every time.
            if (重算小計) fml明細->設定數值(r, 7, 四捨五入(數量 * fml明細->數值(r, 6), 0));
            fml明細->設定數值(r, 9, 四捨五入(數量 * fml明細->數值(r, 8), 0));
        }
    });
    // Must follow the loop, since it reads the lines back from the grid with the amounts just
    // written.
    const auto t = 銷貨資料::計算合計(表格轉明細(銷貨明細欄(), m明細筆數), cbo稅率別->currentText(),
                                      交接區().g發票稅率);
    // Blocks the three boxes' own signals, so filling them here does not set off handlers
    // connected to them.
    const QSignalBlocker b1(txt合計), b2(txt稅額), b3(txt總計);
    // When the result is not valid, the three boxes keep their earlier amounts; the cost below is
    // shown regardless.
    if (t.有效) {
        txt合計->setText(數(t.合計));
        txt稅額->setText(數(t.稅額));
        txt總計->setText(數(t.總計));
    }
    lbl成本->setText(數(t.成本));
}
