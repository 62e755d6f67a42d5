// A slip's stock slips and vouchers go with their lines by key: every
// statement of the delete is a search of an index, whatever the size of the
// tables.

#include <gtest/gtest.h>

#include "slips/單據記錄.h"
#include "support/查詢計畫.h"
#include "單據測試資料.h"

namespace {

TEST(單據刪除計畫, 表頭與明細都依鍵刪除) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    struct 例 {
        const char *主表, *主鍵, *篩選欄, *明細表, *明細鍵;
    } 例表[] = {
        {"轉帳傳票作業", "ID", "單號", "轉帳傳票作業明細", "ID"},
        {"出庫作業", "單號", "銷貨單號", "出庫明細", "單號"},
        {"入庫作業", "單號", "進貨單號", "入庫明細", "單號"},
    };
    for (const 例& c : 例表) {
        const QString 主 = QString::fromUtf8(c.主表), 明 = QString::fromUtf8(c.明細表);
        const QStringList 句 =
            單據記錄::刪除連同明細語句(主, QString::fromUtf8(c.主鍵), QString::fromUtf8(c.篩選欄),
                                       明, QString::fromUtf8(c.明細鍵));
        ASSERT_EQ(句.size(), 3);
        const QList<QVariantList> 參 = {{"x"}, {"x"}, {"x", "x"}};
        for (int i = 0; i < 3; ++i) {
            const QStringList 計畫 = 查詢計畫(cn, 句[i], 參[i]);
            EXPECT_TRUE(依索引搜尋(計畫, 主) || i == 2) << 句[i].toStdString();
            if (i == 2) {
                EXPECT_TRUE(依索引搜尋(計畫, 明)) << 計畫.join('\n').toStdString();
            }
            EXPECT_FALSE(計畫.join('\n').contains("SCAN")) << 計畫.join('\n').toStdString();
        }
    }
}

// The voucher's lines go even when another voucher of the same slip kind
// remains, and a second voucher of the same reference goes with its lines.
TEST(單據刪除計畫, 同一參考的每張傳票連同明細刪除) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('1', '銷貨A'), ('2', '銷貨A'), "
            "('3', '銷貨B')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('1', 1), ('1', 2), ('2', 1), ('3', 1)");
    EXPECT_EQ(單據記錄::刪除連同明細(cn, "轉帳傳票作業", "ID", "單號", QString("銷貨A"),
                                     "轉帳傳票作業明細", "ID"),
              2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 1);
    EXPECT_EQ(cn.單值("SELECT ID FROM 轉帳傳票作業明細").toString(), "3");
    EXPECT_EQ(單據記錄::刪除連同明細(cn, "轉帳傳票作業", "ID", "單號", QString("銷貨C"),
                                     "轉帳傳票作業明細", "ID"),
              0);
}

}  // namespace
