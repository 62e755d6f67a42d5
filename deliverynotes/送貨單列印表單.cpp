/*
 * Carries out one delivery-note print run from the sales form's panel. 讀取面板 turns the panel into
 * one 選項 value, which is saved and then used for filling the print lines, choosing the layout and
 * setting the session flags. Rows per page, flags and margins travel through the session object
 * g(), so they are set before a layout is built. Printing or exporting starts after the database
 * work has ended. A static initialiser at the end attaches the run and the option loader to the
 * form's hooks.
 */
#include "deliverynotes/送貨單列印表單.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "deliverynotes/frm銷貨單轉Excel.h"
#include "deliverynotes/rpt送貨明細表1_xp.h"
#include "deliverynotes/rpt送貨明細表_xp.h"
#include "deliverynotes/rpt送貨明細表_套表.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sales/frm銷貨作業系統.h"

namespace 送貨單列印 {

namespace {

// With no button checked the result is -1, so a comparison with 0 or 1 in 讀取面板 simply comes out
// false.
int 選中(const QVector<QRadioButton*>& 組) {
    for (int i = 0; i < 組.size(); ++i)
        if (組[i]->isChecked()) return i;
    return -1;
}

// An index outside the group changes nothing. setChecked does not emit clicked, so click handlers
// stay quiet here, unlike with click().
void 選擇(const QVector<QRadioButton*>& 組, int i) {
    if (i >= 0 && i < 組.size()) 組[i]->setChecked(true);
}

}  // namespace

選項 讀取面板(const frm銷貨作業系統& f) {
    選項 o;
    const int 報 = 選中(f.sopt選擇報表);
    // Button 1 is 套表, button 2 is 表2, and button 0 or no choice is 表1. 取得送貨單選項設定 uses the enum's
    // number as the button index, so both mappings must agree.
    o.種類 = 報 == 1 ? 報表::套表 : 報 == 2 ? 報表::表2 : 報表::表1;
    o.中一刀 = 選中(f.sopt紙張大小) == 0;
    o.列印金額 = 選中(f.sopt金額) == 0;
    o.列印備註 = 選中(f.sopt備註) == 0;
    o.列印抬頭 = 選中(f.sopt抬頭) == 0;
    // Here button 1 means true, while the two-way choices above use button 0; loading follows the
    // same reversal.
    o.小字 = 選中(f.sopt字體大小) == 1;
    o.選擇 = 列印範圍選擇(*f.pic列印);
    return o;
}

void 取得送貨單選項設定(frm銷貨作業系統& f) {
    std::optional<記錄> 列;
    try {
        // The cursor object ends with the try block, before the catch opens its message box.
        忙碌游標 忙;
        列 = 讀取單列(g().g連線字串, 選項資料表());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得送貨單選項設定錯誤"), &f);
        return;
    }
    if (!列) return;
    選項 o;
    套用選項列(*列, o);
    // The family first: its click sets 金額 and 紙張大小 itself, and the
    // stored choices then stand.
    const int 報 = static_cast<int>(o.種類);
    // A family number past the last button is skipped, and the other stored choices are still
    // applied.
    if (報 < f.sopt選擇報表.size()) f.sopt選擇報表[報]->click();
    選擇(f.sopt金額, o.列印金額 ? 0 : 1);
    選擇(f.sopt備註, o.列印備註 ? 0 : 1);
    選擇(f.sopt抬頭, o.列印抬頭 ? 0 : 1);
    選擇(f.sopt字體大小, o.小字 ? 1 : 0);
    選擇(f.sopt紙張大小, o.中一刀 ? 0 : 1);
}

bool 儲存送貨單選項設定(const 選項& o, QWidget* 父視窗) {
    try {
        忙碌游標 忙;
        儲存單列(g().g連線字串, 選項資料表(), 選項列(o));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存送貨單選項設定錯誤"), 父視窗);
        return false;
    }
    return true;
}

std::unique_ptr<rpt送貨明細表基底> 建立版面(const QString& 名稱) {
    using 工廠 = std::unique_ptr<rpt送貨明細表基底> (*)();
    // Built once, on the first call; each lookup that succeeds runs its factory and so gives a new
    // layout owned by the caller. A new layout needs an entry under the exact name 版面名稱 gives for
    // it.
    static const QHash<QString, 工廠> 表{
        {QStringLiteral("rpt送貨明細表_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_xp); }},
        {QStringLiteral("rpt送貨明細表_小_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_小_xp); }},
        {QStringLiteral("rpt送貨明細表_印備註_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_印備註_xp); }},
        {QStringLiteral("rpt送貨明細表_印備註_小_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_印備註_小_xp); }},
        {QStringLiteral("rpt送貨明細表1_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表1_xp); }},
        {QStringLiteral("rpt送貨明細表1_小_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表1_小_xp); }},
        {QStringLiteral("rpt送貨明細表_套表_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_套表_xp); }},
        {QStringLiteral("rpt送貨明細表_套表_小_xp"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_套表_小_xp); }},
        {QStringLiteral("rpt送貨明細表_Kelmora"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_Kelmora); }},
        {QStringLiteral("rpt送貨明細表_Kelmora_小"), [] { return std::unique_ptr<rpt送貨明細表基底>(new rpt送貨明細表_Kelmora_小); }},
    };
    const auto it = 表.constFind(名稱);
    return it == 表.constEnd() ? nullptr : (*it)();
}

void 列印送貨單(frm銷貨作業系統& f, bool 預覽, const QString& 方式) {
    auto& s = g();
    const bool Excel = !方式.isEmpty();
    const 選項 o = 讀取面板(f);
    儲存送貨單選項設定(o, &f);  // a failure is shown and the run goes on

    // The same count goes to the session and to 填入列印明細, so the filled lines and the page size
    // agree.
    const int n = 每頁列數(o, Excel);
    s.g送貨單列數 = static_cast<qint16>(n);
    // On the Excel route and for 套表 the flag keeps the value it had before the run.
    if (!Excel && o.種類 != 報表::套表) s.g點陣印表機 = o.中一刀;
    const QString 階段 = 登入識別();
    const std::optional<QString> 業務員 =
        受限制(s, s.g銷貨作業細部, 8) ? std::optional<QString>(s.g業務員代號) : std::nullopt;
    // The heading and the logo file, deleted when 抬頭 goes, on every path.
    std::unique_ptr<公司資料::列印公司抬頭> 抬頭;
    // Declared after 抬頭 and so destroyed before it: the logo file outlasts the layout.
    std::unique_ptr<rpt送貨明細表基底> 版面;
    try {
        忙碌游標 忙;
        資料庫連線 cn(s.g連線字串);
        // The fill must come before 讀取列印資料, which reads back with the same session key and
        // selection.
        填入列印明細(cn, 階段, o.選擇, 業務員, n);
        // The session flags have the opposite sense: true means leave out. With 列印金額 chosen, g列印金額
        // becomes false.
        s.g列印金額 = !o.列印金額;
        s.g列印抬頭 = !o.列印抬頭;
        const 資料集 rs = 讀取列印資料(cn, 階段, o.選擇);
        if (rs.空的()) {
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), &f);
            return;
        }
        // The heading of this print, never an earlier one's: no company row
        // is a print error.
        公司資料::讀取列印抬頭(s.g連線字串);
        抬頭 = std::make_unique<公司資料::列印公司抬頭>(true);
        const 邊界 b = 讀取邊界(cn);
        s.g上邊界 = b.上;
        s.g左邊界 = b.左;
        s.g半張紙 = b.半張紙;
        // The Excel route leaves 版面 null and returns before the output code that dereferences it.
        if (!Excel) {
            版面 = 建立版面(版面名稱(o, s.g公司名稱));
            版面->載入();
            版面->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列(), rs.欄位名稱()));
        }
    } catch (const 資料庫錯誤& e) {
        提示訊息(e.訊息(), QStringLiteral("印表錯誤"), &f);
        return;
    }
    // The connection and busy cursor are already gone here, while 抬頭 lives on until the modal
    // window closes.
    if (Excel) {
        const 送貨單選取 選取{階段, o.選擇};
        if (開啟轉Excel) {
            開啟轉Excel(選取, &f);
        } else {
            frm銷貨單轉Excel 視窗(選取, &f);
            視窗.exec();
        }
        return;
    }
    if (輸出版面) {
        輸出版面(*版面, 預覽, &f);
    } else if (預覽) {
        版面->預覽(&f);
    } else {
        版面->列印(true, &f);
    }
    // 文件() is tested for null first; an error text it holds is shown once the output call has
    // returned.
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        提示訊息(版面->文件()->錯誤(), QStringLiteral("印表錯誤"), &f);
}

namespace {
// The sales slip form reaches the delivery notes through its hooks.
[[maybe_unused]] const bool 已掛上 = [] {
    frm銷貨作業系統::列印送貨單服務 = [](frm銷貨作業系統& f, bool 預覽, const QString& 方式) {
        列印送貨單(f, 預覽, 方式);
    };
    frm銷貨作業系統::取得送貨單選項設定服務 = [](frm銷貨作業系統& f) { 取得送貨單選項設定(f); };
    return true;
}();
}  // namespace

}  // namespace 送貨單列印
