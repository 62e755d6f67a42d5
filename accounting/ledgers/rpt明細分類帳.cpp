/*
 * Lays out and computes the subsidiary ledger for both layouts, one flag deciding whether an
 * opening balance is used. The constructor places the fields; while printing, the group heading
 * sets up the account, each detail line moves the running balance, and the group footer prints
 * where it ended. That balance and the account's page count live in members shared by these
 * handlers, so rows must arrive grouped by account and in posting order.
 */
#include "accounting/ledgers/rpt明細分類帳.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表繪製.h"

namespace {
// The difference of 420 is the room for the opening row: it sits at 2340 and is 360 high, ending
// exactly at 2700, while a page without it stops at 2280, just below the caption rule.
const int 首頁高 = 2700, 續頁高 = 2280;
const double 字級 = 12, 合計字級 = 14;
}  // namespace

rpt明細分類帳::rpt明細分類帳(bool 期初) : 期初_(期初) {
    setObjectName(期初 ? QStringLiteral("rpt明細分類帳") : QStringLiteral("rpt明細分類帳1"));
    文件標題 = QStringLiteral("明細分類帳");
    預設字型 = {QStringLiteral("新細明體"), 字級};
    列印寬度 = 10845;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // An account a group: it starts a new page, its heading repeats on its
    // every page.
    報表區段* 首 = 新增群組(QStringLiteral("會計科目"));
    首->重複 = 重複方式::每頁;
    首->重新編頁 = true;
    首->高度 = 期初 ? 首頁高 : 續頁高;
    抬頭 = 加入帳冊抬頭(首, QStringLiteral("明細分類帳"),
                        {.題左 = 4230, .題寬 = 2430, .日期上 = 1425, .日期高 = 360});
    抬頭.txt日期_起->對齊 = 抬頭.txt日期_末->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label4"), QStringLiteral("會計科目："), 4500, 1425, 1260, 360);
    txt會計科目 = 首->新增欄位(QStringLiteral("txt會計科目"), 5760, 1425, 3690, 360);
    txt會計科目->字型.粗體 = true;
    首->新增標籤(QStringLiteral("Label5"), QStringLiteral("頁次："), 9450, 1425, 810, 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 10260, 1425, 540, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 10800, 1815);
    lbl期初 = 首->新增標籤(QStringLiteral("lbl期初"), QStringLiteral("期　　　　初"), 90, 2340,
                           2700, 360);
    lbl期初->對齊 = 水平對齊::置中;
    txt期初餘額 = 首->新增欄位(QStringLiteral("txt期初餘額"), 9135, 2340, 1665, 360);
    txt期初餘額->對齊 = 水平對齊::靠右;
    lbl期初->可見 = txt期初餘額->可見 = 期初;

    Detail->高度 = 360;
    // The two columns with an empty data name, the description and the balance, are not bound to a
    // row value; Detail_Format fills them.
    const QVector<報表欄位*> 格 =
        加入帳冊欄(首, Detail,
                   {{"傳票號碼", "txt傳票單號", "傳票單號", 90, 1440},
                    {"傳票日期", "txt傳票日期", "日期", 1575, 1080},
                    {"摘　　　　　　要", "txt說明", "", 2700, 3600},
                    {"借方金額", "txt借方金額", "借方金額", 6345, 1350},
                    {"貸方金額", "txt貸方金額", "貸方金額", 7740, 1350},
                    {"餘　　額", "txt餘額", "", 9135, 1665}},
                   {.題上 = 1905, .題高 = 360, .線上 = 2270, .欄上 = 45});
    格[0]->對齊 = 格[1]->對齊 = 水平對齊::置中;
    // A voucher number of eleven characters (a typed one too, letters and
    // all) prints whole in the column: in 9-point type, not cut at its ends.
    格[0]->字型.大小 = 9;
    格[0]->自動換行 = false;
    格[1]->輸出格式 = QStringLiteral("###/##/##");
    txt說明 = 格[2];
    txt借方金額 = 格[3];
    txt貸方金額 = 格[4];
    txt餘額 = 格[5];
    for (報表欄位* f : {txt借方金額, txt貸方金額, txt餘額}) f->對齊 = 水平對齊::靠右;

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 570;
    尾->新增線條(QStringLiteral("Line8"), 90, 0, 10800, 0);
    尾->新增線條(QStringLiteral("Line9"), 90, 540, 10800, 540);
    尾->新增標籤(QStringLiteral("Label6"), QStringLiteral("合　　計："), 90, 90, 1350, 360)->對齊 =
        水平對齊::置中;
    txt借方合計 =
        尾->新增欄位(QStringLiteral("txt借方合計"), 6345, 90, 1350, 360, QStringLiteral("借方金額"));
    txt貸方合計 =
        尾->新增欄位(QStringLiteral("txt貸方合計"), 7740, 90, 1350, 360, QStringLiteral("貸方金額"));
    txt期末餘額 = 尾->新增欄位(QStringLiteral("txt期末餘額"), 9135, 90, 1665, 360);
    // The layout engine adds up the two totals per account from the bound columns. The closing
    // balance is no such sum, as it depends on the opening and the account's side, so the footer
    // handler sets it.
    for (報表欄位* f : {txt借方合計, txt貸方合計}) {
        f->彙總 = 彙總類型::合計;
        f->範圍 = 彙總範圍::群組;
    }
    for (報表欄位* f : {txt借方合計, txt貸方合計, txt期末餘額}) {
        f->字型 = {QStringLiteral("新細明體"), 合計字級};
        f->對齊 = 水平對齊::靠右;
    }
    txt期末餘額->字型.粗體 = true;
    for (報表欄位* f : {txt借方金額, txt貸方金額, txt餘額, txt借方合計, txt貸方合計, txt期末餘額})
        f->輸出格式 = QStringLiteral("#,##0");
    // Each amount on one line, in type that fits (容納文字).
    for (報表欄位* f : {txt借方金額, txt貸方金額, txt餘額, txt借方合計, txt貸方合計, txt期末餘額, txt期初餘額})
        f->自動換行 = false;
}

rpt明細分類帳1::rpt明細分類帳1() : rpt明細分類帳(false) {}

// Clears what an earlier run left behind. A page count of 0 also makes the first heading count as
// a first page, even if its account code is empty.
void rpt明細分類帳::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    科目_.clear();
    頁_ = 0;
    餘額_ = 0;
}

// Runs for each heading, repeats included. A changed account code means a first page: the count
// goes to 1 and the balance is reset. The same code means the account runs on, so only the count
// rises; resetting the balance there would break the running figure in mid-account.
void rpt明細分類帳::GroupHeader1_Format() {
    const QString 科目 = 欄位文字(QStringLiteral("會計科目"));
    const bool 首頁 = 科目 != 科目_ || 頁_ == 0;
    if (首頁) {
        科目_ = 科目;
        頁_ = 1;
        // Each account starts afresh: from its opening ("表1") or from 0.
        餘額_ = 期初_ ? 欄位值(QStringLiteral("期初餘額")).toDouble() : 0;
    } else {
        ++頁_;
    }
    填入帳冊抬頭(抬頭);
    txt會計科目->設定文字(科目 + QLatin1Char(' ') + 欄位文字(QStringLiteral("科目名稱")));
    txt頁次->設定文字(QString::number(頁_));
    // The opening row on the account's first page only.
    const bool 期初列 = 期初_ && 首頁;
    // Height and visibility are set both ways each time, because the same section serves first and
    // continued pages.
    群組首(1)->高度 = 期初列 ? 首頁高 : 續頁高;
    lbl期初->可見 = txt期初餘額->可見 = 期初列;
    if (期初列) txt期初餘額->設定文字(數字格式化(資料庫::數字文字(餘額_)));
    容納文字(txt期初餘額, 字級);
}

void rpt明細分類帳::Detail_Format() {
    const double 借 = 欄位值(QStringLiteral("借方金額")).toDouble();
    const double 貸 = 欄位值(QStringLiteral("貸方金額")).toDouble();
    // A cash line prints its text; a transfer line the text of its side.
    const QString 類別 = 欄位文字(QStringLiteral("類別"));
    const bool 現金 = 類別 == QStringLiteral("1.現收") || 類別 == QStringLiteral("2.現支");
    // Only a non-cash row with 序1 equal to 2 takes 貸方說明; the rest take 說明.
    const bool 貸方 = !現金 && 欄位值(QStringLiteral("序1")).toInt() == 2;
    txt說明->設定文字(欄位文字(貸方 ? QStringLiteral("貸方說明") : QStringLiteral("說明")));
    if (借 == 0) txt借方金額->設定文字(QString());
    if (貸 == 0) txt貸方金額->設定文字(QString());
    const bool 借方科目 = 欄位文字(QStringLiteral("借貸")) == QStringLiteral("借方");
    // The balance grows on the account's own side. From 1,000, a row with debit 300 and credit 0
    // gives 1,300 on a debit account and 700 on a credit one.
    餘額_ += 借方科目 ? 借 - 貸 : 貸 - 借;
    txt餘額->設定值(餘額_);
    for (報表欄位* f : {txt借方金額, txt貸方金額, txt餘額}) 容納文字(f, 字級);
}

// By now the account's last line has been added, so the running balance is its closing balance.
void rpt明細分類帳::GroupFooter1_Format() {
    txt期末餘額->設定值(餘額_);
    for (報表欄位* f : {txt借方合計, txt貸方合計, txt期末餘額}) 容納文字(f, 合計字級);
}
