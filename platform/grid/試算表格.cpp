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

namespace {
constexpr int 預設列數 = 16384;

QString 欄字母(int 欄) {
    QString t;
    for (int n = 欄; n > 0; n = (n - 1) / 26) t.prepend(QChar('A' + (n - 1) % 26));
    return t;
}

bool 是Tab(const QKeyEvent* e) {
    return (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

QString 字元文字(int 字元) {
    const char32_t 碼 = char32_t(字元);
    return QString::fromUcs4(&碼, 1);
}

bool 是數字型別(const QVariant& v) {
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

bool 同值(const QVariant& a, const QVariant& b) {
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    if (a.typeId() != b.typeId()) return false;
    return a == b;
}

// Refuses an entry longer than the limit in Big5 bytes.
class Big5上限驗證 : public QValidator {
  public:
    Big5上限驗證(int 上限, QObject* parent) : QValidator(parent), 上限_(上限) {}
    State validate(QString& 輸入, int&) const override {
        return Big5::位元組數(輸入) <= 上限_ ? Acceptable : Invalid;
    }

  private:
    int 上限_;
};
}  // namespace

// ---------------------------------------------------------------------------
// Styles

void 儲存格樣式::合併(const 儲存格樣式& 變更) {
    if (變更.填色) 填色 = 變更.填色;
    if (變更.字型) 字型 = 變更.字型;
    if (變更.文字色) 文字色 = 變更.文字色;
    if (變更.左框) 左框 = 變更.左框;
    if (變更.右框) 右框 = 變更.右框;
    if (變更.上框) 上框 = 變更.上框;
    if (變更.下框) 下框 = 變更.下框;
}

bool 儲存格樣式::空的() const {
    return !填色 && !字型 && !文字色 && !左框 && !右框 && !上框 && !下框;
}

TfSpreadsheetDropDown::TfSpreadsheetDropDown(int 識別碼, QWidget* parent)
    : QComboBox(parent), 識別碼_(識別碼) {}

// ---------------------------------------------------------------------------
// The sheet's cells and column settings.

class 試算表格模型 : public QAbstractTableModel {
  public:
    struct 儲存格 {
        QVariant 值;
        std::optional<儲存格樣式> 樣式;
        std::optional<bool> 鎖定;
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
    };

    explicit 試算表格模型(QObject* parent) : QAbstractTableModel(parent) {}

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
                if (欄.對齊) return int(*欄.對齊);
                bool 數字 = c && c->值.typeId() == QMetaType::Double;
                return int(Qt::AlignVCenter | (數字 ? Qt::AlignRight : Qt::AlignLeft));
            }
            case Qt::BackgroundRole:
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
        if (列 < 1 || 列 > 列資料_.size()) return nullptr;
        const auto& r = 列資料_[列 - 1];
        if (欄 < 1 || 欄 > r.size()) return nullptr;
        return &r[欄 - 1];
    }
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
        if (列1 > 列2 || 欄1 > 欄2) return;
        emit dataChanged(index(列1 - 1, 欄1 - 1), index(列2 - 1, 欄2 - 1));
    }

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
        for (int i = 列資料_.size() - 1; i >= 0; --i)
            for (const auto& c : 列資料_[i])
                if (c.值.isValid()) return i + 1;
        return 0;
    }

    // True when any value fell off.
    bool 設定列數(int n) {
        bool 丟失 = false;
        if (n < 列數_) {
            for (int i = n; i < 列資料_.size(); ++i)
                for (const auto& c : 列資料_[i])
                    if (c.值.isValid()) 丟失 = true;
            beginRemoveRows({}, n, 列數_ - 1);
            if (列資料_.size() > n) 列資料_.resize(n);
            列數_ = n;
            endRemoveRows();
        } else if (n > 列數_) {
            beginInsertRows({}, 列數_, n - 1);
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
        bool 有值 = 最後使用列() >= 列;
        列資料_.insert(列 - 1, 數量, QVector<儲存格>());
        修剪();
        return 有值;
    }

    // Removes rows; true when a value was removed or moved.
    bool 刪除列(int 列, int 數量) {
        if (列 - 1 >= 列資料_.size()) return false;
        bool 有值 = 最後使用列() >= 列;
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
        if (e->type() == QEvent::KeyPress && 是Tab(static_cast<QKeyEvent*>(e))) {
            keyPressEvent(static_cast<QKeyEvent*>(e));
            return true;
        }
        return QLineEdit::event(e);
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (表格_->處理按鍵(e)) {
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }
    // Characters committed by an input method pass the same filters as keys.
    void inputMethodEvent(QInputMethodEvent* e) override {
        if (e->commitString().isEmpty()) return QLineEdit::inputMethodEvent(e);
        QString 留下 = 表格_->過濾字串(e->commitString());
        if (留下 == e->commitString()) return QLineEdit::inputMethodEvent(e);
        QInputMethodEvent 改(e->preeditString(), e->attributes());
        改.setCommitString(留下, e->replacementStart(), e->replacementLength());
        QLineEdit::inputMethodEvent(&改);
    }
    void focusOutEvent(QFocusEvent* e) override {
        QLineEdit::focusOutEvent(e);
        if (表格_->編輯中_ && e->reason() != Qt::PopupFocusReason &&
            e->reason() != Qt::ActiveWindowFocusReason)
            表格_->結束編輯程序(試算表格::移動::不動);
    }

  private:
    試算表格* 表格_;
};

// ---------------------------------------------------------------------------
// The grid

TfSpreadsheetGrid::TfSpreadsheetGrid(QWidget* parent) : QTableView(parent) {
    模型_ = new 試算表格模型(this);
    setModel(模型_);
    setItemDelegate(new 試算表格框線代理(模型_, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    編輯框_ = new 試算表格編輯框(this, viewport());
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        處理事件([&] { 點選.發出(i.row() + 1, i.column() + 1); });
    });
}

TfSpreadsheetGrid::~TfSpreadsheetGrid() {
    // No events while the widgets go: the form's handlers may be gone already.
    拆除中_ = true;
    編輯中_ = false;
    按下鍵.全部中斷();
    按鍵.全部中斷();
    編輯開始.全部中斷();
    編輯結束.全部中斷();
    內容變更.全部中斷();
    點選.全部中斷();
    雙擊.全部中斷();
    選取變更.全部中斷();
    下拉選單變更.全部中斷();
}

template <typename F>
void 試算表格::處理事件(F&& 動作) {
    if (拆除中_) return;
    ++處理深度_;
    {
        auto 還原 = qScopeGuard([this] { --處理深度_; });
        動作();
    }
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
}

void 試算表格::標記變更() {
    if (通知中_) return;
    變更待發_ = true;
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
}

void 試算表格::發出變更() {
    if (!變更待發_ || 通知中_ || 拆除中_) return;
    變更待發_ = false;
    通知中_ = true;
    auto 還原 = qScopeGuard([this] { 通知中_ = false; });
    內容變更.發出();
}

試算表格::批次::批次(TfSpreadsheetGrid& 表格) : 表格_(表格) { ++表格_.批次深度_; }

試算表格::批次::~批次() {
    if (--表格_.批次深度_ == 0 && 表格_.處理深度_ == 0) 表格_.發出變更();
}

void 試算表格::確保目前儲存格() {
    if (currentIndex().isValid() || 模型_->列數_ < 1 || 模型_->欄_.isEmpty()) return;
    ++程式移動_;
    setCurrentIndex(模型_->index(0, 0));
    --程式移動_;
}

// --- Sheet size -------------------------------------------------------------

int 試算表格::列數() const { return 模型_->列數_; }

void 試算表格::設定列數(int 列數) {
    列數 = qMax(0, 列數);
    if (列數 == 模型_->列數_) return;
    完成編輯();
    ++程式移動_;
    bool 丟失 = 模型_->設定列數(列數);
    --程式移動_;
    確保目前儲存格();
    if (丟失) 標記變更();
}

int 試算表格::欄數() const { return 模型_->欄_.size(); }

void 試算表格::設定欄數(int 欄數) {
    欄數 = qMax(0, 欄數);
    if (欄數 == this->欄數()) return;
    完成編輯();
    ++程式移動_;
    bool 丟失 = 模型_->設定欄數(欄數);
    --程式移動_;
    確保目前儲存格();
    if (丟失) 標記變更();
}

int 試算表格::最後使用列() const { return 模型_->最後使用列(); }

// --- Columns ------------------------------------------------------------------

void 試算表格::設定欄標題(const QStringList& 標題) {
    設定欄數(標題.size());
    for (int i = 0; i < 標題.size(); ++i) 設定欄標題(i + 1, 標題[i]);
}

void 試算表格::設定欄標題(int 欄, const QString& 標題) {
    if (欄 < 1 || 欄 > 欄數()) return;
    模型_->欄_[欄 - 1].標題 = 標題;
    emit 模型_->headerDataChanged(Qt::Horizontal, 欄 - 1, 欄 - 1);
}

QString 試算表格::欄標題(int 欄) const {
    return 欄 >= 1 && 欄 <= 欄數() ? 模型_->欄_[欄 - 1].標題 : QString();
}

int 試算表格::尋找欄(const QString& 標題) const {
    for (int i = 0; i < 欄數(); ++i)
        if (模型_->欄_[i].標題 == 標題) return i + 1;
    return 0;
}

void 試算表格::設定欄隱藏(int 欄, bool 隱藏) {
    if (欄 < 1 || 欄 > 欄數()) return;
    if (隱藏 && 編輯中_ && 編輯欄_ == 欄) 完成編輯();
    setColumnHidden(欄 - 1, 隱藏);
}

bool 試算表格::欄隱藏(int 欄) const { return 欄 >= 1 && 欄 <= 欄數() && isColumnHidden(欄 - 1); }

void 試算表格::設定欄寬(int 欄, int 像素) {
    if (欄 >= 1 && 欄 <= 欄數()) setColumnWidth(欄 - 1, qMax(0, 像素));
}

int 試算表格::欄寬(int 欄) const { return 欄 >= 1 && 欄 <= 欄數() ? columnWidth(欄 - 1) : 0; }

void 試算表格::設定欄寬字元(int 欄, double 字元數) {
    設定欄寬(欄, qRound(字元數 * fontMetrics().horizontalAdvance(QLatin1Char('0'))));
}

void 試算表格::設定欄寬Twips(int 欄, int twips) { 設定欄寬(欄, twips轉像素(twips, this)); }

void 試算表格::設定欄格式(int 欄, const QString& 格式) {
    if (欄 < 1 || 欄 > 欄數()) return;
    auto& c = 模型_->欄_[欄 - 1];
    c.格式文字 = 格式;
    c.格式 = 數值格式::解析(格式);
    模型_->通知(1, 欄, 模型_->列數_, 欄);
}

QString 試算表格::欄格式(int 欄) const {
    return 欄 >= 1 && 欄 <= 欄數() ? 模型_->欄_[欄 - 1].格式文字 : QString();
}

void 試算表格::設定欄對齊(int 欄, Qt::Alignment 對齊) {
    if (欄 < 1 || 欄 > 欄數()) return;
    模型_->欄_[欄 - 1].對齊 = 對齊;
    模型_->通知(1, 欄, 模型_->列數_, 欄);
}

void 試算表格::設定欄鎖定(int 欄, bool 鎖定) {
    if (欄 >= 1 && 欄 <= 欄數()) 模型_->欄_[欄 - 1].鎖定 = 鎖定;
}

bool 試算表格::欄鎖定(int 欄) const { return 欄 >= 1 && 欄 <= 欄數() && 模型_->欄_[欄 - 1].鎖定; }

void 試算表格::設定欄位元組上限(int 欄, int 位元組數) {
    if (欄 >= 1 && 欄 <= 欄數()) 模型_->欄_[欄 - 1].位元組上限 = qMax(0, 位元組數);
}

int 試算表格::欄位元組上限(int 欄) const {
    return 欄 >= 1 && 欄 <= 欄數() ? 模型_->欄_[欄 - 1].位元組上限 : 0;
}

void 試算表格::設定欄按鍵過濾(int 欄, 按鍵過濾函式 過濾) {
    if (欄 >= 1 && 欄 <= 欄數()) 模型_->欄_[欄 - 1].過濾 = std::move(過濾);
}

// --- Locks ----------------------------------------------------------------------

void 試算表格::設定儲存格鎖定(int 列, int 欄, bool 鎖定) {
    if (!模型_->範圍內(列, 欄)) return;
    模型_->取得(列, 欄).鎖定 = 鎖定;
}

void 試算表格::清除儲存格鎖定(int 列, int 欄) {
    if (!模型_->取(列, 欄)) return;
    模型_->取得(列, 欄).鎖定.reset();
    模型_->修剪();
}

bool 試算表格::儲存格鎖定(int 列, int 欄) const {
    const auto* c = 模型_->取(列, 欄);
    if (c && c->鎖定) return *c->鎖定;
    return 欄鎖定(欄);
}

void 試算表格::設定可輸入(bool 可輸入) {
    if (!可輸入) 完成編輯();
    可輸入_ = 可輸入;
}

bool 試算表格::可編輯(int 列, int 欄) const {
    return 可輸入_ && 模型_->範圍內(列, 欄) && !欄隱藏(欄) && !儲存格鎖定(列, 欄);
}

// --- Rows ---------------------------------------------------------------------------

void 試算表格::設定列高(int 像素) { verticalHeader()->setDefaultSectionSize(qMax(1, 像素)); }

int 試算表格::列高() const { return verticalHeader()->defaultSectionSize(); }

void 試算表格::設定列高Twips(int twips) { 設定列高(twips轉像素(twips, this, Qt::Vertical)); }

void 試算表格::插入列(int 列, int 數量) {
    if (列 < 1 || 數量 < 1 || 列 > 列數()) return;
    完成編輯();
    bool 移動 = 模型_->插入列(列, 數量);
    if (模型_->列資料_.size() > 列數()) 設定列數(模型_->列資料_.size());
    模型_->通知(列, 1, 列數(), 欄數());
    if (移動) 標記變更();
}

void 試算表格::刪除列(int 列, int 數量) {
    if (列 < 1 || 數量 < 1 || 列 > 列數()) return;
    完成編輯();
    bool 移動 = 模型_->刪除列(列, 數量);
    模型_->通知(列, 1, 列數(), 欄數());
    if (移動) 標記變更();
}

// --- Cells --------------------------------------------------------------------------------

QString 試算表格::文字(int 列, int 欄) const {
    return 模型_->範圍內(列, 欄) ? 模型_->顯示文字(列, 欄) : QString();
}

QVariant 試算表格::值(int 列, int 欄) const {
    const auto* c = 模型_->範圍內(列, 欄) ? 模型_->取(列, 欄) : nullptr;
    return c ? c->值 : QVariant();
}

double 試算表格::數值(int 列, int 欄) const {
    QVariant v = 值(列, 欄);
    if (v.typeId() == QMetaType::Double) return v.toDouble();
    return 解析數值(v.toString()).value_or(0.0);
}

void 試算表格::寫入(int 列, int 欄, const QVariant& 值) {
    if (欄 < 1 || 欄 > 欄數() || 列 < 1) return;
    if (列 > 列數()) 設定列數(列);
    if (列 == 監看列_ && 欄 == 監看欄_) 監看已寫入_ = true;
    if (!模型_->寫值(列, 欄, 值)) return;
    模型_->修剪();
    模型_->通知(列, 欄, 列, 欄);
    標記變更();
}

void 試算表格::設定文字(int 列, int 欄, const QString& 文字) {
    寫入(列, 欄, 模型_->轉換值(欄, 文字));
}

void 試算表格::設定數值(int 列, int 欄, double 值) { 寫入(列, 欄, 值); }

void 試算表格::設定值(int 列, int 欄, const QVariant& 值) { 寫入(列, 欄, 存放值(欄, 值)); }

QVariant 試算表格::存放值(int 欄, const QVariant& 值) const {
    if (!值.isValid() || 值.isNull()) return {};
    if (是數字型別(值)) return 值.toDouble();
    return 模型_->轉換值(欄, 值.toString());
}

void 試算表格::清除範圍(int 列1, int 欄1, int 列2, int 欄2, bool 含樣式) {
    列1 = qMax(1, 列1);
    欄1 = qMax(1, 欄1);
    列2 = qMin(列2, int(模型_->列資料_.size()));
    欄2 = qMin(欄2, 欄數());
    bool 變更 = false;
    for (int r = 列1; r <= 列2; ++r) {
        auto& 列 = 模型_->列資料_[r - 1];
        for (int c = 欄1; c <= qMin(欄2, int(列.size())); ++c) {
            auto& 格 = 列[c - 1];
            if (格.值.isValid()) 變更 = true;
            格.值 = QVariant();
            if (含樣式) {
                格.樣式.reset();
                格.鎖定.reset();
            }
        }
    }
    模型_->修剪();
    模型_->通知(列1, 欄1, 列2, 欄2);
    if (變更) 標記變更();
}

QVector<QVector<QVariant>> 試算表格::取得範圍(int 列1, int 欄1, int 列2, int 欄2) const {
    QVector<QVector<QVariant>> 結果;
    if (列2 < 列1 || 欄2 < 欄1) return 結果;
    結果.reserve(列2 - 列1 + 1);
    for (int r = 列1; r <= 列2; ++r) {
        QVector<QVariant> 列;
        列.reserve(欄2 - 欄1 + 1);
        for (int c = 欄1; c <= 欄2; ++c) 列.append(值(r, c));
        結果.append(列);
    }
    return 結果;
}

void 試算表格::設定範圍(int 列, int 欄, const QVector<QVector<QVariant>>& 陣列) {
    if (陣列.isEmpty() || 列 < 1 || 欄 < 1 || 欄 > 欄數()) return;
    int 末列 = 列 + 陣列.size() - 1;
    if (末列 > 列數()) 設定列數(末列);
    int 末欄 = 欄;
    bool 變更 = false;
    for (int i = 0; i < 陣列.size(); ++i) {
        for (int j = 0; j < 陣列[i].size() && 欄 + j <= 欄數(); ++j) {
            int r = 列 + i, c = 欄 + j;
            const QVariant 存 = 存放值(c, 陣列[i][j]);
            if (r == 監看列_ && c == 監看欄_) 監看已寫入_ = true;
            if (模型_->寫值(r, c, 存)) 變更 = true;
            末欄 = qMax(末欄, c);
        }
    }
    模型_->修剪();
    模型_->通知(列, 欄, 末列, 末欄);
    if (變更) 標記變更();
}

int 試算表格::搜尋(const QString& 文字, int 欄, int 起列, int 迄列) const {
    if (文字.isEmpty() || 欄 < 1 || 欄 > 欄數()) return 0;
    const 數值格式 格式 = 模型_->欄_[欄 - 1].格式;
    const auto 數字 = 解析數值(文字);
    迄列 = qMin(迄列, int(模型_->列資料_.size()));
    for (int r = qMax(1, 起列); r <= 迄列; ++r) {
        const auto* c = 模型_->取(r, 欄);
        if (!c || !c->值.isValid()) continue;
        if (c->值.typeId() == QMetaType::Double && 數字) {
            if (格式化數值(c->值.toDouble(), 格式) == 格式化數值(*數字, 格式)) return r;
        } else if (模型_->顯示文字(r, 欄).compare(文字, Qt::CaseInsensitive) == 0) {
            return r;
        }
    }
    return 0;
}

// --- Active cell -------------------------------------------------------------------------

int 試算表格::目前列() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int 試算表格::目前欄() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void 試算表格::設定作用中儲存格(int 列, int 欄) {
    if (!模型_->範圍內(列, 欄)) return;
    if (編輯中_ && (列 != 編輯列_ || 欄 != 編輯欄_)) 完成編輯();
    ++程式移動_;
    selectionModel()->setCurrentIndex(模型_->index(列 - 1, 欄 - 1),
                                      QItemSelectionModel::ClearAndSelect);
    --程式移動_;
    scrollTo(模型_->index(列 - 1, 欄 - 1));
}

bool 試算表格::編輯作用中儲存格() const {
    return 編輯中_ && 目前列() == 編輯列_ && 目前欄() == 編輯欄_;
}

QString 試算表格::作用中文字() const {
    return 編輯作用中儲存格() ? 編輯框_->text() : 文字(目前列(), 目前欄());
}

void 試算表格::設定作用中文字(const QString& 文字) {
    // While the cell is edited the entry becomes the text too, so that the
    // end of the edit stores what was set rather than what was typed.
    if (編輯作用中儲存格()) 編輯框_->setText(文字);
    設定文字(目前列(), 目前欄(), 文字);
}

void 試算表格::捲動至(int 列, int 欄) {
    if (模型_->範圍內(列, 欄)) scrollTo(模型_->index(列 - 1, 欄 - 1), PositionAtTop);
}

void 試算表格::使用者移至(int 列, int 欄) {
    if (!模型_->範圍內(列, 欄)) return;
    QModelIndex i = 模型_->index(列 - 1, 欄 - 1);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void 試算表格::移動作用中儲存格(移動 方式) {
    int r = 目前列(), c = 目前欄();
    if (r < 1 || c < 1) return;
    auto 下一可見欄 = [this](int 從) {
        for (int k = 從 + 1; k <= 欄數(); ++k)
            if (!欄隱藏(k)) return k;
        return 0;
    };
    auto 上一可見欄 = [this](int 從) {
        for (int k = 從 - 1; k >= 1; --k)
            if (!欄隱藏(k)) return k;
        return 0;
    };
    switch (方式) {
        case 移動::不動:
            return;
        case 移動::下一格:
        case 移動::右:
            if (int k = 下一可見欄(c)) return 使用者移至(r, k);
            if (r < 列數())
                if (int k = 下一可見欄(0)) return 使用者移至(r + 1, k);
            return;
        case 移動::左:
            if (int k = 上一可見欄(c)) return 使用者移至(r, k);
            if (r > 1)
                if (int k = 上一可見欄(欄數() + 1)) return 使用者移至(r - 1, k);
            return;
        case 移動::上:
            if (r > 1) 使用者移至(r - 1, c);
            return;
        case 移動::下:
            if (r < 列數()) 使用者移至(r + 1, c);
            return;
    }
}

void 試算表格::currentChanged(const QModelIndex& 目前, const QModelIndex& 先前) {
    QTableView::currentChanged(目前, 先前);
    if (程式移動_ || 目前 == 先前) return;
    if (編輯中_ && (目前.row() + 1 != 編輯列_ || 目前.column() + 1 != 編輯欄_))
        結束編輯程序(移動::不動);
    隱藏下拉選單();
    處理事件([&] { 選取變更.發出(); });
}

void 試算表格::focusInEvent(QFocusEvent* e) {
    ++程式移動_;
    QTableView::focusInEvent(e);
    --程式移動_;
}

// --- Keys -------------------------------------------------------------------------------

int 試算表格::過濾字元(int 字元) {
    int c = 目前欄();
    if (c >= 1 && c <= 欄數() && 模型_->欄_[c - 1].過濾) 字元 = 模型_->欄_[c - 1].過濾(字元);
    if (字元 == 0) return 0;
    按鍵事件 e{字元};
    處理事件([&] { 按鍵.發出(e); });
    return e.按鍵;
}

QString 試算表格::過濾字串(const QString& 字串) {
    QString 結果;
    for (char32_t 字 : 字串.toUcs4()) {
        int k = 過濾字元(int(字));
        if (k >= 32) 結果 += 字元文字(k);
    }
    return 結果;
}

bool 試算表格::處理按鍵(QKeyEvent* e) {
    按下鍵事件 下{e->key(), e->modifiers()};
    處理事件([&] { 按下鍵.發出(下); });
    if (下.按鍵 == 0) return true;

    const int 鍵 = e->key();
    int 字元 = 0;
    if (鍵 == Qt::Key_Return || 鍵 == Qt::Key_Enter)
        字元 = 13;
    else if (鍵 == Qt::Key_Backspace)
        字元 = 8;
    else if (鍵 == Qt::Key_Escape)
        字元 = 編輯中_ ? 27 : 0;
    else if (!e->text().isEmpty()) {
        const auto 碼 = e->text().toUcs4();
        if (!碼.isEmpty() && QChar::isPrint(碼[0])) 字元 = int(碼[0]);
    }
    const int 原字元 = 字元;
    if (字元 == 27) {
        按鍵事件 k{27};
        處理事件([&] { 按鍵.發出(k); });
        字元 = k.按鍵;
    } else if (字元 != 0) {
        字元 = 過濾字元(字元);
    }
    if (原字元 != 0 && 字元 == 0) return true;

    if (編輯中_) {
        switch (鍵) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (字元 == 13) {
                    結束編輯程序(移動::下一格);
                    return true;
                }
                break;
            case Qt::Key_Escape:
                if (字元 == 27) {
                    取消編輯();
                    return true;
                }
                break;
            case Qt::Key_Tab:
                結束編輯程序(移動::右);
                return true;
            case Qt::Key_Backtab:
                結束編輯程序(移動::左);
                return true;
            case Qt::Key_Up:
                結束編輯程序(移動::上);
                return true;
            case Qt::Key_Down:
                結束編輯程序(移動::下);
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                結束編輯程序(移動::不動);
                setFocus();
                QTableView::keyPressEvent(e);
                return true;
            default:
                break;
        }
        if (字元 >= 32 && 字元 != 原字元) {
            編輯框_->insert(字元文字(字元));
            return true;
        }
        return false;  // the editor takes the key
    }

    const int r = 目前列(), c = 目前欄();
    switch (鍵) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            移動作用中儲存格(移動::下一格);
            return true;
        case Qt::Key_Tab:
            移動作用中儲存格(移動::右);
            return true;
        case Qt::Key_Backtab:
            移動作用中儲存格(移動::左);
            return true;
        case Qt::Key_F2:
            開始編輯程序(QString(), true);
            return true;
        case Qt::Key_Delete:
            if (可編輯(r, c)) 寫入(r, c, QVariant());
            return true;
        case Qt::Key_Backspace:
            開始編輯程序(QString(), false);
            return true;
        case Qt::Key_Escape:
            return true;
        default:
            break;
    }
    if (字元 >= 32) {
        開始編輯程序(字元文字(字元), false);
        return true;
    }
    return false;  // navigation
}

bool 試算表格::event(QEvent* e) {
    if (e->type() == QEvent::KeyPress && 是Tab(static_cast<QKeyEvent*>(e))) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QTableView::event(e);
}

void 試算表格::keyPressEvent(QKeyEvent* e) {
    if (編輯中_) {
        QCoreApplication::sendEvent(編輯框_, e);
        return;
    }
    if (處理按鍵(e)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void 試算表格::inputMethodEvent(QInputMethodEvent* e) {
    if (編輯中_) {
        QCoreApplication::sendEvent(編輯框_, e);
        return;
    }
    if (!e->commitString().isEmpty()) {
        QString 留下 = 過濾字串(e->commitString());
        if (!留下.isEmpty()) 開始編輯程序(留下, false);
        e->accept();
        return;
    }
    if (!e->preeditString().isEmpty() && 開始編輯程序(QString(), false)) {
        QCoreApplication::sendEvent(編輯框_, e);
        return;
    }
    QTableView::inputMethodEvent(e);
}

// --- Mouse ------------------------------------------------------------------------------

void 試算表格::mousePressEvent(QMouseEvent* e) {
    if (編輯中_) 結束編輯程序(移動::不動);
    QTableView::mousePressEvent(e);
}

void 試算表格::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid() || e->button() != Qt::LeftButton) return;
    處理事件([&] { 雙擊.發出(i.row() + 1, i.column() + 1); });
    if (!編輯中_ && currentIndex() == i) 開始編輯程序(QString(), true);
}

// --- Editing ----------------------------------------------------------------------------

QLineEdit* 試算表格::編輯框() const { return 編輯框_; }

QString 試算表格::編輯文字() const { return 編輯中_ ? 編輯框_->text() : QString(); }

QString 試算表格::編輯用文字(int 列, int 欄) const {
    QVariant v = 值(列, 欄);
    if (v.typeId() == QMetaType::Double) return 數值文字(v.toDouble());
    return v.toString();
}

bool 試算表格::開始編輯() { return 開始編輯程序(QString(), true); }

bool 試算表格::開始編輯程序(const QString& 首字, bool 帶原文) {
    if (編輯中_) return true;
    const int r = 目前列(), c = 目前欄();
    if (!可編輯(r, c)) return false;
    編輯開始事件 e{r, c, 帶原文 ? 編輯用文字(r, c) : QString()};
    處理事件([&] { 編輯開始.發出(e); });
    if (e.取消 || 編輯中_ || r != 目前列() || c != 目前欄() || !可編輯(r, c)) return false;

    編輯列_ = r;
    編輯欄_ = c;
    QValidator* 舊 = const_cast<QValidator*>(編輯框_->validator());
    編輯框_->setValidator(nullptr);
    delete 舊;
    編輯框_->setText(e.文字);
    if (int 上限 = 欄位元組上限(c)) 編輯框_->setValidator(new Big5上限驗證(上限, 編輯框_));
    if (!首字.isEmpty()) 編輯框_->insert(首字);
    QFont f = font();
    if (const auto* 格 = 模型_->取(r, c); 格 && 格->樣式 && 格->樣式->字型) f = *格->樣式->字型;
    編輯框_->setFont(f);
    QVariant 對齊 = 模型_->data(模型_->index(r - 1, c - 1), Qt::TextAlignmentRole);
    編輯框_->setAlignment(Qt::Alignment(對齊.toInt()));
    編輯中_ = true;
    放置編輯框();
    編輯框_->show();
    編輯框_->raise();
    編輯框_->setFocus(Qt::OtherFocusReason);
    return true;
}

void 試算表格::結束編輯程序(移動 方式) {
    if (!編輯中_ || 結束中_) return;
    結束中_ = true;
    const int r = 編輯列_, c = 編輯欄_;
    const QString 輸入 = 編輯框_->text();
    編輯中_ = false;
    if (編輯框_->hasFocus()) setFocus(Qt::OtherFocusReason);
    編輯框_->hide();

    編輯結束事件 e{r, c, 輸入};
    ++處理深度_;
    {
        auto 還原 = qScopeGuard([this] {
            --處理深度_;
            監看列_ = 監看欄_ = 0;
            監看已寫入_ = false;
            結束中_ = false;
        });
        監看列_ = r;
        監看欄_ = c;
        監看已寫入_ = false;
        編輯結束.發出(e);
        // What the handler wrote into the cell itself stands.
        if (!e.取消 && !監看已寫入_) 設定文字(r, c, e.文字);
    }
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
    if (!e.取消 && 目前列() == r && 目前欄() == c) 移動作用中儲存格(方式);
}

void 試算表格::完成編輯() { 結束編輯程序(移動::不動); }

void 試算表格::取消編輯() {
    if (!編輯中_) return;
    編輯中_ = false;
    if (編輯框_->hasFocus()) setFocus(Qt::OtherFocusReason);
    編輯框_->hide();
}

void 試算表格::放置編輯框() {
    if (!編輯中_) return;
    QRect r = visualRect(模型_->index(編輯列_ - 1, 編輯欄_ - 1));
    編輯框_->setGeometry(r);
}

// --- Geometry ---------------------------------------------------------------------------

void 試算表格::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    放置編輯框();
    重新放置下拉選單();
}

void 試算表格::updateGeometries() {
    QTableView::updateGeometries();
    放置編輯框();
    重新放置下拉選單();
}

void 試算表格::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    放置編輯框();
    重新放置下拉選單();
}

// --- Styles -----------------------------------------------------------------------------

void 試算表格::套用樣式(int 列1, int 欄1, int 列2, int 欄2, const 儲存格樣式& 樣式) {
    列1 = qMax(1, 列1);
    欄1 = qMax(1, 欄1);
    列2 = qMin(列2, 列數());
    欄2 = qMin(欄2, 欄數());
    for (int r = 列1; r <= 列2; ++r)
        for (int c = 欄1; c <= 欄2; ++c) {
            auto& 格 = 模型_->取得(r, c);
            儲存格樣式 s = 格.樣式.value_or(儲存格樣式{});
            s.合併(樣式);
            if (s.空的())
                格.樣式.reset();
            else
                格.樣式 = s;
        }
    模型_->修剪();
    模型_->通知(列1, 欄1, 列2, 欄2);
}

儲存格樣式 試算表格::樣式(int 列, int 欄) const {
    const auto* c = 模型_->取(列, 欄);
    return c && c->樣式 ? *c->樣式 : 儲存格樣式{};
}

void 試算表格::設定重繪(bool 重繪) { setUpdatesEnabled(重繪); }

// --- Drop-down list objects -------------------------------------------------------------

int 試算表格::建立下拉選單物件(const QString& 名稱) {
    const int id = 下一識別碼_++;
    auto* 選單 = new 試算表格下拉選單(id, viewport());
    選單->setObjectName(名稱);
    選單->setFocusPolicy(Qt::NoFocus);
    選單->hide();
    connect(選單, &QComboBox::activated, this,
            [this, id](int) { 處理事件([&] { 下拉選單變更.發出(id); }); });
    下拉選單_.insert(id, 選單);
    return id;
}

試算表格下拉選單* 試算表格::下拉選單物件(int 識別碼) const {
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
    下拉位置_[識別碼] = {列, 欄, qMax(欄, qMin(到欄, 欄數()))};
    選單->setMaxVisibleItems(qMax(1, 可見項目數));
    重新放置下拉選單();
    選單->raise();
    if (編輯中_) 編輯框_->raise();
}

void 試算表格::重新放置下拉選單() {
    for (auto it = 下拉位置_.cbegin(); it != 下拉位置_.cend(); ++it) {
        auto* 選單 = 下拉選單物件(it.key());
        const 下拉位置& p = it.value();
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
