/*
 * Carries rows from a statement to a layout, and the layout to the printer, the preview or a
 * replacement step.
 */
#include "openitems/未結列印.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "openitems/未結報表.h"
#include "openitems/未結版面.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/reporting/報表版面.h"

namespace 未結列印 {

列印陣列 讀取(資料庫連線& cn, const 未結報表::語法& q) {
    return 轉為列印陣列(cn.查詢(q.sql, q.參數));
}

// One function object for the whole program, empty until a caller assigns it through this
// reference.
輸出函式& 輸出() {
    static 輸出函式 f;
    return f;
}

void 列印(const QString& 名稱, const 版面參數& 參數, const 列印陣列& 列, bool 預覽, QWidget* 父) {
    auto 版面 = 建立版面(名稱, 參數);
    // An unknown layout name ends the call without any output.
    if (!版面) return;
    // The replacement step gets a layout already loaded and filled, and 列印版面 is then not called.
    if (輸出()) {
        版面->載入();
        版面->取得欲列印陣列資料(列);
        輸出()(名稱, *版面, 列, 預覽, 父);
        return;
    }
    列印版面(std::move(版面), 列, 預覽, 父);
}

std::unique_ptr<報表版面> 建立版面(const QString& 名稱, const 版面參數& 參數) {
    return 建立未結版面(名稱, 參數);
}

namespace {
QStringList 兩欄(const 挑選結果& r) {
    // A blank code counts as no choice and gives an empty list, which callers test with isEmpty.
    if (r.value(0).toString().trimmed().isEmpty()) return {};
    return {r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}
}  // namespace

QStringList 挑選客戶(const QString& 鍵, QWidget* 父) {
    return 兩欄(開啟客戶輔助視窗(鍵, false, 父));
}
QStringList 挑選廠商(const QString& 鍵, QWidget* 父) { return 兩欄(開啟廠商輔助視窗(鍵, 父)); }
QStringList 挑選業務(const QString& 鍵, QWidget* 父) {
    return 兩欄(開啟業務輔助視窗(鍵, false, false, 父));
}

版面參數 目前參數(bool 月份, const QString& 起, const QString& 末) {
    版面參數 p;
    p.月份 = 月份;
    p.起 = 起;
    p.末 = 末;
    p.公司名稱 = g().g公司名稱;
    p.印表日期 = 今日日期斜線();
    return p;
}

}  // namespace 未結列印
