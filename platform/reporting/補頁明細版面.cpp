/*
 * Walks the padded print rows one per detail band and chooses each band's height and foot. The
 * rows must be loaded, the markers built and 重設走訪 called before the first band is formatted.
 * Detail_Format moves m目前列 on, and Detail_BeforePrint works from the moved value.
 */
#include "platform/reporting/補頁明細版面.h"

void 補頁明細版面::取得欲列印陣列資料(const 列印陣列& 陣列) {
    報表版面::取得欲列印陣列資料(陣列);
    m最後列 = 陣列.列上限();
}

void 補頁明細版面::建立高度標記(int 一般高度, int 頁末高度) {
    lbl_D = Detail->新增標籤(QStringLiteral("lbl_D"), {}, 90, 0, 90, 一般高度);
    lbl_D->可見 = false;
    lbl_PF = Detail->新增標籤(QStringLiteral("lbl_PF"), {}, 0, 0, 90, 頁末高度);
    lbl_PF->可見 = false;
}

void 補頁明細版面::重設走訪() {
    m目前列 = 0;
    m頁末列 = false;
    m目前單號.clear();
}

void 補頁明細版面::Detail_Format() {
    const int r = m目前列;
    const int n = qMax(1, 每頁列數());
    // With 8 rows a page, row 7 gives 8 % 8 = 0 and takes the tall band.
    const bool 頁末 = (r + 1) % n == 0;
    Detail->高度 = 頁末 ? lbl_PF->高 : lbl_D->高;
    if (m最後列 < 0) return;
    套用設定(頁末);
    if (r > m最後列) return;
    填入明細(r);
    m目前單號 = 值(單號欄_, r);
    // Tested first so that row r + 1 is read only when it exists.
    if (r == m最後列) {
        填入單據值(r);
    } else if (值(單號欄_, r + 1) != m目前單號) {
        填入單據值(r);
        單據結束();
    } else if (m頁末列) {
        填入續頁(r);
    } else {
        填入單據值(r);
    }
    m目前列 = r + 1;
}

void 補頁明細版面::Detail_BeforePrint() {
    if (m目前列 < m最後列) {
        m頁末列 = (m目前列 + 1) % qMax(1, 每頁列數()) == 0;
        Detail->換頁 = m頁末列 ? 換頁方式::之後 : 換頁方式::無;
    } else {
        // The last print row follows: no page after it.
        Detail->換頁 = 換頁方式::無;
    }
}

void 設定半張紙(頁面設定& 頁, 半張紙時機 時機, bool 使用, const QString& 半張紙) {
    if (!使用) return;
    if (時機 != 半張紙時機::結束) {
        頁.設定自訂紙張(半張紙寬, 半張紙高);
        return;
    }
    bool 是數字 = false;
    const int 代碼 = 半張紙.trimmed().toInt(&是數字);
    // Empty text, other non-numbers and numbers below 1 leave the page as it was.
    if (!是數字 || 代碼 <= 0) return;
    // The printer's paper number; its size stays the half sheet's unless the
    // number names a paper the settings know.
    頁.設定自訂紙張(半張紙寬, 半張紙高, 代碼);
}
