#pragma once
// The session state: the one record of values that lives for the whole run of
// the program. Every form, report layout and shared procedure reads and writes
// these fields directly. The start-up procedure fills the connection and the
// identity, the login fills the user, rights, settings and texts.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>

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

    // Current form and the grid that the mouse-wheel handling serves
    QPointer<QWidget> g目前表單;
    qint32 g滾輪舊程序 = 0;
    QPointer<QWidget> g滾輪表格;

    // Pick-list results
    QString gPickKey;
    QVector<QVariant> gPickRow = QVector<QVariant>(51);
    QVector<QVector<QVariant>> gPickRows =
        QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    bool gPickConfirmed = false;
    QStringList g已選代號;
    QString g產品視窗範圍;
    bool g限本人客戶 = false;
    bool g限司機 = false;

    // Dialog results and other hand-over values
    bool g複製確定 = false;
    QString g複製種類;
    QString g傳回單號;
    QString g傳回日期;
    bool g轉單確定 = false;
    QString g速查;
    QString g轉銷貨客戶代號;
    QString g顯示代號;
    QString g主檔代號;
    QString g停用日期;
    QString g單據種類;
    QString g單據號碼;
    QVector<QVariant> g簡訊資料;
    double g發票稅率 = 0;
    QString g結帳日;
    double g查詢單價 = 0;
    QString g備註預設值;
    QString g視窗模式;
    QString g傳遞參數;
    QString g產品代號, g產品名稱;
    QString g客戶廠商代號, g客戶廠商名稱;
    QString g報價明細表種類;
    QString g銷貨單號, g發票號碼, g稅率別;
    double g合計 = 0, g稅額 = 0, g總計 = 0;
    QString g編輯使用者;
    QString g編輯模式;
    QVector<QVector<QVariant>> g使用者清單;
    QString g加項名稱1, g加項名稱2, g加項名稱3, g加項名稱4, g加項名稱5, g加項名稱6, g加項名稱7,
        g加項名稱8;
    QString g減項名稱1, g減項名稱2, g減項名稱3, g減項名稱4;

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
