/*
 * Shows one asset's monthly depreciation marks in a grid dialog and saves them as a whole. 讀取
 * loads the schedule through 財產折舊 and keeps it in 顯示_; clicks and typed months then change only
 * the grid. 寫入 passes the grid's rows back together with 顯示_, which the store compares with the
 * table before it replaces anything. Both report a refusal by throwing 資料庫錯誤.
 */
#include "accounting/assets/frm提列折舊.h"

#include <QPushButton>

#include "accounting/assets/財產折舊.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"

namespace {
enum { 欄年月 = 1, 欄提列 = 2 };
const QString 年月錯誤 = QStringLiteral("年月輸入錯誤!");
const QString 是 = QStringLiteral("Y");
const QString 否 = QStringLiteral("N");

資料庫錯誤 錯誤(const QString& 訊息) { return 資料庫錯誤(錯誤種類::一般錯誤, 0, 訊息); }
}  // namespace

frm提列折舊::frm提列折舊(const QString& 財產編號, QWidget* 父視窗)
    : 表格對話框(父視窗), 財產編號_(財產編號.trimmed()) {
    // clang-format off
    建立({.物件名稱 = "frm提列折舊", .標題 = "提列折舊",
          .欄 = {{.標題 = "年月", .寬 = 10, .對齊 = Qt::AlignCenter, .按鍵 = 鍵規則::整數,
                  .位元組 = 5, .不可刪除 = true,
                  // A depreciated month is not typed over.
                  .可輸入列 = [this](int 列) {
                      return fml明細->文字(列, 欄提列).trimmed() != 是;
                  }},
                 {.標題 = "提列", .寬 = 6, .對齊 = Qt::AlignCenter, .按鍵 = 鍵規則::不可輸入,
                  .位元組 = 1, .超長訊息 = "最多只可輸入%1個字元!", .不可刪除 = true},
                 {.標題 = "單號", .隱藏 = true, .鎖定 = true},
                 {.標題 = "序", .隱藏 = true, .鎖定 = true}},
          .寬 = 330, .高 = 560,
          .輔助 = {"scmd輔助", "輔助(F9)"}, .F2 = F2規則::不可, .外框 = true});
    // clang-format on
    scmd確定 = 按鈕(QStringLiteral("scmd確定"));
    scmd取消 = 按鈕(QStringLiteral("scmd取消"));
    scmd刪除 = 按鈕(QStringLiteral("scmd刪除"));
    scmd輔助 = 按鈕(QStringLiteral("scmd輔助"));
    fml明細->設定列高Twips(400);
    fml明細->點選.連接([this](int 列, int 欄) { 點選(列, 欄); });
}

// Both checks come before 顯示_ is assigned, so 顯示_ holds only a schedule that may be shown and
// later compared.
QVector<QStringList> frm提列折舊::讀取() {
    資料庫連線 cn(g().g連線字串);
    const 財產折舊::排程 s = 財產折舊::讀取排程(cn, 財產編號_);
    if (!s.財產存在) throw 錯誤(QStringLiteral("此筆財產資料已被其他使用者刪除!"));
    if (!s.日期有效) throw 錯誤(QStringLiteral("「取得日期」日期輸入錯誤!"));
    顯示_ = s;
    QVector<QStringList> r;
    // The four cells follow the column order declared in the constructor. A schedule built on the
    // fly leaves the two hidden cells empty; a stored one is numbered by position, from 1.
    for (int i = 0; i < s.列.size(); ++i)
        r.append({s.列[i].年月, s.列[i].提列, s.已儲存 ? 財產編號_ : QString(),
                  s.已儲存 ? QString::number(i + 1) : QString()});
    return r;
}

void frm提列折舊::首次已載入() {
    // Over its opener: the right edge at 11858 twips, the top at 1150.
    if (parentWidget()) move(qMax(0, 11858 / 15 - width()), 1150 / 15);
    const int n = 列數();
    if (n > 0) fml明細->設定列數(n);  // no row beyond the schedule
    // The cursor goes to the first month still marked "N", the next one to depreciate. With every
    // month marked it rests on the last row, and an empty schedule gives row 1.
    int 列 = 1;
    while (列 <= n && fml明細->文字(列, 欄提列).trimmed() != 否) ++列;
    if (列 > n) 列 = qMax(1, n);
    fml明細->設定作用中儲存格(列, 欄提列);
    fml明細->捲動至(列, 欄提列);
    更新按鈕();
    fml明細->setFocus();
}

// With marks Y, Y, N, N a click on row 3 marks it and one on row 2 clears it, while rows 1 and 4
// do not react.
void frm提列折舊::點選(int 列, int 欄) {
    if (唯讀() || 列 < 1 || 欄 < 1 || fml明細->欄標題(欄).trimmed() != QStringLiteral("提列"))
        return;
    if (列 > 列數()) return;
    const QString 目前 = fml明細->文字(列, 欄).trimmed();
    if (目前 == 是) {
        // Only the last marked month is unmarked.
        if (列 == 列數() || fml明細->文字(列 + 1, 欄).trimmed() == 否)
            fml明細->設定文字(列, 欄, 否);
    } else if (列 == 1 || fml明細->文字(列 - 1, 欄).trimmed() == 是) {
        fml明細->設定文字(列, 欄, 是);
    }
}

// Months are compared as text, which follows time only at equal length, so a four-digit entry is
// padded first: 9912 becomes 09912 and sorts before 10001.
void frm提列折舊::明細已輸入(編輯結束事件& e) {
    if (e.欄 != 欄年月) return;
    QString 月 = e.文字.trimmed();
    if (月.size() == 4) 月.prepend(QLatin1Char('0'));
    e.文字 = 月;
    if (!財產折舊::年月有效(月)) {
        警告訊息(年月錯誤, QStringLiteral("年月輸入錯誤"), this);
        return;
    }
    const QString 原 = fml明細->文字(e.列, 欄年月).trimmed();
    if (e.列 > 1 && !(月 > fml明細->文字(e.列 - 1, 欄年月).trimmed())) {
        警告訊息(年月錯誤, QStringLiteral("年月輸入錯誤"), this);
        // The months below follow the one the cell held (none from an empty cell).
        if (財產折舊::年月有效(原)) 重排以下(e.列, 原);
        return;
    }
    重排以下(e.列, 月);
}

// Each month is derived from the one before, so the year rolls over: under 11211 come 11212 and
// 11301. Row 列 itself is left to the caller.
void frm提列折舊::重排以下(int 列, const QString& 年月) {
    // Down to the end of the schedule, never past it.
    QString 月 = 年月;
    for (int r = 列 + 1; r <= 列數(); ++r) {
        月 = 財產折舊::次月(月);
        fml明細->設定文字(r, 欄年月, 月);
        fml明細->設定文字(r, 欄提列, 否);
    }
}

// Only the month and the mark are passed on; 儲存排程 numbers the rows itself.
void frm提列折舊::寫入(const QVector<QStringList>& 列) {
    QVector<財產折舊::明細列> 明細;
    for (const QStringList& r : 列) 明細.append({r.value(0).trimmed(), r.value(1).trimmed()});
    資料庫連線 cn(g().g連線字串);
    const auto r = 財產折舊::儲存排程(cn, 財產編號_, 明細, 顯示_);
    if (!r.成功) throw 錯誤(r.訊息);
}
