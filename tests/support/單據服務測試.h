#pragma once
// What the slip service tests share: a database made for the test, one
// connection to it, the services' environment (王小明 at 2025-05-20 09:05:07),
// a line built from a code, a quantity and a price, the saves of a new and a
// changed slip, and one value read back. A slip kind's test derives with its
// request type and its service's save and adds its own parties and header:
//
//   class 進貨測試 : public 單據服務測試<進貨儲存要求, &進貨資料::儲存> {
//     protected:
//       void SetUp() override {
//           單據服務測試::SetUp();
//           cn.執行("INSERT INTO 廠商資料 ...");
//       }
//   };

#include <gtest/gtest.h>

#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/database/資料庫.h"
#include "slips/單據作業.h"
#include "slips/單據測試資料.h"
#include "support/檔案內容.h"

template <class 要求型, auto 儲存函式>
class 單據服務測試 : public ::testing::Test {
  protected:
    using 表頭型 = decltype(要求型::表頭);
    using 列型 = typename decltype(要求型::明細)::value_type;
    using 結果型 = decltype(儲存函式(單據作業環境{}, 要求型{}, QString()));

    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    單據作業環境 環境;

    void SetUp() override {
        環境.連線字串 = db.連線字串();
        環境.使用者 = "王小明";
        環境.時刻 = QDateTime(QDate(2025, 5, 20), QTime(9, 5, 7));
    }

    // A line of 數量 at 單價 with the cost price 成本價格: the product's name
    // is the code and "名", the unit "個", the amounts multiplied out.
    static 列型 列(const QString& 序, const QString& 代號, double 數量, double 單價,
                   double 成本價格 = 1.5) {
        列型 l{};
        l.序 = 序;
        l.數量 = QString::number(數量);
        l.單位 = "個";
        l.單價 = QString::number(單價);
        l.成本價格 = QString::number(成本價格);
        l.成本 = QString::number(數量 * 成本價格);
        if constexpr (requires { l.產品代號; }) {  // a sale or a purchase
            l.產品代號 = 代號;
            l.產品名稱 = 代號 + "名";
            l.小計 = QString::number(數量 * 單價);
        } else {  // a quotation
            l.代號 = 代號;
            l.內容 = 代號 + "名";
            l.規格 = "規格";
            l.金額 = QString::number(數量 * 單價);
        }
        return l;
    }

    結果型 存新單(const 表頭型& h, const QVector<列型>& 明細) {
        要求型 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭 = h;
        q.明細 = 明細;
        return 儲存函式(環境, q, "儲存錯誤");
    }

    // What the form would show of the slip stored as 單號 now: the image its
    // service compares a change or delete with.
    virtual QString 目前影像(const QString& 單號) = 0;

    // A change of the slip stored as 目前單號; 影像 what the form showed
    // (none: the slip as stored now, as a form that just showed it).
    結果型 存修改(const QString& 目前單號, const 表頭型& h, const QVector<列型>& 明細,
                  const std::optional<QString>& 影像 = std::nullopt) {
        要求型 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 目前單號;
        q.顯示影像 = 影像 ? *影像 : 目前影像(目前單號);
        q.表頭 = h;
        q.明細 = 明細;
        return 儲存函式(環境, q, "更新錯誤");
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }

    // Every voucher of the file, by ID and reference, as one text.
    QString 傳票們() {
        return 值("SELECT coalesce(group_concat(ID || ':' || 單號), '') FROM "
                  "(SELECT ID, 單號 FROM 轉帳傳票作業 ORDER BY ID)");
    }

    // An older file's number with blanks the upgrade has not reached yet:
    // the slip stored as 單號 moved to 單號 + " " in each of 表們' 欄.
    void 補上空白(const QStringList& 表們, const QString& 欄, const QString& 單號) {
        for (const QString& 表 : 表們)
            cn.執行(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?").arg(表, 欄),
                    {單號 + QLatin1Char(' '), 單號});
    }

    // A new slip of h handed each of 號們 as its number (into 單號欄): each
    // refused with 訊息, the file as it was.
    void 新單撞號被拒(表頭型 h, QString 表頭型::*單號欄, const QStringList& 號們,
                      const QVector<列型>& 明細, const QString& 訊息) {
        const QString 前 = 檔案內容(cn);
        for (const QString& 號 : 號們) {
            SCOPED_TRACE(號.toStdString());
            h.*單號欄 = 號;
            const auto r = 存新單(h, 明細);
            EXPECT_FALSE(r.成功);
            EXPECT_EQ(r.訊息, 訊息);
            EXPECT_EQ(檔案內容(cn), 前);
        }
    }

    // A save its service refused before writing anything (a check of the
    // request's own values): the text under "錯誤" with the box in 焦點, no
    // number handed back, the file as 前 (檔案內容 before the save).
    void 應拒絕且未寫入(const 結果型& r, const QString& 訊息, const QString& 焦點,
                        const QString& 前) {
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 訊息);
        EXPECT_EQ(r.標題, "錯誤");
        EXPECT_EQ(r.焦點, 焦點);
        EXPECT_EQ(r.單號, "");
        EXPECT_EQ(檔案內容(cn), 前);
    }

    // A change the service refused: its text under the change's title, and
    // the vouchers still 傳票前 (taken with 傳票們() before the save).
    void 應拒絕修改(const 結果型& r, const QString& 訊息, const QString& 傳票前) {
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, 訊息);
        EXPECT_EQ(r.標題, "更新錯誤");
        EXPECT_EQ(傳票們(), 傳票前);
    }
};
