#pragma once
// The format help of an import: an example sheet drawn read-only (column
// letters, the heading row on light yellow in dark blue, made-up rows) in
// the frame "範例", cut into column ranges, and the two notes. Esc,
// " 取 消" and " 離 開" close it; Enter moves on.

#include <QVector>

#include "core/核心對話框.h"
#include "masters/excel/資料匯入.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class frm資料匯入說明 : public 核心對話框 {
  public:
    explicit frm資料匯入說明(資料匯入::匯入種類 種類, QWidget* 父 = nullptr);

    QGroupBox* Frame1;
    QVector<QTableWidget*> Image;  // Image1, Image2, (Image3)
    QVector<QLabel*> Label1;       // the two notes
    QPushButton* scmd取消;
    QPushButton* scmd確定;

    // The example: row 1 the headings, then the sample rows; the column
    // ranges of the pictures ("A-I", ...).
    struct 範例 {
        QString 表單名稱;
        QStringList 標題;
        QVector<QStringList> 資料;
        QStringList 圖;
        QString 第二說明;
    };
    static const 範例& 範例表(資料匯入::匯入種類 種類);

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
    void keyPressEvent(QKeyEvent* e) override;
};
