#pragma once
// The list a cheque slip prints (a cashing slip of either side, a collection
// slip), bound to its own statement: a page run per slip headed by the
// company name and the title, the columns' headings each ruled under, one
// ruled line per cheque, and the slip's footer (票據單尾: count, total and
// signature captions). A layout adds its own heading fields and makes the
// detail field of each column.
//
//   auto* 首 = 加入抬頭("兌現單號", 10800, 3960, 2970);
//   加入欄(欄們, [&](const 欄定義& c) { return Detail->新增欄位(...); });
//   尾_ = std::make_unique<票據單尾>(群組尾(1), ...);

#include <QString>
#include <QVector>
#include <functional>
#include <memory>

#include "cheques/rpt票據單尾.h"
#include "platform/records/記錄定義.h"
#include "platform/reporting/報表版面.h"

class 票據單清單 : public 報表版面 {
  public:
    報表欄位* txt公司名稱 = nullptr;
    報表標籤* lbl表名 = nullptr;

  protected:
    struct 欄定義 {
        QString 標題, 欄名;
        int 左, 寬;
        水平對齊 對齊;
        QString 格式 = {};
        double 字大小 = 10;
    };
    // A bound column: the row's field, its detail field and its format.
    struct 欄 {
        QString 欄名;
        報表欄位* 欄位;
        QString 格式;
    };
    static const QString 日期格式;  // "###/##/##"
    static const QString 金額格式;  // "#,##0"

    票據單清單(const QString& 名稱, const QString& 標題, QString 連線字串, 語法 語法,
               QString 公司名稱);
    // Portrait at the slips' margins, the group on 群組欄 (2175 high) with the
    // company name across to 右界, the title at 表名左 and 表名寬, and the
    // rule at 1800.
    報表區段* 加入抬頭(const QString& 群組欄, int 右界, int 表名左, int 表名寬);
    // Each column's heading at 1860, centred, ruled under at 2160, and the
    // field 欄位 makes for it in the detail (none when it returns null); the
    // detail 465 high with its rule at 450 to 右界.
    void 加入欄(const QVector<欄定義>& 欄們, int 右界,
                const std::function<報表欄位*(const 欄定義&)>& 欄位);
    // A value as the column's format prints it: a date or an amount, a blank
    // one empty; without a format, the value as it stands.
    static QString 格式化(const QString& 值, const QString& 格式);

    void ActiveReport_Initialize() override;

    QString 公司名稱_;
    std::unique_ptr<票據單尾> 尾_;

  private:
    QString 連線字串_;
    語法 語法_;
};
