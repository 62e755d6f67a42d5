#pragma once
// The layout choice "選擇報表" of a print page: an option a layout
// (sopt選擇報表(i)), 每列 to a row; the chosen one blue, the others grey. A
// click chooses its layout and then runs 選擇時.

#include <QGroupBox>
#include <QStringList>
#include <QVector>
#include <functional>

class QRadioButton;

class 報表選擇框 : public QGroupBox {
  public:
    報表選擇框(const QStringList& 報表, int 每列, QWidget* 父);

    QVector<QRadioButton*> 選項;
    // The chosen layout's index (-1: none).
    int 選擇() const;
    // Ticks the layout and colours the options.
    void 選擇報表(int 索引);
    std::function<void(int 索引)> 選擇時;
};
