#pragma once
// The session state: the one record of values that lives for the whole run of
// the program. Every form, report layout and shared procedure reads and writes
// these fields directly. The start-up procedure fills the connection and the
// identity, the login fills the user, rights, settings and texts. What the
// forms hand each other (the current form, pick-list and dialog answers) is
// not here but in core/表單交接.h.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

struct 工作階段 {
    // Connection and identity
    QString g連線字串;
    QString g資料庫密碼;
    QString g電腦使用者;
    QString g程式資料夾;  // the folder of the executable: database, work files, settings

    // User and rights
    QString g使用者;
    QString g管理者;
    QString g業務員代號;
    QString g銷貨作業權限, g生產管理權限, g應收帳款權限, g應付帳款權限, g基本資料權限,
        g電子發票權限, g進貨作業權限, g報價作業權限, g產品管理權限, g會計權限, g薪資權限,
        g票據兌現權限, g系統維護權限;
    QString g銷貨作業細部, g生產管理細部, g應收帳款細部, g應付帳款細部, g基本資料細部,
        g電子發票細部, g進貨作業細部, g報價作業細部, g產品管理細部, g會計細部, g薪資細部,
        g票據兌現細部, g系統維護細部;

    // System settings ("1" = on)
    QString g設定1, g設定2, g設定3, g設定4, g設定5, g設定6, g設定7, g設定8, g設定9, g設定10,
        g設定11;

    // Texts and pay-day settings loaded at login
    QString g送貨附註說明;
    QString g促銷資訊;
    QString g促銷資訊字體大小;
    QString g發薪方式;
    QString g發薪日期;
    QString g員工薪資表預設;

    // Grid colours: decimal text of red + 256 * green + 65536 * blue
    QString g表格顏色1, g表格顏色2, g表格顏色3, g表格顏色4, g表格顏色5, g表格顏色6, g表格顏色7;

    // The default remark of new slips, read at login
    QString g備註預設值;

    // Report criteria
    QString g列印參數1, g列印參數2, g列印參數3, g列印參數4, g列印參數5, g列印參數6, g列印參數7,
        g列印參數8;
    qint16 g列印選項 = 0;
    qint16 g列印選項2 = 0;
    bool g列印選項3 = false;
    qint16 g報表選擇 = 0;
    qint16 g排序方式 = 0;
    qint16 g傳票列數 = 0;
    QString g傳票標題;
    // The period of the financial statements (yyyMM), first and last month
    QString g起始年月, g結束年月;

    // Company heading and print settings
    QString g公司名稱, g公司地址, g公司電話, g公司傳真;
    bool g列印商標 = false;
    QString g商標檔案;
    // The company seal of the last quotation print (its temporary file).
    bool g列印公司章 = false;
    QString g公司章檔案;
    QString g上邊界, g左邊界;
    QString g半張紙;
    bool g列印金額 = false;
    bool g點陣印表機 = false;
    // Delivery notes: print rows a page (8 on the half sheet, the preprinted
    // form and the Excel route, 38 on A4) and the company heading left off
    // the preprinted form.
    qint16 g送貨單列數 = 8;
    bool g列印抬頭 = false;
    QString g稅額分開計算, g列印前期未收, g列印本期已收, g不印系統設定;
    QString g系統設定文字;

    // Puts every field back to its start value.
    void 重設() { *this = 工作階段{}; }

    // True when the logged-in user is an administrator.
    bool 是管理者() const { return !g使用者.isEmpty() && g管理者 == g使用者; }
};

// The one instance of the running program.
工作階段& g();
