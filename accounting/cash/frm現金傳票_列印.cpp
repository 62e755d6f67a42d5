// The cash voucher form's print panel: the list by number or by date, or the
// vouchers on the shared voucher layout (the printer kind shown only then);
// one voucher, all or a range. The vouchers' rows are written for this login,
// read back and handed to the layout.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "accounting/cash/frm現金傳票.h"
#include "accounting/cash/rpt現金明細表.h"
#include "accounting/rpt傳票_xp.h"
#include "accounting/傳票表單共用.h"
#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/records/列印選擇參數.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
// The values are the positions of the captions 建立列印面板 hands to the report chooser, so its index
// compares directly with these names; reordering one list means reordering the other.
enum 報表 { 單號 = 0, 日期 = 1, 傳票 = 2 };
}

void frm現金傳票::建立列印面板() {
    auto* p = new 列印面板(列印面板設定{});
    p->setObjectName(QStringLiteral("pic列印"));
    設定列印面板(p);
    sopt選擇報表 = 加入報表選擇框(p, {QStringLiteral("單號"), QStringLiteral("日期"), QStringLiteral("傳票")}, 3,
                                  [this](int i) { 選擇報表(i); }, -1);
    傳票表單::加入印表機選項(p, sopt印表機);
    p->選擇條件(0);
}

// Presets the single value and the range from the voucher on screen. By date, "1130517" gives the
// range 1130501 to 1130517: the first five characters are the year and month.
void frm現金傳票::選擇報表(int i) {
    auto* p = pic列印;
    if (i == 日期) {
        const QString d = txt日期->text().trimmed();
        p->lbl列印單筆->setText(d);
        p->txt列印範圍[0]->setText(d.left(5) + QStringLiteral("01"));
        p->txt列印範圍[1]->setText(d);
    } else {
        p->lbl列印單筆->setText(m目前單號);
        p->txt列印範圍[0]->setText(m目前單號);
        // Eleven "z" form the open upper end: in a plain character comparison they sort after
        // numbers made of digits and capitals.
        放入原文(p->txt列印範圍[1], QString(11, QLatin1Char('z')));
    }
    if (auto* 印 = p->findChild<QWidget*>(QStringLiteral("pic印表機"))) 印->setVisible(i == 傳票);
}

// The boxes are filled again at this point, so they follow the voucher now on screen and not the
// one of the last print.
void frm現金傳票::準備列印面板() {
    auto* p = pic列印;
    for (QLineEdit* t : p->txt列印範圍) 欄位可編輯(t);
    sopt選擇報表->選擇報表(日期);
    選擇報表(日期);
    p->選擇條件(0);
}

void frm現金傳票::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    // No choice (-1) counts as the first option, here and for the range below.
    const int 報 = qMax(0, sopt選擇報表->選擇());
    const int 條件 = qMax(0, p->選擇());
    const bool 預覽 = 方式 != QStringLiteral("列印");
    s.g傳票列數 = 8;
    s.g點陣印表機 = sopt印表機[0]->isChecked();
    // The pair also carries the kind of range: "-8" in 參數1 means the one value in 參數2, "-9" means
    // all.
    const auto [參數1, 參數2] = 列印選擇參數(條件, p->lbl列印單筆->text().trimmed(),
                                            p->txt列印範圍[0]->text(), p->txt列印範圍[1]->text());
    列印陣列 列;
    {
        // The block ends the busy cursor before the preview or the "no data" message comes up.
        忙碌游標 忙;
        const QString 工作階段 = 登入識別();
        // The voucher rows must be written before the connection below reads them back; both steps
        // use the same login key, so another login's rows stay out. The two lists skip this and
        // query directly.
        if (報 == 傳票) {
            const auto r = 現金傳票::準備列印(s.g連線字串, 種類_, 工作階段, 條件, 參數2, 參數1, 參數2, 8);
            if (!r.成功) {
                錯誤訊息(r.訊息, QStringLiteral("印表錯誤"), this);
                return;
            }
        }
        try {
            資料庫連線 cn(s.g連線字串);
            if (報 == 傳票) {
                列 = 轉為列印陣列(現金傳票::讀取列印列(cn, 種類_, 工作階段));
            } else {
                const auto q = 現金傳票::清單(種類_, 報 == 單號 ? QStringLiteral("1") : QStringLiteral("2"),
                                              參數1, 參數2);
                列 = 轉為列印陣列(cn.查詢(q.sql, q.參數));
            }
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
    if (報 == 傳票) {
        s.g傳票標題 = 規則().列印標題;
        列印版面(std::make_unique<rpt傳票_xp>(), 列, 預覽, this);
        return;
    }
    列印版面(std::make_unique<rpt現金明細表>(種類_, 報 == 單號, 參數1, 參數2), 列, 預覽, this);
}
