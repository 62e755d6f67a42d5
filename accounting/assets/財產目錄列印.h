#pragma once
// The register's print selection: the asset on screen, every asset, or a
// range of numbers, each narrowed by the filters that are not empty (name
// and remark contain the text, the months equal the number typed).
//
//   財產目錄列印::條件 c{.選擇 = 財產目錄列印::範圍, .起編號 = "A", .迄編號 = "A1"};
//   const auto q = 財產目錄列印::查詢(c);       // "A".."A1zzzzzzzzzzzzz"
//   cn.查詢(q.sql, q.參數);

#include <QString>

#include "platform/records/記錄定義.h"

class 資料庫連線;

namespace 財產目錄列印 {

enum 列印選擇 { 單筆, 全部, 範圍 };

struct 條件 {
    列印選擇 選擇 = 全部;
    QString 目前編號 = {};             // 單筆
    QString 起編號 = {}, 迄編號 = {};  // 範圍: the last padded with "z" to 15
    QString 名稱 = {}, 期數 = {}, 說明 = {};
};

// The last bound of a number range: the text followed by "z" to 15
// characters (fifteen "z" for an empty box).
QString 迄編號界限(const QString& 迄編號);

// Every column of the selected assets and 剩餘期數 (months to go), by number.
語法 查詢(const 條件& c);

// The footer: count and the sums of cost, accumulated depreciation and
// residual value of the selected assets.
struct 合計 {
    int 件數 = 0;
    double 取得成本 = 0, 累積折舊 = 0, 殘值 = 0;
};
合計 計算合計(資料庫連線& cn, const 條件& c);

}  // namespace 財產目錄列印
