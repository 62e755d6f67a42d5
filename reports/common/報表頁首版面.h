#pragma once
// The heading band of the report family's layouts: the first group header,
// with no group field, repeated at the top of every page: company name,
// title, the date range through "###/##/##", "頁次：" with the page number
// the layout counts, the print date (今日日期斜線) and the column captions
// over a rule. Margins top 400, left 400, right 200 and bottom 1000 twips
// (500 in landscape), A4. A layout declares its title, orientation, dates
// and captions; its own groups are added after the heading's.
//
//   rpt例() : 報表頁首版面({.標題 = "銷貨明細表(依日期)", .起日 = c.起日, .末日 = c.末日}) {
//       加入欄標題({{"lbl日期", "日期", 0, 900}, ...});
//       報表區段* 單 = 新增群組("銷貨單號");
//       ...
//   }

#include <QString>
#include <QVector>
#include <optional>

#include "platform/records/記錄定義.h"
#include "platform/reporting/報表版面.h"
#include "reports/common/彙總陳述.h"

// Where a layout's own heading puts its parts, in twips from the left
// margin: the company line from 90 across 內容寬 (標楷體, centred), the
// title label under it (or, 標題接公司, the title after the company name
// and a blank on the company line), "頁　　次：" with the page number,
// the date label with the first date, "～" and the last date, "印表日期："
// with today's date, rules across the heading, and the column captions
// (centred, each underlined by a short rule at 欄底線 unless 0). The page
// number's and today's boxes reach to the end of the print width.
struct 表頭配置 {
    int 高度 = 1995;
    int 內容寬 = 10980;
    double 字級 = 10;
    double 公司字級 = 20, 標題字級 = 18;
    bool 標題接公司 = false;
    int 標題左 = 3690, 標題寬 = 3780, 標題上 = 540;
    int 頁次上 = 1035, 頁次左 = 9270, 頁次值左 = 10260;
    int 日期上 = 1305, 日期標籤左 = 90, 日期標籤寬 = 990, 起日左 = 1080, 至左 = 1890, 末日左 = 2160, 日期寬 = 990;
    double 日期字級 = 0;  // the date line's size (0: 字級)
    int 印表上 = 1305, 印表左 = 9270, 印表值左 = 10260;
    // Today as 今日民國日期 through "###/##/##" (115/01/05), else 今日日期斜線
    // (115/1/5).
    bool 印表民國 = false;
    // The dates through "###/##/##" (else as they stand, centred: years).
    bool 日期遮罩 = true;
    // The masked dates centred in their boxes (else left).
    bool 日期置中 = false;
    // The date label and range on the heading (false: a heading without
    // them; lbl日期, txt日期_起 and txt日期_末 stay null).
    bool 日期列 = true;
    QVector<int> 橫線 = {1620};
    int 欄標題上 = 1680;
    int 欄底線 = 1980;
};

struct 版面表頭宣告 {
    QString 標題;
    bool 橫向 = false;
    QString 日期標籤 = QStringLiteral("銷貨日期：");
    QString 起日, 末日;
    // The heading's company name (g公司名稱 of the run).
    QString 公司名稱;
    // The layout's own heading; unset, the family's heading of one range
    // text, "頁次：" n and "印表日期：" with today, captions bold over one rule.
    std::optional<表頭配置> 配置 = std::nullopt;
};

struct 版面欄標題 {
    QString 名稱;
    QString 標題;
    int 左 = 0;
    int 寬 = 0;
    水平對齊 對齊 = 水平對齊::靠左;
};

// A footer band of a layout, declared: its height, a caption ("小計："),
// "共：" with the count field txt筆數 and its unit ("件", "人") apart, the
// figures (each a field, with its caption just left of it or none: under
// its column), and a rule over the footer (線上 0) or under it, from 線左
// (-1: the content's left) to the content's right end. Every text sits on
// one line at 上; 字型, when set, is the footer's font for all of them.
struct 頁尾數字 {
    QString 名稱;       // the field, "txt…"; its caption is "lbl…" of the same tail
    QString 標題 = {};  // "合計：" ("" none)
    int 左 = 0, 寬 = 0;
    int 標題寬 = 0;  // the caption's box, ending where the field begins
    水平對齊 對齊 = 水平對齊::靠左;
    bool 可見 = true;
};

struct 頁尾宣告 {
    int 高度 = 0;
    int 上 = 0;
    std::optional<報表字型> 字型 = std::nullopt;
    QString 標籤名 = {}, 標籤 = {};  // the footer's caption ("" none)
    int 標籤左 = 0, 標籤寬 = 1800;
    QString 計數單位 = {};  // "" no count
    int 計數左 = 0;
    QVector<頁尾數字> 數字 = {};
    QString 線名 = {};  // "" no rule
    int 線上 = 0;
    int 線左 = -1;
};

struct 頁尾控制項 {
    報表標籤* 標籤 = nullptr;
    報表欄位* 筆數 = nullptr;
    QVector<報表欄位*> 數字;
};

class 報表頁首版面 : public 報表版面 {
  public:
    explicit 報表頁首版面(版面表頭宣告 宣告);

    報表區段* 表頭 = nullptr;  // GroupHeader1
    報表欄位* txt公司名稱 = nullptr;
    報表標籤* lbl標題 = nullptr;      // none when the title joins the company line
    報表欄位* txt日期範圍 = nullptr;  // the family's heading only
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    // A layout's own heading: the date label and the two dates apart.
    報表標籤* lbl日期 = nullptr;
    報表欄位* txt日期_起 = nullptr;
    報表欄位* txt日期_末 = nullptr;

    // The width between the margins, in twips.
    int 寬度() const;

    // Loads the layout and reads its first row ahead: false when its
    // statement finds nothing (錯誤 empty) or fails (錯誤 its text).
    bool 預讀首筆(QString* 錯誤);
    // What ended its rows early, after the statement opened fine (a damaged
    // file while stepping); empty when the rows came to their end.
    QString 讀取錯誤() const;

  protected:
    // The captions of the columns, on the heading's last line.
    void 加入欄標題(const QVector<版面欄標題>& 欄);
    // A field of a section: text, bound to a column or set by code.
    報表欄位* 欄位(報表區段* 區段, const QString& 名稱, int 左, int 寬, const QString& 資料欄 = {},
                   水平對齊 對齊 = 水平對齊::靠左, const QString& 格式 = {}, int 上 = 0);
    報表標籤* 標籤(報表區段* 區段, const QString& 名稱, const QString& 文字, int 左, int 寬,
                   int 上 = 0);
    // A thin rule across the section at its top (0) or at 上 (under a
    // layout's own heading, from 90 across its content).
    void 橫線(報表區段* 區段, const QString& 名稱, int 上 = 0);
    // Lays a footer out in its band (the band's height included).
    頁尾控制項 加入頁尾(報表區段* 區段, const 頁尾宣告& 宣告);
    // Where the content ends on the right (a layout's own heading: 90 + its
    // width; else the width between the margins).
    int 內容右端() const;

    static constexpr int 列高 = 300;

    // A column's figure as val reads its text (欄位文字: trimmed, NULL as
    // 0), a number of the statement taken as it is (資料庫::數值), which is
    // the same figure to the last bit without writing it out and reading it
    // back on every row.
    double 欄位數值(const QString& 欄名) const;

    // A layout that binds one statement: from its start its rows stream
    // from a 逐筆資料來源 over 查詢 on 連線字串; a grouped statement's from
    // 彙總資料來源 (a key at a time when it says so). Either takes the
    // source the dialog's check kept for the same statement (預讀首筆).
    void 繫結陳述(QString 連線字串, 語法 查詢);
    void 繫結陳述(QString 連線字串, 彙總陳述 陳述);
    void ActiveReport_Initialize() override;

  private:
    void 加入配置表頭(const 表頭配置& c);
    版面表頭宣告 宣告_;
    int 欄標題上_ = 1200;
    QString 繫結連線_;
    語法 繫結查詢_;
    std::optional<彙總陳述> 繫結彙總_;
    bool 已繫結_ = false;
};

// A layout that binds its own statement (any layout whose rows stream from a
// 逐筆資料來源), printed or previewed: when the statement finds no row now,
// "查無任何資料!" ("訊息") and nothing printed; when it fails, its text under
// "印表錯誤".
void 輸出繫結版面(報表版面& 版面, bool 預覽, QWidget* 父);

// A money figure "#,##0" (null 0).
QString 金額文字(double 值);
// A quantity with thousands separators and its decimals as stored.
QString 數量文字(double 值);
// A product name over 位元組 Big5 bytes split after 字數 characters by a
// blank, so that the field breaks the line there.
QString 分行品名(const QString& 名稱, int 位元組, int 字數);
