#pragma once
// The captions of the custom pay items: frm自訂加項 (eight additions) and
// frm自訂減項 (four deductions), one design over the two one-row tables.
// Each caption takes 8 Big5 bytes; the row is replaced in one transaction;
// an empty caption takes the item out of use.

#include <QVector>

#include "platform/forms/設定表單.h"

class QLineEdit;

// The editor of one caption table: 自訂<前綴> with columns 前綴1..前綴n,
// box i (objectName "txt<前綴>(i)") for column i+1.
class 項目名稱表單 : public 設定表單 {
  public:
    項目名稱表單(const QString& 前綴, int 數目, const QString& 標題, QWidget* 父);

  protected:
    QVector<QLineEdit*> 方塊_;
};

class frm自訂加項 : public 項目名稱表單 {
  public:
    explicit frm自訂加項(QWidget* 父 = nullptr);
    QVector<QLineEdit*>& txt加項 = 方塊_;  // index 0 for 加項1
};

class frm自訂減項 : public 項目名稱表單 {
  public:
    explicit frm自訂減項(QWidget* 父 = nullptr);
    QVector<QLineEdit*>& txt減項 = 方塊_;  // index 0 for 減項1

  protected:
    void 組成記錄(記錄& r) override;
};
