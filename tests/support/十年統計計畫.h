#pragma once
// The fixture of a plan test: a fresh file with every table, run once
// without statistics and once with the ten-year firm's (十年統計.h).

#include <gtest/gtest.h>

#include "support/十年統計.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

// A plan test's file, with the ten-year statistics when its parameter is
// true and none when false (INSTANTIATE_TEST_SUITE_P(..., ::testing::Bool(),
// 統計參數名稱)).
class 十年統計計畫 : public ::testing::TestWithParam<bool> {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    void SetUp() override {
        if (GetParam()) 寫入十年統計(cn);
    }
    // The statement and its plan, for a failure's message.
    static std::string 說明(const QString& sql, const QStringList& 計畫) {
        return (sql + u'\n' + 計畫.join(u'\n')).toStdString();
    }
};

inline std::string 統計參數名稱(const ::testing::TestParamInfo<bool>& i) {
    return i.param ? "TenYearStats" : "NoStats";
}
