#pragma once
// The write-off form's two screens, receipt and payment: the names and
// captions each side's words give the form's controls, its grid headings,
// its reports, pick-lists and search list.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"
#include "receivables/銷帳報表準備.h"

class QWidget;
class 資料庫連線;
class 查詢條件;
struct 單據查詢定義;

// The screen of one side: its words, 款 "收" and 對象 "客戶", the names of
// the controls that carry them and the captions and messages that say them,
// each as written (收款畫面: txt客戶代號, lbl收款未銷, "依客戶代號取得客戶資料錯誤").
using 挑選對象函式 = QVector<QVariant> (*)(const QString& 鍵, QWidget* 父);
struct 銷帳畫面 {
    QString 物件名稱, 標題;          // frm收款銷帳作業, 收款銷帳作業
    QString 款, 對象;                // 收, 客戶
    QString 單號名稱, 銀行名稱;      // txt銷帳單號, txt入帳銀行
    QString 對象標籤, 月份標籤;      // 客戶代號:, 請款年月:
    QString 已兌現樣式;              // the look of lbl已兌現
    QString 寬版物件名稱;            // frm收款銷帳作業1 (the wide layout)
    QString 單號標籤, 單號解鎖詢問;  // 銷帳單號:, 確定修改銷帳單號?
    QString 單據名稱, 記錄種類;      // 銷帳 (the save's messages), 收款 (the change log)
    QString 對象代號名稱, 對象鈕名稱, 對象鈕提示, 對象簡稱名稱;  // txt客戶代號, scmd客戶代號, 客戶視窗, lbl客戶簡稱
    QString 銀行標籤, 銀行鈕名稱;    // 入帳銀行:, scmd入帳銀行
    // The totals' captions and labels: 收款未銷:, lbl收款未銷; 總未收款:,
    // lbl總未收款; 未收合計:, lbl未收合計.
    QString 未銷標籤, 未銷名稱, 總未標籤, 總未名稱, 未額合計標籤, 未額合計名稱;
    // The messages: 依銷帳單號顯示資料發生錯誤!, 取得所有銷帳單號錯誤,
    // 依客戶代號取得客戶資料錯誤, 依客戶與請款年月取得未銷帳明細資料錯誤.
    QString 顯示錯誤文字, 最新錯誤標題, 對象錯誤標題, 未銷錯誤標題;
    // The print panel: by 收款日期: or 收款單號:, the partner's button scmd客戶
    // and the bank's scmd入帳銀行_報表.
    QString 日期選擇標籤, 單號選擇標籤, 報表對象鈕名稱, 報表銀行鈕名稱;
    QStringList 跳位次序 = {};       // the header's tab order by control name (empty: as declared)
    QStringList 明細標題;            // the grid's 14 (or 11) headings
    QVector<double> 明細寬;          // the shown columns' widths
    QString 對象列名稱, 對象列標籤;  // the print panel's partner row: pic客戶, 客　　戶:
    QVector<銷帳報表項> 報表們;  // by their numbers (收款報表們)
    // The partner pick-lists, the chosen row with code and short name first
    // (empty: none): partners with open slips (the entry) and all partners
    // (the print panel).
    挑選對象函式 挑選對象 = nullptr, 挑選報表對象 = nullptr;
    // The search list.
    const 單據查詢定義& (*查詢定義)() = nullptr;
    void (*加入篩選)(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) = nullptr;
    QString (*排序子句)() = nullptr;
    // Makes the chosen report ready to print: fills the work rows of the
    // session where it has them; nullptr when no row meets the criteria.
    std::unique_ptr<報表版面> (*準備報表)(資料庫連線& cn, int 報表, const 收款列印::條件& c) = nullptr;
};
const 銷帳畫面& 收款畫面();
const 銷帳畫面& 付款畫面();
