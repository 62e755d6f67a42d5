#pragma once
// The start screen (caption "開始畫面"): a borderless window saying that the
// system is loading. Nothing in the program shows it at present.

#include <QWidget>

class QFrame;
class QLabel;

class frm開始畫面 : public QWidget {
  public:
    explicit frm開始畫面(QWidget* 父視窗 = nullptr);

    QFrame* SSPanel1;
    QLabel* Image1;
    QLabel* Picture1;
    QLabel* Picture2;
    QLabel* Label1;
};
