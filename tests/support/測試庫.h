#pragma once
// A fresh database with every table for one test (暫存資料庫), and the
// small statements the fixtures of the master tests put rows in with.

#include <QString>
#include <QVariantList>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

class 測試庫 {
  public:
    QString 連線字串() const { return 庫_.連線字串(); }
    int 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        return cn.執行(sql, 參數);
    }
    QVariant 單值(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(連線字串());
        return cn.單值(sql, 參數);
    }
    int 筆數(const QString& 表, const QString& 條件 = {}, const QVariantList& 參數 = {}) {
        return 單值(QStringLiteral("SELECT count(*) FROM ") + 表 +
                        (條件.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 條件),
                    參數)
            .toInt();
    }

  private:
    暫存資料庫 庫_;
};
