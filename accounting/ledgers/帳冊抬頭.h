#pragma once
// The heading the printed books share, in a group header repeated on every
// page: the company name across the page (標楷體 20, centred), the title
// under it (標楷體 18, centred) and the voucher-date range "傳票日期："
// 起 "～" 末, each date through the mask "###/##/##".
//
//   抬頭_ = 加入帳冊抬頭(首, "總分類帳", {.寬 = 10710, .題左 = 4230, .題寬 = 2415, .日期上 = 1425});
//   ... GroupHeader1_Format: 填入帳冊抬頭(抬頭_);

#include <QString>
#include <QVector>
#include <initializer_list>

class 報表區段;
class 報表欄位;

struct 帳冊抬頭位置 {
    int 寬 = 10710;  // the company line's width from the left edge (90)
    int 題左 = 0, 題寬 = 0;
    int 日期上 = 0, 日期高 = 300;
};

struct 帳冊抬頭 {
    報表欄位* txt公司名稱 = nullptr;
    報表欄位* txt日期_起 = nullptr;
    報表欄位* txt日期_末 = nullptr;
};

帳冊抬頭 加入帳冊抬頭(報表區段* 首, const QString& 標題, const 帳冊抬頭位置& 位置);
// At each page: the company name g公司名稱 and the dates g列印參數5, 6.
void 填入帳冊抬頭(const 帳冊抬頭& 抬頭);

// A column of a book: its caption (centred, "lbl" + the field's name after
// "txt"), underlined ("Line" + the field's name), and the detail field
// under it bound to 資料 ("": set by the layout).
struct 帳冊欄 {
    const char *題, *名, *資料;
    int 左, 寬;
};
struct 帳冊欄位置 {
    int 題上 = 0, 題高 = 300;
    int 線上 = 0;
    int 欄上 = 0, 欄高 = 300;
};
// The fields, in the order of the columns.
QVector<報表欄位*> 加入帳冊欄(報表區段* 首, 報表區段* 明細, std::initializer_list<帳冊欄> 欄們,
                              const 帳冊欄位置& 位置);
