#include "masters/staff/基本資料表單.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>

#include "masters/staff/rpt名冊版面.h"
#include "masters/staff/主檔語法.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

基本資料表單::基本資料表單(const QString& 名稱, const QString& 標題, QWidget* 父) : 主檔表單(父) {
    setObjectName(名稱);
    setWindowTitle(標題);
    離開詢問 = QStringLiteral("確定離開%1嗎？").arg(標題);
    關閉詢問 = 離開詢問;
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
}

void 基本資料表單::宣告名冊列印(列印宣告 宣告, int 代號長度,
                                std::function<std::unique_ptr<報表版面>(const 列印交付&)> 報表,
                                int 方塊長度) {
    宣告.範圍長度 = 方塊長度 > 0 ? 方塊長度 : 代號長度;
    宣告.範圍迄預設 = QString(代號長度, QLatin1Char('z'));
    宣告.輸出 = [this, 報表](const 列印交付& x) {
        if (std::unique_ptr<報表版面> r = 報表(x))
            名冊版面::輸出(*r, x.方式 == QStringLiteral("預覽列印"), this);
    };
    宣告列印(宣告);
    pic列印->選擇條件(宣告.全部選項);
}

QString 基本資料表單::取得下一代號() {
    QString 代號;
    試行(代號錯誤標題, [&] { 代號 = 主檔語法::下一代號(連線字串(), 資料表.表, 資料表.鍵欄, 鍵欄長度()); });
    return 代號;
}

bool 基本資料表單::儲存前檢查() {
    if (目前模式_ != 模式::修改) return true;
    std::optional<記錄> r;
    if (!試行(QStringLiteral("更新錯誤"), [&] { r = 讀取記錄(目前鍵()); })) return false;
    if (!r)
        錯誤訊息(QStringLiteral("找不到此筆資料, 可能已被刪除, 無法更新!"),
                 QStringLiteral("更新錯誤"), this);
    return r.has_value();
}

void 基本資料表單::儲存後(bool 新增, bool, const QString& 鍵) {
    // A record whose code was released goes on to the first record.
    if (!新增 && 卡().已解鎖(鍵欄位)) {
        載入游標();
        移動記錄(移動方向::第一筆);
        return;
    }
    主檔表單::儲存後(新增, false, 鍵);
}

void 基本資料表單::查詢額外條件(查詢條件& w) {
    if (!pic查詢明細表 || pic查詢明細表->txt查詢內容.isEmpty()) return;
    主檔語法::加入有值條件(查詢宣告(), pic查詢明細表->選擇(), pic查詢明細表->條件(0), w);
}

bool 基本資料表單::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() != QEvent::KeyPress) return 主檔表單::eventFilter(物件, e);
    // A function key runs its command as a click does, but the back buttons
    // keep returning to where the last toolbar click left.
    const QString 模式 = 前一模式_;
    const QPointer<QWidget> 焦點 = 前一焦點;
    const bool r = 主檔表單::eventFilter(物件, e);
    switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_F1:
        case Qt::Key_F2:
        case Qt::Key_F3:
        case Qt::Key_F4:
        case Qt::Key_F8:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            前一模式_ = 模式;
            前一焦點 = 焦點;
            break;
        default:
            break;
    }
    return r;
}
