/*
 * Builds the adjustment form for either kind of slip and connects it to the stock service. The
 * constructor declares fields, grid and the steps for display, save and delete; the slip kit then
 * runs those steps as the user works. A displayed slip is kept in 原明細 and handed back on save or
 * delete beside the current number, while 畫面單據 gathers what the screen now holds.
 */
#include "stock/frm出庫調整管理.h"

#include <QLabel>
#include <QLineEdit>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "stock/庫存表單工具.h"
#include "core/日期欄位.h"

註冊功能表單類別(frm出庫調整管理);

using namespace 庫存調整;

namespace {
// Grid columns count from 1, one more than the position in the column list of 建立單據畫面, so the order
// there must match.
enum 明細欄 { 代號欄 = 1, 名稱欄 = 2, 數量欄 = 3 };
}  // namespace

庫存調整表單::庫存調整表單(種類 k, QWidget* 父) : 單據表單(父), 種類_(k) {
    const bool 出 = k == 種類::出庫;
    const QString 名 = 出 ? QStringLiteral("出庫調整管理") : QStringLiteral("入庫調整管理");
    setObjectName(出 ? QStringLiteral("frm出庫調整管理") : QStringLiteral("frm入庫調整管理"));
    setWindowTitle(名);
    setAttribute(Qt::WA_DeleteOnClose);
    離開詢問 = QStringLiteral("確定離開%1嗎？").arg(名);
    關閉詢問 = 出 ? 離開詢問 : QStringLiteral("確定離開%1？").arg(名);
    顯示錯誤文字 = QStringLiteral("依單號顯示資料發生錯誤!");
    // Comes first because it creates the boxes and the grid that the following calls use. 建立明細 in
    // turn creates lbl庫存數, which 宣告顯示標籤 needs.
    建立單據畫面();
    建立明細();
    宣告單據步驟();
    宣告顯示標籤({lbl庫存數});
    Enter至明細首格(txt備註);
    建立查詢面板();
    建立列印面板();
    清除畫面();
    畫面置中(this);
}

// ---- Building ---------------------------------------------------------------

void 庫存調整表單::建立單據畫面() {
    const bool 出 = 種類_ == 種類::出庫;
    using K = 欄位種類;
    // The fourth box is hidden and has no label. It carries the origin number, from a column that
    // depends on the kind, through display and save, and 來源拒絕 tests it.
    QVector<卡片欄位> 表頭欄位{
        {.名稱 = QStringLiteral("txt單號"),
         .種類 = K::代號,
         .欄 = QStringLiteral("單號"),
         .標籤 = 出 ? QStringLiteral("出庫單號:") : QStringLiteral("入庫單號:"),
         .長度 = 9,
         .解鎖詢問 = QStringLiteral("確定修改單號?"),
         .列 = 0,
         .行 = 0,
         .成員 = 綁定(txt單號)},
        {.名稱 = QStringLiteral("txt日期"),
         .種類 = K::民國日期,
         .欄 = QStringLiteral("日期"),
         .標籤 = QStringLiteral("日　　期:"),
         .長度 = 8,
         .列 = 0,
         .行 = 1,
         .成員 = 綁定(txt日期)},
        {.名稱 = QStringLiteral("txt備註"),
         .種類 = K::文字,
         .欄 = QStringLiteral("備註"),
         .標籤 = QStringLiteral("備　　註:"),
         .長度 = 40,
         .列 = 0,
         .行 = 2,
         .成員 = 綁定(txt備註)},
        {.名稱 = 出 ? QStringLiteral("txt銷貨單號") : QStringLiteral("txt進貨單號"),
         .種類 = K::文字,
         .欄 = 設定(種類_).來源欄,
         .長度 = 9,
         .隱藏 = true,
         .列 = 0,
         .行 = 3,
         .成員 = 綁定(txt來源單號)},
    };
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // F9 (and the line button) in the code column: the pick-list on the
    // cell's text, its products appended below the last line. A code is
    // typed in upper case, an edit of a code or name goes on from the
    // cell's text, and neither is cleared by Delete while the line has its
    // product.
    const auto F9 = [this](int 列) {
        // The text is taken from the open editor before 完成編輯 closes it; otherwise the cell's own
        // text is the key.
        const QString 鍵 = fml明細->編輯中() ? fml明細->作用中文字() : fml明細->文字(列, 代號欄);
        if (fml明細->編輯中()) fml明細->完成編輯();
        附加挑選產品(鍵.trimmed());
    };
    QVector<明細欄位> 明細欄{
        {.標題 = QStringLiteral("產品代號"),
         .寬 = 18,
         .位元組 = 15,
         .過濾 = [this](int c) { return 代號按鍵(c); },
         .F9 = F9,
         .續寫 = true,
         .可清除 = [](int) { return false; }},
        {.標題 = QStringLiteral("產品名稱"),
         .寬 = 47,
         .位元組 = 100,
         .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 代號欄).trimmed().isEmpty(); }},
        {.標題 = QStringLiteral("數量"),
         .寬 = 12,
         .位元組 = 10,
         .對齊 = 右,
         .過濾 = [](int c) { return 按鍵過濾(c, 3); }},
    };
    建立單據(表頭欄位, QStringLiteral("fml明細"), 明細欄);
    // Until this assignment fml明細 is null, which 代號按鍵 allows for when the kit calls it during the
    // building of the grid.
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
}

// ---- Slips ------------------------------------------------------------------

void 庫存調整表單::首次載入() { 新增記錄(); }

void 庫存調整表單::新增記錄() {
    單據表單::新增記錄();
    // Drops the slip displayed before, so that its header and lines do not go into the save of the
    // new one as the original.
    原明細 = {};
    txt單號->setFocus();
    全選文字(txt單號);
}

void 庫存調整表單::新單據() {
    QString 錯誤;
    // The proposal is kept apart from the box, where the user may type another number; a save of a
    // new slip sends both. A failure is reported, and the form still opens with whatever was
    // returned.
    提案單號 = 取得單號流水號(g().g連線字串, 種類_, &錯誤);
    if (!錯誤.isEmpty()) 錯誤訊息(錯誤, QStringLiteral("取得單號流水號錯誤"), this);
    txt單號->setText(提案單號);
    txt日期->setText(今日民國日期());
    lbl庫存數->clear();
    設定明細按鈕();
}

// Answers empty text when there are no slips. The flag is only ever set, on a failed connection or
// query, so the caller must start it as false.
QString 庫存調整表單::最新單號(bool* 錯誤) {
    QString 單號;
    if (!連線試行(g().g連線字串, QStringLiteral("取得所有單號錯誤"), this, [&](資料庫連線& cn) {
            const QStringList 號們 = 所有單號(cn, 種類_);
            if (!號們.isEmpty()) 單號 = 號們.last();
        }))
        *錯誤 = true;
    return 單號;
}

// Answers 0 when the display should go on, 1 at either end of the order and 9 when the database
// failed. The number is replaced only if a target was found.
int 庫存調整表單::移動單號(移動方向 方向, QString* 單號) {
    // One search by number per move; from a number deleted or renumbered
    // elsewhere the move goes on from where it stood in the order.
    using D = 單據移動::方向;
    const D d = 方向 == 移動方向::第一筆   ? D::第一筆
                : 方向 == 移動方向::最末筆 ? D::最末筆
                : 方向 == 移動方向::上一筆 ? D::上一筆
                                           : D::下一筆;
    QString 目標;
    // For previous and next, an empty target may mean an edge or an empty table, so a second
    // search for the first slip decides. For first and last, an empty target already means that
    // there are no slips.
    bool 無單據 = false;
    if (!連線試行(g().g連線字串, QStringLiteral("移動資料錯誤"), this, [&](資料庫連線& cn) {
            目標 = 庫存調整::移動單號(cn, 種類_, d, *單號);
            if (目標.isEmpty() && d != D::第一筆 && d != D::最末筆)
                無單據 = 庫存調整::移動單號(cn, 種類_, D::第一筆, QString()).isEmpty();
            else
                無單據 = 目標.isEmpty();
        }))
        return 9;
    if (目標.isEmpty()) {
        // No slip at all: the move stays on the number it stood on, whose
        // display then fails and says so; otherwise it is at an edge.
        return 無單據 ? 0 : 1;
    }
    *單號 = 目標;
    return 0;
}

單據 庫存調整表單::畫面單據() const {
    單據 s;
    s.單號 = txt單號->text().trimmed();
    s.日期 = txt日期->text().trimmed();
    s.備註 = txt備註->text().trimmed();
    s.來源 = txt來源單號->text().trimmed();
    // Rows below m明細筆數 are left out, so the grid code must raise that count whenever it fills a
    // new line.
    for (int r = 1; r <= m明細筆數; ++r)
        s.明細們.push_back({fml明細->文字(r, 代號欄).trimmed(), fml明細->文字(r, 名稱欄).trimmed(),
                            資料庫::數字文字(fml明細->數值(r, 數量欄))});
    return s;
}

void 庫存調整表單::宣告單據步驟() {
    const auto 明細欄 = QVector<QString 明細::*>{&明細::產品代號, &明細::產品名稱, &明細::數量};
    宣告顯示<單據, 明細>({
        .讀取 = [this](資料庫連線& cn, const QString& 單號, 單據* s) {
            忙碌游標 忙;
            // Cleared before reading, so that a slip that is not found leaves no earlier slip
            // behind as the original.
            原明細 = {};
            auto 讀到 = 讀取(cn, 種類_, 單號);
            if (讀到) *s = *讀到;
            return 讀到.has_value();
        },
        .填入 = [this](const 單據& s) {
            txt單號->setText(s.單號);
            txt日期->setText(s.日期);
            txt備註->setText(s.備註);
            txt來源單號->setText(s.來源);
            原明細 = s;
        },
        .明細 = [](const 單據& s) { return s.明細們; },
        .欄 = 明細欄,
        .顯示後 = [this](const 單據&) {
            fml明細->設定作用中儲存格(1, 1);
            設定明細按鈕();
            顯示庫存(1);
            txt日期->setFocus();
            全選文字(txt日期);
        },
        .新單據 = false,
    });
    // A slip made by a sales or purchase slip is changed and deleted there.
    const auto 來源拒絕 = [this] {
        // Empty text lets the action go on; any other text is the refusal. Save and delete share
        // this test.
        return txt來源單號->text().trimmed().isEmpty() ? QString() : 單據設定值().拒絕訊息;
    };
    宣告儲存({
        .拒絕 = [來源拒絕](單據儲存種類) { return 來源拒絕(); },
        .檢查 = [this](單據儲存種類) -> QVector<欄位檢查> {
            const auto 查 = 檢查表頭(畫面單據());
            // When number or date is blank the check names txt單號, for other findings txt日期.
            const bool 空白 = 查.項目 == 檢查項目::單號日期空白;
            return {{查.項目 != 檢查項目::無, 查.訊息, 空白, 空白 ? txt單號 : txt日期, true}};
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            const bool 新增 = 種類 == 單據儲存種類::新增;
            儲存要求 要求;
            要求.新增 = 新增;
            // The number the slip was opened under goes beside the one in the box, so a changed
            // number can still be traced to its slip.
            要求.目前單號 = m目前單號;
            要求.原單據 = 原明細;
            要求.新單據 = 畫面單據();
            要求.提案單號 = 新增 ? 提案單號 : QString();
            忙碌游標 忙;
            return 存檔結果(儲存(g().g連線字串, 種類_, 要求));
        },
    });
    宣告刪除({
        .拒絕 = 來源拒絕,
        .刪除 = [this] {
            忙碌游標 忙;
            // Deletes by the current number, not by the text in the box, which may have been
            // edited.
            return 存檔結果(刪除(g().g連線字串, 種類_, m目前單號, 原明細));
        },
    });
}

單據存檔 庫存調整表單::存檔結果(const 結果& r) {
    單據存檔 s;
    s.成功 = r.成功了();
    s.訊息 = r.訊息;
    s.標題 = r.標題;
    s.單號 = r.單號;
    // The service's position is moved to the grid's counting: row 0, column 0 becomes cell 1, 1,
    // the first line's product code.
    s.列 = r.列 + 1;
    s.欄 = r.欄 + 1;
    return s;
}
