#pragma once
// Appends the customers of an older system's cust.dbf, or of a text file,
// to 客戶資料 of a target database.

#include "masters/convert/舊資料轉檔視窗.h"

class frm客戶基本資料_轉檔 : public 舊資料轉檔視窗 {
  public:
    explicit frm客戶基本資料_轉檔(QWidget* 父 = nullptr);
};
