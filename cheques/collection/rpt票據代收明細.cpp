/*
 * Lays out the collection slip once in the constructor, then fills it from the current row as the
 * report runs. The group header writes the slip's heading, each detail row writes its cells and
 * hands its amount to 尾_, and the group footer lets 尾_ write out what it gathered. Fields are
 * looked up by column name, so the names in the column table must match the statement's columns.
 */
#include "cheques/collection/rpt票據代收明細.h"

#include "cheques/票據兌現.h"

票據代收明細版面::票據代收明細版面(QString 連線字串, 語法 語法, QString 公司名稱)
    : 票據單清單(QStringLiteral("rpt票據代收明細"), QStringLiteral("票據代收明細表"),
                 std::move(連線字串), std::move(語法), std::move(公司名稱)) {
    報表區段* 首 = 加入抬頭(QStringLiteral("代收單號"), 10980, 4050, 2970);
    txt銀行名稱1 = 首->新增欄位(QStringLiteral("txt銀行名稱1"), 90, 1395, 8460, 300);
    txt銀行名稱1->字型 = {QStringLiteral("標楷體"), 12};
    首->新增標籤(QStringLiteral("lbl代收日期"), QStringLiteral("代收日期："), 8550, 1215, 1080,
                 270);
    txt代收日期 = 首->新增欄位(QStringLiteral("txt代收日期"), 9630, 1200, 1350, 270);
    首->新增標籤(QStringLiteral("lbl代收單號"), QStringLiteral("代收單號："), 8550, 1485, 1080,
                 270);
    txt代收單號 = 首->新增欄位(QStringLiteral("txt代收單號"), 9630, 1470, 1350, 270);

    const auto 左 = 水平對齊::靠左, 中 = 水平對齊::置中, 右 = 水平對齊::靠右;
    // Left edge and width must stay inside the 10980 given to 加入欄: the last column starts at 10125
    // and is 855 wide, which ends exactly there.
    const QVector<欄定義> 欄們{
        {QStringLiteral("序"), QStringLiteral("序"), 90, 450, 中},
        {QStringLiteral("票 據 號 碼"), QStringLiteral("支票號碼"), 585, 1260, 左},
        {QStringLiteral("客　戶"), QStringLiteral("客戶簡稱"), 1890, 1080, 左},
        {QStringLiteral("到期日"), QStringLiteral("到期日"), 3015, 810, 中, 日期格式},
        {QStringLiteral("發票人帳號"), QStringLiteral("發票人帳號"), 3870, 1440, 左},
        {QStringLiteral("票面金額"), QStringLiteral("支票金額"), 5355, 990, 右, 金額格式},
        {QStringLiteral("付　款　行　庫"), QStringLiteral("票面銀行"), 6390, 2070, 左},
        {QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號"), 8505, 1080, 中},
        {QStringLiteral("區域"), QStringLiteral("外埠"), 9630, 450, 中},
        {QStringLiteral("經辦簽章"), {}, 10125, 855, 中},
    };
    加入欄(欄們, 10980, [&](const 欄定義& c) -> 報表欄位* {
        if (c.欄名.isEmpty()) return nullptr;  // signed by hand
        // Every text of the row, the amount too, on one line.
        auto* f = Detail->新增欄位(QStringLiteral("txt") + c.欄名, c.左, 90, c.寬, 270);
        // 外埠 is kept out of 欄們_ because Detail_Format words it through 區域文字, not through a plain
        // format.
        if (c.欄名 == QStringLiteral("外埠"))
            txt外埠 = f;
        else
            欄們_ << 欄{c.欄名, f, c.格式};
        return f;
    });

    尾_ = std::make_unique<票據單尾>(群組尾(1),
                                     票據單尾::設定{.金額名稱 = QStringLiteral("txt支票金額1"),
                                                    .金額左 = 3780,
                                                    .金額寬 = 2565,
                                                    .右界 = 10980,
                                                    .簽名左 = 270});
    // Both point at fields 尾_ made, so they can be set only after it is built.
    txt筆數 = 尾_->txt筆數;
    txt支票金額1 = 尾_->金額;
}

void 票據代收明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(公司名稱_);
    txt銀行名稱1->設定文字(欄位文字(QStringLiteral("銀行名稱")).trimmed() + QStringLiteral("：") +
                           欄位文字(QStringLiteral("帳號")).trimmed());
    txt代收日期->設定文字(格式化(欄位文字(QStringLiteral("代收日期")).trimmed(), 日期格式));
    txt代收單號->設定文字(欄位文字(QStringLiteral("代收單號")).trimmed());
}

void 票據代收明細版面::Detail_Format() {
    for (const 欄& c : 欄們_) c.欄位->設定文字(格式化(欄位文字(c.欄名).trimmed(), c.格式));
    txt外埠->設定文字(票據兌現::區域文字(欄位文字(QStringLiteral("外埠"))));
    // The amount is passed as the row holds it, not as the formatted text of its cell.
    尾_->加入(欄位文字(QStringLiteral("支票金額")));
}

void 票據代收明細版面::GroupFooter1_Format() { 尾_->填入(); }
