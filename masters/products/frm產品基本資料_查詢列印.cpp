// The product screen's quick search, query page and print page.

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QVBoxLayout>

#include "core/使用者權限.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品基本資料.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品視窗.h"
#include "masters/products/產品資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"

// ---- The quick search ----------------------------------------------------------------

void frm產品基本資料::建立速查() {
    // No exact match: the query page lists what contains the code, else the name.
    SSFrame1 = 宣告速查(
        {.框 = {.名稱標籤 = QStringLiteral("代號:"),
                .名稱提示 = QStringLiteral("代號查詢"),
                .電話提示 = QStringLiteral("名稱查詢"),
                .電話標籤 = QStringLiteral("名稱:"),
                .方塊名稱 = {QStringLiteral("txt代號"), QStringLiteral("txt名稱")},
                .按鈕名稱 = {QStringLiteral("scmd代號查詢"), QStringLiteral("scmd名稱查詢")},
                .方塊長度 = {20, 50}},
         .找 = [this](const QString& 代號,
                      const QString& 名稱) { return 產品資料::速查(連線字串(), 代號, 名稱); },
         .改查詢 = {{產品資料::產品代號, 0}, {產品資料::產品名稱, 1}},
         .列 = 12,
         .跨行 = 4});
    // The kit names its two inputs 簡稱 and 電話; on this screen the first takes the product code and
    // the second the product name. The members are further names for the kit's own widgets, which
    // SSFrame1 provides.
    txt代號 = SSFrame1->txt簡稱;
    txt名稱 = SSFrame1->txt電話;
    scmd代號查詢 = SSFrame1->scmd簡稱查詢;
    scmd名稱查詢 = SSFrame1->scmd電話查詢;
}

// ---- The query page ---------------------------------------------------------------------

void frm產品基本資料::建立查詢頁() {
    // The cost restriction is read once, when the page is built, while the card asks for it again
    // at each record and each save.
    宣告查詢(產品資料::查詢(成本隱藏()));
    auto* p = pic查詢明細表;
    // Above and below zero exclude each other.
    chk庫存大於零 = 加入查詢篩選(QStringLiteral("chk庫存大於零"), QStringLiteral("庫存 > 0"), false,
                                 [this](bool 勾) {
                                     // Unticking the other box runs its handler with 勾 false,
                                     // which does nothing, so the two cannot call each other in a
                                     // circle. Both may be off at once.
                                     if (勾) chk庫存小於零->setChecked(false);
                                 });
    chk庫存小於零 = 加入查詢篩選(QStringLiteral("chk庫存小於零"), QStringLiteral("庫存 < 0"), false,
                                 [this](bool 勾) {
                                     if (勾) chk庫存大於零->setChecked(false);
                                 });
    chk低於安全量 =
        加入查詢篩選(QStringLiteral("chk低於安全量"), QStringLiteral("低於安全量"), false);
    chk停用不列 = 加入查詢篩選(QStringLiteral("chk停用不列"), QStringLiteral("停用不列"), true);
    cbo儲位查詢 = 加入查詢下拉(p, QStringLiteral("cbo儲位查詢"), {});
    // Editable, so a storage place that is not among the listed phrases can still be typed and
    // searched.
    cbo儲位查詢->setEditable(true);
    設定標記(cbo儲位查詢, QStringLiteral("-1"));
    宣告片語下拉({{cbo單位, QStringLiteral("A-單位")}, {cbo儲位查詢, QStringLiteral("F-儲位")}});
}

// Shows exactly one of the two inputs: the combo box for the storage place, the text box for the
// code and the name. The swap comes after the base class's step, so it has the last word on which
// input is visible.
void frm產品基本資料::設定查詢條件(int 索引) {
    主檔表單::設定查詢條件(索引);
    const bool 儲位 = 索引 == 產品資料::儲位;
    pic查詢明細表->txt查詢內容[0]->setVisible(!儲位);
    cbo儲位查詢->setVisible(儲位);
}

// The text box is hidden during a storage place search but still carries the value searched for,
// so the combo box's text has to be copied into it before the base class starts the search.
void frm產品基本資料::開始查詢() {
    auto* p = pic查詢明細表;
    if (p->選擇() == 產品資料::儲位) {
        // The storage place comes from its combo box (no capitals forced on it).
        放入原文(p->txt查詢內容[0], cbo儲位查詢->currentText());
    }
    主檔表單::開始查詢();
}

void frm產品基本資料::查詢額外條件(查詢條件& w) {
    // The four flags go by position, so their order here has to match the fields of the filter
    // structure in 產品資料.
    產品資料::加入篩選({chk庫存大於零->isChecked(), chk庫存小於零->isChecked(),
                        chk低於安全量->isChecked(), chk停用不列->isChecked()},
                       w);
}

// ---- The print page ---------------------------------------------------------------------

void frm產品基本資料::建立列印頁() {
    列印宣告 宣告 = 篩選列印宣告(3);
    // 15 is the length of the product code on the card; the name box gets 50 below, the length of
    // the card's name field.
    宣告.範圍長度 = 15;
    宣告.面板.方塊標籤 = {QStringLiteral("產品代號:"), QString(), QStringLiteral("產品名稱:")};
    宣告.交付 = [this](列印交付& x) {
        // Each of the three callbacks reads the page again through 列印條件, so a run follows the
        // choices as they stand when it starts, not those at set-up.
        const 產品報表::條件 c = 列印條件();
        x.參數[0] = c.篩選.名稱.trimmed();
        x.參數[1] = x.參數[0];
        x.參數[4] = c.篩選.起始代號.trimmed();
        x.參數[5] = 產品資料::結束代號補足(c.篩選.結束代號);
        // Only the 庫存表 gives 1; the other three reports all give 2.
        g().g報表選擇 = c.報表 == 產品報表::庫存表 ? 1 : 2;
    };
    宣告.資料 = [this](const 列印交付&) {
        const 產品報表::條件 c = 列印條件();
        // The BOM list has a selection of its own; the other three reports share the plain product
        // selection and differ only in the output.
        return c.報表 == 產品報表::BOM明細表 ? 產品資料::BOM選擇(c.篩選)
                                             : 產品資料::產品選擇(c.篩選);
    };
    宣告.輸出 = [this](const 列印交付& x) {
        const 產品報表::條件 c = 列印條件();
        // The export opens its own window and does not pass through 產品報表::輸出. For the other ways
        // the flag is true for a preview and false for anything else.
        if (x.方式 == QStringLiteral("轉Excel"))
            顯示註冊表單(QStringLiteral("frm產品轉Excel"), QStringLiteral("產品轉Excel"), this);
        else
            產品報表::輸出(c, x.方式 == QStringLiteral("預覽列印"), this);
    };
    宣告列印(宣告);

    auto* p = pic列印;
    p->txt列印範圍[2]->setMaxLength(50);
    auto* 區 = new QWidget(p);
    auto* 版 = new QGridLayout(區);
    報表框_ = new 報表選擇框({QStringLiteral("庫存表"), QStringLiteral("盤點表"),
                              QStringLiteral("BOM明細表"), QStringLiteral("產品圖")},
                             3, 區);
    報表框_->選擇時 = [this](int i) { 選擇報表(i); };
    sopt選擇報表 = 報表框_->選項;
    sopt選擇報表[0]->setChecked(true);
    版->addWidget(報表框_, 0, 0, 1, 2);
    schk選 = new QCheckBox(QStringLiteral("選項"), 區);
    schk選->setObjectName(QStringLiteral("schk選"));
    版->addWidget(schk選, 1, 0);
    pic選 = new QWidget(區);
    pic選->setObjectName(QStringLiteral("pic選"));
    auto* 選版 = new QVBoxLayout(pic選);
    auto 選項 = [&](QCheckBox*& c, const char* 名稱, const char* 標題) {
        c = new QCheckBox(QString::fromUtf8(標題), pic選);
        c->setObjectName(QString::fromUtf8(名稱));
        選版->addWidget(c);
    };
    選項(schk庫存, "schk庫存", "零以下(含零)不印");
    選項(schk停用, "schk停用", "停用不印");
    選項(schk安全存量, "schk安全存量", "印低於安全存量");
    選項(chk列印儲位, "chk列印儲位", "列印儲位");
    pic選->hide();
    chk列印儲位->hide();
    版->addWidget(pic選, 2, 0, 1, 2);
    p->額外區()->addWidget(區);
    connect(schk選, &QCheckBox::clicked, this, [this](bool 勾) {
        // Ticking 選項 only opens the panel. The storage place option needs the 庫存表 as well, the
        // same rule 選擇報表 applies when the report changes.
        pic選->setVisible(勾);
        chk列印儲位->setVisible(勾 && sopt選擇報表[0]->isChecked());
    });
    // Called last, because it uses schk選 and chk列印儲位 and fills the opening code range.
    選擇報表(0);
}

產品報表::條件 frm產品基本資料::列印條件() const {
    產品報表::條件 c;
    // Without a chosen report the index is negative and 報表 keeps its default.
    if (報表框_->選擇() >= 0) c.報表 = 報表框_->選擇();
    c.篩選.起始代號 = pic列印->txt列印範圍[0]->text();
    c.篩選.結束代號 = pic列印->txt列印範圍[1]->text();
    c.篩選.名稱 = pic列印->txt列印範圍[2]->text();
    // The caption says it the other way round: leaving out stock of zero or less is the same as
    // keeping stock above zero.
    c.篩選.庫存大於零 = schk庫存->isChecked();
    c.篩選.低於安全存量 = schk安全存量->isChecked();
    c.篩選.停用不印 = schk停用->isChecked();
    c.列印儲位 = chk列印儲位->isChecked();
    return c;
}

// Sets the page for one of two groups. Reports 0 and 1 cover a range and start with all codes;
// reports 2 and 3 start with the product on the card. With A001 shown, BOM明細表 (2) fills A001 to
// A001, while 盤點表 (1) gives an empty start and fifteen "z" as the end. A range typed before is
// overwritten each time.
void frm產品基本資料::選擇報表(int 索引) {
    auto* p = pic列印;
    報表框_->選擇報表(索引);
    chk列印儲位->hide();
    const bool 單一 = 索引 >= 2;
    // The stock-take export is the only one there is: no export of a BOM list
    // or a picture sheet.
    p->ssc轉Excel檔->setVisible(!單一);
    if (單一) {
        p->txt列印範圍[0]->setText(目前鍵());
        p->txt列印範圍[1]->setText(目前鍵());
    } else {
        p->txt列印範圍[0]->clear();
        // The open upper end stays in small letters (above every code).
        放入原文(p->txt列印範圍[1], QString(15, QLatin1Char('z')));
        chk列印儲位->setVisible(索引 == 0 && schk選->isChecked());
    }
}

// Applies the chosen report again when the panel is prepared: another product may be on the card
// by now, and the BOM and picture reports take their range from it.
void frm產品基本資料::準備列印面板() {
    主檔表單::準備列印面板();
    if (報表框_->選擇() >= 0) 選擇報表(報表框_->選擇());
}
