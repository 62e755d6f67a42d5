/*
 * Keeps print data in one flat vector and serves it row by row through a cursor that opening
 * rewinds, or hands row production to a callable. Out-of-range cells read as invalid and ignore
 * writes.
 */
#include "platform/reporting/報表資料來源.h"

列印陣列::列印陣列(int 欄數, int 列數)
    : 欄數_(qMax(0, 欄數)), 列數_(qMax(0, 列數)), 資料_(欄數_ * 列數_) {}

QVariant 列印陣列::值(int 欄, int 列) const {
    if (欄 < 0 || 列 < 0 || 欄 >= 欄數_ || 列 >= 列數_) return {};
    // With 3 rows, column 2 of row 1 sits at 2 * 3 + 1 = 7.
    return 資料_[欄 * 列數_ + 列];
}

QString 列印陣列::文字(int 欄, int 列) const {
    const QVariant v = 值(欄, 列);
    if (!v.isValid() || v.isNull()) return QString();
    return v.toString().trimmed();
}

void 列印陣列::設定值(int 欄, int 列, const QVariant& 值) {
    if (欄 < 0 || 列 < 0 || 欄 >= 欄數_ || 列 >= 列數_) return;
    資料_[欄 * 列數_ + 列] = 值;
}

列印陣列 列印陣列::由列建立(const QVector<QVector<QVariant>>& 列資料, const QStringList& 欄名) {
    int 欄數 = 欄名.size();
    // The widest row or the name list sets the width; shorter rows leave invalid values at their
    // end.
    for (const auto& 列 : 列資料) 欄數 = qMax(欄數, static_cast<int>(列.size()));
    列印陣列 陣列(欄數, static_cast<int>(列資料.size()));
    for (int r = 0; r < 列資料.size(); ++r)
        for (int c = 0; c < 列資料[r].size(); ++c) 陣列.設定值(c, r, 列資料[r][c]);
    陣列.設定欄名(欄名);
    return 陣列;
}

陣列資料來源::陣列資料來源(列印陣列 陣列) : 陣列_(std::move(陣列)) {}

bool 陣列資料來源::開啟(QString*) {
    位置_ = 0;
    return true;
}

QStringList 陣列資料來源::欄名() const {
    QStringList 名稱 = 陣列_.欄名();
    while (名稱.size() < 陣列_.欄數()) 名稱 << QString();
    return 名稱;
}

bool 陣列資料來源::讀取下一筆(QVector<QVariant>* 列) {
    if (位置_ >= 陣列_.列數()) return false;
    列->resize(陣列_.欄數());
    for (int c = 0; c < 陣列_.欄數(); ++c) (*列)[c] = 陣列_.值(c, 位置_);
    ++位置_;
    return true;
}

函式資料來源::函式資料來源(QStringList 欄名, 產生函式 產生)
    : 欄名_(std::move(欄名)), 產生_(std::move(產生)) {}

// An empty function fails here, before a read would call it and throw.
bool 函式資料來源::開啟(QString*) { return static_cast<bool>(產生_); }
