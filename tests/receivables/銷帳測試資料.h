#pragma once
// Customers, sales slips and receipts for the write-off tests.

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <QVariant>
#include <ostream>

#include "platform/database/資料庫.h"
#include "receivables/銷帳作業.h"
#include "support/暫存資料庫.h"

inline void 加客戶(資料庫連線& cn, const QString& 代號, const QString& 簡稱,
                   const QString& 停用 = {}) {
    cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 停用日期) VALUES (?, ?, ?)"),
            {代號, 簡稱, 停用});
}

inline void 加銷貨(資料庫連線& cn, const QString& 單號, const QString& 客戶, const QString& 總計,
                   const QString& 月份 = QStringLiteral("11405")) {
    cn.執行(QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額, "
                           "發票號碼, 請款) VALUES (?, ?, ?, ?, '0', ?, 'N')"),
            {單號, 客戶, 月份, 總計, QStringLiteral("INV") + 單號});
}

// The delete as the form makes it: with the write-off as it reads now (an
// empty one when it is gone, which the delete refuses).
inline 銷帳::結果 刪除如讀出(const QString& 連線字串, const 銷帳::銷帳設定& s, const QString& 單號) {
    std::optional<銷帳::銷帳單> 原;
    {
        資料庫連線 cn(連線字串);
        原 = 銷帳::讀取(cn, s, 單號);
    }
    return 銷帳::刪除(連線字串, s, 單號, 原.value_or(銷帳::銷帳單{}));
}

inline int 筆數(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toInt();
}

inline QString 單值文字(資料庫連線& cn, const QString& sql, const QVariantList& 參數 = {}) {
    return cn.單值(sql, 參數).toString();
}

// An amount typed on a slip's grid row: 本次沖帳 and 折讓金額.
struct 沖 {
    QString 單;
    double 沖帳 = 0;
    double 折讓 = 0;
};

// A database with one partner of a side, and the screen of a write-off: the
// grid (given rows, then the partner's open slips not among them) with the
// amounts typed, the header, a new write-off and a change of a stored one.
class 銷帳夾具 : public ::testing::Test {
  protected:
    銷帳夾具(銷帳::種類 k, QString 對象) : s(銷帳::設定(k)), 對象_(std::move(對象)) {}

    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    const 銷帳::銷帳設定& s;

    QVector<QStringList> 格(const QVector<沖>& 沖們, QVector<QStringList> 列們 = {}) {
        for (const auto& o : 銷帳::未銷明細(cn, s, 對象_, "")) {
            bool 有 = false;
            for (const auto& r : 列們) 有 = 有 || r[s.單據位] == o[s.單據位];
            if (!有) 列們 << o;
        }
        for (const auto& c : 沖們)
            for (auto& r : 列們)
                if (r[s.單據位] == c.單) {
                    r[s.沖帳位] = 資料庫::數字文字(c.沖帳);
                    r[s.折讓位] = c.折讓 == 0 ? QString() : 資料庫::數字文字(c.折讓);
                }
        return 列們;
    }

    virtual QMap<QString, QVariant> 表頭(const QString& 號, double 現金, double 票據 = 0) {
        return {{s.單號欄, 號},           {s.對象欄, 對象_},    {"日期", "1140520"},
                {"現金", 資料庫::數字文字(現金)}, {"支票金額", 資料庫::數字文字(票據)},
                {"已兌現", "N"},          {"匯款", "0"}};
    }

    static double 沖帳和(const QVector<沖>& 沖們) {
        double t = 0;
        for (const auto& c : 沖們) t += c.沖帳;
        return t;
    }

    銷帳::結果 新單(const QVector<沖>& 沖們, const QString& 號, std::optional<double> 現金, double 票據,
                   const QString& cs) {
        銷帳::儲存要求 q;
        q.新增 = true;
        q.表頭 = 表頭(號, 現金.value_or(沖帳和(沖們)), 票據);
        q.明細 = 格(沖們);
        q.使用者 = "王";
        return 銷帳::儲存(cs.isEmpty() ? db.連線字串() : cs, s, q);
    }

    // The stored write-off as shown, its number changed to 新號 when given,
    // the cash the sum written off.
    銷帳::儲存要求 改單要求(const QString& 號, const QVector<沖>& 沖們, const QString& 新號 = {}) {
        auto 原 = 銷帳::讀取(cn, s, 號);
        EXPECT_TRUE(原.has_value()) << 號.toStdString();
        銷帳::儲存要求 q;
        q.新增 = false;
        q.目前單號 = 號;
        q.原單 = 原;
        q.表頭 = 原 ? 原->表頭 : QMap<QString, QVariant>{};
        q.表頭[s.單號欄] = 新號.isEmpty() ? 號 : 新號;
        q.表頭["現金"] = 資料庫::數字文字(沖帳和(沖們));
        q.表頭["支票金額"] = "0";
        q.明細 = 格(沖們, 原 ? 原->明細 : QVector<QStringList>{});
        q.使用者 = "李";
        return q;
    }

    銷帳::結果 改單(const QString& 號, const QVector<沖>& 沖們, const QString& 新號 = {}) {
        return 銷帳::儲存(db.連線字串(), s, 改單要求(號, 沖們, 新號));
    }

  private:
    QString 對象_;
};

// Readable QString values in test failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
