/*
 * Keeps the cells in rows that are allocated only when something is written, and serves them to a
 * Qt table view. Storage calls count rows and columns from 1, while the Qt model calls count from
 * 0 and convert on the way in. 寫值 changes a cell silently, so a writer follows it with 修剪 and then
 * 通知. The border delegate reads the same model when painting, and the in-cell editor offers its
 * key presses to the grid before the line edit handles them. 處理事件 wraps the grid's events so that
 * the change notice waits for the outermost one.
 */
#pragma once
// What the files of the spreadsheet grid share: small helpers, the sheet's
// model, the border painter and the in-cell editor.

#include "platform/grid/試算表格.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QValidator>

#include "platform/grid/數值格式.h"
#include "platform/grid/表格尺寸.h"
#include "platform/system/系統.h"

namespace 試算表格內部 {
constexpr int 預設列數 = 16384;

inline QString 欄字母(int 欄) {
    QString t;
    // Letters run from A to Z without a zero, hence the n - 1: for 28, 27 % 26 gives B and 27 / 26
    // leaves 1, which gives A, so the result is AB. Zero or less gives an empty text.
    for (int n = 欄; n > 0; n = (n - 1) / 26) t.prepend(QChar('A' + (n - 1) % 26));
    return t;
}

inline bool 是Tab(const QKeyEvent* e) {
    // Shift is let through, since Shift+Tab arrives as Backtab.
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

inline QString 字元文字(int 字元) {
    const char32_t 碼 = char32_t(字元);
    // Going through UCS-4 lets a character beyond U+FFFF become a proper surrogate pair, which a
    // single QChar could not hold.
    return QString::fromUcs4(&碼, 1);
}

inline bool 是數字型別(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            return true;
        default:
            return false;
    }
}

inline bool 同值(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    // Types are compared first because QVariant may convert when comparing; the text 5 and the
    // number 5 must count as different, or replacing one with the other would be skipped.
    if (a.typeId() != b.typeId()) return false;
    return a == b;
}

// Refuses an entry longer than the limit in Big5 bytes.
class Big5上限驗證 : public QValidator {
  public:
    Big5上限驗證(int 上限, QObject* parent) : QValidator(parent), 上限_(上限) {}
    State validate(QString& 輸入, int&) const override {
        // Invalid, not Intermediate, makes the line edit refuse the input at once.
        return Big5::位元組數(輸入) <= 上限_ ? Acceptable : Invalid;
    }

  private:
    int 上限_;
};
}  // namespace 試算表格內部

using namespace 試算表格內部;

// The sheet's cells and column settings.

class 試算表格模型 : public QAbstractTableModel {
  public:
    struct 儲存格 {
        QVariant 值;
        std::optional<儲存格樣式> 樣式;
        std::optional<bool> 鎖定;
        // A lock that is set to false still counts as content, so it keeps its row from being
        // trimmed.
        bool 空的() const { return !值.isValid() && !樣式 && !鎖定; }
    };
    struct 欄設定 {
        QString 標題;
        QString 格式文字;
        數值格式 格式;
        bool 鎖定 = false;
        int 位元組上限 = 0;
        按鍵過濾函式 過濾;
        std::optional<Qt::Alignment> 對齊;
        bool 數字 = false;
        // The width the form set (pixels; -1 until set): the least width of
        // the column, which a wider text widens.
        int 設定寬 = -1;
    };

    explicit 試算表格模型(QObject* parent) : QAbstractTableModel(parent) {}

    // A table has no child rows, so a valid parent must report zero.
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 列數_; }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : 欄_.size();
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const 儲存格* c = 取(i.row() + 1, i.column() + 1);
        switch (role) {
            case Qt::DisplayRole:
                return 顯示文字(i.row() + 1, i.column() + 1);
            case Qt::TextAlignmentRole: {
                const auto& 欄 = 欄_[i.column()];
                // An alignment set on the column wins over the value's own; without one, numbers
                // go right and everything else left.
                if (欄.對齊) return int(*欄.對齊);
                bool 數字 = c && c->值.typeId() == QMetaType::Double;
                return int(Qt::AlignVCenter | (數字 ? Qt::AlignRight : Qt::AlignLeft));
            }
            case Qt::BackgroundRole:
                // A fill that is set but holds an invalid colour is treated as no fill, leaving
                // the view's default background.
                if (c && c->樣式 && c->樣式->填色 && c->樣式->填色->isValid())
                    return QBrush(*c->樣式->填色);
                return {};
            case Qt::FontRole:
                if (c && c->樣式 && c->樣式->字型) return *c->樣式->字型;
                return {};
            case Qt::ForegroundRole:
                if (c && c->樣式 && c->樣式->文字色 && c->樣式->文字色->isValid())
                    return QBrush(*c->樣式->文字色);
                return {};
            default:
                return {};
        }
    }

    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return s + 1;
        if (s < 0 || s >= 欄_.size()) return {};
        return 欄_[s].標題.isEmpty() ? 欄字母(s + 1) : 欄_[s].標題;
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    // --- storage (1-based) ---
    const 儲存格* 取(int 列, int 欄) const {
        // Null means nothing is stored there, which is normal for a blank cell inside the grid.
        // The pointer holds only until the storage is next resized.
        if (列 < 1 || 列 > 列資料_.size()) return nullptr;
        const auto& r = 列資料_[列 - 1];
        if (欄 < 1 || 欄 > r.size()) return nullptr;
        return &r[欄 - 1];
    }
    // Grows the storage to reach the cell, so both numbers must be at least 1; the grid's limits
    // are not checked here. The reference is lost once the storage is resized or trimmed.
    儲存格& 取得(int 列, int 欄) {
        if (列資料_.size() < 列) 列資料_.resize(列);
        auto& r = 列資料_[列 - 1];
        if (r.size() < 欄) r.resize(欄);
        return r[欄 - 1];
    }
    bool 範圍內(int 列, int 欄) const {
        return 列 >= 1 && 列 <= 列數_ && 欄 >= 1 && 欄 <= 欄_.size();
    }

    QString 顯示文字(int 列, int 欄) const {
        const 儲存格* c = 取(列, 欄);
        if (!c || !c->值.isValid()) return {};
        if (c->值.typeId() == QMetaType::Double)
            return 格式化數值(c->值.toDouble(), 欄_[欄 - 1].格式);
        return c->值.toString();
    }

    // A text becomes a number in a column with a number format when it reads
    // as one; an empty text empties the cell.
    QVariant 轉換值(int 欄, const QString& 文字) const {
        if (文字.isEmpty()) return {};
        if (欄 >= 1 && 欄 <= 欄_.size() && !欄_[欄 - 1].格式.是文字)
            if (auto v = 解析數值(文字)) return *v;
        return 文字;
    }

    // Writes without notifying the view; true when the value changed.
    bool 寫值(int 列, int 欄, const QVariant& 值) {
        const 儲存格* c = 取(列, 欄);
        // Emptying a cell that was never stored must not allocate it.
        if (!c && !值.isValid()) return false;
        if (c && 同值(c->值, 值)) return false;
        取得(列, 欄).值 = 值;
        return true;
    }

    void 通知(int 列1, int 欄1, int 列2, int 欄2) {
        列1 = qMax(1, 列1);
        欄1 = qMax(1, 欄1);
        列2 = qMin(列2, 列數_);
        欄2 = qMin(欄2, int(欄_.size()));
        // Clamping can leave nothing, for example when clearing rows below the last stored one,
        // and then no signal is sent.
        if (列1 > 列2 || 欄1 > 欄2) return;
        emit dataChanged(index(列1 - 1, 欄1 - 1), index(列2 - 1, 欄2 - 1));
    }

    // Drops blank rows from the end only, since a blank row in the middle holds the place of those
    // below. With rows 1 and 4 in use, clearing row 4 shrinks the storage to one row.
    void 修剪() {
        while (!列資料_.isEmpty()) {
            bool 空 = true;
            for (const auto& c : 列資料_.last())
                if (!c.空的()) 空 = false;
            if (!空) break;
            列資料_.removeLast();
        }
    }

    int 最後使用列() const {
        // Only values count here, so the result can be smaller than the storage when the last rows
        // carry just styles or locks.
        for (int i = 列資料_.size() - 1; i >= 0; --i)
            for (const auto& c : 列資料_[i])
                if (c.值.isValid()) return i + 1;
        return 0;
    }

    // True when any value fell off.
    bool 設定列數(int n) {
        bool 丟失 = false;
        if (n < 列數_) {
            // The values have to be looked at before the resize below discards them.
            for (int i = n; i < 列資料_.size(); ++i)
                for (const auto& c : 列資料_[i])
                    if (c.值.isValid()) 丟失 = true;
            beginRemoveRows({}, n, 列數_ - 1);
            if (列資料_.size() > n) 列資料_.resize(n);
            列數_ = n;
            endRemoveRows();
        } else if (n > 列數_) {
            beginInsertRows({}, 列數_, n - 1);
            // Only the count grows; the new rows take no storage until they are written.
            列數_ = n;
            endInsertRows();
        }
        return 丟失;
    }

    bool 設定欄數(int n) {
        bool 丟失 = false;
        int 舊 = 欄_.size();
        if (n < 舊) {
            for (auto& r : 列資料_) {
                for (int j = n; j < r.size(); ++j)
                    if (r[j].值.isValid()) 丟失 = true;
                // Stored rows are cut along with the columns, because 顯示文字 looks up the column
                // settings of a stored cell without a range check.
                if (r.size() > n) r.resize(n);
            }
            beginRemoveColumns({}, n, 舊 - 1);
            欄_.resize(n);
            endRemoveColumns();
            修剪();
        } else if (n > 舊) {
            beginInsertColumns({}, 舊, n - 1);
            欄_.resize(n);
            endInsertColumns();
        }
        return 丟失;
    }

    // Rows from 列 on move down by 數量; true when a value moved.
    bool 插入列(int 列, int 數量) {
        if (列 - 1 >= 列資料_.size()) return false;
        // Must be read before the shift. Only the storage moves here; the row count and the view's
        // notice are left to the caller.
        bool 有值 = 最後使用列() >= 列;
        列資料_.insert(列 - 1, 數量, QVector<儲存格>());
        修剪();
        return 有值;
    }

    // Removes rows; true when a value was removed or moved.
    bool 刪除列(int 列, int 數量) {
        if (列 - 1 >= 列資料_.size()) return false;
        bool 有值 = 最後使用列() >= 列;
        // Limits the removal to stored rows: with 10 stored, removing 10 from row 8 takes min(10,
        // 10 - 7) = 3.
        int n = qMin(數量, int(列資料_.size()) - (列 - 1));
        列資料_.remove(列 - 1, n);
        修剪();
        return 有值;
    }

    int 列數_ = 預設列數;
    QVector<欄設定> 欄_;
    QVector<QVector<儲存格>> 列資料_;  // rows up to the last one holding anything
};

// Draws the borders of styled cells over the ordinary cell.
class 試算表格框線代理 : public QStyledItemDelegate {
  public:
    試算表格框線代理(試算表格模型* 模型, QObject* parent)
        : QStyledItemDelegate(parent), 模型_(模型) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override {
        // The ordinary cell goes first, or its background would cover the lines.
        QStyledItemDelegate::paint(p, opt, i);
        const auto* c = 模型_->取(i.row() + 1, i.column() + 1);
        if (!c || !c->樣式) return;
        const 儲存格樣式& s = *c->樣式;
        QRect r = opt.rect;
        auto 畫 = [&](const std::optional<框線>& b, QPoint a, QPoint z) {
            if (!b || b->樣式 == 框線樣式::無) return;
            QPen pen(b->顏色);
            pen.setWidth(b->樣式 == 框線樣式::粗線 ? 2 : 1);
            pen.setStyle(b->樣式 == 框線樣式::髮線 ? Qt::DotLine : Qt::SolidLine);
            // Saving and restoring keeps the border's pen from carrying over to whatever the view
            // paints next.
            p->save();
            p->setPen(pen);
            p->drawLine(a, z);
            p->restore();
        };
        畫(s.左框, r.topLeft(), r.bottomLeft());
        畫(s.右框, r.topRight(), r.bottomRight());
        畫(s.上框, r.topLeft(), r.topRight());
        畫(s.下框, r.bottomLeft(), r.bottomRight());
    }

  private:
    試算表格模型* 模型_;
};

// The in-cell editor: every key goes through the grid's events first.
class 試算表格編輯框 : public QLineEdit {
  public:
    試算表格編輯框(試算表格* 表格, QWidget* parent) : QLineEdit(parent), 表格_(表格) {
        setFrame(false);
        hide();
    }

  protected:
    // Tab belongs to the grid, not to the focus chain.
    bool event(QEvent* e) override {
        if (表格_->是表格的Esc(e)) return true;
        if (e->type() == QEvent::KeyPress && 是Tab(static_cast<QKeyEvent*>(e))) {
            // Called directly because the base event handler would use Tab to move the focus.
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // Marks the event as not yet taken; the mark is cleared below only if the grid or the line
        // edit accepts it.
        表格_->編輯框未收_ = e;
        if (表格_->處理按鍵(e))
            e->accept();
        else
            QLineEdit::keyPressEvent(e);
        if (e->isAccepted()) 表格_->編輯框未收_ = nullptr;
    }
    // Characters committed by an input method pass the same filters as keys.
    void inputMethodEvent(QInputMethodEvent* e) override {
        表格_->編輯框未收_ = e;
        if (e->commitString().isEmpty()) {
            QLineEdit::inputMethodEvent(e);
        } else {
            QString 留下 = 表格_->過濾字串(e->commitString());
            if (留下 == e->commitString()) {
                QLineEdit::inputMethodEvent(e);
            } else {
                // The filtered text needs a new event, which keeps the composition text and the
                // replacement range. It is sent even when no character is left, so the line edit
                // still follows the composition's state.
                QInputMethodEvent 改(e->preeditString(), e->attributes());
                改.setCommitString(留下, e->replacementStart(), e->replacementLength());
                QLineEdit::inputMethodEvent(&改);
                // The line edit answered the copy, so its answer is carried back to the event Qt
                // is waiting on.
                e->setAccepted(改.isAccepted());
            }
        }
        if (e->isAccepted()) 表格_->編輯框未收_ = nullptr;
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        // A popup, such as the context menu, or a switch to another window takes the focus only
        // for a while, so the edit stays open. Any other loss of focus ends it without moving the
        // cursor.
        if (表格_->編輯中_ && e->reason() != Qt::PopupFocusReason &&
            e->reason() != Qt::ActiveWindowFocusReason)
            表格_->結束編輯程序(試算表格::移動::不動);
    }

  private:
    試算表格* 表格_;
};

template <typename F>
void 試算表格::處理事件(F&& 動作) {
    // During teardown the action is not run at all.
    if (拆除中_) return;
    ++處理深度_;
    {
        // The guard lowers the depth even if the action throws, and its scope ends before the test
        // below.
        auto 還原 = qScopeGuard([this] { --處理深度_; });
        動作();
    }
    // An event raised inside another one returns with the depth at 1 and sends nothing; the outer
    // one brings it to 0 and sends the notice, unless a batch is still open.
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
}
