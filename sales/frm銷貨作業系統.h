#pragma once
// The sales slip form, declared on the slip-form kit: a sales or return
// slip's header and lines, its side buttons with Toolbar2 and Toolbar3, the
// query list and the delivery note's print panel; its save and delete go
// through the sales slip service (銷貨資料). Registered twice for the main
// menu: frm銷貨作業系統 for screens narrower than 1024 pixels, frm銷貨作業系統1
// in the wide layout (the same controls and steps).

#include <QString>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "sales/銷貨輸入.h"

// The kit's header declares the other widget classes.
class QComboBox;
class QPlainTextEdit;
class QTimer;
class QToolBar;

class frm銷貨作業系統 : public 單據表單 {
  public:
    explicit frm銷貨作業系統(QWidget* 父 = nullptr) : frm銷貨作業系統(父, false) {}

    QComboBox *cbo單別{}, *cbo稅率別{}, *cbo送貨地址{}, *cbo請款{};
    QLineEdit *txt銷貨單號{}, *txt異動日期{}, *txt下單號碼{}, *txt客戶代號{}, *txt聯絡電話{},
        *txt傳真號碼{}, *txt聯絡人{}, *txt業務代號{}, *txt司機代號{}, *txt司機{}, *txt備註{},
        *txt請款年月{}, *txt發票號碼{}, *txt報價單號{}, *txt審單{}, *txt回簽日期{}, *txt合計{},
        *txt稅額{}, *txt總計{}, *txt客戶產品{}, *txt傳票單號{};
    QCheckBox *chk回簽{}, *chk月結發票{}, *chk不開發票{};
    QPlainTextEdit* txt經驗傳承{};
    QLabel *lbl客戶簡稱{}, *lbl業務名稱{}, *lbl成本{}, *lbl毛利{}, *lbl毛利率{}, *lbl已請款{},
        *lbl回簽{}, *lbl審單{}, *lbl庫存數{}, *lbl成本價{}, *lbl已收金額{};
    QWidget *pic收款紀錄{}, *pic成本{}, *picMEMO{};
    QToolButton *scmd客戶代號{}, *scmd業務代號{}, *scmd司機代號{};
    試算表格* fml明細 = nullptr;
    // The side buttons (scmd + key) and the satellite toolbars.
    QPushButton *scmd多址{}, *scmd客戶{}, *scmdBOM{}, *scmd查尾筆{}, *scmd查歷史{}, *scmd記錄{},
        *scmd速查{}, *scmd傳票{}, *scmd審單{}, *scmd複製{}, *scmd經驗{}, *scmd說明{}, *scmd傳真{},
        *scmd發票{}, *scmd發票號碼{}, *scmd邊界設定{};
    附屬工具列組* 附屬工具列 = nullptr;
    QToolBar *Toolbar2{}, *Toolbar3{};
    QTimer* Timer1{};  // the invoice-number poll, running after the invoice hand-over
    // Query mode: the list's filters and sorts; print mode: the delivery
    // note's layout and options.
    單據查詢* 查詢_ = nullptr;
    QCheckBox *chk未回簽{}, *chk已審單{}, *chk未審單{}, *chk成本異常{}, *chk未請款{}, *chk退貨{},
        *chk選{};
    QVector<QRadioButton*> opt排序, sopt選擇報表, sopt金額, sopt紙張大小, sopt備註, sopt抬頭,
        sopt字體大小;
    QWidget *pic選{}, *pic字體大小{}, *pic作業系統{}, *pic紙張大小{}, *pic備註{}, *pic抬頭{};
    // The delivery-note printing and its saved options, set by the subsystem
    // that prints delivery notes (方式 "" or "轉Excel"); until then the print
    // buttons say the function is not available yet.
    static inline std::function<void(frm銷貨作業系統& 表單, bool 預覽, const QString& 方式)>
        列印送貨單服務;
    static inline std::function<void(frm銷貨作業系統& 表單)> 取得送貨單選項設定服務;

    void 單別待定(const QString& 單別);
    QString m原單別;  // the kind of the slip as displayed or last saved
    QString m已收金額;

    // The save: "" for 新增 and 修改, "複製" for a copy (g傳回單號, g傳回日期).
    void 儲存銷貨資料(const QString& 種類) { 儲存單據(種類 == QStringLiteral("複製")); }
    bool 依銷貨單號顯示資料(const QString& 單號) { return 依單號顯示(單號.trimmed()); }
    // After a side step wrote the stored slip's columns 欄 alone (the approval
    // flag, the invoice number): the image follows the stored slip only while
    // nothing else of it changed since shown (銷貨周邊::側邊後存單); otherwise,
    // or when the read fails, the shown image stays and the next save is
    // refused as changed by another user.
    void 更新顯示影像(const QVector<QString 銷貨表頭::*>& 欄);
    銷貨單 m顯示單;  // the stored slip m顯示影像 is the image of
    void 計算合計金額();
    void 明細選取變更();
    // The unit price of a product, and of a line's quantity, into g查詢單價
    // (-1: none found).
    void 依客戶代號與產品代號取得成本價格(const QString& 客戶代號, const QString& 產品代號);
    void 依客戶產品與數量取得成本價格(const QString& 客戶代號, const QString& 產品代號,
                                      double 數量);
    // The customer pick button and the approval and copy buttons and actions.
    void 客戶審單複製鈕(bool 可, bool 含客戶 = true);
    bool 依客戶代號填入(const QString& 代號, bool 含停用);
    // The customer's memo into txt經驗傳承; 顯示 not empty shows the panel.
    void 取得經驗傳承(const QString& 客戶代號, const QString& 顯示);
    void 儲存經驗傳承(const QString& 客戶代號);
    // The quick find on a typed number and/or customer.
    void 速查(const QString& 單號, const QString& 客戶);
    單據速查宣告 速查宣告();
    // The invoice hand-over (scmd發票), one poll tick, the last number used.
    void 轉發票();
    void 發票號碼輪詢();
    void 取得前次發票號碼();

  protected:
    frm銷貨作業系統(QWidget* 父, bool 寬版);
    void 首次載入() override;
    // The product pick-list's limit to the customer's products goes with the form.
    void 卸載() override;
    void 新單據() override;
    void 修改記錄() override;
    int 顯示單據(const QString& 單號) override;
    int 顯示記錄(const QString& 鍵) override;
    void 模式變更(const QString& 模式) override;
    bool 可修改單號() const override;
    QString 開啟拒絕(const QString& 單號) override;
    void 明細已變更(int, int) override { 計算合計金額(); }
    void 明細游標已移動() override;
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;
    void 準備列印面板() override;
    void 列印(const QString& 列印方式) override;

  private:
    void 宣告步驟();
    void 建立周邊();
    // The stored header's members the header shows, as the fields declare them.
    QVector<表頭對應<銷貨表頭>> 表頭對應_;
    void 顯示表頭(const 銷貨顯示資料& d);
    static bool 細部位置(int n);  // position n (from 1) of the sales rights is "1"
    bool 可改成本價() const;
    QString 限定業務員() const;
    void 填入客戶(const 銷貨客戶& c);
    void 收款鎖定(const QString& 已收金額);
    void 固定業務員();
    bool 產品挑選(const QString& 鍵);
    bool 查找產品(int 列, const QString& 代號);
    bool 數量已輸入(int 列);
    bool 單價已輸入(int 列);
    void 計算小計(int 列);
    void 加入產品(int 列, const 銷貨產品& p);
    void 查詢單價(const QString& 標題, const std::function<double(資料庫連線&)>& 讀);
    毛利面板 毛利_;
    void 更新毛利();
    // The side steps by their buttons' keys.
    void 查歷史(const QString& 視窗模式);
    void 開啟主檔(bool 客戶);
};

// The same form in the layout of screens at least 1024 pixels wide.
class frm銷貨作業系統1 : public frm銷貨作業系統 {
  public:
    explicit frm銷貨作業系統1(QWidget* 父 = nullptr) : frm銷貨作業系統(父, true) {}
};
