#pragma once
// A section of a layout (report header and footer, page header and footer,
// group headers and footers, detail) with its controls. Properties are public
// members that event handlers set (Detail->高度 = 2385; GroupHeader2->換頁 = ...).

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>

#include "platform/reporting/報表控制項.h"

class 報表版面;

enum class 區段種類 : quint8 { 報表首, 頁首, 群組首, 明細, 群組尾, 頁尾, 報表尾 };
enum class 換頁方式 : quint8 { 無, 之前, 之後, 前後 };
enum class 重複方式 : quint8 { 無, 每頁 };

class 報表區段 : public QObject {
  public:
    報表區段(報表版面* 版面, 區段種類 種類, const QString& 名稱, int 群組層 = 0);

    區段種類 種類() const { return 種類_; }
    int 群組層() const { return 群組層_; }  // 1 = outermost group; 0 outside groups
    報表版面* 版面() const;

    int 高度 = 0;  // twips
    bool 可見 = true;
    // A new page before and/or after the section. The value in force when the
    // section is formatted counts for that band; a change made in the band's
    // before-print event counts from the next band on.
    換頁方式 換頁 = 換頁方式::無;
    bool 可伸長 = true;   // grows with controls that grow
    bool 可縮短 = false;  // shrinks to the bottom of its visible controls
    QColor 背景色 = Qt::transparent;

    // Group header: the column whose change starts a new group (empty: one group
    // over the whole report), whether the header repeats at the top of every page
    // the group runs onto, and whether page numbers restart with each group (the
    // group then always starts on a new page).
    QString 群組欄位;
    重複方式 重複 = 重複方式::無;
    bool 重新編頁 = false;

    // Detail: a page break after this many bands on a page (0: none); bands side by
    // side (labels two across: 欄數 2), filled across then down, each 欄寬 wide
    // (0: the layout's print width divided by 欄數).
    int 每頁筆數 = 0;
    int 欄數 = 1;
    int 欄寬 = 0;

    // Adding controls; the name is the control's objectName.
    報表標籤* 新增標籤(const QString& 名稱, const QString& 標題, int 左, int 上, int 寬, int 高);
    報表欄位* 新增欄位(const QString& 名稱, int 左, int 上, int 寬, int 高,
                       const QString& 資料欄位 = {});
    報表線條* 新增線條(const QString& 名稱, int x1, int y1, int x2, int y2);
    報表方框* 新增方框(const QString& 名稱, int 左, int 上, int 寬, int 高);
    報表圖片* 新增圖片(const QString& 名稱, int 左, int 上, int 寬, int 高);
    報表子報表* 新增子報表(const QString& 名稱, int 左, int 上, int 寬, int 高);

    const QList<報表控制項*>& 控制項() const { return 控制項_; }
    報表控制項* 控制項(const QString& 名稱) const;

  private:
    void 登記(報表控制項* 控制項);
    區段種類 種類_;
    int 群組層_;
    QList<報表控制項*> 控制項_;
};
