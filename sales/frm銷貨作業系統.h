#pragma once
// The sales slip form: a sales or return slip's header and lines declared on
// the slip-form kit; its save and delete go through the sales slip service
// (銷貨資料), which takes the slip's values. Registered for the main menu
// twice: frm銷貨作業系統 in the layout of screens narrower than 1024 pixels,
// frm銷貨作業系統1 in the wide one (the same controls and steps).
//
// Hooks left for the slip's periphery (query list, print panel, toolbars 2
// and 3, side buttons, dialogs): 進入查詢 / 進入列印 of the record form,
// 儲存銷貨資料("複製") for the copy buttons, 依銷貨單號顯示資料 for a list
// row or quick find, 更新顯示影像 after the invoice poll or the approval
// wrote the stored slip. Buttons the periphery lays out under these names
// are switched by the core: scmd客戶代號 (the header's own), scmd審單,
// scmd複製, scmdBOM and the toolbar actions 審單, 複製, 查單價 (by their
// objectName; see 客戶審單複製鈕啟用 and 明細選取變更).

#include <QString>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frm銷貨作業系統 : public 單據表單 {
  public:
    // The layout of screens narrower than 1024 pixels.
    explicit frm銷貨作業系統(QWidget* 父 = nullptr) : frm銷貨作業系統(父, false) {}

    QComboBox *cbo單別, *cbo稅率別, *cbo送貨地址, *cbo請款;
    QLineEdit *txt銷貨單號, *txt異動日期, *txt下單號碼, *txt客戶代號, *txt聯絡電話, *txt傳真號碼,
        *txt聯絡人, *txt業務代號, *txt司機代號, *txt司機, *txt備註, *txt請款年月, *txt發票號碼,
        *txt報價單號, *txt審單, *txt回簽日期, *txt合計, *txt稅額, *txt總計, *txt客戶產品,
        *txt傳票單號;
    QCheckBox *chk回簽, *chk月結發票, *chk不開發票;
    QPlainTextEdit* txt經驗傳承;
    QLabel *lbl客戶簡稱, *lbl業務名稱, *lbl成本, *lbl已請款, *lbl回簽, *lbl庫存數, *lbl成本價,
        *lbl已收金額;
    QWidget* pic收款紀錄;
    QWidget* pic成本 = nullptr;  // the cost, the margin and its rate
    QToolButton *scmd客戶代號, *scmd業務代號, *scmd司機代號;
    試算表格* fml明細 = nullptr;

    QString m原單別;  // the kind of the slip as displayed or last saved
    QString m已收金額;

    // The save: "" for 新增 and 修改, "複製" for a copy (g傳回單號, g傳回日期).
    void 儲存銷貨資料(const QString& 種類);
    // 修改 and show a slip.
    bool 依銷貨單號顯示資料(const QString& 單號);
    // The stored image taken again (after this form's own writes).
    void 更新顯示影像();
    // Line totals and the slip's totals from the grid.
    void 計算合計金額();
    // The current cell moved: the line's stock and cost price, the buttons
    // that follow the line (the display calls it after filling the grid).
    void 明細選取變更();
    // The unit price of a product put on a line, and of a line's quantity,
    // into g查詢單價 (-1: none found).
    void 依客戶代號與產品代號取得成本價格(const QString& 客戶代號, const QString& 產品代號);
    void 依客戶產品與數量取得成本價格(const QString& 客戶代號, const QString& 產品代號,
                                      double 數量);
    // The customer pick button and the approval and copy buttons (by their
    // names, wherever the form has them: scmd客戶代號, scmd審單, scmd複製 and
    // Toolbar3's 審單 and 複製).
    void 客戶審單複製鈕啟用();
    void 審單複製鈕停用();
    void 客戶審單複製鈕停用();
    // The customer's fill of the header; false when none matched.
    bool 依客戶代號填入(const QString& 代號, bool 含停用);

    QWidget* picMEMO = nullptr;
    // The customer's memo into txt經驗傳承; 顯示 not empty shows the panel.
    void 取得經驗傳承(const QString& 客戶代號, const QString& 顯示);
    void 儲存經驗傳承(const QString& 客戶代號);

  protected:
    // 寬版: the wide layout (screens at least 1024 pixels wide).
    frm銷貨作業系統(QWidget* 父, bool 寬版);
    void 首次載入() override;
    void 新單據() override;
    void 修改記錄() override;
    int 顯示單據(const QString& 單號) override;
    void 其他工具鈕(const QString& 鍵) override;
    bool 可修改單號() const override;
    QString 開啟拒絕(const QString& 單號) override;
    QString 挑選片語(const QString& 類別) override;
    void 明細已變更(int 列, int 欄) override;
    void 明細游標已移動() override;
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;

  private:
    // What the display reads on its one connection.
    struct 銷貨顯示 {
        銷貨單 單;
        銷貨客戶 客戶;
        QString 業務名稱, 傳票ID;
    };
    // The newest slip, moves, display, save and delete declared on the slip
    // kit (frm銷貨作業系統_顯示儲存.cpp).
    void 宣告步驟();
    void 顯示表頭(const 銷貨顯示& d);
    QVector<欄位檢查> 儲存檢查(bool 修改);
    // The same controls placed for a screen narrower than 1024 pixels
    // (frm銷貨作業系統_版面.cpp).
    void 窄版面();
    // Position n (from 1) of the user's sales rights is "1".
    static bool 細部位置(int n);
    void 填入客戶(const 銷貨客戶& c);
    QString 查詢客戶(const QString& 鍵);
    QString 查詢業務(const QString& 鍵);
    void 填入員工(const QString& 代號, bool 司機);
    bool 可改成本價() const;
    void 產品挑選(const QString& 鍵);
    void 加入產品(int 列, const 銷貨產品& p);
    void 加入挑選產品(const QVector<QVector<QVariant>>& 挑選);
    void 收款鎖定(double 已收金額);
    void 固定業務員();
    QString 限定業務員() const;

    // ---- The slip's periphery (frm銷貨作業系統_周邊.cpp, _發票.cpp, _查詢列印.cpp) ----
  public:
    class 附屬工具列組* 附屬工具列 = nullptr;  // Toolbar2 and Toolbar3
    class QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr;
    QPushButton *scmd多址 = nullptr, *scmd客戶 = nullptr, *scmd產品 = nullptr, *scmdBOM = nullptr,
                *scmd查尾筆 = nullptr, *scmd查報價 = nullptr, *scmd查歷史 = nullptr,
                *scmd查單價 = nullptr, *scmd記錄 = nullptr, *scmd速查 = nullptr,
                *scmd傳票 = nullptr, *scmd審單 = nullptr, *scmd複製 = nullptr, *scmd傳真 = nullptr,
                *scmd經驗 = nullptr, *scmd說明 = nullptr, *scmd邊界設定 = nullptr,
                *scmd發票 = nullptr, *scmd發票號碼 = nullptr;
    QLabel *lbl審單 = nullptr, *lbl毛利 = nullptr, *lbl毛利率 = nullptr;
    class QTimer* Timer1 = nullptr;  // the invoice-number poll (running while active)

    // The actions of Toolbar2, Toolbar3 and the side buttons, by key.
    void 附屬動作(const QString& 鍵);
    // Shows the slip found by number and/or customer, else the list of the
    // query mode with that condition.
    void 速查(const QString& 單號, const QString& 客戶);
    單據速查宣告 速查宣告();
    // The invoice hand-over (scmd發票), one poll tick, the last number used.
    void 轉發票();
    void 發票號碼輪詢();
    void 取得前次發票號碼();

    // Query mode: the list's filters and sorts.
    class 單據查詢* 查詢_ = nullptr;
    QCheckBox *chk未回簽 = nullptr, *chk已審單 = nullptr, *chk未審單 = nullptr,
              *chk成本異常 = nullptr, *chk未請款 = nullptr, *chk退貨 = nullptr;
    QVector<class QRadioButton*> opt排序;
    // Print mode: the delivery note's layout and options.
    QVector<QRadioButton*> sopt選擇報表, sopt金額, sopt紙張大小, sopt備註, sopt抬頭, sopt字體大小;
    QWidget *pic作業系統 = nullptr, *pic紙張大小 = nullptr, *pic備註 = nullptr, *pic抬頭 = nullptr,
            *pic字體大小 = nullptr, *pic選 = nullptr;
    QCheckBox* chk選 = nullptr;
    // The delivery-note printing and its saved options, set by the subsystem
    // that prints delivery notes (方式 "" or "轉Excel"); until then the print
    // buttons say the function is not available yet and the panel keeps its
    // initial choices.
    static inline std::function<void(frm銷貨作業系統& 表單, bool 預覽, const QString& 方式)>
        列印送貨單服務;
    static inline std::function<void(frm銷貨作業系統& 表單)> 取得送貨單選項設定服務;

  protected:
    int 顯示記錄(const QString& 鍵) override;
    void 模式變更(const QString& 模式) override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 開啟查詢結果(const QString& 鍵) override;
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 列印方式) override;

  private:
    void 建立周邊();
    void 建立查詢面板();
    void 建立列印面板();
    void 選擇報表(int 索引);
    void 周邊工具鈕(const QString& 鍵);
    void 建立側邊按鈕();
    void 安裝欄位事件();
    void 啟用審單複製(bool 啟用);
    void 更新毛利();
    void 歷史挑選(const QString& 視窗模式);
    bool 權限允許(const QString& 細部);
    // Query mode with condition 選項 holding 文字 in its first box, the list run.
};

// The same form in the layout of screens at least 1024 pixels wide.
class frm銷貨作業系統1 : public frm銷貨作業系統 {
  public:
    explicit frm銷貨作業系統1(QWidget* 父 = nullptr) : frm銷貨作業系統(父, true) {}
};
