/*
 * Builds the sales detail dialog in its three variants and turns the boxes into one run. A run
 * reads the criteria once, stores them in the session and passes the statement built from them to
 * 執行繫結報表, with one callback for the Excel window and one for the printed layout. The Excel window
 * keeps its own copy of the criteria, picks its workbook from them and fills it over a connection
 * opened for the export.
 */
#include "reports/salesdetail/銷貨明細對話框.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/報表挑選.h"
#include "reports/salesdetail/銷貨明細版面.h"

註冊功能表單類別(frm銷貨明細表依日期);
註冊功能表單類別(frm銷貨明細表依業務);
註冊功能表單類別(frm銷貨明細表依客戶);

namespace {

// The names by the dialog's order: the dialog's form and caption, its Excel
// window's form and caption.
struct 依名稱 {
    QString 表單, 標題, Excel表單, Excel標題;
};
依名稱 依之名稱(銷貨明細依 依) {
    switch (依) {
        case 銷貨明細依::日期:
            return {QStringLiteral("frm銷貨明細表依日期"), QStringLiteral("銷貨明細表依日期"),
                    QStringLiteral("frm銷貨依日期轉Excel"), QStringLiteral("銷貨依日期轉Excel")};
        case 銷貨明細依::業務:
            return {QStringLiteral("frm銷貨明細表依業務"), QStringLiteral("銷貨明細表依業務"),
                    QStringLiteral("frm銷貨依業務轉Excel"), QStringLiteral("銷貨依業務轉Excel")};
        case 銷貨明細依::客戶:
            return {QStringLiteral("frm銷貨明細表依客戶"), QStringLiteral("銷貨明細表依客戶"),
                    QStringLiteral("frm銷貨依客戶轉Excel"), QStringLiteral("銷貨依客戶轉Excel")};
    }
    return {};
}

QString 依字(銷貨明細依 依) {
    return 依 == 銷貨明細依::日期 ? QStringLiteral("日期")
           : 依 == 銷貨明細依::業務 ? QStringLiteral("業務")
                                    : QStringLiteral("客戶");
}

}  // namespace

銷貨明細對話框::銷貨明細對話框(銷貨明細依 依, QWidget* 父) : 列印按鈕對話框(父), 依_(依) {
    宣告對話框(依之名稱(依).表單, 依之名稱(依).標題);
    // The callback dereferences pic產品, assigned further down, so no selection may fire before that
    // assignment.
    sopt報表 = 加入選項(QStringLiteral("選擇報表:"), QStringLiteral("sopt報表"),
                        {QStringLiteral("明細表"), QStringLiteral("總表")}, 0,
                        [this](int i) { 選擇報表(i); });
    const bool 限本人 = 限本人業務();
    // Either range ends up in 代號, so 條件() need not know whether it holds customers or salespeople;
    // 限本人 matters only to the salesperson variant.
    const auto r =
        加入單據範圍({.單據 = QStringLiteral("銷貨"),
                      .對象 = 依 == 銷貨明細依::業務
                                  ? 業務代號範圍(業務挑選(this, 限本人), 限本人, g().g業務員代號)
                                  : 對象代號範圍(QStringLiteral("客戶"),
                                                 QStringLiteral("客　　戶:"), 客戶挑選(this)),
                      .產品面板 = QStringLiteral("pic產品")});
    txt異動日期_起 = r.日期.起;
    txt異動日期_末 = r.日期.末;
    txt單號_起 = r.單號.起;
    txt單號_末 = r.單號.末;
    代號 = r.對象;
    pic產品 = r.產品面板;
    txt產品代號_起 = r.產品.起;
    txt產品代號_末 = r.產品.末;
    txt產品名稱 = r.產品.名稱;
    chk選 = 加入勾選(QStringLiteral("chk選"), QStringLiteral("選"));
    pic選 = 開始面板(QStringLiteral("pic選"));
    chk金額 = 加入勾選(QStringLiteral("chk金額"), QStringLiteral("金額 = 0 不印"));
    // Only this variant creates the two boxes; elsewhere the pointers stay null, hence the tests
    // in 選擇報表 and 印表.
    if (依 == 銷貨明細依::客戶) {
        chk客戶代號 = 加入勾選(QStringLiteral("chk客戶代號"), QStringLiteral("不印客戶代號"));
        chk成本 = 加入勾選(QStringLiteral("chk成本"), QStringLiteral("不印出貨成本毛利"));
        // Ticked, so a summary leaves costs out until the user unticks it; hidden because the
        // dialog opens on 明細表, and 選擇報表 shows it for 總表.
        chk成本->setChecked(true);
        chk成本->setVisible(false);
    }
    const QStringList 三 = {QStringLiteral("銷貨"), QStringLiteral("退貨"), QStringLiteral("全部")};
    // 建立銷貨明細條件 maps these choices by position, so the order of the captions is fixed; index 2, 全部,
    // sets no filter.
    sopt單別 = 加入選項(QStringLiteral("單　　別:"), QStringLiteral("sopt單別"), 三, 2);
    sopt請款 = 加入選項(QStringLiteral("請款狀態:"), QStringLiteral("sopt請款"),
                        {QStringLiteral("已請款"), QStringLiteral("未請款"), QStringLiteral("全部")}, 2);
    結束面板();
    // Hiding the panel does not reset it: 條件() reads the options inside whether or not they show.
    pic選->setVisible(false);
    connect(chk選, &QCheckBox::toggled, pic選, [this](bool 開) { pic選->setVisible(開); });

    加入列印按鈕([this](bool 預覽, bool 轉Excel) { 印表(預覽, 轉Excel); });
    完成宣告();
}

void 銷貨明細對話框::選擇報表(int 索引) {
    const bool 總表 = 索引 == 1;
    pic產品->setVisible(!總表);
    // Only the printed lines by customer depend on 不印客戶代號, and only the summary by customer on
    // 不印出貨成本毛利, so each box shows with its own report.
    if (chk客戶代號) chk客戶代號->setVisible(!總表);
    if (chk成本) chk成本->setVisible(總表);
}

銷貨明細條件 銷貨明細對話框::條件() const {
    銷貨明細輸入 in;
    in.起日 = txt異動日期_起->text();
    in.末日 = txt異動日期_末->text();
    in.起單號 = txt單號_起->text();
    in.末單號 = txt單號_末->text();
    in.起代號 = 代號.起->text();
    in.末代號 = 代號.末->text();
    in.起產品 = txt產品代號_起->text();
    in.末產品 = txt產品代號_末->text();
    in.產品名稱 = txt產品名稱->text();
    in.單別 = 選擇索引(sopt單別);
    in.請款 = 選擇索引(sopt請款);
    in.金額 = chk金額->isChecked();
    in.總表 = 選擇索引(sopt報表) == 1;
    銷貨明細條件 c = 建立銷貨明細條件(in);
    // Must follow the building step: until then 顯示成本 holds its default of true, and a user barred
    // from costs would see them.
    套用使用者限制(c, g());
    return c;
}

void 銷貨明細對話框::印表(bool 預覽, bool 轉Excel) {
    if (!檢查條件()) return;
    const 銷貨明細條件 c = 條件();
    寫入工作階段(c, g());
    交接區().g產品名稱 = c.產品名稱;
    交接區().g視窗模式 = c.視窗模式;
    const 報表陳述 s = 銷貨明細陳述(依_, c);
    // Read when the run starts: a modal window keeps it as it was.
    const bool 不印成本 = chk成本 && chk成本->isChecked();
    // Of the two line lists by customer only the landscape one has a customer code column, so
    // leaving 不印客戶代號 unticked turns the page.
    const bool 橫印 = chk客戶代號 && !chk客戶代號->isChecked();
    // The callbacks capture locals by reference, so they must be called before 印表 returns; the
    // Excel window takes its own copy of c.
    執行繫結報表(
        s, 預覽, 轉Excel, [&] { 銷貨明細轉Excel(依_, c, g().g公司名稱, 不印成本, this).exec(); },
        [&]() -> std::unique_ptr<報表頁首版面> {
            return 建立銷貨明細版面(依_, c, g().g公司名稱, g().g連線字串, 橫印, 不印成本);
        });
}

// ---- The Excel windows ----------------------------------------------------------

銷貨明細轉Excel::銷貨明細轉Excel(銷貨明細依 依, 銷貨明細條件 條件, QString 公司名稱, bool 不印成本,
                                 QWidget* 父)
    : Excel匯出視窗(
          依之名稱(依).Excel表單, 依之名稱(依).Excel標題,
          QStringLiteral("將%1(%2)轉成Excel檔格式")
              .arg(條件.明細() ? QStringLiteral("銷貨明細表") : QStringLiteral("銷貨總表"),
                   依字(依)),
          QStringLiteral("%1(%2)-%3.xlsx")
              .arg(條件.明細() ? QStringLiteral("銷貨明細表") : QStringLiteral("銷貨總表"),
                   依字(依), 今日民國日期()),
          父),
      依_(依),
      條件_(std::move(條件)),
      公司名稱_(std::move(公司名稱)),
      不印成本_(不印成本) {
    Label2->setObjectName(QStringLiteral("lbl名稱"));
}

銷貨活頁簿 銷貨明細轉Excel::活頁簿() const { return 選擇銷貨活頁簿(依_, 條件_, 不印成本_); }

void 銷貨明細轉Excel::產生Excel報表(const QString& 路徑) {
    const 銷貨活頁簿 種類 = 活頁簿();
    匯出活頁簿(路徑, 活頁簿名稱(種類), [&](QString* 錯誤) {
        資料庫連線 cn(g().g連線字串);
        Excel活頁簿 簿;
        // An empty result returns ahead of the save, so this step writes no file for it. A 資料庫錯誤
        // leaves the lambda as an exception, not as 失敗.
        if (!填入銷貨明細活頁簿(cn, 種類, 條件_, 公司名稱_, 簿).有資料) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
