#pragma once
// What the files of the invoice service share among themselves (its callers
// include 發票資料.h):
//   發票資料.cpp  the stored columns, an invoice read, saved, deleted,
//                 printed and looked up (the posting steps);
//   發票檢查.cpp  the checks a save runs in its transaction and the totals
//                 rule;
//   發票號碼.cpp  the numbering: the next free number of a period from its
//                 ranges, the creation date and period, the ranges' table;
//   發票分張.cpp  a slip's lines issued as invoices of four lines each;
//   發票用量.cpp  the usage walk of a period's ranges and its summary.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"

namespace 發票資料::內部 {

// 發票資料.cpp
QString 文字(const QVariant& v);
extern const QString 表頭欄位;
QVariantList 表頭值(const 發票表頭& h);
QVector<發票明細列> 帳冊明細(QVector<發票明細列> 明細);
void 寫入明細(資料庫連線& cn, const QString& 號碼, const QVector<發票明細列>& 明細);

// 發票檢查.cpp
double 整數(double 值);
bool 有效(const QString& 作廢);
void 確認未開立(資料庫連線& cn, const QString& 銷貨單號, const QString& 除外 = {});
void 確認連結未變(資料庫連線& cn, const QString& 銷貨單號, const QString& 影像);
void 確認新連結(資料庫連線& cn, const 發票表頭& h, const QString& 影像, const QString& 除外 = {});
void 確認重新有效(資料庫連線& cn, const QString& 銷貨單號, const QString& 影像);
void 確認表頭(資料庫連線& cn, 發票表頭& h, const QVector<發票明細列>& 明細,
              const QString& 原號 = {});
void 確認號碼日期(const 發票表頭& h, const QVector<發票明細列>& 明細);

// 發票號碼.cpp
QStringList 期別起始號碼(資料庫連線& cn, const QString& 期別);
QString 期別最高號碼(資料庫連線& cn, const QString& 期別, const QStringList& 起始);
QString 下一空號(資料庫連線& cn, const QStringList& 起始, const QString& 最高);

}  // namespace 發票資料::內部
