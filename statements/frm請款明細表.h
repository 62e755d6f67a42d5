#pragma once
// The customer billing statement dialog: billing months, customers, the
// statement kind and its print options, then the statements printed,
// previewed or handed to the statement workbook. The layout is chosen by the
// options and found in the statement layout registry (請款版面登錄.h).

#include <QVector>

#include "platform/forms/報表條件對話框.h"
#include "statements/請款明細.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QWidget;
struct 請款明細交付;

class frm請款明細表 : public 報表條件對話框 {
  public:
    explicit frm請款明細表(QWidget* 父 = nullptr);

    QLineEdit* txt請款年月_起;
    QLineEdit* txt請款年月_末;
    代號範圍 txt客戶代號;  // 起, 末 and their labels lbl客戶簡稱(0), (1)
    QCheckBox* schk選項;
    QWidget* pic選項;
    QCheckBox* chk間距縮小;
    QCheckBox* chk統編;
    QCheckBox* chk產品代號;
    QCheckBox* chk請款;
    QCheckBox* chk金額;
    QWidget* pic列印;
    QVector<QRadioButton*> sopt列印;  // 備註, 發票號碼, 皆不印, 皆印
    QWidget* pic紙張;
    QVector<QRadioButton*> sopt紙張;  // A4紙, 中一刀
    QVector<QRadioButton*> sopt選擇報表;  // 表1, 表2, 月結總表, 表3
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc轉Excel檔;
    QPushButton* ssc回前畫面_列印;

    // The options on the screen, and putting options on it (with the
    // effects of a click).
    請款明細::選項 目前選項() const;
    void 顯示選項(const 請款明細::選項& o);
    // Shows or hides (and unticks) 統編下移 by the two balance switches; the
    // settings dialog calls it after storing them.
    void 套用統編規則(bool 列印前期未收, bool 列印本期已收);

    // The run: 預覽, 模式 "轉Excel" or empty.
    void 列印請款明細表(bool 預覽, const QString& 模式);

  protected:
    void 條件已載入() override;

  private:
    void 取得請款單設定();
    void 儲存請款單設定(const 請款明細::選項& o);
    void 選擇報表(int i);
    void Excel規則();
    void 輸出(const 請款明細交付& x, bool 預覽, const QString& 模式);
};
