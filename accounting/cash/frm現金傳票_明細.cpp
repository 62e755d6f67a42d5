// The cash voucher form's line grid: the line buttons, the total, the
// account look-up of a typed code (the pick-list when no account has it)
// filling the code, account and class columns, the account and text
// pick-lists on F9 in the code and the text. Below a blank row the grid
// takes no key at all, the arrows included.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/cash/frm現金傳票.h"
#include "accounting/傳票表單共用.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "masters/accounts/會計科目資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"

namespace {
enum 欄 { 代號 = 1, 科目 = 2, 金額 = 3, 分類代號 = 4, 分類 = 5, 說明 = 6 };
}  // namespace

void frm現金傳票::建立明細() {
    QHBoxLayout* 下 = 建立明細按鈕列({}, QStringLiteral("明細刪除"));
    txt合計 = 傳票表單::加入合計框(pic基本資料, 下, QStringLiteral("txt合計"), QStringLiteral("合計:"));
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (!檢查上一列()) e.按鍵 = 0;
    });
}

void frm現金傳票::明細游標已移動() {
    // Off the code and the text the pick button goes grey; the face stays
    // grey when it is enabled again.
    if (!cmd輔助 || !檢查上一列()) return;
    const int 欄 = fml明細->目前欄();
    if (欄 == 代號 || 欄 == 說明) return;
    QPalette p = cmd輔助->palette();
    p.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    cmd輔助->setPalette(p);
}

void frm現金傳票::更新列數() {
    const int 列 = fml明細->目前列();
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
}

void frm現金傳票::明細已輸入(int 列, int c, bool 已截取, const QString& 原文字) {
    if (c == 代號 && !已截取 && !填入科目(列, fml明細->文字(列, c))) {
        // Nothing found or chosen: the typed code does not enter the cell.
        fml明細->設定文字(列, c, 原文字);
        計算合計();
        return;
    }
    更新列數();
    計算合計();
}

void frm現金傳票::明細已變更(int, int) { 計算合計(); }

bool frm現金傳票::填入科目(int 列, const QString& 鍵) {
    std::optional<會計科目資料::會計科目> a;
    try {
        a = 會計科目資料::讀取(g().g連線字串, 鍵.trimmed());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依會計科目取得科目名稱錯誤"), this);
    }
    if (!a) {
        交接區().gPickKey = 鍵;
        const 挑選結果 r = 開啟會計科目輔助視窗(鍵, this);
        if (r.value(0).toString().trimmed().isEmpty()) return false;
        a = 會計科目資料::會計科目{r.value(0).toString().trimmed(), r.value(1).toString().trimmed(),
                                   r.value(2).toString().trimmed(), r.value(3).toString().trimmed(),
                                   r.value(4).toString().trimmed()};
    }
    fml明細->設定文字(列, 代號, a->會計科目);
    fml明細->設定文字(列, 科目, a->科目名稱);
    fml明細->設定文字(列, 分類代號, a->分類代號);
    fml明細->設定文字(列, 分類, a->科目分類);
    fml明細->設定作用中儲存格(列, 金額);
    return true;
}

void frm現金傳票::挑選科目(int 列) {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟會計科目輔助視窗(QString(), this);
    if (r.value(0).toString().trimmed().isEmpty()) return;
    fml明細->設定文字(列, 代號, r.value(0).toString().trimmed());
    fml明細->設定文字(列, 科目, r.value(1).toString().trimmed());
    fml明細->設定文字(列, 分類代號, r.value(2).toString().trimmed());
    fml明細->設定文字(列, 分類, r.value(3).toString().trimmed());
    更新列數();
    fml明細->設定作用中儲存格(列, 金額);
    計算合計();
}

void frm現金傳票::挑選摘要(int 列) {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟摘要輔助視窗(QString(), this);
    if (r.value(0).toString().trimmed().isEmpty()) return;
    // The chosen text is placed whole; the line it makes counts in the total.
    fml明細->設定文字(列, 說明, r.value(1).toString().trimmed());
    更新列數();
    計算合計();
}
