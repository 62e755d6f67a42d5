/*
 * Runs a layout over its rows and turns it into pages of drawing items for the document. Each call
 * of 步進 handles one row: the headers of the groups that begin, the detail, then the footers of the
 * groups that end, known by reading one row ahead. A section gets its values in 準備區段, passes
 * through its format event, finds its page in 放置 and is copied into items by 拍攝. The page under
 * construction is 頁_, which 完成頁 hands over and 開新頁 replaces. Run as a subreport, the layout fills
 * a single page without margins or foot, which the parent band cuts into pieces.
 */
#include "platform/reporting/報表引擎.h"

#include <algorithm>
#include <limits>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/字型對應.h"
#include "platform/reporting/輸出格式.h"

// Running figures of one summary field. The smallest and largest start at the opposite extremes of
// double, so the first value added replaces both.
struct 報表引擎::彙總狀態 {
    報表欄位* 欄 = nullptr;
    報表區段* 所在 = nullptr;
    int 層 = 0;  // group level that resets it (0: never, by groups)
    double 和 = 0;
    double 最小 = std::numeric_limits<double>::max();
    double 最大 = std::numeric_limits<double>::lowest();
    qint64 筆 = 0;
    // The column of 欄's data field, as of 版本 of the columns.
    QString 名;
    int 索引 = -1, 版本 = -1;
    // Page totals are kept apart from the others: 開新頁 resets them, and a row joins them once its
    // page is known.
    bool 頁範圍() const { return 欄->累計 == 累計方式::無 && 欄->範圍 == 彙總範圍::頁; }
    void 重設() {
        和 = 0;
        筆 = 0;
        最小 = std::numeric_limits<double>::max();
        最大 = std::numeric_limits<double>::lowest();
    }
    void 加入(double v) {
        和 += v;
        ++筆;
        最小 = qMin(最小, v);
        最大 = qMax(最大, v);
    }
    // With no rows added, the average, smallest and largest come out as 0 instead of a division by
    // zero or the starting extremes.
    QVariant 結果() const {
        switch (欄->彙總) {
            case 彙總類型::合計:
                return 和;
            case 彙總類型::筆數:
                return 筆;
            case 彙總類型::平均:
                return 筆 ? 和 / 筆 : 0.0;
            case 彙總類型::最小:
                return 筆 ? 最小 : 0.0;
            case 彙總類型::最大:
                return 筆 ? 最大 : 0.0;
            case 彙總類型::無:
                break;
        }
        return {};
    }
};

namespace {

// Null values and text that does not parse count as 0, so one bad cell does not stop a total.
double 轉數值(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return 0;
    if (v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray) {
        double d = 0;
        return 解析數字文字(v.toString(), &d) ? d : 0;
    }
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

quint32 轉色(const QColor& c) { return c.isValid() ? c.rgba() : 0; }

// Whether a band puts anything on paper: a visible control or a background.
bool 有可印內容(const 報表區段* 區段) {
    if (區段->背景色.isValid() && 區段->背景色.alpha() > 0) return true;
    for (const 報表控制項* c : 區段->控制項())
        if (c->可見) return true;
    return false;
}

}  // namespace

報表引擎::報表引擎(報表版面& 版面, 報表文件& 文件) : 版面_(版面), 文件_(文件) {}

報表引擎::~報表引擎() = default;

int 報表引擎::左邊界() const { return 頁_.頁.設定.左邊界; }

// Names match without regard to case or outer blanks. A name that is no column but a non-negative
// number is taken as a position, so "2" means the third column. Misses are remembered as -1 too,
// which is why the memory must be cleared whenever columns are added.
int 報表引擎::欄索引(const QString& 欄名) const {
    const auto 問過 = 問過索引_.constFind(欄名);
    if (問過 != 問過索引_.constEnd()) return *問過;
    int 索引 = -1;
    const auto it = 欄索引_.constFind(欄名.trimmed().toLower());
    if (it != 欄索引_.constEnd()) {
        索引 = *it;
    } else {
        bool ok = false;
        const int n = 欄名.trimmed().toInt(&ok);
        if (ok && n >= 0) 索引 = n;
    }
    問過索引_.insert(欄名, 索引);
    return 索引;
}

QVariant 報表引擎::欄位值(const QString& 欄名) const {
    const int i = 欄索引(欄名);
    // A numeric name can point past the end of the row, so the index is checked here as well.
    if (i < 0 || !有目前_ || i >= 目前_.size()) return {};
    return 目前_[i];
}

// Fills the row being supplied by FetchData. An unknown name becomes a new column at the end, and
// raising 欄版本_ makes the indexes cached per section and per summary be looked up again.
void 報表引擎::設定欄位值(const QString& 欄名, const QVariant& 值) {
    int i = 欄索引(欄名);
    if (i < 0) {
        i = 欄名_.size();
        欄名_ << 欄名;
        欄索引_.insert(欄名.trimmed().toLower(), i);
        ++欄版本_;
        問過索引_.clear();
    }
    if (供應列_.size() <= i) 供應列_.resize(i + 1);
    供應列_[i] = 值;
}

// Levels count from 1; any other level falls back to the page number of the whole report.
int 報表引擎::群組頁碼(int 層) const {
    if (層 < 1 || 層 > 群組頁碼_.size()) return 頁碼_;
    return 群組頁碼_[層 - 1];
}

bool 報表引擎::讀取下一() {
    QVector<QVariant> 列;
    bool 有 = false;
    if (自供_) {
        // Cleared before the event, so a column the handler leaves unset is empty and does not
        // keep the previous row's value.
        供應列_.clear();
        bool 結束 = false;
        版面_.ActiveReport_FetchData(結束);
        有 = !結束;
        列 = 供應列_;
    } else if (來源_) {
        有 = 來源_->讀取下一筆(&列);
    }
    if (有) {
        // Short rows are padded to the known columns.
        if (列.size() < 欄名_.size()) 列.resize(欄名_.size());
        下一_ = std::move(列);
    }
    有下一_ = 有;
    return 有;
}

// An empty group column, an unknown one and a null value all give the empty key, so nulls and
// empty texts fall into the same group.
QString 報表引擎::群組鍵(const QVector<QVariant>& 列, int 層) const {
    const QString& 欄 = 版面_.群組首(層)->群組欄位;
    if (欄.trimmed().isEmpty()) return QString();
    const int i = 欄索引(欄);
    if (i < 0 || i >= 列.size()) return QString();
    const QVariant& v = 列[i];
    return v.isNull() ? QString() : v.toString();
}

// Gives the outermost level whose key changed, or one more than the number of groups when none
// did. With two groups, a change in the inner column alone gives 2: footer 2 closes now and header
// 2 opens with the next row, while group 1 runs on.
int 報表引擎::比較群組(const QVector<QVariant>& 甲, const QVector<QVariant>& 乙) const {
    const int n = 版面_.群組數();
    for (int 層 = 1; 層 <= n; ++層)
        if (群組鍵(甲, 層) != 群組鍵(乙, 層)) return 層;
    return n + 1;
}

void 報表引擎::開始() {
    if (已開始_) return;
    已開始_ = true;
    const int n = 版面_.群組數();
    群組作用中_.fill(false, n);
    群組頁碼_.fill(0, n);
    群組實例_.fill(0, n);

    // Summary fields anywhere in the layout.
    for (報表區段* 區段 : 版面_.全部區段()) {
        for (報表控制項* c : 區段->控制項()) {
            auto* 欄 = dynamic_cast<報表欄位*>(c);
            if (!欄 || 欄->彙總 == 彙總類型::無) continue;
            auto 狀態 = std::make_unique<彙總狀態>();
            狀態->欄 = 欄;
            狀態->所在 = 區段;
            // A running total over groups, or a plain summary with group scope, is reset by a
            // group; the rest stay at level 0, which 重設群組彙總 leaves alone.
            const bool 依群組 = 欄->累計 == 累計方式::群組 ||
                                (欄->累計 == 累計方式::無 && 欄->範圍 == 彙總範圍::群組);
            if (依群組) {
                // The field's own group wins over the section's level. A detail has level 0, so
                // its summaries belong to the innermost group.
                int 層 = 欄->彙總群組 > 0 ? 欄->彙總群組 : 區段->群組層();
                if (層 == 0 && 區段->種類() == 區段種類::明細) 層 = n;
                狀態->層 = qBound(0, 層, n);
            }
            彙總_.push_back(std::move(狀態));
        }
    }

    // Raised before the source is looked at, so a handler can still choose the rows here.
    版面_.ActiveReport_ReportStart();

    // Rows: the layout's own source, else its print array, else its FetchData.
    QString 錯誤;
    if (版面_.資料來源()) {
        來源_ = 版面_.資料來源();
        if (!版面_.資料來源已開啟_) {
            // When opening fails, the error goes to the document and the report runs on without
            // rows, since 自供_ stays false.
            if (!來源_->開啟(&錯誤)) {
                文件_.設定錯誤(錯誤);
                來源_ = nullptr;
            }
            版面_.資料來源已開啟_ = true;
        }
        if (來源_) 欄名_ = 來源_->欄名();
    } else if (!版面_.列印資料.是空的()) {
        陣列來源_ = std::make_unique<陣列資料來源>(版面_.列印資料);
        陣列來源_->開啟(&錯誤);
        來源_ = 陣列來源_.get();
        欄名_ = 來源_->欄名();
    } else {
        自供_ = true;
    }
    // Unnamed columns are left out of the index but can still be reached by position.
    for (int i = 0; i < 欄名_.size(); ++i)
        if (!欄名_[i].isEmpty()) 欄索引_.insert(欄名_[i].trimmed().toLower(), i);
    ++欄版本_;
    問過索引_.clear();

    // A row the layout has already read ahead is used first, or it would be missing from the
    // report.
    if (版面_.有預讀_) {
        下一_ = 版面_.預讀列_;
        有下一_ = true;
        版面_.有預讀_ = false;
    } else {
        讀取下一();
    }
    已讀首筆_ = true;
    if (!有下一_) 版面_.ActiveReport_NoData();
}

// False means the report is finished, and the call that prints the last row already returns it.
// With no rows at all, the first call goes straight to 收尾.
bool 報表引擎::步進() {
    if (完成_) return false;
    if (!已開始_) 開始();
    if (!有下一_) {
        收尾();
        return false;
    }
    目前_ = 下一_;
    有目前_ = true;
    // The next row is fetched before any section of this one is formatted. Handlers must therefore
    // read the current row through 欄位值, not from whatever FetchData left behind.
    讀取下一();

    const int 起始層 = 首筆_ ? 1 : 待開始層_;
    // Opened once the first row is current, so the page header can show its values; no group is
    // active yet, so no header is repeated.
    if (首筆_ && !頁_.存在) 開新頁();
    首筆_ = false;
    for (int 層 = 起始層; 層 <= 版面_.群組數(); ++層) 處理群組首(層);
    處理明細();
    // The end of the data closes every group, from the innermost out to level 1.
    const int 結束層 = 有下一_ ? 比較群組(目前_, 下一_) : 1;
    for (int 層 = 版面_.群組數(); 層 >= 結束層; --層) 處理群組尾(層);
    待開始層_ = 結束層;
    if (!有下一_) 收尾();
    return !完成_;
}

// A new group also restarts the groups inside it. Level 0 holds grand and page totals, which no
// group resets.
void 報表引擎::重設群組彙總(int 層) {
    for (auto& s : 彙總_)
        if (s->層 >= 層 && s->層 > 0) s->重設();
}

// Gives the fields their values before the format event, so a handler can read them and replace
// them.
void 報表引擎::準備區段(報表區段* 區段) {
    const QList<報表控制項*>& 控 = 區段->控制項();
    區段欄表& 表 = 區段欄_[區段];
    // Column indexes are kept per section and looked up again when the columns or the list of
    // controls have changed.
    bool 照舊 = 表.版本 == 欄版本_ && 表.項.size() == 控.size();
    for (qsizetype i = 0; 照舊 && i < 控.size(); ++i) 照舊 = 表.項[i].控 == 控[i];
    if (!照舊) {
        表.版本 = 欄版本_;
        表.項.resize(控.size());
        for (qsizetype i = 0; i < 控.size(); ++i) {
            區段欄& e = 表.項[i];
            e.控 = 控[i];
            e.欄 = dynamic_cast<報表欄位*>(控[i]);
            e.名 = e.欄 ? e.欄->資料欄位 : QString();
            e.索引 = e.欄 ? 欄索引(e.名) : -1;
        }
    }
    for (區段欄& e : 表.項) {
        報表欄位* 欄 = e.欄;
        if (!欄) continue;
        if (欄->特殊 == 特殊欄位::頁碼) {
            欄->設定值(欄->頁碼群組 > 0 ? 群組頁碼(欄->頁碼群組) : 頁碼_);
        } else if (欄->特殊 == 特殊欄位::總頁數) {
            // This is the count so far, including the open page; 拍攝 marks the item with a
            // placeholder for the final number.
            欄->設定值(文件_.頁數() + (頁_.存在 ? 1 : 0));
        } else if (欄->彙總 == 彙總類型::無 && !欄->資料欄位.isEmpty()) {
            // A handler may have pointed the field at another column since the table was built.
            if (欄->資料欄位 != e.名) {
                e.名 = 欄->資料欄位;
                e.索引 = 欄索引(e.名);
            }
            const int i = e.索引;
            欄->設定值(i < 0 || !有目前_ || i >= 目前_.size() ? QVariant() : 目前_[i]);
        }
    }
    for (auto& s : 彙總_)
        if (s->所在 == 區段) s->欄->設定值(s->結果());
}

void 報表引擎::處理群組首(int 層) {
    報表區段* 首 = 版面_.群組首(層);
    重設群組彙總(層);
    群組作用中_[層 - 1] = true;
    // A group with its own page numbers gets a fresh instance number, the key under which the
    // document counts its pages. On a used page its number is set to 0 and a break is left
    // pending, so 開新頁 raises it to 1. On a page still empty the group starts at 1 and is counted
    // here, because 開新頁 has already run for that page.
    if (首->重新編頁) {
        群組實例_[層 - 1] = ++實例計數_;
        if (頁_.存在 && 頁_.有內容) {
            群組頁碼_[層 - 1] = 0;
            待換頁_ = true;
        } else {
            群組頁碼_[層 - 1] = 頁_.存在 ? 1 : 0;
            if (頁_.存在) 文件_.增加群組頁數(群組實例_[層 - 1]);
        }
    }
    // Tells 開新頁 that this header is being placed; otherwise a page opened on the way would repeat
    // it and it would print twice.
    正在開始層_ = 層;
    準備區段(首);
    版面_.觸發格式化(首);
    放置(首);
    正在開始層_ = 0;
}

// Must run after the detail's format event when the value comes from another control, since a
// handler may compute that control there.
double 報表引擎::明細值(彙總狀態& 狀態) const {
    if (狀態.欄->彙總來源) return 狀態.欄->彙總來源->數值();
    if (狀態.欄->資料欄位.isEmpty()) return 0;
    if (狀態.版本 != 欄版本_ || 狀態.名 != 狀態.欄->資料欄位) {
        狀態.名 = 狀態.欄->資料欄位;
        狀態.索引 = 欄索引(狀態.名);
        狀態.版本 = 欄版本_;
    }
    const int i = 狀態.索引;
    return i < 0 || !有目前_ || i >= 目前_.size() ? 0 : 轉數值(目前_[i]);
}

void 報表引擎::累加明細(bool 頁範圍) {
    for (auto& s : 彙總_)
        if (s->頁範圍() == 頁範圍) s->加入(明細值(*s));
}

void 報表引擎::處理明細() {
    報表區段* 明細 = 版面_.Detail;
    準備區段(明細);
    // The event sees the totals without this row. They are raised afterwards and set again below,
    // so a running total printed in the detail includes its own row.
    版面_.觸發格式化(明細);
    // Every row counts, shown or hidden.
    累加明細(false);
    for (auto& s : 彙總_)
        if (s->所在 == 明細) s->欄->設定值(s->結果());
    // 放置 adds the row to the page totals itself, after any page break has reset them. It returns
    // false for a hidden band, whose row is then added here.
    if (!放置(明細)) 累加明細(true);
}

// The group stays active until its footer is placed, so a page opened for the footer still repeats
// the group's header and counts among its pages.
void 報表引擎::處理群組尾(int 層) {
    報表區段* 尾 = 版面_.群組尾(層);
    準備區段(尾);
    版面_.觸發格式化(尾);
    放置(尾);
    群組作用中_[層 - 1] = false;
}

void 報表引擎::收尾() {
    資料結束_ = true;
    // A report without rows still gets a page, with its headers and footers.
    if (!頁_.存在) 開新頁();
    準備區段(版面_.ReportFooter);
    版面_.觸發格式化(版面_.ReportFooter);
    放置(版面_.ReportFooter);
    完成頁();
    完成_ = true;
    版面_.ActiveReport_ReportEnd();
    文件_.完成();
}

// Gives the printed height of a band. A growable band 375 high whose text at the top needs 900
// becomes 900. The heights of stretching texts stay in 控制項高度_ for 拍攝 and are cleared by the next
// call, so this must be the last section measured before it is captured.
int 報表引擎::計算高度(報表區段* 區段) {
    控制項高度_.clear();
    int 高 = 區段->高度;
    int 最低 = 0;
    bool 有可見 = false;
    for (報表控制項* c : 區段->控制項()) {
        if (!c->可見) continue;
        有可見 = true;
        int 控制高 = c->高;
        if (auto* t = dynamic_cast<報表文字*>(c); t && (t->可伸長 || t->可縮短)) {
            const int 需要 = 量測文字高度(t->文字(), t->字型, t->寬, t->自動換行, t->直書);
            if (t->可伸長) 控制高 = qMax(控制高, 需要);
            // Applied after growing, so a text with both flags ends at exactly the height it
            // needs.
            if (t->可縮短) 控制高 = qMin(控制高, 需要);
            控制項高度_.insert(c, 控制高);
        }
        const int 底 = c->類別() == 報表控制項::種類::線條
                           ? qMax(static_cast<報表線條*>(c)->Y1, static_cast<報表線條*>(c)->Y2)
                           : c->上 + 控制高;
        最低 = qMax(最低, 底);
        // Growth counts only where a control exceeds its designed height; one placed below the
        // band's foot does not stretch the band by itself.
        if (區段->可伸長 && 控制高 > c->高) 高 = qMax(高, 底);
    }
    if (區段->可縮短) 高 = 有可見 ? qMin(高, 最低) : 0;
    return qMax(0, 高);
}

// Closes a row of side-by-side bands even when it is not full, and moves on below its tallest
// band.
void 報表引擎::結束欄列() {
    if (頁_.欄位置 > 0) {
        頁_.y = 頁_.列頂 + 頁_.列高;
        頁_.欄位置 = 0;
        頁_.列高 = 0;
    }
}

bool 報表引擎::有子報表(const 報表區段* 區段) const {
    for (const 報表控制項* c : 區段->控制項())
        if (c->可見 && c->類別() == 報表控制項::種類::子報表 &&
            static_cast<const 報表子報表*>(c)->報表())
            return true;
    return false;
}

// Puts a formatted band on the page and returns false only if it is hidden. Repeated group headers
// skip the break logic and do not mark the page as used, so a page holding nothing else still
// counts as empty.
bool 報表引擎::放置(報表區段* 區段, bool 重複頁首) {
    // The value in force when formatted; a subreport leaves breaks to its parent.
    const 換頁方式 換頁 = 子報表_ ? 換頁方式::無 : 區段->換頁;
    if (!區段->可見) return false;
    if (!頁_.存在) 開新頁();
    int 高 = 計算高度(區段);
    const bool 是明細 = 區段->種類() == 區段種類::明細;
    const int 欄數 = 是明細 ? qMax(1, 區段->欄數) : 1;
    const bool 含子報表 = !重複頁首 && 欄數 == 1 && 有子報表(區段);
    if (!重複頁首) {
        // A pending break (after the previous band) waits for a band that prints
        // something, so empty sections at the end add no blank page.
        const bool 可印 = 高 > 0 && 有可印內容(區段);
        const bool 自身換頁 = 換頁 == 換頁方式::之前 || 換頁 == 換頁方式::前後;
        const bool 要換頁 = 自身換頁 || (待換頁_ && 可印 && !子報表_);
        // A page with nothing on it yet already serves as the new page, so no blank one is left
        // behind.
        if (要換頁 && 頁_.有內容) {
            開新頁();
            更新頁碼(區段);
            // Measured again because 開新頁 measured other sections and overwrote the stored heights.
            高 = 計算高度(區段);
        }
        if (要換頁) 待換頁_ = false;
        // Bands in the middle of a row of columns stay with the row and are not checked for room.
        if (!是明細 || 頁_.欄位置 == 0) {
            結束欄列();
            // A band with nothing to print never starts a page of its own; one
            // with subreports splits over the pages instead.
            if (!含子報表 && 頁_.y + 高 > 頁_.底線 && 頁_.有內容 && 可印) {
                開新頁();
                更新頁碼(區段);
                高 = 計算高度(區段);
            }
        }
    }
    if (含子報表) {
        放置子報表帶(區段);
    } else {
        // A band taller than the room left even on a fresh page (a memo of many
        // lines) ends at the page's foot: its text is cut there instead of running
        // over the page footer and off the paper.
        {
            const int 頂 = 欄數 > 1 && 頁_.欄位置 > 0 ? 頁_.列頂 : 頁_.y;
            if (頂 + 高 > 頁_.底線) 高 = qMax(0, 頁_.底線 - 頂);
        }
        int x = 左邊界() + 頁_.頁.設定.位移X;
        int y = 頁_.y;
        if (欄數 > 1) {
            if (頁_.欄位置 == 0) {
                頁_.列頂 = 頁_.y;
                頁_.列高 = 0;
            }
            // Without a width of its own, a column takes an equal share: a print width of 11000 in
            // two columns puts the second band 5500 to the right.
            const int 寬 =
                區段->欄寬 > 0
                    ? 區段->欄寬
                    : (版面_.列印寬度 > 0 ? 版面_.列印寬度 : 頁_.頁.設定.可用寬度()) / 欄數;
            x += 頁_.欄位置 * 寬;
            y = 頁_.列頂;
        }
        y += 頁_.頁.設定.位移Y;

        // The height is settled by now, so a change made in this event alters what is drawn but
        // not the room taken.
        版面_.觸發列印前(區段);
        拍攝(區段, x, y, 高);
        if (欄數 > 1) {
            頁_.列高 = qMax(頁_.列高, 高);
            if (++頁_.欄位置 >= 欄數) 結束欄列();
        } else {
            頁_.y += 高;
        }
    }
    if (!重複頁首) {
        if (高 > 0 && 有可印內容(區段)) 頁_.有內容 = true;
        // The page header is captured after the first band of its page, so it shows the values its
        // fields hold by then.
        if (頁_.頁首待拍攝) 拍攝頁首();
    }
    版面_.觸發列印後(區段);
    // Added after the break, so the row belongs to the page it is printed on.
    if (是明細) 累加明細(true);
    if (!重複頁首) {
        if (換頁 == 換頁方式::之後 || 換頁 == 換頁方式::前後) 待換頁_ = true;
        if (是明細 && 區段->每頁筆數 > 0 && ++頁_.明細數 >= 區段->每頁筆數) 待換頁_ = true;
    }
    return true;
}

// The old page is finished first, while its page totals and group numbers still stand; both change
// further down.
void 報表引擎::開新頁() {
    if (頁_.存在) 完成頁();
    頁_ = 頁狀態();
    頁_.頁.項目.reserve(上頁項數_);
    頁_.存在 = true;
    ++頁碼_;
    頁_.頁.頁碼 = 頁碼_;
    頁_.頁.設定 = 版面_.頁面();
    if (子報表_) {
        頁_.頁.設定.設定邊界(0, 0, 0, 0);
        頁_.頁.設定.位移X = 頁_.頁.設定.位移Y = 0;
    }
    const 頁面設定& 設定 = 頁_.頁.設定;
    const QSize 大小 = 設定.頁面大小();
    頁_.y = 設定.上邊界;
    const int 頁尾高 = 版面_.PageFooter->可見 ? 版面_.PageFooter->高度 : 0;
    // The lowest point a band may reach. On a page 16838 high with a bottom margin of 500 and a
    // footer of 300, that is 16038. A subreport has no foot, and a quarter of the int range leaves
    // room for adding heights without overflow.
    頁_.底線 = 子報表_ ? std::numeric_limits<int>::max() / 4 : 大小.height() - 設定.下邊界 - 頁尾高;
    for (int 層 = 1; 層 <= 群組實例_.size(); ++層) {
        if (群組作用中_[層 - 1] && 版面_.群組首(層)->重新編頁) {
            ++群組頁碼_[層 - 1];
            文件_.增加群組頁數(群組實例_[層 - 1]);
        }
    }
    for (auto& s : 彙總_)
        if (s->頁範圍()) s->重設();
    版面_.ActiveReport_PageStart();

    // The report header is printed once, above the first page header, and for subreports too,
    // since they return only after it.
    if (!報表首已處理_) {
        報表首已處理_ = true;
        報表區段* 首 = 版面_.ReportHeader;
        準備區段(首);
        版面_.觸發格式化(首);
        if (首->可見) {
            const int 高 = 計算高度(首);
            版面_.觸發列印前(首);
            拍攝(首, 左邊界() + 設定.位移X, 頁_.y + 設定.位移Y, 高);
            頁_.y += 高;
            if (高 > 0) 頁_.有內容 = true;
            if (首->換頁 == 換頁方式::之後 || 首->換頁 == 換頁方式::前後) 待換頁_ = true;
        }
    }

    if (子報表_) return;
    報表區段* 頁首 = 版面_.PageHeader;
    準備區段(頁首);
    版面_.觸發格式化(頁首);
    if (頁首->可見) {
        // Only the room is taken here; 拍攝頁首 draws the header into it later.
        頁_.頁首待拍攝 = true;
        頁_.頁首y = 頁_.y;
        頁_.y += 計算高度(頁首);
    }

    // While the header of level 2 is being placed only level 1 may repeat; otherwise all active
    // groups may.
    const int 上限 = 正在開始層_ > 0 ? 正在開始層_ - 1 : 版面_.群組數();
    for (int 層 = 1; 層 <= 上限; ++層) {
        報表區段* 首 = 版面_.群組首(層);
        if (!群組作用中_[層 - 1] || 首->重複 != 重複方式::每頁) continue;
        準備區段(首);
        版面_.觸發格式化(首);
        放置(首, true);
    }
}

// Page numbers as of the page the section lands on: a band formatted before
// a pending break moves to the next page, and its number with it.
void 報表引擎::更新頁碼(報表區段* 區段) {
    for (報表控制項* c : 區段->控制項())
        if (auto* 欄 = dynamic_cast<報表欄位*>(c); 欄 && 欄->特殊 == 特殊欄位::頁碼)
            欄->設定值(欄->頁碼群組 > 0 ? 群組頁碼(欄->頁碼群組) : 頁碼_);
}

void 報表引擎::拍攝頁首() {
    頁_.頁首待拍攝 = false;
    報表區段* 頁首 = 版面_.PageHeader;
    更新頁碼(頁首);
    const int 高 = 計算高度(頁首);
    版面_.觸發列印前(頁首);
    拍攝(頁首, 左邊界() + 頁_.頁.設定.位移X, 頁_.頁首y + 頁_.頁.設定.位移Y, 高);
}

void 報表引擎::完成頁() {
    if (!頁_.存在) return;
    結束欄列();
    // A subreport's single page goes to 子內容_ instead of the document, and its height is how far
    // the bands reached.
    if (子報表_) {
        版面_.ActiveReport_PageEnd();
        子內容_.高 = 頁_.y;
        子內容_.項目 = std::move(頁_.頁.項目);
        頁_ = 頁狀態();
        return;
    }
    // Still waiting when no band was placed on the page.
    if (頁_.頁首待拍攝) 拍攝頁首();
    報表區段* 頁尾 = 版面_.PageFooter;
    準備區段(頁尾);
    版面_.觸發格式化(頁尾);
    if (頁尾->可見) {
        const 頁面設定& 設定 = 頁_.頁.設定;
        const int 高 = 計算高度(頁尾);
        // Set by the designed height, the same figure that was kept free in 底線.
        const int y = 設定.頁面大小().height() - 設定.下邊界 - 頁尾->高度;
        版面_.觸發列印前(頁尾);
        拍攝(頁尾, 左邊界() + 設定.位移X, y + 設定.位移Y, 高);
    }
    版面_.ActiveReport_PageEnd();
    上頁項數_ = 頁_.頁.項目.size();
    文件_.加入頁(std::move(頁_.頁));
    頁_ = 頁狀態();
}

// Copies the visible controls into items, so the controls can be filled again for the next row.
// The background goes first to lie under them, and whatever passes the band's height is cut or
// left out.
void 報表引擎::拍攝(報表區段* 區段, int x, int y, int 高) {
    QVector<繪製項>& 項目 = 頁_.頁.項目;
    // Marks where the band's items begin, so the parent can cut between bands.
    if (子報表_) 子內容_.帶列.push_back({static_cast<int>(項目.size()), y, 高});
    if (區段->背景色.isValid() && 區段->背景色.alpha() > 0 && 高 > 0) {
        繪製項 底;
        底.類 = 繪製項::種類::方框;
        底.名稱 = 區段->objectName();
        const int 寬 = 版面_.列印寬度 > 0 ? 版面_.列印寬度 : 頁_.頁.設定.可用寬度();
        底.區域 = QRect(x, y, 寬, 高);
        底.線寬 = 0;
        底.填滿色 = 轉色(區段->背景色);
        項目.push_back(底);
    }
    const qsizetype 起 = 項目.size();
    for (報表控制項* c : 區段->控制項()) {
        if (!c->可見 || c->類別() == 報表控制項::種類::子報表) continue;
        繪製項 項;
        項.名稱 = c->名稱();
        if (c->類別() == 報表控制項::種類::線條) {
            auto* 線 = static_cast<報表線條*>(c);
            if (qMin(線->Y1, 線->Y2) > 高) continue;
            // A line that runs below the band's printed height is cut there, as
            // text is, so that it does not cross the bands that follow (a rule
            // drawn into a foot block that only the tall band of a page shows).
            QPoint 甲(線->X1, 線->Y1), 乙(線->X2, 線->Y2);
            const auto 截至底 = [高](const QPoint& 內, QPoint& 外) {
                if (外.y() <= 高) return;
                // A line from (0, 0) to (100, 400) in a band 200 high gives t = 0.5 and ends at
                // (50, 200), keeping its slope. The division is sound because the inner point lies
                // at or above the band's foot and the outer one below it.
                const double t = double(高 - 內.y()) / (外.y() - 內.y());
                外 = QPoint(內.x() + qRound(t * (外.x() - 內.x())), 高);
            };
            if (甲.y() <= 乙.y())
                截至底(甲, 乙);
            else
                截至底(乙, 甲);
            項.類 = 繪製項::種類::線;
            項.線段 = QLine(QPoint(x, y) + 甲, QPoint(x, y) + 乙);
            項.線寬 = 線->線寬;
            項.線色 = 轉色(線->顏色);
            項.線樣式 = 線->樣式;
            項目.push_back(std::move(項));
            continue;
        }
        if (c->上 >= 高) continue;  // below the band's printed height
        // The stretched height where 計算高度 stored one, else the designed height.
        int 控制高 = 控制項高度_.value(c, c->高);
        const bool 圖形 =
            c->類別() == 報表控制項::種類::方框 || c->類別() == 報表控制項::種類::圖片;
        if (圖形 && c->上 + 控制高 > 高) {
            // Cut at the band's bottom rather than drawn smaller: a frame keeps
            // its open sides and a picture its scale.
            項.裁切 = QRect(x + c->左, y + c->上, c->寬, 高 - c->上);
        } else {
            控制高 = qMin(控制高, 高 - c->上);
        }
        項.區域 = QRect(x + c->左, y + c->上, c->寬, qMax(0, 控制高));
        switch (c->類別()) {
            case 報表控制項::種類::標籤:
            case 報表控制項::種類::欄位: {
                auto* t = static_cast<報表文字*>(c);
                項.類 = 繪製項::種類::文字;
                項.內容 = t->文字();
                if (auto* 欄 = dynamic_cast<報表欄位*>(t)) {
                    if (欄->特殊 == 特殊欄位::總頁數) {
                        項.佔位種類 =
                            欄->頁碼群組 > 0 ? 繪製項::佔位::群組總頁數 : 繪製項::佔位::總頁數;
                        項.佔位鍵 = 欄->頁碼群組 > 0 && 欄->頁碼群組 <= 群組實例_.size()
                                        ? 群組實例_[欄->頁碼群組 - 1]
                                        : 0;
                        項.佔位格式 = 欄->輸出格式;
                    } else if (子報表_ && 欄->特殊 == 特殊欄位::頁碼) {
                        // The page is the parent's, known when the band is placed.
                        子內容_.頁碼項.insert(static_cast<int>(項目.size()), 欄->輸出格式);
                    }
                }
                項.字型 = t->字型;
                if (t->基線字級 > t->字型.大小) 項.基線字級 = t->基線字級;
                項.前景色 = 轉色(t->前景色);
                項.背景色 = 轉色(t->背景色);
                項.對齊 = t->對齊;
                項.垂直 = t->垂直;
                項.換行 = t->自動換行;
                項.直書 = t->直書 || 是直書字型(t->字型.名稱);
                // One bit per side: left 1, top 2, right 4, bottom 8, so a frame above and below
                // gives 10.
                項.框線邊 = (t->框線.左 ? 1 : 0) | (t->框線.上 ? 2 : 0) | (t->框線.右 ? 4 : 0) |
                            (t->框線.下 ? 8 : 0);
                項.線寬 = t->框線.寬;
                項.線色 = 轉色(t->框線.顏色);
                容納單行文字(項);
                break;
            }
            case 報表控制項::種類::方框: {
                auto* 框 = static_cast<報表方框*>(c);
                項.類 = 繪製項::種類::方框;
                項.形狀 = 框->形狀;
                項.圓角 = 框->圓角;
                項.線寬 = 框->線寬;
                項.線樣式 = 框->樣式;
                項.線色 = 轉色(框->框線色);
                項.填滿色 = 轉色(框->填滿色);
                break;
            }
            case 報表控制項::種類::圖片: {
                auto* 圖 = static_cast<報表圖片*>(c);
                if (!圖->有圖片() && !圖->框線.有()) continue;
                項.類 = 繪製項::種類::圖片;
                項.圖片鍵 = 文件_.登記圖片(圖->圖片());
                項.尺寸 = 圖->尺寸;
                項.對齊 = 圖->對齊;
                項.框線邊 = (圖->框線.左 ? 1 : 0) | (圖->框線.上 ? 2 : 0) | (圖->框線.右 ? 4 : 0) |
                            (圖->框線.下 ? 8 : 0);
                項.線寬 = 圖->框線.寬;
                項.線色 = 轉色(圖->框線.顏色);
                break;
            }
            case 報表控制項::種類::線條:
            case 報表控制項::種類::子報表:
                break;
        }
        項目.push_back(std::move(項));
    }
    const int 帶寬 = 版面_.列印寬度 > 0 ? 版面_.列印寬度 : 頁_.頁.設定.可用寬度();
    const QRect 帶(x, y, 帶寬, 高);
    const bool 垂出 = 分開帶內文字(項目, 起, 帶, 頁_.前帶起, 頁_.前帶終, 頁_.前帶, 頁_.前帶垂出);
    if (高 <= 0 && 項目.size() == 起) return;  // an empty band: the one above stays the last
    頁_.前帶垂出 = 垂出;
    頁_.前帶起 = 起;
    頁_.前帶終 = 項目.size();
    頁_.前帶 = 帶;
}

// Moves the content out, so it can be taken once per run.
子報表內容 報表引擎::取出子報表內容() { return std::move(子內容_); }

namespace {

// A line keeps its place in Y1 and Y2, so these move along with 上. A negative dy undoes the move.
void 下移控制項(報表控制項* c, int dy) {
    c->上 += dy;
    if (c->類別() == 報表控制項::種類::線條) {
        auto* 線 = static_cast<報表線條*>(c);
        線->Y1 += dy;
        線->Y2 += dy;
    }
}

int 控制項頂(const 報表控制項* c) {
    if (c->類別() != 報表控制項::種類::線條) return c->上;
    const auto* 線 = static_cast<const 報表線條*>(c);
    return qMin(線->Y1, 線->Y2);
}

}  // namespace

// A band with subreports: each frame's layout runs, the frame grows to what it
// printed, controls below a frame move down by its growth (below frames side by
// side: by the larger), and the band goes onto the page in pieces, cut only
// between the subreports' bands and never through a text of the band itself.
void 報表引擎::放置子報表帶(報表區段* 區段) {
    struct 框 {
        報表子報表* 控;
        子報表內容 內容;
        int 增高 = 0;
        int 下移 = 0;
    };
    std::vector<框> 框們;
    int 最大增高 = 0;
    for (報表控制項* c : 區段->控制項()) {
        if (!c->可見 || c->類別() != 報表控制項::種類::子報表) continue;
        auto* 子 = static_cast<報表子報表*>(c);
        if (!子->報表()) continue;
        框 f{子, 子->報表()->執行為子報表()};
        // A subreport shorter than its frame leaves the frame as it is; nothing moves up.
        f.增高 = qMax(0, f.內容.高 - 子->高);
        框們.push_back(std::move(f));
    }
    // A frame moves down by the growth of the frames above it, and every control
    // below frames by the largest growth above it (stacked frames add up).
    std::sort(框們.begin(), 框們.end(),
              [](const 框& 甲, const 框& 乙) { return 甲.控->上 < 乙.控->上; });
    QHash<const 報表控制項*, int> 框增高;
    // The shift of whatever starts at this height: the largest total among the frames ending above
    // it. Two stacked frames growing by 300 and 200 move what follows by 500, while side by side
    // they move it by 300. Sorting by top makes each frame's total ready before a lower one asks
    // for it.
    const auto 上方增高 = [&](int 頂) {
        int 下移 = 0;
        for (const 框& f : 框們)
            if (f.控->下() <= 頂) 下移 = qMax(下移, 框增高.value(f.控));
        return 下移;
    };
    for (框& f : 框們) {
        f.下移 = 上方增高(f.控->上);
        框增高.insert(f.控, f.下移 + f.增高);
    }
    // The shifts are collected before any is applied, because they are worked out from the
    // designed positions.
    QVector<QPair<報表控制項*, int>> 已移;
    for (報表控制項* c : 區段->控制項()) {
        const int 下移 = 上方增高(控制項頂(c));
        if (下移 > 0) 已移.push_back({c, 下移});
    }
    for (const auto& f : 框們) 最大增高 = qMax(最大增高, 框增高.value(f.控));
    for (const auto& [c, 下移] : 已移) 下移控制項(c, 下移);
    區段->高度 += 最大增高;
    const int 高 = 計算高度(區段);
    版面_.觸發列印前(區段);
    QVector<繪製項>& 頁項 = 頁_.頁.項目;
    const int 起項 = static_cast<int>(頁項.size());
    const int 帶數 = static_cast<int>(子內容_.帶列.size());
    // The band is captured at the origin of the current page and its items are taken off again, to
    // be placed piece by piece. Height and positions are then restored, so the next row starts
    // from the design.
    拍攝(區段, 0, 0, 高);
    QVector<繪製項> 自身(頁項.begin() + 起項, 頁項.end());
    頁項.resize(起項);
    if (子報表_) 子內容_.帶列.resize(帶數);
    區段->高度 -= 最大增高;
    for (const auto& [c, 下移] : 已移) 下移控制項(c, -下移);

    // The pieces, each with the rows of the band it may not be cut inside.
    struct 片 {
        繪製項 項;
        int 頂 = 0, 底 = 0;
        bool 頁碼 = false;
        QString 頁碼格式;
    };
    QVector<片> 片們;
    QVector<int> 切點;
    for (繪製項& 項 : 自身) {
        片 p;
        p.頂 = 項.類 == 繪製項::種類::線 ? qMin(項.線段.y1(), 項.線段.y2()) : 項.區域.top();
        // Only texts get a height here. Frames, lines and pictures do not prevent a cut and go
        // with the piece that holds their top.
        p.底 = 項.類 == 繪製項::種類::文字 ? p.頂 + 項.區域.height() : p.頂;
        p.項 = std::move(項);
        片們.push_back(std::move(p));
    }
    for (框& f : 框們) {
        const QPoint 原點(f.控->左, f.控->上 + f.下移);
        切點 << 原點.y();
        const auto& 帶列 = f.內容.帶列;
        for (int b = 0; b < 帶列.size(); ++b) {
            const int 迄項 = b + 1 < 帶列.size() ? 帶列[b + 1].起項 : f.內容.項目.size();
            const int 頂 = 原點.y() + 帶列[b].頂, 底 = 頂 + 帶列[b].高;
            切點 << 底;
            for (int i = 帶列[b].起項; i < 迄項; ++i) {
                片 p;
                p.項 = f.內容.項目[i];
                p.項.區域.translate(原點);
                p.項.線段.translate(原點);
                if (!p.項.裁切.isNull()) p.項.裁切.translate(原點);
                if (p.項.類 == 繪製項::種類::圖片)
                    p.項.圖片鍵 = 文件_.登記圖片(f.內容.圖片.value(p.項.圖片鍵));
                // An item takes the extent of its whole subreport band, so no cut can fall inside
                // that band.
                p.頂 = 頂;
                p.底 = 底;
                if (auto it = f.內容.頁碼項.constFind(i); it != f.內容.頁碼項.constEnd()) {
                    p.頁碼 = true;
                    p.頁碼格式 = *it;
                }
                片們.push_back(std::move(p));
            }
        }
    }
    std::sort(切點.begin(), 切點.end());
    // A cut exactly on the edge of a piece is allowed.
    const auto 可切 = [&](int b) {
        for (const 片& p : 片們)
            if (p.頂 < b && b < p.底) return false;
        return true;
    };

    int 起 = 0;
    // Each round places the stretch from 起 to 迄. With a height of 1000, room for 600 and cuts at
    // 300, 550 and 800, the first page takes 550 and the next the remaining 450.
    while (true) {
        const int 餘 = qMax(0, 頁_.底線 - 頁_.y);
        int 迄 = -1;
        if (高 - 起 <= 餘) {
            迄 = 高;
        } else {
            for (int i = 切點.size() - 1; i >= 0 && 迄 < 0; --i)
                if (切點[i] > 起 && 切點[i] - 起 <= 餘 && 可切(切點[i])) 迄 = 切點[i];
            // A page already in use is left for a fresh one; on an empty page this is skipped, so
            // the loop cannot open pages forever.
            if (迄 < 0 && 頁_.有內容) {
                開新頁();
                continue;
            }
            // Not even a fresh page holds the first piece: it runs on as it is.
            for (int i = 0; i < 切點.size() && 迄 < 0; ++i)
                if (切點[i] > 起 && 可切(切點[i])) 迄 = 切點[i];
            if (迄 < 0) 迄 = 高;
        }
        // The last piece also takes items that start at or below the band's foot, which would
        // otherwise be lost.
        const int 末 = 迄 == 高 ? std::numeric_limits<int>::max() : 迄;
        const QPoint 位移(左邊界() + 頁_.頁.設定.位移X, 頁_.y + 頁_.頁.設定.位移Y - 起);
        const int 片起項 = static_cast<int>(頁_.頁.項目.size());
        bool 有印 = false;
        for (const 片& p : 片們) {
            if (p.頂 < 起 || p.頂 >= 末) continue;
            繪製項 項 = p.項;
            項.區域.translate(位移);
            項.線段.translate(位移);
            if (!項.裁切.isNull()) 項.裁切.translate(位移);
            if (p.頁碼) {
                // Inside a nested subreport the page is still unknown, so the mark is passed up
                // under the item's new index.
                if (子報表_)
                    子內容_.頁碼項.insert(static_cast<int>(頁_.頁.項目.size()), p.頁碼格式);
                else
                    項.內容 = 格式化輸出(頁碼_, p.頁碼格式);
            }
            頁_.頁.項目.push_back(std::move(項));
            有印 = true;
        }
        if (子報表_) 子內容_.帶列.push_back({片起項, 頁_.y, 迄 - 起});
        頁_.y += 迄 - 起;
        if (有印) {
            頁_.有內容 = true;
            if (頁_.頁首待拍攝) 拍攝頁首();
        }
        起 = 迄;
        if (起 >= 高) break;
        開新頁();
    }
}
