#pragma once
// What a change or a delete of a master record carries of the record as its
// screen was filled, and its comparison with the stored row inside the
// service's write transaction: another station's change in between is
// refused with 已被異動訊息 (or the service's own wording), nothing written.
//
//   const QString 影像 = 記錄影像(*記錄程序::讀取(cs, d, "V1"), d.欄位);  // when shown
//   ...                                                              // at the save:
//   交易 t(cn);
//   if (記錄程序::比對影像(cn, d, "V1", 影像) != 影像比對::相符) refuse;

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/記錄定義.h"

// The image of a record over 欄位 (every column when empty): equal texts
// exactly when every one of those columns holds the same value; a column
// the record lacks differs from one holding an empty text.
QString 記錄影像(const 記錄& r, const QStringList& 欄位 = {});

enum class 影像比對 { 相符, 已刪除, 已異動 };

namespace 記錄程序 {

// The record stored under 鍵 (trimmed) on the caller's connection (inside its
// transaction), read as 讀取 reads it; none when missing.
std::optional<記錄> 讀取(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵);
// 已刪除 when nothing is stored (現存 none); 已異動 when the stored row's
// image over 欄位 is not 顯示影像 (an empty image never matches: a caller
// that shows nothing has shown nothing to change).
影像比對 比對影像(const std::optional<記錄>& 現存, const QStringList& 欄位,
                  const QString& 顯示影像);
// The same on the row of the declared table read on cn.
影像比對 比對影像(資料庫連線& cn, const 資料表定義& 定義, const QString& 鍵,
                  const QString& 顯示影像);
// The image of the record stored under 鍵, as a screen showing it now hands
// it to a change or a delete (記錄影像 over 定義.欄位); empty when none.
QString 影像(const QString& 連線字串, const 資料表定義& 定義, const QString& 鍵);
// "此筆資料已被其他使用者異動, 請先還原再修改!"
QString 已被異動訊息();
// A list window's rows changed elsewhere since it read them:
// "資料已被其他使用者異動, 請取消後重新開啟!"
QString 清單已被異動訊息();
// "「P9」已不存在(可能已被其他使用者刪除), 無法儲存!": the record a list's
// rows belong to is gone.
QString 擁有者不存在訊息(const QString& 代號);

}  // namespace 記錄程序
