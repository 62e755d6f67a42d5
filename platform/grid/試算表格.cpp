// The spreadsheet grid: making it, its change notice, its size, columns,
// locks and rows.
#include "platform/grid/試算表格內部.h"

// ---------------------------------------------------------------------------
// The grid

TfSpreadsheetGrid::TfSpreadsheetGrid(QWidget* parent) : QTableView(parent) {
    模型_ = new 試算表格模型(this);
    setModel(模型_);
    setItemDelegate(new 試算表格框線代理(模型_, this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Qt's own editing stays off: cells are edited in the single 編輯框_ laid over the viewport, and
    // the grid decides itself when an edit starts.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Without a minimum of 1 here and on the horizontal header, the style's own minimum would
    // override small row heights and column widths.
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setMinimumSectionSize(1);
    編輯框_ = new 試算表格編輯框(this, viewport());
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Model indexes count from 0, the grid's events from 1. 處理事件 holds back 內容變更 until the
        // handler has returned.
        處理事件([&] { 點選.發出(i.row() + 1, i.column() + 1); });
    });
    // Every change of cells (values, formats, fonts, rows moved) reaches
    // the widths of their columns.
    connect(模型_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& 左上, const QModelIndex& 右下) {
                放寬欄(左上.row() + 1, 左上.column() + 1, 右下.row() + 1, 右下.column() + 1);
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
// Only notes that something changed; the event goes out at once when no handler and no 批次 is
// running, otherwise when the outermost of them ends. Changes made by a 內容變更 handler are dropped
// here, which keeps it from triggering itself endlessly.
void 試算表格::標記變更() {
    if (通知中_) return;
    變更待發_ = true;
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
}

void 試算表格::發出變更() {
    if (!變更待發_ || 通知中_ || 拆除中_) return;
    變更待發_ = false;
    通知中_ = true;
    // The guard lowers 通知中_ even when a handler throws; left set, it would silence every later
    // 內容變更.
    auto 還原 = qScopeGuard([this] { 通知中_ = false; });
    內容變更.發出();
}

試算表格::批次::批次(TfSpreadsheetGrid& 表格) : 表格_(表格) { ++表格_.批次深度_; }

試算表格::批次::~批次() {
    // Of nested scopes only the outermost reports. If it ends inside an event handler of this
    // grid, the change stays pending until that handling is over.
    if (--表格_.批次深度_ == 0 && 表格_.處理深度_ == 0) 表格_.發出變更();
}

void 試算表格::確保目前儲存格() {
    if (currentIndex().isValid() || 模型_->列數_ < 1 || 模型_->欄_.isEmpty()) return;
    // While 程式移動_ is above 0 a move counts as made by code, so this one is not reported as 選取變更.
    ++程式移動_;
    setCurrentIndex(模型_->index(0, 0));
    --程式移動_;
}

// --- Sheet size -------------------------------------------------------------

int 試算表格::列數() const { return 模型_->列數_; }

void 試算表格::設定列數(int 列數) {
    列數 = qMax(0, 列數);
    if (列數 == 模型_->列數_) return;
    // The edit has to end while its row still exists; the same goes for the column in 設定欄數.
    完成編輯();
    ++程式移動_;
    bool 丟失 = 模型_->設定列數(列數);
    --程式移動_;
    確保目前儲存格();
    // The model's answer decides whether 內容變更 is due, so a new size alone does not raise it.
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
    // With duplicate headings the leftmost column wins; the match is exact, letter case included.
    for (int i = 0; i < 欄數(); ++i)
        if (模型_->欄_[i].標題 == 標題) return i + 1;
    return 0;
}

void 試算表格::設定欄隱藏(int 欄, bool 隱藏) {
    if (欄 < 1 || 欄 > 欄數()) return;
    if (隱藏 && 編輯中_ && 編輯欄_ == 欄) 完成編輯();
    setColumnHidden(欄 - 1, 隱藏);
    // Hidden columns are skipped when texts change, so a column shown again has to be measured
    // now.
    if (!隱藏) 放寬欄(1, 欄, 模型_->列資料_.size(), 欄);
}

bool 試算表格::欄隱藏(int 欄) const { return 欄 >= 1 && 欄 <= 欄數() && isColumnHidden(欄 - 1); }

void 試算表格::設定欄寬(int 欄, int 像素) {
    if (欄 < 1 || 欄 > 欄數()) return;
    // Stored before 放寬欄 runs, which reads it to tell a shut column (0) from one that may widen.
    // The real width can end up larger: set to 80 with a text needing 120, the column becomes 120.
    模型_->欄_[欄 - 1].設定寬 = qMax(0, 像素);
    setColumnWidth(欄 - 1, qMax(0, 像素));
    放寬欄(1, 欄, 模型_->列資料_.size(), 欄);
}

int 試算表格::儲存格所需寬(int 列, int 欄) const {
    const QString 文字 = 模型_->顯示文字(列, 欄);
    if (文字.isEmpty()) return 0;
    const auto* c = 模型_->取(列, 欄);
    const QFont 字型 = c && c->樣式 && c->樣式->字型 ? *c->樣式->字型 : font();
    // The item view's text margins either side and the grid line.
    const int 邊 = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) +
                  (showGrid() ? 1 : 0);
    // With a text 50 pixels wide, a style margin of 2 and the grid line shown, the result is 50 +
    // 2 * (2 + 1) + 1 = 57.
    return QFontMetrics(字型).horizontalAdvance(文字) + 邊;
}

namespace {
// A column that follows its texts: shown, not shut at 0 pixels, its width
// not left to the header (stretched or fitted).
bool 可放寬(const 試算表格模型& 模型, const QTableView& 表, int 欄) {
    // A 設定寬 below 0 means the width was never set; such a column may still widen.
    return 模型.欄_[欄 - 1].設定寬 != 0 && !表.isColumnHidden(欄 - 1) &&
           表.horizontalHeader()->sectionResizeMode(欄 - 1) == QHeaderView::Interactive;
}
}  // namespace

void 試算表格::放寬欄(int 列1, int 欄1, int 列2, int 欄2) {
    // The scan ends with the rows 列資料_ holds, not with the sheet's row count, which starts at
    // 16384.
    列2 = qMin(列2, int(模型_->列資料_.size()));
    欄2 = qMin(欄2, 欄數());
    for (int 欄 = qMax(1, 欄1); 欄 <= 欄2; ++欄) {
        if (!可放寬(*模型_, *this, 欄)) continue;
        int 需 = 0;
        for (int 列 = qMax(1, 列1); 列 <= 列2; ++列) 需 = qMax(需, 儲存格所需寬(列, 欄));
        if (需 > columnWidth(欄 - 1)) setColumnWidth(欄 - 1, 需);
    }
    // A text gone or shortened gives its room back once the changes of
    // this turn are all in.
    if (重算待辦_) return;
    重算待辦_ = true;
    // The flag lets one pass serve all changes made before it runs. With the grid as context, the
    // queued call is dropped if the grid is destroyed first.
    QMetaObject::invokeMethod(this, [this] { 重算欄寬(); }, Qt::QueuedConnection);
}

void 試算表格::重算欄寬() {
    // Cleared first, so that a change arriving from here on queues a new pass.
    重算待辦_ = false;
    const int 列數 = 模型_->列資料_.size();
    for (int 欄 = 1; 欄 <= 欄數(); ++欄) {
        // A column whose width was never set only widens.
        const int 設定 = 模型_->欄_[欄 - 1].設定寬;
        if (設定 < 0 || !可放寬(*模型_, *this, 欄)) continue;
        // Starting from the set width makes it the lower bound: set to 80, a column widened to 120
        // returns to 80 once its longest text needs only 60.
        int 需 = 設定;
        for (int 列 = 1; 列 <= 列數; ++列) 需 = qMax(需, 儲存格所需寬(列, 欄));
        if (需 != columnWidth(欄 - 1)) setColumnWidth(欄 - 1, 需);
    }
}

int 試算表格::欄寬(int 欄) const { return 欄 >= 1 && 欄 <= 欄數() ? columnWidth(欄 - 1) : 0; }

void 試算表格::設定欄寬字元(int 欄, double 字元數) {
    // Rounded once, after multiplying: 10.5 characters of 7 pixels are 73.5, giving 74.
    設定欄寬(欄, qRound(字元數 * fontMetrics().horizontalAdvance(QLatin1Char('0'))));
}

void 試算表格::設定欄寬Twips(int 欄, int twips) { 設定欄寬(欄, twips轉像素(twips, this)); }

void 試算表格::設定欄格式(int 欄, const QString& 格式) {
    if (欄 < 1 || 欄 > 欄數()) return;
    auto& c = 模型_->欄_[欄 - 1];
    c.格式文字 = 格式;
    c.格式 = 數值格式::解析(格式);
    // A new format changes the texts shown and so the room they need; the notice covers the whole
    // column.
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

void 試算表格::設定欄數字(int 欄, bool 數字) {
    if (欄 >= 1 && 欄 <= 欄數()) 模型_->欄_[欄 - 1].數字 = 數字;
}

bool 試算表格::欄數字(int 欄) const {
    return 欄 >= 1 && 欄 <= 欄數() && (模型_->欄_[欄 - 1].數字 || !模型_->欄_[欄 - 1].格式.是文字);
}

// --- Locks ----------------------------------------------------------------------

void 試算表格::設定儲存格鎖定(int 列, int 欄, bool 鎖定) {
    if (!模型_->範圍內(列, 欄)) return;
    模型_->取得(列, 欄).鎖定 = 鎖定;
}

void 試算表格::清除儲存格鎖定(int 列, int 欄) {
    // A cell that 取 does not find has no lock of its own, so there is nothing to clear.
    if (!模型_->取(列, 欄)) return;
    模型_->取得(列, 欄).鎖定.reset();
    模型_->修剪();
}

bool 試算表格::儲存格鎖定(int 列, int 欄) const {
    const auto* c = 模型_->取(列, 欄);
    // The cell's lock has three states: unset follows the column, while a set false keeps the cell
    // open even in a locked column.
    if (c && c->鎖定) return *c->鎖定;
    return 欄鎖定(欄);
}

void 試算表格::設定可輸入(bool 可輸入) {
    // A running edit ends while input is still allowed, before the flag is lowered.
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
    // A row past the end is ignored, so this cannot append after the last row.
    if (列 < 1 || 數量 < 1 || 列 > 列數()) return;
    完成編輯();
    bool 移動 = 模型_->插入列(列, 數量);
    // Rows pushed past the end must not be lost: on a sheet of 10 rows with row 10 filled,
    // inserting 2 before row 5 moves it to 12 and the sheet grows to 12. The notice below then
    // covers the new count.
    if (模型_->列資料_.size() > 列數()) 設定列數(模型_->列資料_.size());
    模型_->通知(列, 1, 列數(), 欄數());
    if (移動) 標記變更();
}

void 試算表格::刪除列(int 列, int 數量) {
    if (列 < 1 || 數量 < 1 || 列 > 列數()) return;
    完成編輯();
    bool 移動 = 模型_->刪除列(列, 數量);
    // Every row from 列 down may now show other contents, so the notice runs to the last row; those
    // above are untouched.
    模型_->通知(列, 1, 列數(), 欄數());
    if (移動) 標記變更();
}

