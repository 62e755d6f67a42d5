#pragma once
// A product ranking dialog's first rows, shared by the sales and purchase
// rankings: the slip dates under 「<kind>日期」, the product code range
// (15 characters, the last one filled with "z" when left empty) and a part
// of the product name.
//
//   加入日期與產品範圍(QStringLiteral("銷貨"));  // "銷貨日期:", "「銷貨日期」日期輸入錯誤!"
//
// Header only, on the print-button dialog.

#include "reports/common/列印按鈕對話框.h"

class 產品排行對話框 : public 列印按鈕對話框 {
  public:
    using 列印按鈕對話框::列印按鈕對話框;

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    QLineEdit* txt產品代號_起 = nullptr;
    QLineEdit* txt產品代號_末 = nullptr;
    QLineEdit* txt產品名稱 = nullptr;

  protected:
    void 加入日期與產品範圍(const QString& 種類) {
        const auto 日 = 加入日期範圍(異動日期範圍(種類));
        txt異動日期_起 = 日.起;
        txt異動日期_末 = 日.末;
        const auto 產品 = 加入產品範圍();
        txt產品代號_起 = 產品.起;
        txt產品代號_末 = 產品.末;
        txt產品名稱 = 產品.名稱;
    }
};
