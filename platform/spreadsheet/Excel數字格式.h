#pragma once
// An Excel number format, parsed once and applied to many cells. A format has
// up to four sections (positive; negative; zero; text), each perhaps with a
// condition ([<1000]), a colour, a locale ([$-404] for the ROC calendar); a
// section is a date or time, a number (digits, grouping, scaling commas,
// percent, exponent), a fraction, General, or only literal text. 取得 keeps
// every parsed format, so a workbook's few formats are parsed once each.

#include <QString>
#include <QVector>
#include <memory>

class Excel數字格式 {
  public:
    static std::shared_ptr<const Excel數字格式> 取得(const QString& 格式碼);
    explicit Excel數字格式(const QString& 格式碼);
    ~Excel數字格式();

    // The number as Excel shows it; 日期1904: the workbook counts days from 1904.
    QString 顯示(double 數值, bool 日期1904 = false) const;
    // A text cell under the format: its text section ("@" in it), else the text.
    QString 顯示文字(const QString& 文字) const;
    // Whether a number under this format is a date or time (its first section).
    bool 是日期() const;
    bool 是一般() const { return 一般_; }

    struct 段;

  private:
    const 段* 選段(double 數值, bool* 取絕對值) const;
    QVector<段> 段們_;
    int 數字段數_ = 0;  // sections for numbers (the text section apart)
    int 文字段_ = -1;
    bool 有條件_ = false;
    bool 一般_ = false;
};
