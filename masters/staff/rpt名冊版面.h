#pragma once
// What the rosters of the staff, bank and phrase masters share: a list layout
// bound to its own query (the selection of the report criteria), with the
// company name, a title, the print date and the page number in a heading
// band printed at the top of every page, one line per record under ruled
// column headings, and "合　　計：" with the number of lines and "件" at the
// end. A roster names its columns, its date label and its query; the output
// helper creates it, prints it through the print dialog or shows its modal
// preview, and reports a failure under "印表錯誤".

#include <QString>
#include <QVector>

#include "masters/staff/主檔語法.h"
#include "platform/reporting/報表版面.h"

class QWidget;

class 名冊版面 : public 報表版面 {
  public:
    struct 欄 {
        QString 標題;
        QString 欄位;  // the query's column
        int 左;        // twips from the left of the band
        int 寬;
    };

    報表欄位* txt公司名稱;
    報表標籤* lbl標題;
    報表標籤* lbl日期;
    報表欄位* txt印表日期;
    報表標籤* lbl頁次;
    報表欄位* txt頁次;
    報表標籤* lbl合計;
    報表欄位* txt筆數;
    報表標籤* lbl件;
    報表線條* Line4;  // the rule under each line

    // Creates the layout, loads it and prints it (print dialog first) or
    // shows its modal preview; a failure shows its text under "印表錯誤".
    static void 輸出(報表版面& 報表, bool 預覽, QWidget* 父);

  protected:
    // 寬度: the width of the bands' rules; 標題字型 the title's size.
    名冊版面(const QString& 標題, const QString& 日期標籤, const QVector<欄>& 欄們, int 寬度);

    // The roster's rows, from the report criteria of the session.
    virtual 語法 選取語法() const = 0;

    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
};
