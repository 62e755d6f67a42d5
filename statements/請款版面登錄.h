#pragma once
// The hand-over of a customer statement run to its output, and the registry
// through which the statement layouts and the statement workbook join the
// statement dialog without the dialog knowing them:
//
//   [[maybe_unused]] static const bool 已註冊 = 註冊請款版面(
//       "rpt請款明細表1_xp", [](const 請款明細交付& x) { return std::make_unique<rpt...>(x); });
//
// The layout gets everything by value: the rows (read once by the dialog,
// with their column names; positions 0, 3 and 4 are 銷貨單號, 請款年月 and
// 客戶代號), the dialog's options as they were at the start of the run, the
// switches, the company heading and the paper. Nothing reaches back into the
// dialog. The footers take their totals from 請款合計 (statements/請款合計.h).

#include <QString>
#include <functional>
#include <memory>

#include "platform/reporting/報表資料來源.h"
#include "statements/請款明細.h"

class QWidget;
class 報表版面;

struct 請款明細交付 {
    列印陣列 列印陣列資料;
    請款明細::選項 選項;
    請款明細::系統開關 開關;
    QString 系統設定文字;  // the company note at the statements' foot
    QString 備註預設值;    // the default statement remark
    QString 公司名稱, 公司地址, 公司電話, 公司傳真;
    QString 紙張;  // "A4" or "中一刀"
    QString 年月起, 年月末, 客戶起, 客戶末;
    QString 連線字串;  // for the footers' balance and invoice look-ups
};

using 請款版面工廠 = std::function<std::unique_ptr<報表版面>(const 請款明細交付&)>;
// The workbook of a run (表1 with one extra column): shown modally over 父.
using 請款活頁簿處理 = std::function<void(const 請款明細交付&, QWidget* 父)>;

// Registers (or replaces) the layout of a name; answers true for a static.
bool 註冊請款版面(const QString& 版面名稱, 請款版面工廠 工廠);
void 取消註冊請款版面(const QString& 版面名稱);
// The factory of a name, empty when none is registered.
請款版面工廠 請款版面(const QString& 版面名稱);

bool 註冊請款活頁簿(請款活頁簿處理 處理);
請款活頁簿處理 目前請款活頁簿();
