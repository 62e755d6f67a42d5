/*
 * Fills a sheet from top to bottom while counting where each row falls on its printed page. The
 * constructor sets up columns and defaults and writes the first heading; after that 新行, 合計列 and
 * 表尾列 each advance 列_ and 頁內列_ together and return the row for the caller to fill. When a page is
 * full they go through 寫表頭, which jumps to the next page's first row and resets both counters.
 * Rows are handed out forwards only, so the caller writes its data in print order.
 */
#include "reports/common/分頁工作表.h"

#include <QHash>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"

QString 民國日期遮罩(const QString& 日期) {
    const QString t = 日期.trimmed();
    if (t.isEmpty()) return {};
    // A line list masks a date a line, and its dates repeat: each text is
    // masked once (a few thousand kept a thread).
    thread_local QHash<QString, QString> 已遮;
    if (const auto it = 已遮.constFind(t); it != 已遮.cend()) return *it;
    if (已遮.size() >= 8192) 已遮.clear();
    // val drops the leading zero and the mask fills from the right: "0950101" becomes 950101, then
    // 95/01/01.
    const QString 結果 =
        格式化輸出(QVariant(qlonglong(資料庫::val(t))), QStringLiteral("###/##/##"));
    已遮.insert(t, 結果);
    return 結果;
}

QString 日期範圍文字(const QString& 標籤, const QString& 起, const QString& 末) {
    return 標籤 + 民國日期遮罩(起) + QStringLiteral(" ～ ") + 民國日期遮罩(末);
}

分頁工作表::分頁工作表(Excel工作表& 表, 分頁工作表宣告 宣告)
    : 表_(表), 宣告_(std::move(宣告)), 印表日期_(今日日期斜線()) {
    auto 範圍之 = [](const QString& 首, const QString& 末) {
        return 行範圍{首, 末, 欄號(首), 欄號(末)};
    };
    for (const 工作表欄& c : 宣告_.欄) {
        表_.設定欄寬(c.欄, c.寬);
        if (c.置中) 置中欄_.append(範圍之(c.欄, c.欄));
    }
    for (const QString& m : 宣告_.合併欄) {
        const QStringList p = m.split(u':');
        // A span given as one letter, "F", has no second part and becomes F to F.
        合併欄_.append(範圍之(p.value(0), p.value(1, p.value(0))));
    }
    框線_ = 範圍之(宣告_.框線首欄.isEmpty() ? 首欄() : 宣告_.框線首欄, 末欄());
    全欄_ = 範圍之(首欄(), 末欄());
    表_.設定預設列高(20);
    表_.預設格式().垂直 = Excel垂直::置中;
    if (宣告_.字型大小) 表_.預設格式().字型大小 = *宣告_.字型大小;
    // Must stay last: the heading uses 全欄_, and its own row heights have to come after the default
    // height.
    寫表頭();
}

QString 分頁工作表::首欄() const {
    return 宣告_.欄.isEmpty() ? QStringLiteral("A") : 宣告_.欄.first().欄;
}
QString 分頁工作表::末欄() const {
    return 宣告_.欄.isEmpty() ? QStringLiteral("A") : 宣告_.欄.last().欄;
}

void 分頁工作表::寫表頭() {
    ++頁次_;
    ++頁帶_;
    // With 41 rows a page, page 2 starts at 41 × 1 + 1 = 42; with five heading rows its captions
    // land on row 46. 頁帶_ is used rather than 頁次_, which restarts with each block and would lead
    // back over rows already written.
    const int 首 = 宣告_.頁列數 * (頁帶_ - 1) + 1;
    const int H = 宣告_.表頭列數;
    const QString 左 = 首欄();
    // Company name and title, merged over the columns.
    合併置中(列範圍(全欄_, 首));
    表_.設定列高(首, 23);
    列範圍(左, 左, 首).字型(QStringLiteral("標楷體"), 20, true);
    寫格(首, 左, 宣告_.公司名稱.trimmed());
    合併置中(列範圍(全欄_, 首 + 1));
    if (宣告_.標題列高) 表_.設定列高(首 + 1, *宣告_.標題列高);
    列範圍(左, 左, 首 + 1).字型(QStringLiteral("標楷體"), 18, true);
    寫格(首 + 1, 左, 宣告_.標題);
    // Page number on the third row; dates and the print date on the row
    // before the captions (the same row with four heading rows).
    if (H >= 4) {
        if (!宣告_.頁次欄.isEmpty())
            寫格(首 + 2, 宣告_.頁次欄, QStringLiteral("頁　　次：") + QString::number(頁次_));
        寫格(首 + H - 2, 左,
             宣告_.日期文字 ? 宣告_.日期標籤 + *宣告_.日期文字
                            : 日期範圍文字(宣告_.日期標籤, 宣告_.起日, 宣告_.末日));
        // With four heading rows the page number keeps a shared cell.
        const bool 同格 = H == 4 && 宣告_.印表日期欄 == 宣告_.頁次欄;
        if (!宣告_.印表日期欄.isEmpty() && !同格)
            寫格(首 + H - 2, 宣告_.印表日期欄, QStringLiteral("印表日期：") + 印表日期_);
    }
    // Captions.
    const int 標題列 = 首 + H - 1;
    置中(列範圍(全欄_, 標題列));
    列範圍(全欄_, 標題列).邊框(Excel邊::上, Excel框線::中).邊框(Excel邊::下, Excel框線::細);
    for (const 工作表欄& c : 宣告_.欄) 寫格(標題列, c.欄, c.標題);
    列_ = 標題列;
    頁內列_ = H;
}

Excel範圍 分頁工作表::列範圍(const QString& 首, const QString& 末, int 列) {
    // Letters that name no column keep their text's address.
    const int a = 欄號(首), b = 欄號(末);
    if (a > 0 && b > 0) return 表_.範圍(列, a, 列, b);
    const QString r = QString::number(列);
    return 表_.範圍(首 + r + u':' + 末 + r);
}

Excel範圍 分頁工作表::列範圍(const 行範圍& 欄, int 列) {
    if (欄.首號 > 0 && 欄.末號 > 0) return 表_.範圍(列, 欄.首號, 列, 欄.末號);
    return 列範圍(欄.首, 欄.末, 列);
}

int 分頁工作表::新行(bool 框線) {
    // With 41 rows and five heading rows, lines take page rows 6 to 40, which makes 35 a page. The
    // test is >= because a totals row may already have moved 頁內列_ to 41.
    if (頁內列_ >= 宣告_.頁列數 - 1) 寫表頭();
    ++列_;
    ++頁內列_;
    auto& 樣板 = 行格式_[框線 ? 1 : 0];
    // The saved formats already hold the alignment and the edge, but a merge is not a cell format,
    // so it is made again for each row. When the formats cannot be applied, the full path below
    // does the work.
    if (樣板 && 表_.套用列格式(列_, *樣板)) {
        for (const 行範圍& m : 合併欄_) 列範圍(m, 列_).合併();
        return 列_;
    }
    // Checked before any formatting, so that formats the row already had are not taken into the
    // template and copied to later lines.
    const bool 原空 = !樣板 && 列_ >= 表_.首個保留列() && 表_.列格式號(列_).empty();
    for (const 行範圍& c : 置中欄_) 置中(列範圍(c, 列_));
    for (const 行範圍& m : 合併欄_) 合併靠左(列範圍(m, 列_));
    if (框線) 列範圍(框線_, 列_).邊框(Excel邊::下, Excel框線::細);
    if (原空) 樣板 = 表_.列格式號(列_);
    return 列_;
}

int 分頁工作表::合計列(bool 框線) {
    // Without the flag a totals row may use the page's last row: after 35 lines it lands on page
    // row 41. With the flag it moves to row 6 of a new page.
    if (宣告_.合計不落末列 && 頁內列_ >= 宣告_.頁列數 - 1) 寫表頭();
    ++列_;
    ++頁內列_;
    const QString r = QString::number(列_);
    if (框線) 表_.範圍(首欄() + r + u':' + 末欄() + r).邊框(Excel邊::下, Excel框線::中);
    return 列_;
}

int 分頁工作表::表尾列() {
    if (頁內列_ >= 宣告_.頁列數 - 1) 寫表頭();
    ++列_;
    ++頁內列_;
    return 列_;
}

void 分頁工作表::新區塊(const QString& 日期文字) {
    宣告_.日期文字 = 日期文字;
    // 寫表頭 raises this to 1. The constructor has already written a heading, so the first block's
    // text belongs in the declaration; calling this before any line leaves a page with a heading
    // only.
    頁次_ = 0;
    寫表頭();
}

void 分頁工作表::文字(int 列, const QString& 欄, const QString& 值) { 寫格(列, 欄, 值.trimmed()); }

void 分頁工作表::寫格(int 列, const QString& 欄, const QString& 值) {
    if (const int c = 欄號(欄); c > 0) return 表_.寫入文字(列, c, 值);
    表_.寫入文字(欄 + QString::number(列), 值);
}

void 分頁工作表::數字(int 列, const QString& 欄, const QVariant& 值) {
    數字(列, 欄, 資料庫::數值(值));
}

void 分頁工作表::數字(int 列, const QString& 欄, double 值) {
    if (const int c = 欄號(欄); c > 0) return 表_.寫入數字(列, c, 值);
    表_.寫入數字(欄 + QString::number(列), 值);
}

void 分頁工作表::完成() {
    auto& 版 = 表_.版面();
    版.紙張 = 9;
    版.設定邊界公分(1, 1, 1, 1);
    版.頁首邊界 = 0;
    版.頁尾邊界 = 0;
    版.橫向 = 宣告_.橫向;
}
