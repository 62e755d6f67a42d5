#include "platform/grid/清單表格.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QWheelEvent>
#include <functional>
#include <memory>
#include <unordered_map>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/grid/數值格式.h"
#include "platform/grid/表格尺寸.h"

class 清單表格模型 : public QAbstractTableModel {
  public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 列_.size(); }
    int columnCount(const QModelIndex& p = {}) const override {
        return p.isValid() ? 0 : 欄名_.size();
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        switch (role) {
            case Qt::DisplayRole:
                return 顯示(值(i.row(), i.column()));
            case Qt::TextAlignmentRole:
                return int(對齊_.value(i.column(), Qt::AlignLeft | Qt::AlignVCenter));
            case Qt::BackgroundRole:
                return 底色.isValid() ? QVariant(QBrush(底色)) : QVariant();
            default:
                return {};
        }
    }

    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (role == Qt::TextAlignmentRole && o == Qt::Horizontal && 標題隨欄對齊 &&
            對齊_.contains(s))
            return int(對齊_.value(s));
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return s + 1;
        return s >= 0 && s < 欄名_.size() ? 欄名_[s] : QVariant();
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

    QVariant 值(int 列, int 欄) const {
        if (列 < 0 || 列 >= 列_.size() || 欄 < 0) return {};
        return 列_[列].value(欄);
    }

    static QString 顯示(const QVariant& v) {
        if (!v.isValid() || v.isNull()) return {};
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return 數值文字(v.toDouble());
        if (v.typeId() == QMetaType::QByteArray) return {};
        return v.toString();
    }

    void 設定(const QStringList& 欄名, const QVector<QVector<QVariant>>& 列,
              std::shared_ptr<分批查詢> 來源 = {}) {
        beginResetModel();
        欄名_ = 欄名;
        列_ = 列;
        來源_ = std::move(來源);
        endResetModel();
    }

    bool canFetchMore(const QModelIndex& p) const override {
        return !p.isValid() && 來源_ && !來源_->已讀完();
    }

    void fetchMore(const QModelIndex& p) override {
        if (!canFetchMore(p)) return;
        QVector<QVector<QVariant>> 新;
        try {
            新 = 來源_->下一批(批量_);
        } catch (const 資料庫錯誤& e) {
            // The list ends at the rows read; the error is told once.
            來源_.reset();
            if (讀取失敗) 讀取失敗(e.訊息());
            return;
        }
        if (新.isEmpty()) return;
        beginInsertRows({}, 列_.size(), 列_.size() + 新.size() - 1);
        列_ += 新;
        endInsertRows();
    }

    // Reads on until row 列 (0-based) is read or the list ends.
    void 讀到(int 列) {
        while (列 >= 列_.size() && canFetchMore({})) fetchMore({});
    }

    void 設定值(int 列, int 欄, const QVariant& v) {
        if (列 < 0 || 列 >= 列_.size() || 欄 < 0 || 欄 >= 欄名_.size()) return;
        if (列_[列].size() <= 欄) 列_[列].resize(欄名_.size());
        列_[列][欄] = v;
        emit dataChanged(index(列, 欄), index(列, 欄));
    }

    void 設定對齊(int 欄, Qt::Alignment a) {
        if (const auto 原 = 對齊_.constFind(欄); 原 != 對齊_.cend() && *原 == a) return;
        對齊_[欄] = a;
        if (!列_.isEmpty() && 欄 < 欄名_.size())
            emit dataChanged(index(0, 欄), index(列_.size() - 1, 欄));
    }

    void 設定底色(const QColor& c) {
        底色 = c;
        if (!列_.isEmpty() && !欄名_.isEmpty())
            emit dataChanged(index(0, 0), index(列_.size() - 1, 欄名_.size() - 1));
    }

    QStringList 欄名_;
    QVector<QVector<QVariant>> 列_;
    QHash<int, Qt::Alignment> 對齊_;
    QColor 底色;
    bool 標題隨欄對齊 = false;
    std::shared_ptr<分批查詢> 來源_;
    int 批量_ = 清單表格::批量;
    std::function<void(const QString&)> 讀取失敗;
};

namespace {

// A cell drawn as the style draws an item (background, selection, focus
// frame, its text within the style's margins), the text laid out once where
// the style lays it out three times (for its size, its elision, its lines)
// and shaped once where a layout that is not kept shapes it again to draw
// it, most of a list's paint. A text cut short is cut where the style cuts
// it and placed where the style places it. A laid-out text is kept for the
// cells that show it again (a slip's number, date and customer on each of
// its lines) until the grid is given other rows or another font. A text on
// more than one line, a check box, an icon or the current cell (its focus
// frame drawn over the text) is left to the style.
class 清單格繪製 : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void 清除排版() { 排版_.clear(); }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        constexpr auto 另畫 = QStyleOptionViewItem::HasCheckIndicator |
                              QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
        if (opt.text.isEmpty() || (opt.features & 另畫) || (opt.state & QStyle::State_HasFocus) ||
            opt.text.contains(QLatin1Char('\n')))
            return QStyledItemDelegate::paint(p, option, index);
        const QWidget* w = opt.widget;
        const QStyle* 樣式 = w ? w->style() : QApplication::style();
        const int 邊 = 樣式->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, w) + 1;
        const QRect 框 = opt.rect.adjusted(邊, 0, -邊, 0);
        const 排版& 排 = 排好(opt, 框.width());
        if (!排.文字) return QStyledItemDelegate::paint(p, option, index);
        const QRect 版 =
            QStyle::alignedRect(Qt::LayoutDirectionAuto, opt.displayAlignment, 排.大小, 框);
        opt.text.clear();
        樣式->drawControl(QStyle::CE_ItemViewItem, &opt, p, w);
        QPalette::ColorGroup 組 = QPalette::Disabled;
        if (opt.state & QStyle::State_Enabled)
            組 = opt.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
        p->save();
        p->setClipRect(opt.rect);
        p->setPen(opt.palette.color(
            組, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        排.文字->draw(p, QPointF(框.x(), 版.top()));
        p->restore();
    }

  private:
    struct 排版 {
        // The text as drawn (cut short when it does not fit), kept shaped;
        // none when the style draws it (more than one line).
        std::unique_ptr<QTextLayout> 文字;
        // The whole text's size, by which the style places it in the cell.
        QSize 大小;
    };
    struct 排版鍵 {
        QString 文字;
        int 寬;
        int 對齊;
        int 方向;
        int 省略;
        bool operator==(const 排版鍵&) const = default;
    };
    struct 鍵雜湊 {
        size_t operator()(const 排版鍵& k) const {
            return qHashMulti(0, k.文字, k.寬, k.對齊, k.方向, k.省略);
        }
    };
    // The most texts kept; a list scrolled far starts again from none.
    static constexpr size_t 上限 = 4096;

    // One line of 文字 at 寬 as the style lays it out; false in *一行 when
    // the text takes more lines.
    static std::unique_ptr<QTextLayout> 排一行(const QString& 文字, const QFont& 字型,
                                               const QTextOption& 選項, int 寬, bool* 一行) {
        auto 排 = std::make_unique<QTextLayout>(文字, 字型);
        排->setTextOption(選項);
        排->setCacheEnabled(true);
        排->beginLayout();
        QTextLine 行 = 排->createLine();
        行.setLineWidth(寬);
        行.setPosition(QPointF(0, 0));
        if (一行) *一行 = !排->createLine().isValid();
        排->endLayout();
        return 排;
    }

    const 排版& 排好(const QStyleOptionViewItem& opt, int 寬) const {
        if (opt.font != 字型_) {
            排版_.clear();
            字型_ = opt.font;
        }
        排版鍵 鍵{opt.text, 寬, int(opt.displayAlignment), int(opt.direction),
                  int(opt.textElideMode)};
        if (const auto it = 排版_.find(鍵); it != 排版_.end()) return it->second;
        if (排版_.size() >= 上限) 排版_.clear();
        QTextOption 選項;
        選項.setWrapMode(QTextOption::ManualWrap);
        選項.setTextDirection(opt.direction);
        選項.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        排版 r;
        bool 一行 = false;
        r.文字 = 排一行(opt.text, opt.font, 選項, 寬, &一行);
        if (!一行) {
            r.文字.reset();
        } else {
            r.大小 = r.文字->boundingRect().size().toSize();
            // Cut short as the style cuts it: the line's width against the
            // cell's, the whole text elided by the font's metrics.
            if (r.文字->lineAt(0).naturalTextWidth() > 寬)
                r.文字 = 排一行(QFontMetrics(opt.font).elidedText(opt.text, opt.textElideMode, 寬),
                                opt.font, 選項, 寬, nullptr);
        }
        return 排版_.emplace(std::move(鍵), std::move(r)).first->second;
    }

    mutable std::unordered_map<排版鍵, 排版, 鍵雜湊> 排版_;
    mutable QFont 字型_;
};

}  // namespace

TfListGrid::TfListGrid(QWidget* parent) : QTableView(parent) {
    auto* 繪製 = new 清單格繪製(this);
    setItemDelegate(繪製);
    模型_ = new 清單表格模型(this);
    // Other rows: the texts kept for the last ones go.
    connect(模型_, &QAbstractItemModel::modelReset, 繪製, [繪製] { 繪製->清除排版(); });
    模型_->讀取失敗 = [this](const QString& 訊息) { 讀取失敗.發出(訊息); };
    setModel(模型_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    // The wheel over the scroll bars follows the same rule as over the rows.
    verticalScrollBar()->installEventFilter(this);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
}

TfListGrid::~TfListGrid() {
    // No events while the widgets go: the form's handlers may be gone already.
    開啟列.全部中斷();
    選取變更.全部中斷();
    焦點變更.全部中斷();
    讀取失敗.全部中斷();
}

// --- Contents ---------------------------------------------------------------------

void 清單表格::設定資料(const QStringList& 欄名, const QVector<QVector<QVariant>>& 列) {
    const int 先前 = 目前列();
    const int 保留 = 先前 > 0 ? 先前 : 1;
    {
        ++載入中_;
        模型_->設定(欄名, 列);
        套用欄寬();
        if (!列.isEmpty()) 設定目前列(qMin(保留, int(列.size())));
        --載入中_;
    }
    // One notice for the reload, when the current row is another one now.
    if (目前列() != 先前) 選取變更.發出(目前列());
}

void 清單表格::設定資料(const 資料集& 結果) { 設定資料(結果.欄位名稱(), 結果.全部列()); }

void 清單表格::設定來源(std::shared_ptr<分批查詢> 查詢) {
    const int 先前 = 目前列();
    const int 保留 = 先前 > 0 ? 先前 : 1;
    QVector<QVector<QVariant>> 首批 = 查詢->下一批(模型_->批量_);
    {
        ++載入中_;
        模型_->設定(查詢->欄位名稱(), 首批, 查詢);
        // The current row keeps its number when the new list is that long.
        模型_->讀到(保留 - 1);
        套用欄寬();
        if (列數() > 0) 設定目前列(qMin(保留, 列數()));
        --載入中_;
    }
    if (目前列() != 先前) 選取變更.發出(目前列());
}

void 清單表格::設定批量(int 列數) { 模型_->批量_ = qMax(1, 列數); }

int 清單表格::每批列數() const { return 模型_->批量_; }

bool 清單表格::尚有列() const { return 模型_->canFetchMore({}); }

void 清單表格::清除() { 設定資料(模型_->欄名_, {}); }

int 清單表格::列數() const { return 模型_->列_.size(); }

int 清單表格::欄數() const { return 模型_->欄名_.size(); }

QString 清單表格::欄名(int 欄) const { return 模型_->欄名_.value(欄); }

int 清單表格::欄索引(const QString& 欄名) const { return 模型_->欄名_.indexOf(欄名); }

QVariant 清單表格::值(int 列, int 欄) const { return 模型_->值(列 - 1, 欄); }

QString 清單表格::文字(int 列, int 欄) const { return 清單表格模型::顯示(值(列, 欄)); }

QVector<QVariant> 清單表格::列資料(int 列) const {
    if (列 < 1 || 列 > 列數()) return {};
    QVector<QVariant> r = 模型_->列_[列 - 1];
    r.resize(欄數());
    return r;
}

void 清單表格::設定值(int 列, int 欄, const QVariant& 值) { 模型_->設定值(列 - 1, 欄, 值); }

// --- Current row -------------------------------------------------------------------

int 清單表格::目前列() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void 清單表格::設定目前列(int 列) {
    if (列 > 列數()) 模型_->讀到(列 - 1);
    if (列 < 1 || 列 > 列數() || 欄數() == 0) return;
    int 欄 = currentIndex().isValid() ? currentIndex().column() : 0;
    QModelIndex i = 模型_->index(列 - 1, 欄);
    selectionModel()->setCurrentIndex(
        i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(i);
}

QVector<QVariant> 清單表格::目前列資料() const { return 列資料(目前列()); }

QString 清單表格::目前文字(int 欄) const { return 文字(目前列(), 欄); }

// Scrolling goes by whole rows: the scroll position is the top row's index.
int 清單表格::頂列() const { return 列數() > 0 ? verticalScrollBar()->value() + 1 : 0; }

void 清單表格::設定頂列(int 列) {
    if (列 > 列數()) 模型_->讀到(列 - 1);
    if (列 < 1 || 列 > 列數()) return;
    verticalScrollBar()->setValue(列 - 1);
}

// --- Columns -------------------------------------------------------------------------

void 清單表格::設定欄寬(int 欄, int twips) {
    if (欄 < 0) return;
    if (欄寬_.size() <= 欄) 欄寬_.resize(欄 + 1, -1);
    欄寬_[欄] = qMax(0, twips);
    套用欄寬();
}

void 清單表格::設定欄寬(const QVector<int>& twips) {
    欄寬_.clear();
    for (int w : twips) 欄寬_.append(qMax(0, w));
    套用欄寬();
}

int 清單表格::欄寬(int 欄) const {
    if (欄 >= 0 && 欄 < 欄寬_.size() && 欄寬_[欄] >= 0) return 欄寬_[欄];
    return 欄 >= 0 && 欄 < 欄數() ? 像素轉twips(columnWidth(欄), this) : 0;
}

void 清單表格::套用欄寬() {
    // The header tells the view of every column resized or hidden, and the
    // view lays itself out and draws those columns again on a timer of its
    // own, after the paint already asked for: a new list's columns start at
    // the default width, so its first widths would draw it twice. The view
    // is laid out here once instead, its drawing joining the one asked for.
    bool 變更 = false;
    {
        const QSignalBlocker 不通知(horizontalHeader());
        for (int c = 0; c < 欄數(); ++c) {
            const int w = 欄寬_.value(c, -1);
            if (isColumnHidden(c) != (w == 0)) {
                setColumnHidden(c, w == 0);
                變更 = true;
            }
            if (w > 0 && columnWidth(c) != twips轉像素(w, this)) {
                setColumnWidth(c, twips轉像素(w, this));
                變更 = true;
            }
        }
    }
    if (!變更) return;
    updateGeometries();
    viewport()->update();
}

void 清單表格::設定欄對齊(int 欄, Qt::Alignment 對齊) { 模型_->設定對齊(欄, 對齊); }

void 清單表格::設定標題隨欄對齊(bool 隨欄) {
    模型_->標題隨欄對齊 = 隨欄;
    if (欄數() > 0) emit 模型_->headerDataChanged(Qt::Horizontal, 0, 欄數() - 1);
}

// --- Colours ------------------------------------------------------------------------------

QColor 清單表格::顏色自文字(const QString& 文字) {
    bool ok = false;
    const qlonglong v = 文字.trimmed().toLongLong(&ok);
    if (!ok || v < 0 || v > 0xFFFFFF) return {};
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

void 清單表格::設定表格顏色(int 編號, const QColor& 顏色) {
    if (編號 < 1 || 編號 > 7) return;
    顏色_[編號 - 1] = 顏色;
    if (編號 == 2) 模型_->設定底色(顏色);
    套用顏色();
}

QColor 清單表格::表格顏色(int 編號) const {
    return 編號 >= 1 && 編號 <= 7 ? 顏色_[編號 - 1] : QColor();
}

void 清單表格::套用顏色() {
    auto 色 = [this](int n) { return 顏色_[n - 1].name(); };
    auto 有 = [this](int n) { return 顏色_[n - 1].isValid(); };
    QString 表格, 標題;
    if (有(1)) 表格 += QStringLiteral("background-color: %1; ").arg(色(1));
    if (有(5)) 表格 += QStringLiteral("selection-background-color: %1; ").arg(色(5));
    if (有(6)) 表格 += QStringLiteral("selection-color: %1; ").arg(色(6));
    if (有(7)) 表格 += QStringLiteral("gridline-color: %1; ").arg(色(7));
    // A section with a border of its own is painted flat in the colour; with
    // the background alone the style draws its shaded heading instead.
    if (有(3))
        標題 += QStringLiteral(
                    "background-color: %1; border: none; border-right: 1px solid %2; "
                    "border-bottom: 1px solid %2; padding: 0px 3px; ")
                    .arg(色(3), 顏色_[2].darker(160).name());
    if (有(4)) 標題 += QStringLiteral("color: %1; ").arg(色(4));
    QString 樣式;
    if (!表格.isEmpty()) 樣式 += QStringLiteral("QTableView { %1}\n").arg(表格);
    // The heading strip right of the last column is area without cells too.
    if (有(1)) 樣式 += QStringLiteral("QHeaderView { background-color: %1; }\n").arg(色(1));
    if (!標題.isEmpty())
        樣式 += QStringLiteral("QHeaderView::section { %1}\nQTableCornerButton::section { %1}\n")
                    .arg(標題);
    setStyleSheet(樣式);
}

// --- Events ---------------------------------------------------------------------------------

void 清單表格::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (目前列() > 0 && (開啟方式_ & Enter鍵)) 開啟列.發出(目前列(), Enter鍵);
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void 清單表格::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        setFocus(Qt::MouseFocusReason);
        QModelIndex i = indexAt(e->position().toPoint());
        if (i.isValid()) 設定目前列(i.row() + 1);
        if (i.isValid() && (開啟方式_ & 右鍵)) 開啟列.發出(目前列(), 右鍵);
        e->accept();
        return;
    }
    QTableView::mousePressEvent(e);
}

void 清單表格::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    if (e->button() != Qt::LeftButton) return;
    QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid() && (開啟方式_ & 雙擊)) 開啟列.發出(i.row() + 1, 雙擊);
}

bool 清單表格::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == verticalScrollBar() && e->type() == QEvent::Wheel) {
        auto* w = static_cast<QWheelEvent*>(e);
        if (w->angleDelta().y() != 0) {
            wheelEvent(w);
            return true;
        }
    }
    return QTableView::eventFilter(物件, e);
}

void 清單表格::wheelEvent(QWheelEvent* e) {
    const QPoint 角度 = e->angleDelta();
    if (角度.y() == 0 && 角度.x() != 0) return QTableView::wheelEvent(e);
    if (!hasFocus()) {
        e->ignore();
        return;
    }
    滑鼠滾輪處理(角度.y(), e->modifiers(), e->buttons());
    e->accept();
}

int 清單表格::滾輪新頂列(int 頂列, int 總列數, bool 向下) {
    if (向下) {
        for (int 步 = 3; 步 >= 1; --步)
            if (頂列 + 步 < 總列數) return 頂列 + 步;
    } else {
        for (int 步 = 3; 步 >= 1; --步)
            if (頂列 - 步 > 0) return 頂列 - 步;
    }
    return 頂列;
}

bool 清單表格::滑鼠滾輪處理(int 角度, Qt::KeyboardModifiers 修飾鍵, Qt::MouseButtons 按鈕) {
    if (修飾鍵 != Qt::NoModifier || 按鈕 != Qt::NoButton) return true;
    if (角度 != 120 && 角度 != -120) return true;
    const int t = 頂列();
    const int 新 = 滾輪新頂列(t, 列數() + 1, 角度 < 0);
    if (新 != t) 設定頂列(新);
    return true;
}

void 清單表格::focusInEvent(QFocusEvent* e) {
    QTableView::focusInEvent(e);
    焦點變更.發出(true);
}

void 清單表格::focusOutEvent(QFocusEvent* e) {
    QTableView::focusOutEvent(e);
    焦點變更.發出(false);
}

void 清單表格::currentChanged(const QModelIndex& 目前, const QModelIndex& 先前) {
    QTableView::currentChanged(目前, 先前);
    if (!載入中_ && 目前.row() != 先前.row()) 選取變更.發出(目前.isValid() ? 目前.row() + 1 : 0);
}
