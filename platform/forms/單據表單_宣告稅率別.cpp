// The tax kind of a slip's header: the drop-down of its three kinds, and the
// rate typed totals take from it.

#include <QComboBox>

#include "platform/forms/單據表單.h"

卡片欄位 稅率別表頭欄(int 列, int 行, std::function<void(QWidget*)> 成員) {
    卡片欄位 f = 表頭欄("cbo稅率別", 欄位種類::下拉, "稅 率 別:", 列, 行, std::move(成員));
    f.項目 = {QStringLiteral("外稅"), QStringLiteral("內稅"), QStringLiteral("零稅")};
    f.可輸入 = false;
    return f;
}

std::function<std::optional<double>()> 依稅率別(const QComboBox* 稅率別, std::function<double()> 稅率) {
    return [稅率別, 稅率 = std::move(稅率)]() -> std::optional<double> {
        if (稅率別->currentText().trimmed() == QStringLiteral("零稅")) return {};
        return 稅率();
    };
}
