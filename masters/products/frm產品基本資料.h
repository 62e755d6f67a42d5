#pragma once
// The product screen (caption "產品基本資料"), declared on the record-form kit
// after the vendor screen's model: the 19 columns of 產品資料 on the card,
// the cost shown as "********" to users whose costs are hidden, the name
// locked while documents hold the product (released after the holder
// question), the satellite toolbars with their markers, the picture frame,
// the quick search by code and name, the query page by code, name or storage
// place with four filters, and the print page with its four lists.

#include <QByteArray>
#include <QVector>
#include <optional>

#include "masters/products/產品視窗.h"
#include "platform/forms/主檔表單.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QToolBar;
class QToolButton;
class QWidget;
class 速查框;
class 報表選擇框;
class 圖片框;
class 附屬工具列組;

class frm產品基本資料 : public 主檔表單 {
  public:
    explicit frm產品基本資料(QWidget* 父 = nullptr);
    ~frm產品基本資料() override;

    // The card.
    QLineEdit *txt產品代號, *txt建檔日期, *txt產品名稱, *txt成本價格, *txt建議售價, *txt庫存數量,
        *txt安全存量, *txt備註, *txt備註2, *txt備註3, *txt備註4, *txt備註5, *txt備註6, *txt儲位,
        *txt停用日期, *txtBOM;
    QComboBox* cbo單位;
    QPlainTextEdit* txt產品說明;
    QLabel *lbl說明, *lbl停用;
    // The satellite toolbars and their markers.
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr;
    QFrame *lneBOM = nullptr, *lne儲位 = nullptr, *lne牌價 = nullptr, *lne停用 = nullptr,
           *lne調價記錄 = nullptr, *lne產品說明 = nullptr;
    // The picture.
    QFrame* picDst2;
    QLabel* imgView2;
    QPushButton *cmdLoadPhoto, *cmdClear, *cmdDetail;
    // The quick search.
    速查框* SSFrame1;
    QLineEdit *txt代號, *txt名稱;
    QToolButton *scmd代號查詢, *scmd名稱查詢;
    // The query page.
    QCheckBox *chk庫存大於零, *chk庫存小於零, *chk低於安全量, *chk停用不列;
    QComboBox* cbo儲位查詢;
    // The print page.
    QVector<QRadioButton*> sopt選擇報表;
    QCheckBox *schk選, *schk庫存, *schk停用, *schk安全存量, *chk列印儲位;
    QWidget* pic選;

    // The holder list of the shown product and whether the cost is hidden.
    const QString& 持有清單() const { return 持有清單_; }
    // The picture's bytes (null: no picture).
    const QByteArray& 圖片() const { return 圖片_; }
    // Loads a picture file as 指定圖檔 does after the chooser; false (after
    // "無法載入圖檔") when it is no picture this program can show.
    bool 載入圖檔(const QString& 路徑);
    void 清除圖片();
    // The print page's choice and criteria.
    產品報表::條件 列印條件() const;
    // The BOM editor saved a product's flag: taken when this product is shown.
    void BOM已儲存(const QString& 代號, const QString& 旗標);
    // Runs a satellite button (as a click does).
    void 附屬工具鈕(const QString& 鍵);

  protected:
    void 新增記錄() override;
    void 修改記錄() override;
    void 儲存記錄() override;
    void 刪除記錄() override;
    int 顯示記錄(const QString& 鍵) override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    // The product as shown, compared on the columns the form owns.
    記錄程序::刪除結果 刪除資料(const QString& 鍵) override;
    void 查詢額外條件(查詢條件& w) override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;

  private:
    // The message of an empty code or name; whether this user's cost prices are hidden.
    static const QString 必填;
    static bool 成本隱藏();
    void 建立卡片();
    void 建立附屬工具列();
    void 建立圖片();
    void 建立速查();
    void 建立查詢頁();
    void 建立列印頁();
    void 顯示圖片();
    void 選擇報表(int 索引);
    void 儲存資料(bool 複製);

    報表選擇框* 報表框_ = nullptr;
    圖片框* 圖片框_ = nullptr;
    QString 持有清單_;
    QString 隱藏成本_;
    QString 顯示名稱_;
    QByteArray 圖片_;
    std::optional<產品資料::顯示內容> 顯示_;
};
