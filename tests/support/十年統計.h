#pragma once
// The planner's statistics of a trading firm ten years old, written into a
// test's file so that a plan test sees the plans such a firm would get once
// its file is analysed (300,000 sales slips with 2 million lines, 50,000
// purchase slips, 350,000 vouchers, 2,000 customers, 19,394 products, 30
// employees with 7,200 pay slips and their attendance slips): for
// every index of the tables below, the rows it holds and how many rows
// share each leading part of its key, from the rows and distinct values of
// its columns. A column not named has 10 distinct values; a partial index
// holds a tenth of its table (the open slips). Without 寫入十年統計 a
// firm's file has no statistics, as every file the program makes: a plan
// test runs both.

#include <QHash>
#include <QString>
#include <QVariant>
#include <algorithm>

#include "platform/database/資料庫.h"

struct 十年表形 {
    qint64 列數;
    QHash<QString, qint64> 相異;  // distinct values of a column
};

inline QHash<QString, 十年表形> 十年表形表() {
    const qint64 銷 = 300000, 進 = 50000;
    return {
        {QStringLiteral("銷貨資料"),
         {銷, {{"銷貨單號", 銷}, {"異動日期", 3650}, {"客戶代號", 2000}, {"業務員代號", 20},
               {"請款年月", 120}, {"報價單號", 1}, {"發票號碼", 銷}}}},
        {QStringLiteral("銷貨明細"), {2000000, {{"銷貨單號", 銷}, {"序", 12}, {"產品代號", 19394}}}},
        {QStringLiteral("進貨資料"),
         {進, {{"進貨單號", 進}, {"異動日期", 3650}, {"廠商代號", 300}, {"請款年月", 120},
               {"報價單號", 1}}}},
        {QStringLiteral("進貨明細"), {225000, {{"進貨單號", 進}, {"序", 8}, {"產品代號", 19394}}}},
        {QStringLiteral("收款銷帳資料"),
         {30000, {{"銷帳單號", 30000}, {"客戶代號", 2000}, {"日期", 3650}, {"到期日", 3650}}}},
        {QStringLiteral("收款銷帳明細"), {270000, {{"銷帳單號", 30000}, {"序", 20}, {"銷貨單號", 270000}}}},
        {QStringLiteral("付款銷帳資料"),
         {5000, {{"付款單號", 5000}, {"廠商代號", 300}, {"日期", 3650}, {"到期日", 3650}}}},
        {QStringLiteral("付款銷帳明細"), {45000, {{"付款單號", 5000}, {"序", 20}, {"進貨單號", 45000}}}},
        {QStringLiteral("轉帳傳票作業"), {350000, {{"ID", 350000}, {"DATE", 3650}, {"單號", 350000}}}},
        {QStringLiteral("轉帳傳票作業明細"),
         {700000, {{"ID", 350000}, {"NO", 4}, {"借方代號", 100}, {"貸方代號", 100}}}},
        {QStringLiteral("發票列印作業"),
         {銷, {{"發票月份", 60}, {"發票號碼", 銷}, {"客戶代號", 2000}, {"銷貨單號", 銷},
               {"建檔日期", 3650}, {"建檔時間", 86400}}}},
        {QStringLiteral("客戶發票登錄"), {100000, {{"發票日期", 3650}, {"發票號碼", 100000}}}},
        {QStringLiteral("廠商發票登錄"), {進, {{"發票日期", 3650}, {"發票號碼", 進}}}},
        {QStringLiteral("客戶資料"), {2000, {{"客戶代號", 2000}, {"客戶簡稱", 2000}}}},
        {QStringLiteral("廠商資料"), {300, {{"廠商代號", 300}, {"廠商簡稱", 300}}}},
        {QStringLiteral("產品資料"), {19394, {{"產品代號", 19394}, {"產品名稱", 19394}}}},
        {QStringLiteral("業務資料"), {20, {{"業務員代號", 20}}}},
        // 30 employees paid twice a month; their overtime, leave and late slips.
        {QStringLiteral("員工資料"), {30, {{"員工代號", 30}}}},
        {QStringLiteral("發薪資料"), {7200, {{"薪資單號", 7200}, {"薪資月份", 240}, {"員工代號", 30}}}},
        {QStringLiteral("加班資料"),
         {20000, {{"加班單號", 20000}, {"加班日期", 3000}, {"員工代號", 30}, {"發薪月份", 240}}}},
        {QStringLiteral("請假資料"),
         {5000, {{"請假單號", 5000}, {"請假日期", 2500}, {"員工代號", 30}, {"發薪月份", 240}}}},
        {QStringLiteral("遲到資料"),
         {10000, {{"遲到單號", 10000}, {"遲到日期", 3000}, {"員工代號", 30}, {"發薪月份", 240}}}},
    };
}

inline void 寫入十年統計(資料庫連線& cn) {
    cn.執行(QStringLiteral("ANALYZE"));  // makes sqlite_stat1
    cn.執行(QStringLiteral("DELETE FROM sqlite_stat1"));
    const auto 表形 = 十年表形表();
    for (auto t = 表形.cbegin(); t != 表形.cend(); ++t) {
        const 十年表形& f = t.value();
        cn.執行(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, NULL, ?)"),
                {t.key(), QString::number(f.列數)});
        for (auto i = cn.查詢(QStringLiteral("PRAGMA index_list(\"%1\")").arg(t.key())); !i.eof();
             i.MoveNext()) {
            const QString 索引 = i.文字(QStringLiteral("name"));
            const qint64 列 = i.值(QStringLiteral("partial")).toInt() ? f.列數 / 10 : f.列數;
            QString stat = QString::number(列);
            double 組 = 1;
            for (auto c = cn.查詢(QStringLiteral("PRAGMA index_info(\"%1\")").arg(索引)); !c.eof();
                 c.MoveNext()) {
                組 *= f.相異.value(c.文字(QStringLiteral("name")), 10);
                stat += u' ' + QString::number(std::max<qint64>(1, qint64(列 / std::min<double>(組, 列))));
            }
            cn.執行(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"),
                    {t.key(), 索引, stat});
        }
    }
    cn.執行(QStringLiteral("ANALYZE sqlite_master"));  // reloads the statistics
}

