#pragma once
// The purchase prices vendors offer for a product (產品調價記錄, one row per
// product and vendor) and the enquiries made to a vendor (廠商詢價記錄, one
// row per vendor and product): read for their grids, written back in one
// transaction over the rows the grid showed (rows without their key skipped;
// a key on two rows fails as a duplicate key with nothing written), and the
// look-ups of their grids. No widgets.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace 詢價記錄 {

// One grid row: 鍵 and 名稱 are the vendor's code and short name (price
// records) or the product's code and name (enquiries; the name not stored).
struct 列 {
    QString 鍵;
    QString 名稱;
    QString 日期;
    QString 數量;
    QString 單價;
    QString 人員代號;
    QString 人員;
    QString 備註;
};

QVector<列> 讀取調價(const QString& 連線字串, const QString& 產品代號);
// Saves the window's rows (列表) over the rows it read (顯示, as 讀取調價 gave
// them), in one transaction: refused when the product is gone
// (記錄程序::擁有者不存在訊息); a shown row is taken out only while it is
// still as shown, a row written since by another station (a purchase's price
// record) is kept, and a shown row changed or gone since (deleted, or its
// vendor renamed) or a new row on a key written since refuses the save
// (記錄程序::清單已被異動訊息), nothing written.
void 儲存調價(const QString& 連線字串, const QString& 產品代號, const QVector<列>& 列表,
              const QVector<列>& 顯示);
// A vendor's enquiries with the product names (empty for a product no longer
// stored), by product code.
QVector<列> 讀取詢價(const QString& 連線字串, const QString& 廠商代號);
// The same over a vendor's enquiries (refused when the vendor is gone). Both
// take the owner by its key as stored: a converted file's 'V02 ' kept beside
// 'V02' rewrites its own rows only.
void 儲存詢價(const QString& 連線字串, const QString& 廠商代號, const QVector<列>& 列表,
              const QVector<列>& 顯示);

// Exact code or name (short name): the vendor (deactivated ones too), the
// staff member (resigned ones too), the active product; {code, name} and for
// the product also its cost.
std::optional<QStringList> 查詢廠商(const QString& 連線字串, const QString& 文字);
std::optional<QStringList> 查詢業務(const QString& 連線字串, const QString& 文字);
std::optional<QStringList> 查詢產品(const QString& 連線字串, const QString& 文字);

}  // namespace 詢價記錄
