#pragma once
// Appends the products of an older system's cr100.dbf to 產品資料 of a
// target database.

#include "masters/convert/舊資料轉檔視窗.h"

class frm產品基本資料_轉檔 : public 舊資料轉檔視窗 {
  public:
    explicit frm產品基本資料_轉檔(QWidget* 父 = nullptr);
};
