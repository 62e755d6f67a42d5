#pragma once
// What the open-item dialogs share: the layouts by name, the print hand-over
// (replaceable, so a test sees the layout and its rows instead of a printer),
// and the pick-lists as the criteria kit takes them.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class 列印陣列;
class 報表版面;
class 資料庫連線;
namespace 未結報表 {
struct 語法;
}

namespace 未結列印 {

// What a layout prints beside its rows: the range of its heading and the
// dialog's options that change the lines.
struct 版面參數 {
    bool 月份 = true;        // the range is of months (else dates)
    QString 起, 末;          // the range as handed to the criteria
    bool 含已結 = false;     // settled lines listed
    bool 折讓 = false;       // allowances only
    QString 業務;            // the salesperson filter as typed (the ageing's heading)
    QString 公司名稱;
    QString 印表日期;        // "113/1/5"
};

// The rows of a selection, read at once (throws 資料庫錯誤).
列印陣列 讀取(資料庫連線& cn, const 未結報表::語法& q);

// The layout of that name, or null for a name no layout has.
std::unique_ptr<報表版面> 建立版面(const QString& 名稱, const 版面參數& 參數);

// Hands the rows to the layout, then prints (printer dialog first) or
// previews it; a test may put its own step here.
using 輸出函式 =
    std::function<void(const QString& 名稱, 報表版面& 版面, const 列印陣列& 列, bool 預覽, QWidget* 父)>;
輸出函式& 輸出();
void 列印(const QString& 名稱, const 版面參數& 參數, const 列印陣列& 列, bool 預覽, QWidget* 父);

// The criteria kit's pick-lists: {code, short name (name)} of the choice.
QStringList 挑選客戶(const QString& 鍵, QWidget* 父);
QStringList 挑選廠商(const QString& 鍵, QWidget* 父);
QStringList 挑選業務(const QString& 鍵, QWidget* 父);

// The session's company name and today as the headings print it.
版面參數 目前參數(bool 月份, const QString& 起, const QString& 末);

}  // namespace 未結列印
