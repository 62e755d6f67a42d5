/*
 * Supplies the range fields shared by the invoice list dialogs, plus the formatter for their
 * creation dates.
 */
#include "invoiceregisters/frm發票清單對話框.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/欄位工具.h"

// The returned fields belong to the row widget, which is a child of the dialog, so callers must
// not delete them.
std::pair<QLineEdit*, QLineEdit*> 發票清單對話框::加入兩欄(const QString& 標籤, const QString& 起名稱,
                                                           const QString& 末名稱, int 長度, int 按鍵) {
    auto* 列 = new QWidget(this);
    auto* 版 = new QHBoxLayout(列);
    版->setContentsMargins(0, 0, 0, 0);
    auto 方塊 = [&](const QString& 名稱) {
        auto* t = new QLineEdit(列);
        t->setObjectName(名稱);
        t->setMaxLength(長度);
        // A 按鍵 of 0 installs no key filter.
        if (按鍵) 安裝按鍵過濾(t, 按鍵);
        return t;
    };
    auto* 起 = 方塊(起名稱);
    auto* 末 = 方塊(末名稱);
    版->addWidget(起);
    版->addWidget(new QLabel(QStringLiteral("～"), 列));
    版->addWidget(末);
    加入條件列(標籤, 列);
    return {起, 末};
}

// Cuts by position: 1130501 becomes 113-05-01. An empty text still yields the two hyphens.
QString 建檔日期格式(const QString& 民國日期) {
    return 民國日期.left(3) + QLatin1Char('-') + 民國日期.mid(3, 2) + QLatin1Char('-') + 民國日期.mid(5, 2);
}

代號範圍 發票清單對話框::加入客戶範圍() {
    // The closing 1 and 2 are the session slots for the two ends, read later as g列印參數1 and g列印參數2.
    return 加入代號範圍(對象代號範圍(
        QStringLiteral("客戶"), QStringLiteral("客　　戶:"),
        [this](const QString& 鍵) {
            const 挑選結果 r = 開啟客戶輔助視窗(鍵, false, this);
            return QStringList{r.value(0).toString(), r.value(1).toString()};
        },
        1, 2));
}
