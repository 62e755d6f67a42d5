#pragma once
// The vendor rosters, each a layout that runs the roster selection itself
// from g列印參數5 (code or short-name text), g列印參數6 (postcode or address
// text) and g列印選項 (1: active vendors only), under g公司名稱 and the print
// date:
//   rpt廠商名冊資料表          "詳細報表": one card per vendor
//   rpt廠商名冊資料表_簡表1    "簡易報表1" with the full name (landscape)
//   rpt廠商名冊資料表_簡表4    "簡易報表1" with the short name
//   rpt廠商名冊資料表_簡表5    "簡易報表1" with both names
//   rpt廠商名冊資料表_簡表2    "簡易報表2": code, short name, phone, fax, tax number
//   rpt廠商名冊資料表_簡表3    "簡易報表3": with contact, mobile and e-mail
// The lists repeat their heading on every page and end with "合　　計：", the
// number of vendors and "件".

#include <QString>
#include <QVector>
#include <memory>

#include "platform/reporting/報表版面.h"

class QWidget;

class rpt廠商名冊資料表 : public 報表版面 {
  public:
    rpt廠商名冊資料表();

    報表欄位* txt公司名稱;
    報表欄位* txt列表日期;
    報表欄位* txt建檔日期;
    報表欄位* txt通訊地址;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;
};

// A list layout of the rosters: one line per vendor under a repeating heading.
class 廠商名冊簡表 : public 報表版面 {
  public:
    struct 欄 {
        QString 標題;
        QString 資料欄;
        int 寬;
    };
    struct 樣式 {
        bool 橫式 = false;
        // The company name followed by " 廠商名冊資料表" on one line (else the
        // title on a line of its own).
        bool 名稱含標題 = false;
        int 字級 = 10;
        int 標題高 = 1275;
        int 明細高 = 375;
        int 合計高 = 435;
        int 下邊界 = 500;
        // The postcode joined to the printed address; the e-mail cut into
        // pieces of 11 characters.
        bool 郵遞區號 = false;
        bool 換行EMAIL = false;
    };
    廠商名冊簡表(const QString& 名稱, const 樣式& 樣式, const QVector<欄>& 欄);

    報表欄位* txt公司名稱;
    報表欄位* txt列表日期;
    報表欄位* txt頁次;
    報表欄位* txt合計;
    int 頁數() const { return 頁數_; }
    int 筆數() const { return 筆數_; }

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    樣式 樣式_;
    QVector<報表欄位*> 明細_;
    報表欄位* 地址_ = nullptr;
    報表欄位* EMAIL_ = nullptr;
    int 頁數_ = 0;
    int 筆數_ = 0;
};

class rpt廠商名冊資料表_簡表1 : public 廠商名冊簡表 {
  public:
    rpt廠商名冊資料表_簡表1();
};
class rpt廠商名冊資料表_簡表4 : public 廠商名冊簡表 {
  public:
    rpt廠商名冊資料表_簡表4();
};
class rpt廠商名冊資料表_簡表5 : public 廠商名冊簡表 {
  public:
    rpt廠商名冊資料表_簡表5();
};
class rpt廠商名冊資料表_簡表2 : public 廠商名冊簡表 {
  public:
    rpt廠商名冊資料表_簡表2();
};
class rpt廠商名冊資料表_簡表3 : public 廠商名冊簡表 {
  public:
    rpt廠商名冊資料表_簡表3();
};

namespace 廠商名冊 {
// The layout of a choice: 報表 "簡易報表1", "簡易報表2", "簡易報表3" or
// "詳細報表"; 名稱 (for 簡易報表1) "廠商全銜", "廠商簡稱" or "全部".
std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱);
// Makes the layout, previews it modally or prints it through the print
// dialog, and unloads it; a failure shows its text under "印表錯誤".
void 輸出(const QString& 報表, const QString& 名稱, bool 預覽, QWidget* 父);
// 建檔日期 on the card: "93 年 1 月 5 日" for 0930105; empty for an empty date.
QString 卡片日期(const QString& 民國日期);
// The printed address: the trimmed postcode, a blank and the trimmed address,
// or the address as stored when there is no postcode.
QString 郵遞地址(const QString& 郵遞區號, const QString& 通訊地址);
}  // namespace 廠商名冊
