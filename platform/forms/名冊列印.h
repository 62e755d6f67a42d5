#pragma once
// The roster print page of a master (vendors, customers): the layout choice
// "選擇報表" (sopt選擇報表(i), the chosen one blue), the filter boxes of the
// print panel each with its label and, beside the first, a pick-list button,
// the "停用不印" switch (ticked), and the name choice (全銜, 簡稱, 簡稱+全銜)
// shown only while its layout is chosen. The print, preview and export
// buttons stay where they are whatever the layout.
//
//   名冊列印 頁(pic列印, 設定);
//   x.參數[4] = 頁.篩選(0); 交接區().g單據種類 = 頁.名稱選擇(); ...

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QToolButton;
class QWidget;
class 列印面板;
class 報表選擇框;
struct 列印交付;

struct 名冊列印設定 {
    QStringList 報表 = {QStringLiteral("簡易報表1"), QStringLiteral("簡易報表2"),
                        QStringLiteral("簡易報表3"), QStringLiteral("詳細報表")};
    // The labels of the panel's filter boxes txt列印範圍(i), and their lengths.
    QStringList 篩選標籤;
    QVector<int> 篩選長度;
    // The pick-list button beside box 0 (its name and tool tip).
    QString 挑選按鈕;
    QString 挑選提示;
    // A second pick-list button beside box 1 (none when 挑選按鈕2 is empty).
    QString 挑選按鈕2 = {};
    QString 挑選提示2 = {};
    // An editable drop-down filter (e.g. a grade) placed before box
    // 下拉位置 (none when 下拉名稱 is empty); the program adds no items.
    QString 下拉名稱 = {};
    QString 下拉標籤 = {};
    int 下拉位置 = -1;
    // The name choice: its frame and options' names, captions and the values
    // handed over; shown while the layout 名稱報表 is chosen.
    QString 名稱框 = {};
    QString 名稱選項名 = {};
    QStringList 名稱選項 = {QStringLiteral("全銜"), QStringLiteral("簡稱"),
                            QStringLiteral("簡稱+全銜")};
    QStringList 名稱值;
    int 名稱報表 = 0;
    // The pick-lists of the two buttons: given the box's trimmed text, the
    // row picked (its code in 0, blank when nothing was picked, its name in
    // 1, which goes into the box).
    std::function<QVector<QVariant>(const QString& 文字)> 挑選清單 = {};
    std::function<QVector<QVariant>(const QString& 文字)> 挑選清單2 = {};
    // The hand-over (交付): the print parameter of each filter box and of
    // the drop-down (-1: not handed over); "停用不印" is the option 1.
    QVector<int> 篩選參數 = {4, 5};
    int 下拉參數 = -1;
};

class 名冊列印 {
  public:
    名冊列印(列印面板* 面板, const 名冊列印設定& 設定);

    QVector<QRadioButton*> sopt選擇報表;
    QWidget* 名稱框;
    QVector<QRadioButton*> 名稱選項;
    QCheckBox* chk停用不印;
    QToolButton* 挑選;
    QToolButton* 挑選2 = nullptr;
    QComboBox* 下拉 = nullptr;

    // The chosen layout's caption; the chosen name's value.
    QString 報表選擇() const;
    QString 名稱選擇() const;
    // The trimmed text of filter box i; of the drop-down filter.
    QString 篩選(int 索引) const;
    QString 下拉篩選() const;
    bool 停用不印() const;
    void 選擇報表(int 索引);
    // The filters into their print parameters, "停用不印" into the option.
    void 交付(列印交付& x) const;

  private:
    列印面板* 面板_;
    報表選擇框* 報表框_ = nullptr;
    名冊列印設定 設定_;
};
