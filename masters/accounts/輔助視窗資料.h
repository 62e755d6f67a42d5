#pragma once
// The rows of the account and summary-text pick-lists. Each filters by the
// key, and lists the whole table when the key is empty or matches nothing;
// a typed "%" or "_" matches itself. Throws 資料庫錯誤.

#include <QString>
#include <QVector>

class 資料集;
class 資料庫連線;

namespace 輔助視窗資料 {

// 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 of the accounts whose code
// contains the key, by code.
資料集 取得所有會計目科資料(資料庫連線& cn, const QString& 鍵);
QVector<int> 會計科目欄寬();

// 代號, 摘要說明, 備註 of the texts whose 摘要說明 begins with the key, by
// 摘要說明.
資料集 取得所有摘要資料(資料庫連線& cn, const QString& 鍵);
QVector<int> 摘要欄寬();

}  // namespace 輔助視窗資料
