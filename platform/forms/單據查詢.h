#pragma once
// The query panel of a slip form, from its declaration (單據查詢定義): the
// record form's panel (查詢面板) with four criteria boxes (0 the kind's text,
// 1 the product text some kinds show, 2 and 3 the date range), the pick
// button scmd客戶查詢 beside box 0 for the kinds that have it, and the form's
// filter boxes and sort options beside the panel's buttons, each of which
// runs the list again when clicked.
//
// The form owns one and wires it into its record-form steps:
//
//   查詢_ = new 單據查詢(定義(), this);
//   設定查詢面板(查詢_->面板());
//   查詢_->重新查詢 = [this] { 開始查詢(); };
//   chk未到貨 = 查詢_->加入篩選("chk未到貨", "未到貨");
//   opt排序 = 查詢_->加入排序("opt排序", "排序方式", {"採購單號", "採購日期", "廠商代號"});
//   查詢_->挑選 = [this](const QString& 鍵) { return 開啟廠商輔助視窗(鍵, this).value(1).toString(); };
//
//   void 設定查詢條件(int i) override { 查詢_->設定條件(i); }
//   void 開始查詢() override {
//       // read in batches as the clerk scrolls; the count from one count(*)
//       執行查詢(g().g連線字串, 查詢_->組合(額外, 排序), 查詢_->欄寬());
//       查詢_->對齊欄位();
//   }

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/records/單據查詢定義.h"

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;
class 查詢面板;

class 單據查詢 {
  public:
    // 條件框名稱: the criteria frame's objectName ("span查詢條件").
    單據查詢(const 單據查詢定義& 定義, QWidget* 表單,
             const QString& 條件框名稱 = QStringLiteral("span查詢條件"));

    const 單據查詢定義& 定義() const { return 定義_; }
    查詢面板* 面板() const { return 面板_; }
    QPushButton* scmd客戶查詢;

    // A filter box beside the panel's buttons; a click runs the list again.
    QCheckBox* 加入篩選(const QString& 名稱, const QString& 標題);
    // The same with its condition, which 組合 adds while the box is ticked.
    QCheckBox* 加入篩選(const QString& 名稱, const QString& 標題, const QString& 條件);
    // Two filters that exclude each other: ticking one clears the other
    // (without a second run of the list).
    static void 互斥(QCheckBox* a, QCheckBox* b);
    // Sort options in a frame titled 框標題, named 名稱(i), the first chosen;
    // choosing one runs the list again, or with 如確定 does what 確定 does
    // (the criteria frame goes back, the buttons come back, the list runs
    // and gets the focus).
    QVector<QRadioButton*> 加入排序(const QString& 名稱, const QString& 框標題,
                                    const QStringList& 標題, bool 如確定 = false);
    // The chosen sort option (0 when none was added).
    int 排序() const;

    // What the form does: run the list again (a filter or sort click); the
    // pick button: the picked name for box 0 from the text of box 0 (an empty
    // result changes nothing).
    std::function<void()> 重新查詢;
    std::function<QString(const QString& 鍵)> 挑選;

    // Lays the boxes out for kind i: box 0 emptied with its label and length,
    // row 1 shown or hidden (emptied), the range boxes' labels, lengths and
    // defaults, the pick button; box 0 gets the focus.
    void 設定條件(int 索引);
    // The chosen kind (-1 when none).
    int 選擇() const;
    // The trimmed texts of the four boxes.
    QStringList 條件文字() const;
    // The list statement for the chosen kind and the boxes' texts.
    語法 組合(const std::function<void(查詢條件&)>& 額外, const QString& 排序子句) const;
    QVector<int> 欄寬() const { return 定義_.欄寬(); }
    // The declared alignments on the list (after it was filled).
    void 對齊欄位();

  private:
    單據查詢定義 定義_;
    查詢面板* 面板_;
    QVector<QRadioButton*> 排序_;
    QVector<QPair<QCheckBox*, QString>> 篩選條件_;
};
