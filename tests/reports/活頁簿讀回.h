#pragma once
// A workbook saved to a temporary folder and read back as Excel shows it:
// the ranking workbooks' tests check cells by address ("C7").

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"

struct 讀回工作表 {
    Excel讀取工作表 表;
    QString 文字(const QString& 位址) const {
        const QRect r = 解析位址(位址);
        return 表.文字(r.top(), r.left());
    }
    QVariant 值(const QString& 位址) const {
        const QRect r = 解析位址(位址);
        return 表.值(r.top(), r.left());
    }
};

inline 讀回工作表 存後讀回(const Excel活頁簿& 簿) {
    QTemporaryDir 夾;
    const QString 路徑 = 夾.filePath(QStringLiteral("讀回.xlsx"));
    QString 錯誤;
    EXPECT_TRUE(簿.儲存(路徑, &錯誤)) << 錯誤.toStdString();
    const Excel讀取結果 r = 讀取xlsx(路徑);
    EXPECT_TRUE(r.成功) << r.錯誤.toStdString();
    return {r.第一個工作表() ? *r.第一個工作表() : Excel讀取工作表()};
}
