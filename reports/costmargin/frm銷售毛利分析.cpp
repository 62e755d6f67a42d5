/*
 * Builds one dialog for two analyses, by customer or by salesperson; the constructor's first
 * argument decides captions, object names and pick-list. On a run the boxes become criteria, the
 * criteria go to the session, and one statement built from them is handed on with two callbacks,
 * one for the Excel window and one for the print layout. The layout receives the criteria as an
 * object, while the Excel window is opened by name and given none, so the session and the
 * hand-over area must be filled first.
 */
#include "reports/costmargin/frm銷售毛利分析.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "reports/common/報表挑選.h"
#include "reports/costmargin/rpt銷售毛利分析.h"

註冊功能表單類別(frm客戶銷售毛利分析);
註冊功能表單類別(frm業務銷售毛利分析);

銷售毛利分析對話框::銷售毛利分析對話框(毛利分析依 依, QWidget* 父) : 列印按鈕對話框(父), 依_(依) {
    const bool 客戶 = 依 == 毛利分析依::客戶;
    宣告對話框(客戶 ? QStringLiteral("frm客戶銷售毛利分析") : QStringLiteral("frm業務銷售毛利分析"),
               客戶 ? QStringLiteral("客戶銷售毛利分析") : QStringLiteral("業務銷售毛利分析"));
    const auto 日 = 加入日期範圍(單據日期範圍(QStringLiteral("銷貨")));
    txt日期_起 = 日.起;
    txt日期_末 = 日.末;
    if (客戶) {
        txt代號 =
            加入文字欄(QStringLiteral("客戶名稱:"), QStringLiteral("txt客戶代號"), 20, true,
                       客戶挑選(this), QStringLiteral("scmd客戶代號"), QStringLiteral("客戶視窗"));
    } else {
        txt代號 = 加入文字欄(QStringLiteral("業務人員:"), QStringLiteral("txt業務員代號"), 20, true,
                             業務挑選(this), QStringLiteral("scmd業務員代號"),
                             QStringLiteral("業務視窗"));
    }
    txt百分比_起 = 加入文字欄(QStringLiteral("毛利百分比:"), QStringLiteral("txt百分比_起"), 7);
    txt百分比_末 = 加入文字欄(QStringLiteral("～"), QStringLiteral("txt百分比_末"), 7);
    安裝按鍵過濾(txt百分比_起, 6);
    安裝按鍵過濾(txt百分比_末, 6);

    chk選項 = 加入勾選(QStringLiteral("chk選項"), QStringLiteral("選項"));
    pic排序 = 開始面板(QStringLiteral("pic排序"));
    // The position of a caption is its meaning: index 0, 1, 2 becomes "1", "2", "3" in 建立毛利分析條件,
    // and the statement orders by rate, total amount or code accordingly. Reordering the captions
    // would change the sort.
    opt排序 = 加入選項(QStringLiteral("排序:"), QStringLiteral("opt排序"),
                       {QStringLiteral("依毛利率排序"), QStringLiteral("依總金額排序"),
                        客戶 ? QStringLiteral("依客戶排序") : QStringLiteral("依業務排序")},
                       0);
    結束面板();
    pic選項 = 開始面板(QStringLiteral("pic選項"));
    // Index 1 keeps rates below 0 and index 2 keeps rates of 0 and above, so a group with a rate
    // of exactly 0 prints with the positive ones.
    opt選項 = 加入選項(QStringLiteral("選項:"), QStringLiteral("opt選項"),
                       {QStringLiteral("全部"), QStringLiteral("只印負數"), QStringLiteral("只印正數")}, 0);
    txt名次 = 加入文字欄(QStringLiteral("前"), QStringLiteral("txt名次"), 5);
    加入欄後文字(txt名次, QStringLiteral("名"))->setObjectName(QStringLiteral("lbl名"));
    結束面板();
    pic排序->setVisible(false);
    pic選項->setVisible(false);
    // Hiding the panels resets nothing: 條件() reads order, sign and rank count whether they are
    // visible or not.
    connect(chk選項, &QCheckBox::toggled, this, [this](bool 開) {
        pic排序->setVisible(開);
        pic選項->setVisible(開);
    });

    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印銷售毛利分析(預覽, 轉Excel); });
    完成宣告();
}

void 銷售毛利分析對話框::條件已載入() {
    // Only a starting value; the restriction that holds even if the box is edited is 本人, set in
    // 條件().
    if (依_ == 毛利分析依::業務 && 限本人業務()) txt代號->setText(g().g使用者);
    txt名次->setText(QStringLiteral("30"));
    報表條件對話框::條件已載入();
}

毛利分析條件 銷售毛利分析對話框::條件() const {
    毛利分析輸入 in;
    in.起日 = txt日期_起->text();
    in.末日 = txt日期_末->text();
    in.文字 = txt代號->text();
    in.下限 = txt百分比_起->text();
    in.上限 = txt百分比_末->text();
    in.名次 = txt名次->text();
    in.排序 = 選擇索引(opt排序);
    in.選項 = 選擇索引(opt選項);
    毛利分析條件 c = 建立毛利分析條件(依_, in);
    // 建立毛利分析條件 leaves 本人 unset, so it has to be added here or the run would not be limited to the
    // user's own lines.
    c.本人 = 銷貨本人限制(g());
    return c;
}

void 銷售毛利分析對話框::列印銷售毛利分析(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 毛利分析條件 c = 條件();
    寫入毛利分析(c, g());
    // The count is cut to a whole number, so 0.5 is refused as well; a negative one passes, and
    // the layout then prints one line.
    if (c.名次數() == 0) {
        警告訊息(QStringLiteral("名次不可為零!"), QStringLiteral("警告"), this);
        return;
    }
    // These two fields carry the order and the sign filter here, whatever their names say; the
    // session parameters written above have no place for them.
    交接區().g單據號碼 = c.排序;
    交接區().g主檔代號 = c.符號;
    const 彙總陳述 s = 毛利分析陳述(c);
    const bool 客戶 = 依_ == 毛利分析依::客戶;
    執行繫結報表(
        s, 預覽, 轉Excel,
        [&] {
            if (客戶)
                顯示註冊表單(QStringLiteral("frm客戶銷售毛利分析轉Excel"), QStringLiteral("客戶銷售毛利分析轉Excel"), this);
            else
                顯示註冊表單(QStringLiteral("frm業務銷售毛利分析轉Excel"), QStringLiteral("業務銷售毛利分析轉Excel"), this);
        },
        [&]() -> std::unique_ptr<報表頁首版面> {
            if (客戶) return std::make_unique<rpt客戶銷售毛利分析>(c, g().g公司名稱, g().g連線字串);
            return std::make_unique<rpt業務銷售毛利分析>(c, g().g公司名稱, g().g連線字串);
        });
}
