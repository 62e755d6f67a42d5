#pragma once
// The import window, one design declared four times (vendors, customers,
// sales staff, products): the workbook path with "..." to choose it,
// "格式說明", "開始匯入" and "回前畫面". An import runs the whole file in
// one transaction, then says how many rows were appended and lists the rows
// skipped or changed. The window stays open for the next workbook.

#include <QDialog>

#include "masters/excel/資料匯入.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTableWidget;
class QWidget;

class frm資料匯入Excel : public QDialog {
  public:
    explicit frm資料匯入Excel(資料匯入::匯入種類 種類, QWidget* 父 = nullptr);

    QWidget* Picture1;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* txt存放Excel檔路徑;
    QPushButton* cmd開啟舊資料庫檔案;
    QPushButton* scmd格式說明;
    QPushButton* scmd開始;
    QPushButton* scmd離開;
    QStatusBar* StatusBar1;

    // The click of "開始匯入".
    void 開始();

    struct 宣告 {
        QString 表單名稱, 標題, 說明, 說明視窗;
    };
    static const 宣告& 宣告表(資料匯入::匯入種類 種類);

  private:
    void 匯入(const QString& 路徑);
    資料匯入::匯入種類 種類_;
};

// The rows an import skipped or changed: row, column, value and reason, the
// reader's warning above them.
class frm匯入清單 : public QDialog {
  public:
    frm匯入清單(const 資料匯入::匯入結果& 結果, QWidget* 父 = nullptr);
    // Any list of what a run skipped or changed: the title, the column
    // headings, the rows (only the first line of each text shown) and the
    // warning above them (hidden when empty).
    frm匯入清單(const QString& 標題, const QStringList& 欄標題, const QVector<QStringList>& 列,
                const QString& 提醒, QWidget* 父 = nullptr);
    QLabel* lbl提醒;
    QTableWidget* tbl清單;
    QPushButton* cmd離開;
};
