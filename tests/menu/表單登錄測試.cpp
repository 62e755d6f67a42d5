#include <gtest/gtest.h>

#include "menu/功能表單登錄.h"

// The program links every form library whole; forms that register themselves
// from their own files must then be known to the menu without anything else
// referring to them. This binary is linked the same way as the program.
TEST(表單登錄, 程式連結後各表單皆已註冊) {
    for (const char* 名稱 : {"frm備忘錄", "frm系統權限設定", "frm公司基本資料",
                             "frm登入人數", "frm關於系統", "frm備註預設值"})
        EXPECT_TRUE(主選單::已註冊功能表單(QString::fromUtf8(名稱))) << 名稱;
}
