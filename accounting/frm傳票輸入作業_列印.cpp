// The voucher form's print panel: the layout (8 or 12 rows a page), the
// printer kind, and one voucher, all or a range of numbers; the rows written
// for this login, read back and handed to the layout.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "accounting/frm傳票輸入作業.h"
#include "accounting/rpt傳票_xp.h"
#include "accounting/傳票表單共用.h"
#include "core/公司資料.h"
#include "core/登入人數.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/忙碌游標.h"
#include "platform/reporting/報表查詢來源.h"

void frm傳票輸入作業::建立列印面板() {
    // Opens on the voucher shown to eleven "z"; the single and the whole
    // print lock the range boxes, the range unlocks them and goes to the
    // first.
    宣告單據列印({.報表 = {QStringLiteral("傳票格式1"), QStringLiteral("傳票格式2")},
                  .單號長度 = 11,
                  .選擇框每列 = 2});
    sopt選擇報表 = 列印選擇框;
    傳票表單::加入印表機選項(pic列印, sopt印表機);
    pic列印->選擇條件(0);
}

void frm傳票輸入作業::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    const int N = sopt選擇報表->選擇() == 1 ? 12 : 8;
    s.g傳票列數 = static_cast<qint16>(N);
    s.g點陣印表機 = sopt印表機[0]->isChecked();
    const QString 工作階段 = 登入識別();
    列印陣列 列;
    {
        忙碌游標 忙;
        const auto r = 轉帳傳票::準備列印(s.g連線字串, 工作階段, qMax(0, p->選擇()), p->lbl列印單筆->text(),
                                         p->txt列印範圍[0]->text(), p->txt列印範圍[1]->text(), N);
        if (!r.成功) {
            錯誤訊息(r.訊息, QStringLiteral("印表錯誤"), this);
            return;
        }
        try {
            資料庫連線 cn(s.g連線字串);
            列 = 轉為列印陣列(轉帳傳票::讀取列印列(cn, 工作階段));
            if (!列.是空的()) 公司資料::讀取公司抬頭(s.g連線字串);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
            return;
        }
    }
    if (列.是空的()) {
        警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
        return;
    }
    s.g傳票標題 = QStringLiteral("轉帳傳票");
    std::unique_ptr<報表版面> 版面;
    if (N == 12)
        版面 = std::make_unique<rpt傳票1_xp>();
    else
        版面 = std::make_unique<rpt傳票_xp>();
    列印版面(std::move(版面), 列, 方式 != QStringLiteral("列印"), this);
}
