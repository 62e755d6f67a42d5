#pragma once
// The write-off maintenance book with a company row, a history deletion run
// through the safety frame, and the documents counted over every table the
// run deletes from.

#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "沖帳測試單據.h"

class 歷史刪除維護測試 : public 沖帳維護測試 {
  protected:
    void SetUp() override {
        沖帳維護測試::SetUp();
        cn.執行("INSERT INTO 公司基本資料 (公司名稱) VALUES ('公司')");
    }

    QString 值(const QString& sql, const QVariantList& 參數 = {}) {
        return cn.單值(sql, 參數).toString();
    }

    // The documents of every table the run deletes from, the opening
    // vouchers a run writes left out.
    int 文件數() {
        int n = 0;
        for (const auto& t : 維護::歷史單據表清單())
            n += cn.單值(QString("SELECT count(*) FROM %1").arg(QString::fromUtf8(t.表頭))).toInt();
        return n - cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?",
                           {維護::期初傳票參考})
                       .toInt();
    }

    void 刪除歷史(const QString& 年月) {
        const auto r = 維護::安全執行(db.連線字串(), 程式資料夾.path(), "刪除",
                                      [&](資料庫連線& c) { 維護::刪除歷史資料(c, 年月); });
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    }
};
