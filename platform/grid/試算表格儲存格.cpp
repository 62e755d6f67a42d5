// The spreadsheet grid's cells: values, ranges, search and styles.
#include "platform/grid/試算表格內部.h"

// ---------------------------------------------------------------------------
// Styles

void 儲存格樣式::合併(const 儲存格樣式& 變更) {
    // Only the fields set in the change overwrite; an unset one leaves the old value, so merging
    // cannot clear a field. A border of style 無 counts as set and does replace an older line.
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
    // A number held as text still counts, while an empty cell or a text that does not read as a
    // number gives 0.
    return 解析數值(v.toString()).value_or(0.0);
}

void 試算表格::寫入(int 列, int 欄, const QVariant& 值) {
    if (欄 < 1 || 欄 > 欄數() || 列 < 1) return;
    // Rows grow to fit the write, but columns do not: a column past the last was turned away
    // above.
    if (列 > 列數()) 設定列數(列);
    // Noted before the comparison below, so writing the value the cell already holds still counts
    // as a write to the watched cell.
    if (列 == 監看列_ && 欄 == 監看欄_) 監看已寫入_ = true;
    if (!模型_->寫值(列, 欄, 值)) return;
    // Writing an empty value can leave blank rows at the end of the storage.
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
    // Numbers of every listed type are stored as double, because display, alignment and search
    // recognise a number by that type alone.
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
            // Only a lost value marks the sheet as changed; clearing nothing but styles and locks
            // just refreshes the view.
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
        // Cells outside the grid or never stored come back as invalid values, so the result is
        // always a full rectangle.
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
        // The inner arrays may differ in length, and what would pass the last column is dropped.
        for (int j = 0; j < 陣列[i].size() && 欄 + j <= 欄數(); ++j) {
            int r = 列 + i, c = 欄 + j;
            const QVariant 存 = 存放值(c, 陣列[i][j]);
            if (r == 監看列_ && c == 監看欄_) 監看已寫入_ = true;
            if (模型_->寫值(r, c, 存)) 變更 = true;
            末欄 = qMax(末欄, c);
        }
    }
    // Trimming and notifying once for the whole block spares the view a signal for each cell.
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
            // Both sides are compared as the column's format shows them, so values that differ
            // only in digits the format hides do match. Anything else must equal the whole
            // displayed text, ignoring case.
            if (格式化數值(c->值.toDouble(), 格式) == 格式化數值(*數字, 格式)) return r;
        } else if (模型_->顯示文字(r, 欄).compare(文字, Qt::CaseInsensitive) == 0) {
            return r;
        }
    }
    return 0;
}

// --- Styles -----------------------------------------------------------------------------

void 試算表格::套用樣式(int 列1, int 欄1, int 列2, int 欄2, const 儲存格樣式& 樣式) {
    列1 = qMax(1, 列1);
    欄1 = qMax(1, 欄1);
    列2 = qMin(列2, 列數());
    欄2 = qMin(欄2, 欄數());
    for (int r = 列1; r <= 列2; ++r)
        for (int c = 欄1; c <= 欄2; ++c) {
            // This allocates the cell if it is not stored yet; 修剪 below drops the trailing rows
            // that end up with nothing in them.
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

