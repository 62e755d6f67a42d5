#include <gtest/gtest.h>

#include "platform/forms/功能表單登錄.h"

// The program links every form library whole; forms that register themselves
// from their own files must then be known to the menu without anything else
// referring to them. This binary is linked the same way as the program.
TEST(表單登錄, 程式連結後各表單皆已註冊) {
    for (const char* 名稱 : {"frm備忘錄", "frm系統權限設定", "frm公司基本資料",
                             "frm登入人數", "frm關於系統", "frm備註預設值"})
        EXPECT_TRUE(主選單::已註冊功能表單(QString::fromUtf8(名稱))) << 名稱;
}

// A default registration (the core's simple forms) gives way to any other of
// the same name, whichever comes first; it never replaces one.
TEST(表單登錄, 預設表單讓位給其他註冊) {
    QString 用了;
    auto 工廠 = [&](const char* 誰) {
        return [&用了, 誰]() -> QWidget* {
            用了 = QString::fromUtf8(誰);
            return nullptr;
        };
    };
    const QString 先預設 = QStringLiteral("frm測試先預設"), 後預設 = QStringLiteral("frm測試後預設");
    主選單::註冊預設功能表單(先預設, 工廠("預設"));
    主選單::註冊功能表單(先預設, 工廠("子系統"));
    主選單::註冊功能表單(後預設, 工廠("子系統"));
    主選單::註冊預設功能表單(後預設, 工廠("預設"));
    for (const QString& 名稱 : {先預設, 後預設}) {
        用了.clear();
        EXPECT_EQ(主選單::取得或建立功能表單(名稱), nullptr);
        EXPECT_EQ(用了, QStringLiteral("子系統")) << 名稱.toStdString();
        主選單::取消註冊功能表單(名稱);
        EXPECT_FALSE(主選單::已註冊功能表單(名稱));
    }
}
