#pragma once
// The product conversion from an older system's dBase III file (cr100.dbf):
// the records sorted by the raw bytes of CODE, appended to 產品資料 of the
// target one transaction each, with a stock of 0 and no bill of materials.

#include "masters/convert/客戶轉檔.h"

namespace 產品轉檔 {

inline const QString 路徑錯誤 = QStringLiteral("產品檔路徑錯誤!");
inline const QString 格式錯誤 = QStringLiteral("產品檔格式錯誤!");

轉檔::轉檔結果 匯入產品DBF資料(const 客戶轉檔::轉檔設定& 設定);

// The product conversion from an older database of this system: its
// 產品資料 by code; the stock is not carried over.
轉檔::轉檔結果 匯入產品MDB資料(const 客戶轉檔::轉檔設定& 設定);

}  // namespace 產品轉檔
