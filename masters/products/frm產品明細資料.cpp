/*
 * Edits the component lines of one product, recalculates line and unit cost as the grid changes,
 * and saves the lines. The base 表格對話框 drives loading and saving, and this class supplies the
 * steps: 讀取 the rows, 可儲存 the veto, 寫入 the write, 已儲存 the follow-up, which needs the flag 寫入 left
 * in 旗標_. A component arrives through typed text (明細已輸入, 找產品) or the pick window (挑選), and both
 * ways end in 填入列. Hidden column 6 carries the cost price from which column 7 is computed. Pick
 * results travel through the shared 交接區().
 */
#include "masters/products/frm產品明細資料.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <cmath>

#include "core/工作階段.h"
#include "masters/products/frm產品組合明細.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "masters/products/產品權限.h"
#include "picklists/挑選清單查詢.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/離開儲存工具列.h"
#include "platform/grid/試算表格.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品明細資料);

namespace {
bool 成本隱藏() {
    // An administrator sees costs even where the two detail rights would hide them.
    return 挑選清單::隱藏成本(g().g產品管理細部, g().g銷貨作業細部) && !g().是管理者();
}

struct 通知對象 {
    // QPointer turns null when the receiver is destroyed, which 已儲存 tests before it calls.
    QPointer<QObject> 接收者;
    frm產品明細資料::儲存通知 通知;
};
通知對象& 儲存通知對象() {
    // One receiver for the whole program: a later 設定儲存通知 replaces the earlier one.
    static 通知對象 o;
    return o;
}
}  // namespace

void frm產品明細資料::設定儲存通知(QObject* 接收者, 儲存通知 通知) {
    儲存通知對象() = {接收者, std::move(通知)};
}

frm產品明細資料::frm產品明細資料(QWidget* 父視窗) : 表格對話框(父視窗), 代號_(交接區().g產品代號) {
    const bool 隱藏 = 成本隱藏();
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // clang-format off
    建立({.物件名稱 = "frm產品明細資料", .標題 = "產品明細資料",
          .欄 = {{.標題 = "子產品代號", .寬 = 16, .按鍵 = 鍵規則::大寫, .位元組 = 15, .續寫 = true,
                  .不可刪除 = true, .F9 = [this](int 列) { 挑選(列); }},
                 {.標題 = "子產品名稱", .寬 = 30, .按鍵 = 鍵規則::不可輸入, .不可刪除 = true},
                 {.標題 = "使用量", .寬 = 9, .對齊 = 右, .按鍵 = 鍵規則::整數, .位元組 = 10},
                 {.標題 = "備註", .寬 = 15, .位元組 = 50, .續寫 = true},
                 {.標題 = "庫存數量", .寬 = 9, .對齊 = 右, .按鍵 = 鍵規則::不可輸入,
                  .不可刪除 = true},
                 {.標題 = "成本價格", .寬 = 10, .對齊 = 右, .隱藏 = true},
                 {.標題 = "成本", .寬 = 9, .對齊 = 右, .按鍵 = 鍵規則::不可輸入, .隱藏 = 隱藏,
                  .不可刪除 = true}},
          .確定 = {}, .取消 = {},
          .刪除 = {"cmd刪除", "明細刪除"}, .輔助 = {"cmd輔助", "輔助(F9)"},
          .讀取錯誤標題 = "錯誤"});
    // clang-format on
    cmd刪除 = 按鈕("cmd刪除");
    cmd輔助 = 按鈕("cmd輔助");
    // 儲存 and F8 save and close.
    Toolbar1 = 建立離開儲存工具列(
        this, [this] { reject(); },
        [this] {
            if (儲存產品明細(true)) accept();
        });
    版面()->setMenuBar(Toolbar1);
    lbl產品代號 = new QLabel(交接區().g產品代號 + QStringLiteral("  ") + 交接區().g產品名稱, this);
    lbl產品代號->setObjectName(QStringLiteral("lbl產品代號"));
    auto* 上方 = new QHBoxLayout;
    上方->addWidget(new QLabel(QStringLiteral("產品名稱:"), this));
    上方->addWidget(lbl產品代號, 1);
    版面()->insertLayout(0, 上方);
    scmd組成產品 = 對話按鈕(QStringLiteral("scmd組成產品"), QStringLiteral("組成產品"), this);
    按鈕列()->insertWidget(2, scmd組成產品);
    lbl單位成本 = new QLabel(this);
    lbl單位成本->setObjectName(QStringLiteral("lbl單位成本"));
    auto* 成本標籤 = new QLabel(QStringLiteral("單位成本:"), this);
    成本標籤->setVisible(!隱藏);
    lbl單位成本->setVisible(!隱藏);
    按鈕列()->addWidget(成本標籤);
    按鈕列()->addWidget(lbl單位成本);

    fml明細->內容變更.連接(this, [this] { 計算單位成本(); });
    connect(scmd組成產品, &QPushButton::clicked, this, [this] {
        // The assembly window works from the stored lines, not from this grid, so the grid is
        // saved first and a refused save stops here.
        if (!儲存產品明細(false)) return;
        frm產品組合明細 d(this);
        d.exec();
        // The assembly window clears gPickConfirmed when it opens and sets it only after a written
        // assembly, so the reload for new stock figures is skipped after a cancel.
        if (交接區().gPickConfirmed) 顯示資料();
    });
}

void frm產品明細資料::首次已載入() {
    scmd組成產品->setEnabled(列數() > 0);
    fml明細->setFocus();
}

QVector<QStringList> frm產品明細資料::讀取() {
    QVector<QStringList> 陣列;
    // Six values for seven columns: the cost in column 7 is left to 計算單位成本.
    for (const auto& r : 產品明細::讀取(g().g連線字串, 代號_))
        陣列.append({r.子產品代號, r.子產品名稱, r.使用量, r.備註, r.庫存數量, r.成本價格});
    return 陣列;
}

QVector<產品明細::明細列> frm產品明細資料::明細() const {
    QVector<產品明細::明細列> 列;
    for (int r = 1; r <= 列數(); ++r)
        列.append({fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3),
                   fml明細->文字(r, 4), fml明細->文字(r, 5), fml明細->文字(r, 6)});
    return 列;
}

void frm產品明細資料::計算單位成本() {
    // Its own writes into the cost column change the grid too.
    if (計算中_) return;
    // Nothing may return between here and the reset below, or later changes would no longer be
    // recalculated. Usage 2 at cost price 15 shows 30 in column 7; with a second line costing 10
    // the label reads 40.
    計算中_ = true;
    const auto 列 = 明細();
    for (int r = 0; r < 列.size(); ++r)
        fml明細->設定文字(r + 1, 7, 資料庫::數字文字(產品明細::行成本(列[r])));
    lbl單位成本->setText(資料庫::數字文字(產品明細::單位成本(列)));
    計算中_ = false;
}

// The indexes of the product list are not the grid's columns: 0 code, 1 name, 3 stock and 4 cost
// price go to columns 1, 2, 5 and 6, and index 2 is not used. Usage and note stay as entered.
void frm產品明細資料::填入列(int 列, const QStringList& 產品) {
    fml明細->設定文字(列, 1, 產品.value(0).trimmed());
    fml明細->設定文字(列, 2, 產品.value(1).trimmed());
    fml明細->設定文字(列, 5, 產品.value(3).trimmed());
    fml明細->設定文字(列, 6, 產品.value(4).trimmed());
}

QStringList frm產品明細資料::開啟輔助視窗(const QString& 鍵) {
    交接區().g視窗模式 = QStringLiteral("BOM");
    交接區().gPickKey = 鍵;
    {
        frm產品輔助視窗_發票 w(this);
        w.exec();
    }
    // The mode holds only while the pick window is open; left set, it would reach the next window
    // that reads it.
    交接區().g視窗模式.clear();
    if (交接區().gPickRow.value(0).toString().trimmed().isEmpty()) return {};
    QStringList r;
    for (int i = 0; i < 5; ++i) r << 交接區().gPickRow.value(i).toString();
    return r;
}

QStringList frm產品明細資料::找產品(const QString& 文字) {
    std::optional<QStringList> 產品;
    try {
        忙碌游標 忙碌;
        產品 = 產品明細::查詢產品(g().g連線字串, 文字);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
    }
    // No match and a failed query both end here, so after the error message the user can still
    // pick by hand.
    return 產品 ? *產品 : 開啟輔助視窗(文字);
}

void frm產品明細資料::挑選(int 列) {
    // Ends an open cell edit first, so that the key read below is the text the user has typed.
    if (fml明細->編輯中()) fml明細->完成編輯();
    const QStringList 產品 = 開啟輔助視窗(fml明細->文字(列, 1));
    if (產品.isEmpty()) return;
    填入列(列, 產品);
    // 明細() stops at 列數(), so the row is counted in before the cost is taken.
    計入目前列();
    計算單位成本();
    更新按鈕();
    fml明細->設定作用中儲存格(列, 2);
}

void frm產品明細資料::明細已輸入(編輯結束事件& e) {
    if (e.欄 == 1) {
        const QStringList 產品 = 找產品(e.文字);
        if (產品.isEmpty()) {
            e.取消 = true;
        } else {
            填入列(e.列, 產品);
            // The cell takes the product's own code; a component entered by name would otherwise
            // leave the name in the code column.
            e.文字 = 產品.value(0).trimmed();
        }
    } else if (e.欄 == 3) {
        // Usage is kept as a whole number: 2.6 becomes 3. A blank stays blank instead of turning
        // into 0.
        if (!e.文字.trimmed().isEmpty()) e.文字 = 資料庫::數字文字(四捨五入(資料庫::val(e.文字), 0));
    } else if (e.欄 != 4) {
        e.取消 = true;  // the other columns keep what they hold
    }
}

bool frm產品明細資料::儲存產品明細(bool 顯示) {
    // Kept in a member because 已儲存, which shows the message, takes no arguments.
    顯示儲存訊息_ = 顯示;
    return 儲存資料();
}

bool frm產品明細資料::可儲存() {
    if (產品僅可查詢(this)) return false;
    // 自身列 gives a zero-based index, negative when the product is not among its own components;
    // index 2 is reported as row 3.
    const int 自身 = 產品明細::自身列(代號_, 明細());
    if (自身 < 0) return true;
    錯誤訊息(QStringLiteral("第 %1 列的子產品就是此產品本身, 無法儲存!").arg(自身 + 1),
             QStringLiteral("儲存錯誤"), this);
    return false;
}

void frm產品明細資料::寫入(const QVector<QStringList>&) {
    // The rows are taken from the grid through 明細(), the same list 可儲存 checked, and not from the
    // argument.
    旗標_ = 產品明細::儲存(g().g連線字串, 代號_, 明細());
}

void frm產品明細資料::已儲存() {
    // Committed: the product screen takes the flag when it shows this product.
    const 通知對象& o = 儲存通知對象();
    if (o.接收者 && o.通知) o.通知(代號_, 旗標_);
    if (顯示儲存訊息_)
        顯示訊息(QStringLiteral("資料儲存完畢!"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("資料儲存"), this);
}
