#pragma once
// The selections of the open-item and ageing lists: the criteria of each
// dialog and the statement over its view with every typed value bound. The
// dialogs read the rows once and hand the same rows to the layouts. No
// widgets.

#include <QString>
#include <QVariantList>


class 資料庫連線;

namespace 未結報表 {

enum class 帳別 { 應收, 應付 };

struct 語法 {
    QString sql;
    QVariantList 參數;
};

// Open receivables (payables): by billing (payment) month or by slip date.
struct 明細條件 {
    帳別 帳 = 帳別::應收;
    bool 月份 = true;  // false: by 異動日期
    QString 起 = {}, 末 = {};  // months or dates; an empty end opens it
    QString 單號起 = {}, 單號末 = {};
    QString 代號起 = {}, 代號末 = {};
    bool 含已結 = false;  // settled slips listed too
    bool 印明細 = false;  // receivables: one row per slip line
};

// Monthly billing (payment) totals.
struct 每月條件 {
    帳別 帳 = 帳別::應收;
    QString 月起 = {}, 月末 = {};
    QString 代號起 = {}, 代號末 = {};
};

// Unbilled sales slip lines.
struct 未請款條件 {
    QString 日起 = {}, 日末 = {};
    QString 代號起 = {}, 代號末 = {};
};

// Receivables (payables) ageing.
struct 帳齡條件 {
    帳別 帳 = 帳別::應收;
    QString 月起 = {}, 月末 = {};
    QString 對象 = {};  // contained in the code or the short name
    QString 業務 = {};  // receivables: contained in the salesperson's code or name
    bool 依年月 = false;
    bool 分業務 = false;  // receivables only
    bool 含已結 = false;
    bool 折讓 = false;  // only rows with an allowance
};

// The ends of a range as the lists print and compare them: an empty last
// code becomes ten "z", an empty last slip number nine "z", an empty last
// date or month "9999999"; everything trimmed.
明細條件 補齊(明細條件 c);
每月條件 補齊(每月條件 c);
未請款條件 補齊(未請款條件 c);

語法 明細語法(const 明細條件& c);
語法 每月語法(const 每月條件& c);
語法 未請款語法(const 未請款條件& c);
語法 帳齡語法(const 帳齡條件& c);

// The ageing layout that prints the rows of these criteria.
QString 帳齡版面(const 帳齡條件& c);

}  // namespace 未結報表
