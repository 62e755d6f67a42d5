#pragma once
// A small book of sales and return slips for the sales detail reports:
// customers C1 (甲), C2 (乙), salespeople E1 (王), E2 (李), and slips added
// by the tests with their lines; a return's 應收 figures negated as the slip
// save stores them.

#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "reports/salesdetail/銷貨明細條件.h"
#include "support/暫存資料庫.h"

struct 測試行 {
    QString 產品代號 = QStringLiteral("P1");
    QString 產品名稱 = QStringLiteral("螺絲");
    QVariant 數量 = QStringLiteral("1");
    QVariant 單價 = QStringLiteral("100");
    QVariant 小計 = QStringLiteral("100");
    double 成本 = 60;
};

class 銷貨明細資料 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼) VALUES "
                "('C1', '甲', '甲公司', '02-1111', '02-1112'), "
                "('C2', '乙', '乙公司', '03-2222', '03-2223')");
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('E1', '王'), ('E2', '李')");
        g().g連線字串 = db.連線字串();
        g().g使用者 = QStringLiteral("admin");
        g().g管理者 = QStringLiteral("admin");
        g().g銷貨作業細部 = QStringLiteral("111111100000");
        g().g業務員代號.clear();
    }

    // A slip with its lines; 合計 the sum of the lines' 小計, tax 5%.
    void 加單(const QString& 單號, const QString& 日期, const QString& 客戶, const QString& 業務,
              const QVector<測試行>& 行, const QString& 單別 = QStringLiteral("銷貨"),
              const QVariant& 請款 = QStringLiteral("N"), const QVariant& 備註 = {}) {
        double 合計 = 0, 成本 = 0;
        for (const 測試行& l : 行) {
            合計 += 資料庫::val(l.小計.toString());
            成本 += l.成本;
        }
        const double 稅 = qRound(合計 * 0.05), 號 = 單別 == QStringLiteral("銷貨") ? 1 : -1;
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, "
                "總計, 應收合計, 應收稅額, 應收總計, 成本, 請款, 備註, 發票號碼) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                {單號, 日期, 單別, 客戶, 業務, QString::number(合計), QString::number(稅),
                 QString::number(合計 + 稅), QString::number(合計 * 號), QString::number(稅 * 號),
                 QString::number((合計 + 稅) * 號), QString::number(成本), 請款, 備註,
                 QStringLiteral("AB") + 單號.right(8)});
        int 序 = 1;
        for (const 測試行& l : 行) {
            const QVariant 應收數量 =
                l.數量.isNull() ? QVariant() : QVariant(QString::number(資料庫::val(l.數量.toString()) * 號));
            const QVariant 應收小計 =
                l.小計.isNull() ? QVariant() : QVariant(QString::number(資料庫::val(l.小計.toString()) * 號));
            cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, "
                    "成本, 應收數量, 應收小計) VALUES (?, ?, ?, ?, ?, '個', ?, ?, ?, ?, ?)",
                    {單號, 序++, l.產品代號, l.產品名稱, l.數量, l.單價, l.小計, l.成本, 應收數量,
                     應收小計});
        }
    }

    // Criteria of every slip, lines or slips.
    static 銷貨明細條件 全部(bool 總表 = false) {
        銷貨明細輸入 in;
        in.總表 = 總表;
        return 建立銷貨明細條件(in);
    }
};
