#pragma once
// The modal pick-list window that the account and summary-text pick-lists
// share: one list of a table's rows filtered by the key in gPickKey (the whole
// table when the key is empty or matches nothing). Double-click, Enter or the
// right mouse button choose the current row: its columns go into gPickRow,
// element 0 onward, and the window closes; Esc closes it with gPickRow empty.
// (No Q_OBJECT: moc takes no class names outside ASCII.)

#include <QString>
#include <QVector>
#include <functional>

#include "core/核心對話框.h"
#include "platform/grid/表格宣告.h"

class QFrame;
class QStatusBar;
class 資料集;

class 輔助視窗基底 : public 核心對話框 {
  public:
    struct 設定值 {
        QString 名稱;      // objectName
        QString 標題;      // caption
        QString 錯誤標題;  // title of a listing failure
        std::function<資料集(const QString& 連線字串, const QString& 鍵)> 列出;
        QVector<int> 欄寬;  // twips; 0 hides a column
    };

    輔助視窗基底(const 設定值& 設定, QWidget* 父視窗);

    清單表格* MSHFlexGrid1;
    QFrame* SSPanel1;
    QStatusBar* StatusBar1;

    // Lists the rows for the key (the first activation does it with gPickKey).
    void 列出資料(const QString& 鍵);
    // Chooses the current row (nothing on no row): gPickRow filled, closed.
    void 選擇目前列();

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 放置();
    設定值 設定_;
};

// Shows the window modally on the key (put into gPickKey first) and answers
// gPickRow: element 0 empty when nothing was chosen.
QVector<QVariant> 顯示輔助視窗(輔助視窗基底& 視窗, const QString& 鍵);
