#pragma once
// The function table of the main menu: the one hundred entries (picture
// buttons of the eight module panels and items of the menus 會計, 薪資, 發票,
// 兌現, 附註 and 維護), each with the module whose detail rights guard it, the
// position it reads in that module's detail-rights string, the form it opens
// and what it does besides. Both layouts of the main menu build their panels
// and menus from this table and run its entries through the same check.

#include <QString>
#include <QVector>

#include "core/工作階段.h"
#include "core/表單交接.h"

namespace 主選單 {

// The thirteen modules of the rights; 無 for an entry without a check.
enum class 模組 {
    銷貨作業,
    生產管理,
    應收帳款,
    基本資料,
    進貨作業,
    報價作業,
    應付帳款,
    產品管理,
    會計,
    薪資,
    電子發票,
    票據兌現,
    系統維護,
    無
};

// The stem of the module's names: "銷貨作業" for g銷貨作業權限 and g銷貨作業細部.
QString 模組名稱(模組 m);
// The module right (g...權限) and the detail-rights string (g...細部) of the session.
QString 模組權限(模組 m, const 工作階段& s = g());
QString 細部權限(模組 m, const 工作階段& s = g());

// A hand-over value that an entry sets in the forms' hand-over
// (core/表單交接.h) before it opens its form.
struct 交接值 {
    QString 表單交接::*欄位;
    QString 值;
};

struct 功能項目 {
    QString 名稱;  // the control: "img銷貨作業系統1", "m傳票輸入作業"
    QString 標籤;  // the label on the picture button, or the menu caption
    QString 所在;  // the panel or (sub)menu that holds it: "Pic銷貨作業", "m傳票作業"
    模組 權限模組 = 模組::無;
    int 位置 = 0;      // position in the detail-rights string; 0 = opens without a check
    QString 表單;      // the form opened; for a layout choice the wide layout's
    QString 窄版表單;  // the narrow layout's form of the four slip entries
    QVector<交接值> 交接;
    bool 隱藏 = false;          // hidden in the design
    bool 成本結轉詢問 = false;  // asks before the cost roll-forward
    bool 分隔線在前 = false;    // a separator line above the menu item

    bool 需檢查() const { return 位置 > 0; }
    bool 版面選擇() const { return !窄版表單.isEmpty(); }
};

// All entries: the panels in the order of their module buttons, then the
// menus, each from the top down.
const QVector<功能項目>& 全部功能項目();
// The entry of a control name, or nullptr.
const 功能項目* 尋找功能項目(const QString& 名稱);

// The rights check at a position: refused when the string is empty or holds
// "0" at the position; allowed for any other character and for a position
// beyond the end of the string.
bool 細部權限允許(const QString& 細部, int 位置);
// The check of one entry against the session's detail rights (always allowed
// for an entry without a check).
bool 功能允許(const 功能項目& 項目, const 工作階段& s = g());

// The screen width from which the wide layouts are used.
constexpr int 寬版最小寬度 = 1024;
inline bool 使用寬版面(int 螢幕寬度) { return 螢幕寬度 >= 寬版最小寬度; }
// The form an entry opens on a screen of the width given.
QString 選擇表單(const 功能項目& 項目, int 螢幕寬度);

// The refusal and the text of an entry whose form is not built yet.
QString 權限不足訊息();
QString 尚未提供訊息();
// The question of the cost roll-forward.
QString 成本結轉詢問文字();

// A panel of the main menu, its module button and caption label.
struct 模組面板 {
    QString 按鈕;        // "cmd銷貨作業"
    QString 標題;        // caption under the button: "銷貨作業"
    QString 標籤控制項;  // "Label3"
    QString 面板;        // "Pic銷貨作業"
    QString 離開按鈕;    // "img銷貨作業離開1"
    模組 權限模組;
    int 欄;  // 0 left column, 1 right column
    int 列;  // 0 to 3, top to bottom
};
const QVector<模組面板>& 全部模組面板();

// A menu of the menu bar or a submenu.
struct 選單 {
    QString 名稱;   // "m會計"
    QString 標題;   // "會計"
    QString 上層;   // "" for the menu bar
    模組 權限模組;  // whose module right enables it (無: always enabled)
};
// The menus in the order of the menu bar (submenus after their parent).
const QVector<選單>& 全部選單();

}  // namespace 主選單
