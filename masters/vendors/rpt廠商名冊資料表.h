#pragma once
// The vendor rosters, each a layout that runs the roster selection itself
// from g列印參數5 (code or short-name text), g列印參數6 (postcode or address
// text) and g列印選項 (1: active vendors only), under g公司名稱 and the print
// date:
//   rpt廠商名冊資料表          "詳細報表": one card per vendor
//   rpt廠商名冊資料表_簡表1    "簡易報表1" with the full name (landscape)
//   rpt廠商名冊資料表_簡表4    "簡易報表1" with the short name
//   rpt廠商名冊資料表_簡表5    "簡易報表1" with both names
//   rpt廠商名冊資料表_簡表2    "簡易報表2": code, short name, phone, fax, tax number
//   rpt廠商名冊資料表_簡表3    "簡易報表3": with contact, mobile and e-mail
// The lists (名冊簡表, of the family 對象名冊) repeat their heading on every page and end with
// "合　　計：", the number of vendors and "件"; the card is a 名冊卡片.

#include <QString>
#include <QVector>
#include <memory>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/對象名冊.h"

class QWidget;

// The vendors' rosters of the family, declared in one table.
const 對象名冊表& 廠商名冊表();
using rpt廠商名冊資料表 = 對象名冊卡片<廠商名冊表>;
using rpt廠商名冊資料表_簡表1 = 對象名冊簡表<廠商名冊表, 名冊版::全銜>;
using rpt廠商名冊資料表_簡表4 = 對象名冊簡表<廠商名冊表, 名冊版::簡稱>;
using rpt廠商名冊資料表_簡表5 = 對象名冊簡表<廠商名冊表, 名冊版::全部>;
using rpt廠商名冊資料表_簡表2 = 對象名冊簡表<廠商名冊表, 名冊版::電話>;
using rpt廠商名冊資料表_簡表3 = 對象名冊簡表<廠商名冊表, 名冊版::聯絡>;

namespace 廠商名冊 {
// The layout of a choice: 報表 "簡易報表1", "簡易報表2", "簡易報表3" or
// "詳細報表"; 名稱 (for 簡易報表1) "廠商全銜", "廠商簡稱" or "全部".
std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱);
// Makes the layout, previews it modally or prints it through the print
// dialog, and unloads it; a failure shows its text under "印表錯誤".
void 輸出(const QString& 報表, const QString& 名稱, bool 預覽, QWidget* 父);
// 建檔日期 on the card: "93 年 1 月 5 日" for 0930105; empty for an empty date.
QString 卡片日期(const QString& 民國日期);
}  // namespace 廠商名冊
