#pragma once
// A roster list layout of a master (customers, vendors): one line per record
// under a heading group repeated on every page (the company name, optionally
// followed by the title on the same line, else the title under it; the print
// date; the page counted by the layout; the column headings, each
// underlined), a rule under every line, and a footer "合　　計：", the number
// of records and "件". The form supplies the rows (its roster selection), the
// company name, the print date and, for a wrapped column, the wrapping.
//
//   名冊簡表 r("rpt客戶名冊資料表_簡表2", "客戶名冊資料表", 樣式, {{"代    號", "客戶代號", 1260},
//   ...}); r.來源 = [](報表版面& v) { v.設定資料來源(...); };

#include <QString>
#include <QVector>
#include <functional>

#include "platform/reporting/報表版面.h"

class 名冊簡表 : public 報表版面 {
  public:
    struct 欄 {
        QString 標題;
        QString 資料欄;
        int 寬;
    };
    struct 樣式 {
        bool 橫式 = false;
        // The company name followed by " " and the title on one line.
        bool 名稱含標題 = false;
        int 字級 = 10;
        int 標題高 = 1275;
        int 明細高 = 375;
        int 合計高 = 435;
        int 左邊界 = 400;
        int 上邊界 = 400;
        int 右邊界 = 200;
        int 下邊界 = 500;
        // 通訊地址 printed with the postcode before it (郵遞區號 column).
        bool 郵遞區號 = false;
        // The column whose text passes through 換行 before it prints.
        QString 換行欄 = {};
    };
    // The two looks the rosters share: one line a record in landscape with the
    // title after the company name and the postcode before the address; and
    // portrait at a font size with the given heading, line and total heights.
    static 樣式 一行式();
    static 樣式 直式(int 字級, int 標題高, int 明細高, int 合計高);
    // The portrait contact list of a master: code, short name, phone, fax,
    // contact, mobile and the e-mail (its text through 換行), at font size 10.
    static 樣式 聯絡清單();
    static QVector<欄> 聯絡清單欄(const QString& 代號欄, const QString& 簡稱標題,
                                  const QString& 簡稱欄);
    // The landscape one-line list of a party's master (對象 "客戶", "廠商"):
    // code, the name, phone, fax, tax number, contact and address, the name
    // being the full name (名稱 "全銜"), the short name ("簡稱") or both
    // ("全部"), each heading spelt with the party's two characters.
    static QVector<欄> 一行式欄(const QString& 對象, const QString& 名稱);
    名冊簡表(const QString& 名稱, const QString& 標題, const 樣式& 樣式, const QVector<欄>& 欄);

    // Set by the form before the layout is loaded.
    std::function<void(報表版面&)> 來源;
    std::function<QString()> 公司名稱;
    std::function<QString()> 列印日期;
    std::function<QString(const QString&)> 換行;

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
    QString 標題_;
    樣式 樣式_;
    報表欄位* 地址_ = nullptr;
    報表欄位* 換行_ = nullptr;
    int 頁數_ = 0;
    int 筆數_ = 0;
};

// The printed address of a roster: the trimmed postcode, a blank and the
// trimmed address, or the address as stored when there is no postcode.
QString 名冊郵遞地址(const QString& 郵遞區號, const QString& 通訊地址);
// A 7-character ROC date spelled out on a roster card: "103 年 1 月 5 日"
// (year, month and day as numbers, leading zeros dropped); empty for an empty
// date.
QString 名冊卡片日期(const QString& 民國日期);
