#pragma once
// The About box (caption "關於本系統"): the program's name, its version
// (major.minor.revision, the one build constant that the login line and the
// main menu's status bar also show) and a notice against unauthorised
// copying. The main menu opens it modally.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class frm關於系統 : public QDialog {
  public:
    explicit frm關於系統(QWidget* 父視窗 = nullptr);

    // The version text the box shows, for example "3.0.12".
    static QString 版本文字();

    QLabel* Picture1;
    QLabel* lblVER;
    QLabel* Label1;
    QLabel* lbl版本號碼;
    QFrame* Frame1;
    QLabel* lbl警告內容;
    QPushButton* cmdOK;
};

// The program's picture, shared by the About box and the start screen.
QPixmap 程式圖片(int 邊長);
