#include "core/表單交接.h"
#pragma once
// The copy-record dialog (caption "複製資料"): asks for the key and the date
// of a copy of the record a form shows. The caller hands in the kind and the
// proposed key and reads the answer from the session state:
//
//   交接區().g複製確定 = false;
//   交接區().g傳回單號 = 下一個單號;
//   交接區().g複製種類 = QStringLiteral("銷貨");
//   frm複製資料(this).exec();
//   if (交接區().g複製確定) 複製(交接區().g傳回單號, 交接區().g傳回日期);
//
// 確定 returns the trimmed key and date (a 7-digit ROC date or empty) with
// g複製確定 True; 取消 sets it False; the close box leaves every value as it
// was. The dialog reads and writes no table.

#include "core/核心對話框.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frm複製資料 : public 核心對話框 {
  public:
    explicit frm複製資料(QWidget* 父視窗 = nullptr);

    // The confirm of scmd複製: false (and the dialog stays) for a bad date.
    bool 確定();

    QFrame* Frame1;
    QLabel* lbl單號;
    QLineEdit* txt單號;
    QLabel* lbl日期;
    QLineEdit* txt日期;
    QPushButton* scmd複製;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;
};

// The dialog for a copy of a record of 種類 ("客戶", "產品"), with 建議單號
// proposed: true when confirmed (the key and date then in g傳回單號 and
// g傳回日期).
bool 詢問複製(const QString& 種類, const QString& 建議單號, QWidget* 父);
