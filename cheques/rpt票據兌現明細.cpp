/*
 * Lays out the cashing list for received and issued cheques in one class, with 有區域 choosing
 * between the two sets of columns. The constructor builds the heading, then the columns, then the
 * footer. While printing, each detail row is added to the tally in 尾_ and fills the bound fields,
 * and the group footer prints that tally and clears it for the next slip.
 */
#include "cheques/rpt票據兌現明細.h"

#include "cheques/兌現查詢.h"
#include "core/通用工具.h"

票據兌現明細版面::票據兌現明細版面(const 票據兌現設定& s, QString 連線字串, 語法 語法,
                                   QString 公司名稱)
    : 票據單清單(兌現查詢::版面名稱(s),
                 s.有區域 ? QStringLiteral("票據兌現明細表") : QStringLiteral("應付票據兌現明細表"),
                 std::move(連線字串), std::move(語法), std::move(公司名稱)) {
    // 有區域 doubles as the switch for the received side, whose extra 區域 column is paid for by
    // narrower neighbours.
    const bool 應收 = s.有區域;
    報表區段* 首 = 應收 ? 加入抬頭(QStringLiteral("兌現單號"), 10800, 3960, 2970)
                        : 加入抬頭(QStringLiteral("兌現單號"), 10800, 3600, 3690);
    首->新增標籤(QStringLiteral("lbl兌現單號"), QStringLiteral("兌現單號："), 90, 1485, 1080, 270);
    txt兌現單號 = 首->新增欄位(QStringLiteral("txt兌現單號"), 1170, 1455, 1890, 300);
    txt兌現單號->字型 = {QStringLiteral("新細明體"), 12};
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 9000, 1485, 1080,
                 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9990, 1485, 810, 270);

    const auto 左 = 水平對齊::靠左, 中 = 水平對齊::置中, 右 = 水平對齊::靠右;
    // Each left edge is the previous left plus its width plus a gap of 45, as in 585 + 2340 + 45 =
    // 2970, and both sides end at 10800. Changing one width therefore moves the columns after it.
    QVector<欄定義> 欄們{
        {QStringLiteral("序"), {}, 90, 450, 中},
        {應收 ? QStringLiteral("入　帳　銀　行") : QStringLiteral("付　款　銀　行"), s.銀行欄, 585,
         2340, 左},
        {QStringLiteral("帳　　　號"), QStringLiteral("帳號1"), 2970, 1890, 左},
        {QStringLiteral("票 據 號 碼"), QStringLiteral("支票號碼"), 4905, 應收 ? 1440 : 1530, 左},
    };
    if (應收) {
        欄們 << 欄定義{QStringLiteral("客　戶"), s.對象簡稱欄, 6390, 1080, 中}
             << 欄定義{QStringLiteral("到期日"), QStringLiteral("到期日"), 7515, 810, 中, 日期格式}
             << 欄定義{QStringLiteral("票面金額"),
                       QStringLiteral("支票金額"),
                       8370,
                       1080,
                       右,
                       金額格式,
                       12}
             << 欄定義{QStringLiteral("區域"), QStringLiteral("區域"), 9495, 450, 中}
             << 欄定義{QStringLiteral("兌現日"), QStringLiteral("兌現日"), 9990, 810, 中, 日期格式};
    } else {
        欄們 << 欄定義{QStringLiteral("廠　商"), s.對象簡稱欄, 6480, 1350, 中}
             << 欄定義{QStringLiteral("到期日"), QStringLiteral("到期日"), 7875, 810, 中, 日期格式}
             << 欄定義{QStringLiteral("票面金額"),
                       QStringLiteral("支票金額"),
                       8730,
                       1170,
                       右,
                       金額格式,
                       12}
             << 欄定義{QStringLiteral("兌現日"), QStringLiteral("兌現日"), 9945, 855, 中, 日期格式};
    }
    // Makes the detail field for each column. The column without a field name is the line counter:
    // it becomes txt序 and stays out of 欄們_, because its text comes from the tally and not from the
    // data row. The amount, at size 12, starts at 60 instead of 90.
    加入欄(欄們, 10800, [&](const 欄定義& c) {
        auto* f = Detail->新增欄位(
            c.欄名.isEmpty() ? QStringLiteral("txt序") : QStringLiteral("fld") + c.欄名, c.左,
            c.字大小 > 10 ? 60 : 90, c.寬, 300);
        f->字型 = {QStringLiteral("新細明體"), c.字大小};
        if (c.欄名.isEmpty())
            txt序 = f;
        else
            欄們_ << 欄{c.欄名, f, c.格式};
        // 加入欄 needs the pointer to set the alignment and switch off wrapping.
        return f;
    });

    // 群組尾(1) is the footer of the group that 加入抬頭 creates, so this has to follow that call.
    尾_ = std::make_unique<票據單尾>(群組尾(1),
                                     票據單尾::設定{.金額名稱 = QStringLiteral("Field1"),
                                                    .金額左 = 應收 ? 6300 : 7380,
                                                    .金額寬 = 應收 ? 3150 : 2520,
                                                    .右界 = 10800,
                                                    .簽名左 = 180,
                                                    .金額字型 = {QStringLiteral("新細明體"), 14}});
    // These are the footer's own fields under a second name; 填入() writes through the same
    // pointers.
    txt筆數 = 尾_->txt筆數;
    Field1 = 尾_->金額;
}

void 票據兌現明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(公司名稱_);
    txt兌現單號->設定文字(欄位文字(QStringLiteral("兌現單號")));
    txt印表日期->設定文字(今日日期斜線());
}

void 票據兌現明細版面::Detail_Format() {
    // 加入() both sums the amount and returns the new line number, so it may run only once per row;
    // a second call would skip a number and count the cheque twice.
    txt序->設定文字(QString::number(尾_->加入(欄位文字(QStringLiteral("支票金額")))));
    for (const 欄& c : 欄們_) c.欄位->設定文字(格式化(欄位文字(c.欄名), c.格式));
}

void 票據兌現明細版面::GroupFooter1_Format() { 尾_->填入(); }
