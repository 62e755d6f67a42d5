/*
 * Declares a pick window over all quotation items and returns the chosen row through the shared
 * hand-over area.
 */
#include "core/表單交接.h"
#include "quotationprint/frm報價輔助視窗.h"

#include "core/工作階段.h"
#include "quotationprint/報價基本資料.h"

namespace {
挑選視窗::宣告 報價輔助宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm報價輔助視窗");
    d.標題 = QStringLiteral("報價輔助視窗");
    d.寬度twips = 5910;
    // Width 0 hides the fifth column but keeps it in the row.
    d.欄寬 = {800, 3000, 1000, 700, 0};
    d.欄對齊 = {{2, Qt::AlignRight | Qt::AlignVCenter}};
    d.規則 = 位置規則::固定窄版;
    d.門檻 = 2;
    d.查詢名稱 = QStringLiteral("取得所有報價資料");
    // The key is taken and not used: every item is listed.
    d.查詢 = [](資料庫連線& cn, const QString&) { return 報價基本資料::所有報價資料(cn); };
    return d;
}
}  // namespace

frm報價輔助視窗::frm報價輔助視窗(QWidget* 父視窗) : 挑選視窗(報價輔助宣告(), 父視窗) {
    設定狀態文字(QStringLiteral("選取時請按[ENTER]或滑鼠右鍵一下!!"));
}

void frm報價輔助視窗::首次啟動() {
    // Emptied before the base starts up, so no leftover key reaches it.
    交接區().gPickKey.clear();
    挑選視窗::首次啟動();
}

挑選結果 開啟報價輔助視窗(QWidget* 父視窗) {
    {
        frm報價輔助視窗 w(父視窗);
        w.exec();
    }
    // Read after the inner block has destroyed the window.
    return 交接區().gPickRow;
}
