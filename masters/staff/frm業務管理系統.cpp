/*
 * Builds the staff form mostly out of declarations handed to its base class: the field cards, the
 * query panel and the roster print, with an import toolbar and radio groups added on top. The
 * radio groups hold the filter state: opt在職 is read in 查詢額外條件 when a query is put together, sopt在職
 * and sopt選擇報表 in the print callbacks. A save goes through 儲存前整理, which pads the dates, and then
 * 儲存前檢查, which refuses a wrong one. 首次查詢_ remembers whether the query panel has been entered
 * before.
 */
#include "platform/forms/記錄表單登錄.h"
#include "masters/staff/frm業務管理系統.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

#include "core/通用工具.h"
#include "masters/staff/rpt業務名冊資料表.h"
#include "masters/staff/rpt業務名冊資料表2.h"
#include "masters/staff/業務資料.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/選項列.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/records/查詢條件.h"
#include "core/日期欄位.h"

註冊功能表單類別(frm業務管理系統);
註冊記錄表單類別(frm業務管理系統);

frm業務管理系統::frm業務管理系統(QWidget* 父)
    : 基本資料表單(QStringLiteral("frm業務管理系統"), QStringLiteral("員工管理系統"), 父) {
    資料表 = 業務資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt業務員名稱");
    重複訊息 = QStringLiteral("員工代號重複!");
    載入錯誤標題 = QStringLiteral("取得所有業務員代號錯誤");
    代號錯誤標題 = QStringLiteral("取得業務員代號流水號錯誤");
    顯示錯誤文字 = QStringLiteral("依業務員代號顯示資料發生錯誤!");
    // Both required fields share this text, so it names the two whichever one is empty.
    const QString 必填 = QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!");
    // In the tab order; E-MAIL comes last.
    // clang-format off
    宣告卡片({
        {.名稱 = "txt業務員代號", .種類 = 欄位種類::代號, .欄 = "業務員代號", .標籤 = "員工代號:",
         .長度 = 10, .必填訊息 = 必填, .解鎖詢問 = "確定修改員工代號?", .列 = 0, .行 = 0,
         .成員 = 綁定(txt業務員代號)},
        {.名稱 = "txt業務員名稱", .欄 = "業務員名稱", .標籤 = "員工姓名:", .長度 = 20,
         .必填訊息 = 必填, .列 = 0, .行 = 1, .成員 = 綁定(txt業務員名稱)},
        {.名稱 = "txt到職日期", .種類 = 欄位種類::民國日期, .欄 = "到職日期", .標籤 = "到職日期:",
         .列 = 1, .行 = 0, .成員 = 綁定(txt到職日期)},
        {.名稱 = "txt身份證字號", .欄 = "身份證字號", .標籤 = "身份字號:", .長度 = 20,
         .大寫 = true, .列 = 1, .行 = 1, .成員 = 綁定(txt身份證字號)},
        {.名稱 = "txt出生日期", .種類 = 欄位種類::民國日期, .欄 = "出生日期", .標籤 = "出生日期:",
         .列 = 2, .行 = 0, .成員 = 綁定(txt出生日期)},
        {.名稱 = "txt離職日期", .種類 = 欄位種類::民國日期, .欄 = "離職日期", .標籤 = "離職日期:",
         .列 = 2, .行 = 1, .成員 = 綁定(txt離職日期)},
        {.名稱 = "txt聯絡人", .欄 = "聯絡人", .標籤 = "聯  絡  人:", .長度 = 19, .列 = 3, .行 = 0,
         .成員 = 綁定(txt聯絡人)},
        {.名稱 = "txt電話1", .欄 = "電話1", .標籤 = "電話 (一) :", .長度 = 19, .列 = 3, .行 = 1,
         .成員 = 綁定(txt電話1)},
        {.名稱 = "txt電話2", .欄 = "電話2", .標籤 = "電話 (二) :", .長度 = 19, .列 = 4, .行 = 0,
         .成員 = 綁定(txt電話2)},
        {.名稱 = "txt行動電話", .欄 = "行動電話", .標籤 = "行動電話:", .長度 = 19, .列 = 4, .行 = 1,
         .成員 = 綁定(txt行動電話)},
        {.名稱 = "txt加保日期", .種類 = 欄位種類::民國日期, .欄 = "加保日期", .標籤 = "加保日期:",
         .列 = 5, .行 = 0, .成員 = 綁定(txt加保日期)},
        {.名稱 = "txt退保日期", .種類 = 欄位種類::民國日期, .欄 = "退保日期", .標籤 = "退保日期:",
         .列 = 5, .行 = 1, .成員 = 綁定(txt退保日期)},
        {.名稱 = "txt通訊地址", .欄 = "通訊地址", .標籤 = "通訊地址:", .長度 = 80, .列 = 6,
         .跨行 = 3, .成員 = 綁定(txt通訊地址)},
        {.名稱 = "txt戶籍地址", .欄 = "戶籍地址", .標籤 = "戶籍地址:", .長度 = 80, .列 = 7,
         .跨行 = 3, .成員 = 綁定(txt戶籍地址)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 255, .列 = 9, .跨行 = 3,
         .成員 = 綁定(txt備註)},
        {.名稱 = "chk司機", .種類 = 欄位種類::核取, .欄 = "司機", .標籤 = "", .預設 = 預設值("0"),
         .項目 = {"司機"}, .列 = 10, .成員 = 綁定(chk司機)},
        {.名稱 = "txtEMAIL", .欄 = "EMAIL", .標籤 = "E-MAIL  :", .長度 = 80, .列 = 8, .跨行 = 3,
         .成員 = 綁定(txtEMAIL)},
    });
    // clang-format on

    // The import from a workbook.
    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    addToolBar(Toolbar2);
    QAction* 匯入 = Toolbar2->addAction(QStringLiteral("匯入Excel"));
    匯入->setObjectName(QStringLiteral("excel"));
    匯入->setToolTip(QStringLiteral("匯入Excel"));
    connect(匯入, &QAction::triggered, this, [this] {
        // The toolbar stays off for as long as the import form's call runs, so a second click
        // cannot start another import on top of it.
        Toolbar2->setEnabled(false);
        // 修改記錄 runs again only when the import form returned true and a record is in 修改 mode; in
        // any other mode the screen is left as it is.
        if (顯示註冊表單(QStringLiteral("frm業務資料匯入Excel"), QStringLiteral("匯入Excel"), this) &&
            目前模式() == 模式::修改)
            修改記錄();
        Toolbar2->setEnabled(true);
    });

    宣告查詢(業務資料::查詢());
    pic查詢明細表->lbl查詢名稱[0]->setText(QStringLiteral("業務代號:"));
    // The driver mark stands in the middle of its column.
    pic查詢明細表->MSHFlexGrid1->設定欄對齊(6, Qt::AlignCenter);
    opt在職 = 選項群(pic查詢明細表->額外區(), {}, QStringLiteral("opt在職"),
                     {QStringLiteral("在職"), QStringLiteral("離職"), QStringLiteral("全部")},
                     pic查詢明細表);
    // A click queries at once, without the search button; the new choice reaches the conditions
    // through 查詢額外條件.
    for (QRadioButton* b : opt在職) 選項點選時(b, [this] { 開始查詢(); });

    列印宣告 列印;
    列印.面板.轉Excel = true;
    列印.範圍轉大寫 = false;
    // Turns the button's position into the code 列印語法 takes: 在職 at 0 gives 1, 離職 at 1 gives 2, and
    // 全部 at 2 gives 0. The group itself is filled further down, which works because the lambda
    // reads the member only when it runs.
    列印.交付 = [this](列印交付& x) {
        const int i = 選擇(sopt在職);
        x.選項 = i == 0 ? 1 : i == 1 ? 2 : 0;
    };
    // x.選項 is the value 交付 stored, so 交付 has to run before this.
    列印.資料 = [](const 列印交付& x) { return 業務資料::列印語法(x.參數[0], x.參數[1], x.選項); };
    宣告名冊列印(列印, 10, [this](const 列印交付& x) -> std::unique_ptr<報表版面> {
        // The Excel export has its own form; the null result means there is no report layout to
        // print.
        if (x.方式 == QStringLiteral("轉Excel")) {
            顯示註冊表單(QStringLiteral("frm業務轉Excel"), QStringLiteral("轉Excel檔"), this);
            return nullptr;
        }
        // The class ending in 2 is the short roster (簡易報表, position 0); the one without a digit is
        // the detailed roster.
        if (選擇(sopt選擇報表) == 0) return std::make_unique<rpt業務名冊資料表2>();
        return std::make_unique<rpt業務名冊資料表>();
    });
    sopt在職 =
        選項群(pic列印->額外區(), {}, QStringLiteral("sopt在職"),
               {QStringLiteral("在職"), QStringLiteral("離職"), QStringLiteral("全部")}, pic列印);
    sopt選擇報表 =
        選項群(pic列印->額外區(), QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
               {QStringLiteral("簡易報表"), QStringLiteral("詳細報表")}, pic列印);
    // Only the short roster can go to Excel, so choosing 詳細報表 disables that button. i is captured
    // by value to let each radio button keep its own position.
    for (int i = 0; i < sopt選擇報表.size(); ++i)
        選項點選時(sopt選擇報表[i], [this, i] { pic列印->ssc轉Excel檔->setEnabled(i == 0); });

    resize(820, 560);
    畫面置中(this);
    清除畫面();
}

void frm業務管理系統::儲存前整理() {
    // The five dates padded before the required fields are checked.
    for (QLineEdit* t : {txt出生日期, txt到職日期, txt離職日期, txt加保日期, txt退保日期})
        補零日期欄位(t, 7);
}

// The base class's checks come first and end the save if they fail. The dates are then read from
// the boxes again, so the padded text is judged, not what was typed.
bool frm業務管理系統::儲存前檢查() {
    if (!基本資料表單::儲存前檢查()) return false;
    // The order here decides which wrong date is reported first, as the loop stops at the first
    // one.
    const struct {
        QLineEdit* 欄;
        const char* 名稱;
    } 日期[] = {{txt出生日期, "出生日期"},
                {txt到職日期, "到職日期"},
                {txt離職日期, "離職日期"},
                {txt加保日期, "加保日期"},
                {txt退保日期, "退保日期"}};
    for (const auto& d : 日期) {
        // 0 means the date is accepted; any other result refuses the save.
        if (檢查日期(d.欄->text()) == 0) continue;
        警告訊息(QStringLiteral("「%1」日期輸入錯誤!").arg(QString::fromUtf8(d.名稱)),
                 QStringLiteral("錯誤"), this);
        // The wrong date is focused and selected, ready to be typed over.
        d.欄->setFocus();
        全選文字(d.欄);
        return false;
    }
    return true;
}

// 重設查詢條件 must be set before 標準進入查詢 is called. The flag belongs to the form object, so a newly
// created form starts from the first criterion again.
void frm業務管理系統::進入查詢() {
    // Only the first visit starts from the first criterion; later visits
    // bring back the last one.
    重設查詢條件 = 首次查詢_;
    首次查詢_ = false;
    標準進入查詢();
}

void frm業務管理系統::查詢額外條件(查詢條件& w) {
    基本資料表單::查詢額外條件(w);
    const int i = 選擇(opt在職);
    // The same codes as in the print's 交付 (離職, position 1, gives 2); a change to the buttons'
    // order has to be made in both places.
    業務資料::加入在職條件(w, i == 0 ? 1 : i == 1 ? 2 : 0);
}
