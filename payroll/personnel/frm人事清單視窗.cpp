/*
 * Runs five list windows of an employee on one shared base. Each derived class hands over its kind
 * and a declaration of its columns, and 人事清單視窗 does the rest by switching on the kind. 讀取 keeps
 * the loaded rows in 原列_, 寫入 passes them to the save beside the edited ones, and 已儲存 sets the
 * marker from the resulting count. Ending an edit normalises the cell and may warn, but only 可儲存
 * holds back a save.
 */
#include "payroll/personnel/frm人事清單視窗.h"

#include <QPushButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"

namespace {

using 員工清單::種類;

constexpr Qt::Alignment 置中 = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment 靠右 = Qt::AlignRight | Qt::AlignVCenter;

表格欄 文字欄(const char* 標題, double 寬, int 位元組, bool 續寫) {
    return {.標題 = QString::fromUtf8(標題), .寬 = 寬, .位元組 = 位元組, .續寫 = 續寫};
}

表格欄 數字欄(const char* 標題, const char* 格式, 鍵規則 按鍵, int 位元組 = 10) {
    return {.標題 = QString::fromUtf8(標題),
            .寬 = 10,
            .格式 = QString::fromUtf8(格式),
            .對齊 = 靠右,
            .按鍵 = 按鍵,
            .位元組 = 位元組};
}

// The two windows whose list is dated: no F2, and Delete leaves a cell.
表格對話框宣告 日期清單(表格對話框宣告 d) {
    d.F2 = F2規則::不可;
    // Works on the columns already in the declaration, so it has to wrap a finished 宣告.
    for (表格欄& c : d.欄) c.不可刪除 = true;
    return d;
}

// Grid sizes of the windows, in twips: narrow (four numbers) or wide.
表格對話框宣告 宣告(const char* 名稱, const char* 標題, int 格寬twips, QVector<表格欄> 欄) {
    表格對話框宣告 d;
    d.物件名稱 = QString::fromUtf8(名稱);
    d.標題 = QString::fromUtf8(標題);
    d.欄 = std::move(欄);
    // Twips become pixels at 15 to one, plus a margin: 10515 gives 701 + 40 = 741, 5595 gives 373
    // + 40 = 413. The height is 274 + 90 = 364.
    d.寬 = 格寬twips / 15 + 40;
    d.高 = 4110 / 15 + 90;
    d.確定 = {QStringLiteral("scmd確定"), QStringLiteral(" 確 定     ")};
    d.取消 = {QStringLiteral("scmd取消"), QStringLiteral(" 取 消     ")};
    d.外框 = true;
    d.儲存錯誤標題 = QStringLiteral("更新錯誤");
    return d;
}

}  // namespace

人事清單視窗::人事清單視窗(種類 k, 表格對話框宣告 d, QWidget* 標記, QWidget* 父)
    : 表格對話框(父), 種類_(k), 標記_(標記), 代號_(交接區().g單據號碼.trimmed()) {
    // Has to come first: the move and the button lookups below work on what it builds. The lookups
    // go by object name, so the names set in 宣告 must match.
    建立(d);
    move(x(), 2500 / 15);  // centred across, at a fixed height
    scmd確定 = 按鈕(QStringLiteral("scmd確定"));
    scmd取消 = 按鈕(QStringLiteral("scmd取消"));
    scmd刪除 = 按鈕(QStringLiteral("scmd刪除"));
}

QVector<QStringList> 人事清單視窗::讀取() {
    原列_ = 員工清單::讀取(g().g連線字串, 種類_, 代號_);
    return 原列_;
}

void 人事清單視窗::寫入(const QVector<QStringList>& 列) {
    // Keeps the count for 已儲存, which therefore relies on this having run. If the save throws, the
    // old count stays.
    筆數_ = 員工清單::儲存(g().g連線字串, 種類_, 代號_, 原列_, 列);
}

void 人事清單視窗::已儲存() {
    if (標記_) 標記_->setVisible(筆數_ > 0);
}

QString 人事清單視窗::儲存錯誤文字(const 資料庫錯誤& e) const {
    // Only the leave list turns a duplicate key into its own message; the other kinds show the
    // database's text.
    if (種類_ == 種類::特休 && e.種類() == 錯誤種類::重複鍵) return QStringLiteral("年度重複!");
    return e.訊息();
}

// Returns the first bad row, counted from 1, or 0 when there is none. 訊息 and 標題 are filled only
// for a bad row. Kinds without a year or date in column 1 pass at once.
int 人事清單視窗::無效年度列(QString& 訊息, QString& 標題) const {
    if (種類_ != 種類::特休 && 種類_ != 種類::調薪) return 0;
    for (int r = 1; r <= 列數(); ++r) {
        const QString t = fml明細->文字(r, 1).trimmed();
        if (種類_ == 種類::特休 && !員工清單::年度有效(t)) {
            訊息 = QStringLiteral("年度輸入錯誤!");
            標題 = QStringLiteral("年度輸入錯誤");
            return r;
        }
        if (種類_ == 種類::調薪 && 檢查日期(t) != 0) {
            訊息 = QStringLiteral("日期輸入錯誤!");
            標題 = QStringLiteral("日期輸入錯誤");
            return r;
        }
    }
    return 0;
}

bool 人事清單視窗::可儲存() {
    // A year the leave slips cannot find, or a date that is none, is not stored.
    QString 訊息, 標題;
    const int r = 無效年度列(訊息, 標題);
    if (r == 0) return true;
    警告訊息(訊息, 標題, this);
    fml明細->setFocus();
    fml明細->設定作用中儲存格(r, 1);
    return false;
}

// The cell being edited is taken from the event, because the grid may still hold its old text.
// With 7 and 2 in columns 2 and 3, typing 3 over the 2 yields 7 and 3.
QString 人事清單視窗::格(const 編輯結束事件& e, int 欄) const {
    return 欄 == e.欄 ? e.文字 : fml明細->文字(e.列, 欄);
}

// A bad year or date is only warned about here and stays in the cell. Numbers are normalised into
// e.文字 before 格 reads them, so the computed column 4 uses the same text the cell will show.
void 人事清單視窗::明細已輸入(編輯結束事件& e) {
    switch (種類_) {
        case 種類::特休:
            if (e.欄 == 1) {
                e.文字 = 員工清單::補零年度(e.文字);
                if (!員工清單::年度有效(e.文字))
                    警告訊息(QStringLiteral("年度輸入錯誤!"), QStringLiteral("年度輸入錯誤"), this);
                return;
            }
            e.文字 = 員工清單::天數文字(e.文字);
            if (e.欄 == 2 || e.欄 == 3)
                fml明細->設定文字(e.列, 4, 員工清單::剩餘天數(格(e, 2), 格(e, 3)));
            return;
        case 種類::調薪:
            if (e.欄 == 1) {
                補零日期字串(e.文字, 7);
                if (檢查日期(e.文字) != 0)
                    警告訊息(QStringLiteral("日期輸入錯誤!"), QStringLiteral("日期輸入錯誤"), this);
                return;
            }
            e.文字 = 員工清單::整數文字(e.文字);
            if (e.欄 == 2 || e.欄 == 3)
                fml明細->設定文字(e.列, 4, 員工清單::調整後薪資(格(e, 2), 格(e, 3)));
            return;
        case 種類::經歷:
            // Column 3 is the only number in this list; moving 薪資 in the declaration means
            // changing this test.
            if (e.欄 == 3) e.文字 = 員工清單::整數文字(e.文字);  // 薪資
            return;
        case 種類::學歷:
        case 種類::家庭:
            return;
    }
}

void 人事清單視窗::首次已載入() {
    fml明細->setFocus();
    // The dated lists continue below their last row.
    if (種類_ == 種類::特休 || 種類_ == 種類::調薪) fml明細->設定作用中儲存格(列數() + 1, 1);
}

frm人事學歷::frm人事學歷(QWidget* 標記, QWidget* p)
    : 人事清單視窗(種類::學歷,
                   宣告("frm人事學歷", "學歷", 10515,
                        {文字欄("學校名稱", 34, 50, true), 文字欄("科系", 24, 50, true),
                         文字欄("畢肄業時間", 24, 50, true)}),
                   標記, p) {}

frm人事經歷::frm人事經歷(QWidget* 標記, QWidget* p)
    : 人事清單視窗(種類::經歷,
                   宣告("frm人事經歷", "經歷", 10515,
                        {文字欄("公司名稱", 35, 50, true), 文字欄("職稱", 19, 50, true),
                         數字欄("薪資", "0", 鍵規則::整數), 文字欄("在職期間", 18, 50, true)}),
                   標記, p) {}

// The lambda runs while the base class's arguments are evaluated, before the base exists. It may
// capture this but must not use members; fml明細 is read only when 可輸入列 is called later.
frm人事特休::frm人事特休(QWidget* 標記, QWidget* p)
    : 人事清單視窗(種類::特休, 日期清單([this] {
                       表格欄 年度{.標題 = "年度", .寬 = 10, .對齊 = 置中, .按鍵 = 鍵規則::整數};
                       // A year whose leave is partly taken is kept.
                       年度.可輸入列 = [this](int 列) {
                           // Compared by value, so "0.000" leaves the year editable and "1.500"
                           // locks it.
                           return 資料庫::val(fml明細->文字(列, 3)) == 0;
                       };
                       // 剩餘天數 takes no typing; 明細已輸入 fills it from the two columns before it.
                       return 宣告("frm人事特休", "特休", 5595,
                                   {年度, 數字欄("特休天數", "0.000", 鍵規則::數字),
                                    數字欄("已休天數", "0.000", 鍵規則::數字),
                                    數字欄("剩餘天數", "0.000", 鍵規則::不可輸入)});
                   }()),
                   標記, p) {}

frm人事家庭::frm人事家庭(QWidget* 標記, QWidget* p)
    : 人事清單視窗(種類::家庭,
                   宣告("frm人事家庭", "家庭", 10515,
                        {文字欄("稱謂", 9.9, 20, true), 文字欄("姓名", 9.8, 20, true),
                         文字欄("地址", 32.6, 100, true), 文字欄("電話", 17.6, 20, false),
                         文字欄("手機", 12.8, 20, false)}),
                   標記, p) {}

// Column order matters: 明細已輸入 treats 1 as the date, 2 and 3 as the inputs and 4 as the result.
// 調整金額 has the 任意 key rule, and its text is put through 整數文字 when the edit ends.
frm人事調薪::frm人事調薪(QWidget* 標記, QWidget* p)
    : 人事清單視窗(種類::調薪,
                   日期清單(宣告("frm人事調薪", "調薪", 5595,
                                 {{.標題 = "日期", .寬 = 10, .對齊 = 置中, .按鍵 = 鍵規則::整數},
                                  數字欄("薪資", "0", 鍵規則::整數),
                                  數字欄("調整金額", "0", 鍵規則::任意),
                                  數字欄("調整後薪資", "0", 鍵規則::不可輸入)})),
                   標記, p) {}
