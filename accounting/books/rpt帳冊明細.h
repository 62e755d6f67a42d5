#pragma once
// The account lists the statements print in subreport frames: one layout
// class, declared per list by its name, band heights and columns. A list has
// sections (a section total at its end when the declaration asks), classes (a
// class heading with the class total when the declaration has one) and the
// accounts under them. The figures come computed; the list only prints them.
//
//   auto 表 = std::make_unique<rpt帳冊明細>(rpt帳冊明細::宣告("rpt資產明細"),
//                                               QVector{rpt帳冊明細::段{{}, 0, b.資產}});
//   srpt資產明細->設定報表(std::move(表));

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt帳冊明細 : public 報表版面 {
  public:
    struct 欄 {
        int 左 = 0, 寬 = 0;
    };
    struct 明細宣告 {
        QString 名稱;
        int 類首高 = 0;  // 0: no class heading (the class line is the statement's)
        int 類欄高 = 0;
        int 間隔高 = 0;  // the spacer that sets the line height (the line is 2 higher)
        int 明細欄高 = 0;
        欄 類代號, 類名稱, 類金額, 會計科目, 科目名稱, 金額;
        bool 金額粗體 = false;
        bool 段合計 = false;  // a total line at the end of each section
    };
    // The declarations by layout name: the five profit and loss lists and their
    // compact copies, the asset, liabilities and equity lists (full and half
    // width, each with its compact copy).
    static const 明細宣告& 宣告(const QString& 名稱);
    static QStringList 全部名稱();

    struct 段 {
        QString 合計名稱;  // "負債總額：" for a section total line
        double 合計 = 0;
        QVector<帳冊數字::分類段> 類;
    };
    rpt帳冊明細(const 明細宣告& 宣告, const QVector<段>& 段們);

    報表欄位 *txt分類代號 = nullptr, *txt科目分類 = nullptr, *txt分類金額 = nullptr;
    報表標籤* lbl = nullptr;
    報表欄位 *txt會計科目 = nullptr, *txt科目名稱 = nullptr, *txt金額 = nullptr;
    報表欄位 *txt段名稱 = nullptr, *txt段金額 = nullptr;

  protected:
    void Detail_Format() override;
    void GroupHeader2_Format() override;
    void GroupFooter1_Format() override;

  private:
    明細宣告 宣告_;
};
