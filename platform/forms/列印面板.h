#pragma once
// The print panel pic列印 of a record form: the title "條件設定" with the
// range options sopt條件設定(i), the label lbl列印單筆, the range boxes
// txt列印範圍(i) with "～" between the first two, a free area for the form's
// own choices (layouts, options), and the buttons ssc列印, ssc預覽列印,
// optionally ssc轉Excel檔, and ssc回前畫面_列印.
//
// Controls of an array carry the name with the index in parentheses as their
// objectName: "sopt條件設定(0)", "txt列印範圍(2)".
//
// A click on an option turns its caption blue and the others grey; the label
// lbl列印單筆 shows red on the button face while the single-record option is
// chosen and grey on silver otherwise; then 條件已選 tells the form, which
// sets its boxes' states.

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

struct 列印面板設定 {
    // Captions of sopt條件設定 in index order.
    QStringList 條件選項 = {QStringLiteral("列印單筆"), QStringLiteral("列印全部"),
                            QStringLiteral("列印範圍")};
    // Index of the option that prints the record on the screen.
    int 單筆選項 = 0;
    // Number of txt列印範圍 boxes; box 0 and 1 are the range.
    int 範圍方塊數 = 2;
    // The box of the single record's code, beside lbl列印單筆 (-1: none).
    int 單筆方塊 = -1;
    bool 轉Excel = false;
    // The caption in front of box i (box 0's stands before the range row);
    // empty: none.
    QStringList 方塊標籤 = {};
    // The order, top to bottom, of the boxes below the range (empty: by index).
    QVector<int> 方塊次序 = {};
    // The boxes' keys, as the query panels have them: whether every box selects
    // its text when the focus comes in; the boxes named upper-case the letters
    // typed; the date boxes take 7 digits and pad a 6-digit date when left.
    // Unset: as the form's other boxes; false: never, the form's select-all kept off.
    std::optional<bool> 選取全文 = std::nullopt;
    QVector<int> 轉大寫方塊 = {};
    QVector<int> 日期方塊 = {};
};

class 列印面板 : public QWidget {
  public:
    explicit 列印面板(const 列印面板設定& 設定 = {}, QWidget* 父 = nullptr);

    QLabel* Label21;  // "條件設定"
    QVector<QRadioButton*> sopt條件設定;
    QLabel* lbl列印單筆;
    QVector<QLineEdit*> txt列印範圍;
    QLabel* Label2;  // "～"
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc轉Excel檔 = nullptr;
    QPushButton* ssc回前畫面_列印;

    // Where the form adds its own controls (layout choice, options).
    QBoxLayout* 額外區() const { return 額外區_; }
    // The row box i stands on (the range row for boxes 0 and 1, a captioned
    // box's own row), where the form adds a control after it (a pick
    // button); nullptr for a box without a row of its own.
    QBoxLayout* 方塊列(int i) const { return 方塊列_.value(i); }
    // The chosen range option, -1 when none.
    int 選擇() const;
    // Chooses an option as a click does (colours, then 條件已選).
    void 選擇條件(int 索引);
    const 列印面板設定& 設定() const { return 設定_; }

    // What the form does (the record form sets them): after an option was
    // chosen and coloured; a print button ("列印", "預覽列印" or "轉Excel");
    // the back button.
    std::function<void(int 索引)> 條件已選;
    std::function<void(const QString& 列印方式)> 列印;
    std::function<void()> 回前畫面;

  private:
    void 著色(int 索引);
    void 發出列印(const QString& 方式);

    列印面板設定 設定_;
    QBoxLayout* 額外區_;
    QVector<QBoxLayout*> 方塊列_;
};
