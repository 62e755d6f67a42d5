#pragma once
// The other amounts of a pay slip (the addition and the deduction that have
// no box of their own on the slip): shown as numbers, written back only by
// 確定; 取消 writes nothing.

#include <QString>

#include "core/核心對話框.h"

class QLineEdit;
class QPushButton;

class frm其他金額 : public 核心對話框 {
  public:
    frm其他金額(const QString& 其他加項, const QString& 其他減項, QWidget* 父 = nullptr);

    QLineEdit *txt其他加項, *txt其他減項;
    QPushButton *scmd確定, *scmd取消;

    bool 已確定() const { return 結果() == 對話結果::確定; }
    // The two amounts as numbers ("12.50" -> "12.5", "" -> "0").
    QString 其他加項() const;
    QString 其他減項() const;
};
