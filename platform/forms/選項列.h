#pragma once
// A titled row of exclusive options named 名稱(i) (the status filter
// 在職/離職/全部, a layout choice), the first one chosen, added to 位置.

#include <QString>
#include <QStringList>
#include <QVector>

class QBoxLayout;
class QRadioButton;
class QWidget;

QVector<QRadioButton*> 選項群(QBoxLayout* 位置, const QString& 標題, const QString& 名稱,
                              const QStringList& 標籤, QWidget* 父);
// The index of the chosen option (0 when none is).
int 選擇(const QVector<QRadioButton*>& 群);
