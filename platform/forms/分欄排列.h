#pragma once
// Groups of controls laid out side by side in columns, in their order, as
// many columns as keep the frame within a width, each column about as long as
// the others; and the scroll area that holds such a frame at its whole size,
// so that only a screen too small for it makes it scroll (up and down, never
// sideways as well).
//
//   分欄排列(帶, fra權限設定, 組表, 組列數, 最寬);   // 6 columns down to 1
//   auto* s = new 全尺寸捲動區(this); s->setWidget(fra權限設定);

#include <QScrollArea>
#include <QVector>

class QBoxLayout;
class QGridLayout;

// The groups (their row counts, in order) cut into 欄數 runs whose longest
// run has the fewest rows; each run the indexes of its groups.
QVector<QVector<int>> 均分欄(const QVector<int>& 列數, int 欄數);

// Lays 組表 out in 帶: from 最多欄 columns down, the first whose frame 框 is
// no wider than 最寬 (one column when none is). The groups keep their order;
// 組距 between groups, 欄距 between columns.
void 分欄排列(QBoxLayout* 帶, QWidget* 框, const QVector<QGridLayout*>& 組表,
              const QVector<int>& 列數, int 最寬, int 最多欄 = 6, int 組距 = 6, int 欄距 = 18);

class 全尺寸捲動區 : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;
    // The widget's whole size, with room kept for the vertical scroll bar.
    QSize sizeHint() const override;
};
