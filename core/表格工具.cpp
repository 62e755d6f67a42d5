/*
 * Gives the forms' grids their common operations: text transfer, line rules, phrase lists and
 * looks. Records pass through 轉為文字 before they reach the sheet, trimmed by 陣列填入表格 but not by
 * 陣列轉表格. For a phrase list, 建立下拉選單 fills the hidden list and returns the id that 建立印刷選單 then needs
 * to place and show it. 更新列數 advances the counter that 設定按鈕狀態 compares with the current row.
 */
#include "core/表格工具.h"

#include <QAction>
#include <QFont>
#include <QWidget>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/grid/數值格式.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/字型對應.h"
#include "core/表單交接.h"

namespace {
// A value of a record as the text the grid receives.
QString 值文字(const QVariant& v) {
    // Null and invalid values become empty text; floating-point ones take their format from 數值文字.
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return 數值文字(v.toDouble());
    return v.toString();
}

表格陣列 轉為文字(const 表格陣列& 記錄, bool 去空白) {
    表格陣列 結果;
    結果.reserve(記錄.size());
    for (const auto& 列 : 記錄) {
        QVector<QVariant> 文字列;
        文字列.reserve(列.size());
        for (const auto& v : 列) 文字列.append(去空白 ? 值文字(v).trimmed() : 值文字(v));
        結果.append(文字列);
    }
    return 結果;
}

框線 髮線(const QColor& 顏色) { return 框線{框線樣式::髮線, 顏色}; }
}  // namespace

void 設定表格格式(int 高度, 試算表格& 表格) { 表格.設定列高Twips(高度); }

表格陣列 表格轉陣列(試算表格& 表格) {
    const int 末列 = 表格.最後使用列();
    if (末列 == 0) return 表格陣列{QVector<QVariant>{QVariant()}};
    return 表格.取得範圍(1, 1, 末列, 表格.欄數());
}

void 陣列轉表格(試算表格& 表格, const 表格陣列& 記錄) {
    // qMax keeps the start at row 1 when the grid has no rows.
    表格.設定範圍(qMax(1, 表格.列數()), 1, 轉為文字(記錄, false));
}

void 陣列填入表格(試算表格& 表格, const 表格陣列& 記錄) {
    表格.設定範圍(1, 1, 轉為文字(記錄, true));
}

void 陣列填入表格(試算表格& 表格, const 資料集& 結果) { 陣列填入表格(表格, 結果.全部列()); }

void 刪除表格列(試算表格& 表格, int 列) { 表格.刪除列(列 <= 0 ? 表格.目前列() : 列); }

void 清除表格(試算表格& 表格) {
    表格.取消編輯();
    表格.設定重繪(false);
    表格.清除範圍(1, 1, 表格.列數(), 表格.欄數(), true);
    表格.設定作用中儲存格(1, 1);
    表格.捲動至(1, 1);
    表格.設定重繪(true);
}

bool 檢查上一列(試算表格& 表格) {
    const int 列 = 表格.目前列();
    if (列 <= 1) return true;
    // On row 5, a single non-blank cell in row 4 is enough; cells of blanks do not count.
    for (int 欄 = 1; 欄 <= 表格.欄數(); ++欄)
        if (!表格.文字(列 - 1, 欄).trimmed().isEmpty()) return true;
    return false;
}

bool 表格搜尋(const QString& 文字, 試算表格& 表格) {
    const int 末列 = 表格.最後使用列();
    if (末列 == 0) return false;
    return 表格.搜尋(文字, 1, 1, 末列) > 0;
}

int 建立下拉選單(const QString& 類別, 試算表格& 表格, int 物件, const 表格陣列& 片語) {
    if (物件 == 0 || !表格.下拉選單物件(物件)) 物件 = 表格.建立下拉選單物件(表格.objectName());
    試算表格下拉選單* 選單 = 表格.下拉選單物件(物件);
    選單->clear();
    const QString 作用中 = 表格.作用中文字().trimmed();
    // The cell's own text is entry 0 even when no phrase matches it; the loop then leaves out
    // phrases equal to it.
    選單->addItem(作用中);
    for (const auto& 記錄 : 片語) {
        // Fields 1 and 2 are read below, so a shorter record is passed over.
        if (記錄.size() < 3) continue;
        const QString 片語文字 = 值文字(記錄[2]).trimmed();
        if (值文字(記錄[1]).trimmed() == 類別 && 片語文字 != 作用中) 選單->addItem(片語文字);
    }
    選單->hide();
    return 物件;
}

void 建立印刷選單(int 物件, 試算表格& 表格) {
    試算表格下拉選單* 選單 = 表格.下拉選單物件(物件);
    const int 列 = 表格.目前列(), 欄 = 表格.目前欄();
    if (!選單 || 列 < 1 || 列 > 16350) return;
    // Counts the hidden columns directly to the right, which the list then spans: at column 3 with
    // 4 and 5 hidden, 隱藏 is 2 and the last column is 5.
    int 隱藏 = 0;
    while (欄 + 隱藏 + 1 <= 表格.欄數() && 表格.欄隱藏(欄 + 隱藏 + 1)) ++隱藏;
    表格.放置下拉選單(物件, 列, 欄, 欄 + 隱藏, 選單->count());
    const QString 文字 = 表格.作用中文字();
    // Stays -1, no selection, for an empty cell or a text not in the list. The search runs
    // backwards, so the last of equal entries wins.
    int 選取 = -1;
    if (!文字.isEmpty())
        for (int i = 選單->count() - 1; i >= 0; --i)
            if (選單->itemText(i) == 文字) {
                選取 = i;
                break;
            }
    選單->setCurrentIndex(選取);
    選單->show();
    表格.viewport()->update();
}

void 更新列數(int& 列數, 試算表格& 表格) {
    // Rises by one at most per call: 3 on row 5 becomes 4, which 設定按鈕狀態 still counts as not
    // reached.
    if (列數 < 表格.目前列()) 列數 += 1;
}

void 設定按鈕狀態(int 列數, 試算表格& 表格, QWidget* 按鈕) {
    if (按鈕) 按鈕->setEnabled(列數 >= 表格.目前列());
}

void 設定按鈕狀態(int 列數, 試算表格& 表格, QAction* 按鈕) {
    if (按鈕) 按鈕->setEnabled(列數 >= 表格.目前列());
}

void 設定新增鈕(QWidget* 按鈕, 試算表格& 表格) {
    if (按鈕) 按鈕->setEnabled(檢查上一列(表格));
}

void 設定新增鈕(QAction* 按鈕, 試算表格& 表格) {
    if (按鈕) 按鈕->setEnabled(檢查上一列(表格));
}

void 設定權限表格(int 前一列, 試算表格& 表格) {
    表格.設定重繪(false);
    const int 列 = 表格.目前列();
    const int 欄數 = 表格.欄數();
    // 新細明體 12 points, in the installed face that stands for it.
    const QFont 字型 = 對應字型(QStringLiteral("新細明體"), 12);

    儲存格樣式 一般;
    一般.填色 = QColor();  // no fill
    一般.字型 = 字型;
    一般.文字色 = QColor(Qt::black);
    一般.左框 = 一般.右框 = 一般.上框 = 一般.下框 = 髮線(Qt::black);
    // The plain look comes first, so that a row that is both previous and current ends up
    // highlighted.
    表格.套用樣式(前一列 <= 0 ? 1 : 前一列, 1, 前一列 <= 0 ? 1 : 前一列, 欄數, 一般);

    // The highlighted row: light yellow with magenta lines above and below;
    // its text stays black so that it can be read on the yellow.
    儲存格樣式 反白;
    反白.填色 = QColor(0xFF, 0xFF, 0xC0);
    反白.字型 = 字型;
    反白.文字色 = QColor(Qt::black);
    反白.上框 = 反白.下框 = 髮線(QColor(0xFF, 0x00, 0xFF));
    if (列 >= 1) 表格.套用樣式(列, 1, 列, 欄數, 反白);

    if (列 >= 1) 表格.設定作用中儲存格(列, qMin(2, 欄數));
    表格.設定重繪(true);
}

void 套用表格顏色(清單表格& 表格) {
    const 工作階段& s = g();
    const QString* 顏色[] = {&s.g表格顏色1, &s.g表格顏色2, &s.g表格顏色3, &s.g表格顏色4,
                             &s.g表格顏色5, &s.g表格顏色6, &s.g表格顏色7};
    for (int i = 0; i < 7; ++i) {
        const QColor c = 清單表格::顏色自文字(*顏色[i]);
        // A text that gives no valid colour leaves that slot of the grid unchanged.
        if (c.isValid()) 表格.設定表格顏色(i + 1, c);
    }
}

void 掛上滾輪處理(清單表格& 表格) {
    static const char* const 已掛上 = "滾輪處理已掛上";
    // The property marks the grid, so a repeated call does not connect the handler twice.
    if (表格.property(已掛上).toBool()) return;
    表格.setProperty(已掛上, true);
    清單表格* p = &表格;
    表格.焦點變更.連接(p, [p](bool 取得) {
        // On losing the focus a grid clears only its own entry; if another grid has already
        // registered itself, that entry must stay.
        if (取得)
            交接區().g滾輪表格 = p;
        else if (交接區().g滾輪表格.data() == static_cast<QWidget*>(p))
            交接區().g滾輪表格 = nullptr;
    });
    // A grid that already has the focus is registered here, since its gain of focus came before
    // the connection.
    if (表格.hasFocus()) 交接區().g滾輪表格 = p;
}

void 設定清單表格(清單表格& 表格) {
    套用表格顏色(表格);
    掛上滾輪處理(表格);
}
