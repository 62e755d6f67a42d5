// The spreadsheet grid's drop-down list objects.
#include "platform/grid/試算表格內部.h"

#include <QAbstractItemView>

TfSpreadsheetDropDown::TfSpreadsheetDropDown(int 識別碼, QWidget* parent)
    : QComboBox(parent), 識別碼_(識別碼) {
    // Seen before the list's own handling, which takes the entry and closes.
    view()->installEventFilter(this);
}

bool TfSpreadsheetDropDown::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == view() && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool 是Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // The list's parent is the grid's viewport, so the grid is the parent's parent; with any
        // other nesting the cast gives null and Enter stays with the list alone.
        試算表格* 表格 = parentWidget() ? qobject_cast<試算表格*>(parentWidget()->parentWidget()) : nullptr;
        if (是Enter && 表格 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            // Once the entry is in the cell the key goes on to the grid, on
            // the cell it was pressed over; a step that moved the cursor or
            // began an edit meanwhile has the last word.
            const int 列 = 表格->目前列(), 欄 = 表格->目前欄(), 鍵 = k->key();
            // The grid is the context object, so the queued call is dropped if the grid is
            // destroyed before it runs.
            QMetaObject::invokeMethod(
                表格,
                [表格, 列, 欄, 鍵] {
                    if (表格->目前列() != 列 || 表格->目前欄() != 欄 || 表格->編輯中() ||
                        !表格->isVisible())
                        return;
                    QKeyEvent 按(QEvent::KeyPress, 鍵, Qt::NoModifier, QStringLiteral("\r"));
                    QCoreApplication::sendEvent(表格, &按);
                },
                Qt::QueuedConnection);
        }
    }
    return QComboBox::eventFilter(物件, e);
}
// --- Drop-down list objects -------------------------------------------------------------

int 試算表格::建立下拉選單物件(const QString& 名稱) {
    const int id = 下一識別碼_++;
    auto* 選單 = new 試算表格下拉選單(id, viewport());
    選單->setObjectName(名稱);
    選單->setFocusPolicy(Qt::NoFocus);
    選單->hide();
    // Going through 處理事件 drops the signal during teardown and holds the change notice back until
    // the outermost event has ended.
    connect(選單, &QComboBox::activated, this,
            [this, id](int) { 處理事件([&] { 下拉選單變更.發出(id); }); });
    下拉選單_.insert(id, 選單);
    return id;
}

試算表格下拉選單* 試算表格::下拉選單物件(int 識別碼) const {
    // An unknown id yields a null pointer, which the callers test for.
    return 下拉選單_.value(識別碼).data();
}

int 試算表格::尋找下拉選單物件(const QString& 名稱) const {
    for (auto it = 下拉選單_.cbegin(); it != 下拉選單_.cend(); ++it)
        if (it.value() && it.value()->objectName() == 名稱) return it.key();
    return 0;
}

void 試算表格::放置下拉選單(int 識別碼, int 列, int 欄, int 到欄, int 可見項目數) {
    auto* 選單 = 下拉選單物件(識別碼);
    if (!選單 || !模型_->範圍內(列, 欄)) return;
    // The last column is kept between 欄 and the column count: in a grid of 12 columns, 5 to 40
    // becomes 5 to 12, and 5 to 3 becomes 5 to 5.
    下拉位置_[識別碼] = {列, 欄, qMax(欄, qMin(到欄, 欄數()))};
    選單->setMaxVisibleItems(qMax(1, 可見項目數));
    // This reads 下拉位置_, so the place has to be stored first. It does not show a hidden list.
    重新放置下拉選單();
    選單->raise();
    // The list was just raised, so an open editor must be raised again to stay on top of it.
    if (編輯中_) 編輯框_->raise();
}

void 試算表格::重新放置下拉選單() {
    for (auto it = 下拉位置_.cbegin(); it != 下拉位置_.cend(); ++it) {
        auto* 選單 = 下拉選單物件(it.key());
        const 下拉位置& p = it.value();
        // A place outside the present grid is skipped but stays recorded, so it applies again if
        // the grid grows back.
        if (!選單 || !模型_->範圍內(p.列, p.欄)) continue;
        int 寬 = 0;
        for (int k = p.欄; k <= p.到欄; ++k)
            if (!欄隱藏(k)) 寬 += columnWidth(k - 1);
        選單->setGeometry(columnViewportPosition(p.欄 - 1), rowViewportPosition(p.列 - 1),
                          qMax(寬, 20), rowHeight(p.列 - 1));
    }
}

void 試算表格::隱藏下拉選單() {
    for (const auto& 選單 : std::as_const(下拉選單_))
        if (選單) 選單->hide();
}

bool 試算表格::下拉選單開啟() const {
    for (const auto& 選單 : std::as_const(下拉選單_))
        if (選單 && 選單->isVisible()) return true;
    return false;
}
