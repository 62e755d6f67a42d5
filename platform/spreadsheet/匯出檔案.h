#pragma once
// Where an export (a workbook, a text or bank file) proposes to write, and
// the messages of a target that cannot be written, each naming the path:
//
//   txt路徑->setText(匯出檔案::預設路徑(QStringLiteral("例.xlsx")));
//   if (const QString e = 匯出檔案::資料夾錯誤(路徑); !e.isEmpty()) return 失敗(e);

#include <QString>

namespace 匯出檔案 {

// The user's documents folder when it is there, else the home folder (an
// account without a documents folder still gets a folder that exists).
QString 預設資料夾();
// 檔名 in 預設資料夾().
QString 預設路徑(const QString& 檔名);

// "資料夾不存在：<folder>" when the folder of 路徑 is missing (or is a file),
// "路徑是資料夾：<path>" when 路徑 itself is a folder; empty otherwise.
QString 資料夾錯誤(const QString& 路徑);
// "無法寫入檔案：<path>" and, on the next line, the reason.
QString 寫入錯誤(const QString& 路徑, const QString& 原因);

}  // namespace 匯出檔案
