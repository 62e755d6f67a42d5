// The voucher form's line grid: the two line buttons, the totals, the
// account look-up of a typed code (the pick-list when no account has it),
// the account and text pick-lists on F9, and Delete clearing a side's code
// and account together.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "accounting/frm傳票輸入作業.h"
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
enum 欄 { 借代號 = 1, 借科目 = 2, 借金額 = 3, 借說明 = 5, 貸代號 = 6, 貸科目 = 7, 貸金額 = 8, 貸說明 = 10 };
bool 是代號欄(int c) { return c == 借代號 || c == 貸代號; }
}  // namespace

void frm傳票輸入作業::建立明細() {
    QHBoxLayout* 下 = 建立明細按鈕列({}, QStringLiteral("明細刪除"));
    txt借方金額 = 傳票表單::加入合計框(pic基本資料, 下, QStringLiteral("txt借方金額"), QStringLiteral("借方合計:"));
    txt貸方金額 = 傳票表單::加入合計框(pic基本資料, 下, QStringLiteral("txt貸方金額"), QStringLiteral("貸方合計:"));
    // Delete on a code or an account clears the other of the pair; the
    // amount stays.
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 != Qt::Key_Delete || fml明細->編輯中()) return;
        const int 列 = fml明細->目前列(), c = fml明細->目前欄();
        const int 配對 = c == 借代號 ? 借科目 : c == 借科目 ? 借代號 : c == 貸代號 ? 貸科目
                       : c == 貸科目 ? 貸代號 : 0;
        if (配對 && 檢查上一列()) {
            fml明細->設定文字(列, 配對, QString());
            fml明細->設定文字(列, c, QString());
            e.按鍵 = 0;
            計算借貸合計();
        }
    });
}

void frm傳票輸入作業::更新列數() {
    const int 列 = fml明細->目前列();
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
}

void frm傳票輸入作業::明細已輸入(int 列, int c, bool 已截取, const QString& 原文字) {
    if (是代號欄(c) && !已截取) {
        if (!填入科目(列, c, fml明細->文字(列, c))) {
            // Nothing found or chosen: the typed code does not enter the cell.
            fml明細->設定文字(列, c, 原文字);
            計算借貸合計();
            return;
        }
    }
    更新列數();
    計算借貸合計();
}

void frm傳票輸入作業::明細已變更(int, int) { 計算借貸合計(); }

bool frm傳票輸入作業::填入科目(int 列, int 代號欄, const QString& 鍵) {
    std::optional<會計科目資料::會計科目> a;
    try {
        a = 會計科目資料::讀取(g().g連線字串, 鍵.trimmed());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依會計科目取得科目名稱錯誤"), this);
    }
    QString 代號, 名稱;
    if (a) {
        代號 = a->會計科目;
        名稱 = a->科目名稱;
    } else {
        交接區().gPickKey = 鍵;
        const 挑選結果 r = 開啟會計科目輔助視窗(鍵, this);
        代號 = r.value(0).toString().trimmed();
        名稱 = r.value(1).toString().trimmed();
        if (代號.isEmpty()) return false;
    }
    fml明細->設定文字(列, 代號欄, 代號);
    fml明細->設定文字(列, 代號欄 + 1, 名稱);
    fml明細->設定作用中儲存格(列, 代號欄 + 2);
    return true;
}

void frm傳票輸入作業::挑選科目(int 列, int 代號欄, int 移動) {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟會計科目輔助視窗(QString(), this);
    const QString 代號 = r.value(0).toString().trimmed();
    if (代號.isEmpty()) return;
    fml明細->設定文字(列, 代號欄, 代號);
    fml明細->設定文字(列, 代號欄 + 1, r.value(1).toString().trimmed());
    更新列數();
    fml明細->設定作用中儲存格(列, fml明細->目前欄() + 移動);
    計算借貸合計();
}

void frm傳票輸入作業::挑選摘要(int 列, int c) {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟摘要輔助視窗(QString(), this);
    if (r.value(0).toString().trimmed().isEmpty()) return;
    fml明細->設定文字(列, c, r.value(1).toString().trimmed());
    更新列數();
    // Enter moves on, as after typing.
    if (c < 貸說明) fml明細->設定作用中儲存格(列, c + 1);
}
