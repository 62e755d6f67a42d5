#pragma once
// The bulk-mail list's data without widgets: the marked rows saved per
// session (every save replaces only this workstation's rows, in one
// transaction), read back in the print order, the registered number of a
// printed row, and the one print value a layout is handed: order, sender,
// margins, label printer kind, heading lines, start number, no-address.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "platform/records/單列資料.h"

class 資料庫連線;

namespace 大宗郵件資料 {

struct 郵件列 {
    int 序 = 0;
    QString 客戶代號 = {}, 客戶簡稱 = {}, 客戶全銜 = {}, 聯絡電話 = {}, 聯絡人 = {}, 通訊地址 = {};
};

// Replaces the session's rows by these in one transaction. Throws 資料庫錯誤
// (rolled back: the rows stay as they were).
void 儲存大宗郵件(const QString& 連線字串, const QString& 工作階段, const QVector<郵件列>& 列);

// The session's rows: 報表選擇 1 by 序, else by 通訊地址, 客戶代號, 序.
QVector<郵件列> 讀取大宗郵件(資料庫連線& cn, const QString& 工作階段, int 報表選擇);

// The registered number of the 第幾列-th printed row (from 1): the start plus
// 第幾列 - 1, added on the decimal digits, at least as wide as the start
// (leading zeros kept; a wider number is not cut). Empty start: empty.
QString 掛號號碼(const QString& 起始, int 第幾列);

// The list's selection: customers, vendors or both, by code range (an empty
// box leaves that end open), salesperson code or name and grade (customers
// only; "starts with", an empty text adds nothing) and, when a billing month
// is given, only those with an open amount in that month (each once).
struct 選取條件 {
    bool 客戶 = true;
    bool 廠商 = false;
    QString 客戶起 = {}, 客戶迄 = {}, 廠商起 = {}, 廠商迄 = {};
    QString 業務 = {}, 等級 = {};
    QString 請款年月 = {};  // ROC yyyMM; empty: none
};
// Customers by code, then vendors by code; 序 numbers the rows from 1 and
// 通訊地址 is the postcode, a blank and the address (the address alone
// without a postcode). Throws 資料庫錯誤.
QVector<郵件列> 選取大宗郵件(資料庫連線& cn, const 選取條件& 條件);

// The active customers (or vendors) in code order, as rows a typed code or
// short name fills a grid row from: the address with its postcode.
QVector<郵件列> 讀取名單(資料庫連線& cn, bool 客戶);
// The row whose code or short name equals the text; nothing when none.
std::optional<郵件列> 尋找名單(const QVector<郵件列>& 名單, const QString& 文字);

// The one-row tables of the two settings dialogs.
單列定義 信封抬頭設定();
單列定義 邊界設定();

// The print kinds, as the print buttons name them.
inline const QString 直式信封 = QStringLiteral("直式信封");
inline const QString 橫式信封 = QStringLiteral("橫式信封");
inline const QString 直式標籤 = QStringLiteral("直式標籤");
inline const QString 橫式標籤 = QStringLiteral("橫式標籤");
inline const QString 郵件明細 = QStringLiteral("郵件明細");

// Everything one print hands its layout.
struct 列印值 {
    QString 連線字串;
    QString 工作階段;
    int 報表選擇 = 1;  // 1 entry order, 2 address order
    QString 公司名稱, 公司地址, 公司電話;
    QString 上邊界, 左邊界;  // twips, as text
    QString 印表機種類 = QStringLiteral("1");
    QStringList 抬頭 = QStringList(4);  // the horizontal envelope's heading lines
    QString 起始掛號號碼;
    bool 不印地址 = false;
};

// The print value of a kind: the company, the kind's margins of 邊界設定 (no
// row or an empty value: envelopes "400"/"300", else "0"/"0", printer kind
// "1"), the heading lines of 信封抬頭資料 (empty without a row). Throws
// 資料庫錯誤, also when 公司基本資料 has no row (「公司基本資料」沒有資料!).
列印值 讀取列印值(資料庫連線& cn, const QString& 種類);

// The layout a kind prints with: rpt大宗郵件明細, rpt信封_直式, rpt信封_橫式,
// rpt標籤_直印xp / xp1 / A4, rpt標籤_橫印xp / xp1 / A4.
QString 版面名稱(const QString& 種類, const QString& 印表機種類);

}  // namespace 大宗郵件資料
