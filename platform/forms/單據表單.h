#pragma once
// The slip form: the record form with a declared header (a card of fields)
// above a declared line grid, the slip state every slip form shares, and the
// slip's own record steps. A slip form (sales, purchase, quotation, stock)
// declares its header fields and grid columns and gives five hooks: the
// newest slip, a move from the slip shown, the display of a slip, a new
// slip's defaults, and its save and delete through its posting service (a
// service taking the slip's values, not widgets, run in one transaction;
// the form shows the one message that comes back).
//
//   單據表單 builds:  Toolbar1 (the record form's) + the slip's record buttons,
//                     pic基本資料 = header card (pic表頭) over the grid,
//                     the mode steps 新增 / 修改 / moves / 還原 with the
//                     slip's messages, the edited-since-display flag.
//
// Moves run from the slip on the screen by the slip's own order (date, then
// number) through 移動單號, never through a list loaded earlier, so a slip
// added or deleted elsewhere does not break them.

#include <QString>
#include <QStringList>
#include <QVector>

#include "platform/forms/卡片欄位.h"
#include "platform/forms/記錄表單.h"
#include "platform/grid/試算表格.h"

// One column of the line grid.
struct 明細欄位 {
    QString 標題;
    double 寬 = 8;      // characters of the grid's font
    QString 格式 = {};  // display format ("0.0000", "#,##0")
    int 位元組 = 0;     // longest entry in Big5 bytes (0: no limit)
    bool 隱藏 = false;
    bool 鎖定 = false;
    Qt::Alignment 對齊 = Qt::AlignLeft | Qt::AlignVCenter;
    按鍵過濾函式 過濾 = {};
};

class 單據表單 : public 記錄表單 {
  public:
    explicit 單據表單(QWidget* 父 = nullptr);

    // ---- The slip state ------------------------------------------------
    QString m作業模式() const { return 目前模式(); }
    QString m目前單號;             // the stored slip on the screen ("" on a new one)
    QString m原單號;               // the number a save works from
    int m明細筆數 = 0;             // lines of the grid that are saved
    QVector<QStringList> m原明細;  // the lines as displayed or last saved
    bool m單號可修改 = false;      // the user confirmed changing a stored number
    QString m顯示影像;             // what the stored slip held when shown
    // True once the user changed the header or the grid since the slip was
    // shown or started (display, save and new slip clear it).
    bool m已編輯 = false;

    試算表格* 明細表格() const { return 表格_; }
    // Lines the grid always shows, whatever the height of the screen.
    static constexpr int 最少可見列數 = 6;
    const 卡片& 表頭() const { return 表頭_; }
    // The grid rows 1..列數 as text, one list of 欄數 cells per row (the
    // save's snapshot).
    QVector<QStringList> 表格轉陣列(int 列數) const;
    // Lines into the grid from row 1 (the display).
    void 陣列轉表格(const QVector<QStringList>& 明細);

  protected:
    // ---- Set-up, from the derived constructor --------------------------
    // The header fields (laid out in pic表頭), then the grid named 表格名稱
    // with its columns; 列數 rows are offered.
    void 建立單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱,
                  const QVector<明細欄位>& 欄, int 列數 = 200);
    // The slip word in the messages ("銷貨").
    QString 單據名稱;

    // ---- Hooks ---------------------------------------------------------
    // The newest slip ("" when none). 錯誤: the hook showed its error.
    virtual QString 最新單號(bool* 錯誤) = 0;
    // From m目前單號: 0 moved (the target in *單號), 1 at the edge, 9 failed.
    virtual int 移動單號(移動方向 方向, QString* 單號) = 0;
    // Shows a stored slip: header, grid, m原明細, m明細筆數, m顯示影像;
    // 0 shown, 9 failed.
    virtual int 顯示單據(const QString& 單號) = 0;
    // A new slip's defaults after the screen was cleared and the record
    // buttons disabled (a slip may enable its own again).
    virtual void 新單據() {}

    // ---- The shared steps ----------------------------------------------
    // 新增: the card mode, the grid cleared and open, defaults, focus.
    void 新增記錄() override;
    // 修改: the newest slip shown, or the screen locked with "資料庫無任何資料,
    // 請先新增資料!".
    void 修改記錄() override;
    void 移動記錄(移動方向 方向) override;
    void 還原記錄() override;
    // Shows a slip in 修改 (after a save, from the query list): the mode set,
    // the record buttons on, the slip shown; a failure locks the screen.
    bool 依單號顯示(const QString& 單號);
    bool 有目前記錄() const override { return !m目前單號.isEmpty(); }
    QString 目前記錄鍵() const override { return m目前單號; }
    int 顯示記錄(const QString& 鍵) override;

    void 清除畫面() override;
    void 鎖定畫面() override;
    void 解除鎖定畫面() override;

    // Runs code that fills the screen without marking it edited.
    template <class F>
    void 載入(F&& f) {
        const bool 先前 = 載入中_;
        載入中_ = true;
        f();
        載入中_ = 先前;
    }
    bool 載入中() const { return 載入中_; }

    QWidget* pic表頭 = nullptr;
    卡片 表頭_;
    試算表格* 表格_ = nullptr;

  private:
    void 監看編輯(QWidget* w);
    bool 載入中_ = false;
};
