#pragma once
// The SMS form: a text with canned phrases and contact details, one or more
// mobile numbers separated by ",", sent at once or at a scheduled minute
// through the gateway client, each number's outcome reported. Modeless, one
// instance (the menu's registry). Toolbar1: 儲存 and 列印 (no action here),
// 離開, 設定 (the account dialog, by the 系統維護 detail rights). Esc and
// 離開 close; the close box asks "確定離開系統嗎？".

#include <QVector>
#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QToolBar;
class 簡訊內容區;

class frm手機簡訊作業 : public QWidget {
  public:
    explicit frm手機簡訊作業(QWidget* 父 = nullptr);
    ~frm手機簡訊作業() override;

    QToolBar* Toolbar1;
    QStatusBar* StatusBar1;
    QPlainTextEdit* txt手機號碼;
    QVector<QRadioButton*> opt傳送形式;
    QComboBox *cbo年, *cbo月, *cbo日, *cbo時, *cbo分;
    QComboBox* cbo罐頭簡訊;
    QPushButton *scmd貼上, *scmd客戶, *scmd廠商, *scmd通訊錄, *scmd傳送訊息;
    QPlainTextEdit* txt簡訊內容;
    QLabel* lbl字元;
    QVector<QLineEdit*> txt簡訊內容1;
    QLineEdit *txt帳號, *txt密碼;

    void 取得資料();
    void 設定預約時間選項();
    void 依類別項目取得片語資料(const QString& 類別, QComboBox* 清單);
    // Every part of the last split (also past the sixth).
    QStringList 簡訊則() const;
    void 傳送訊息();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void 工具鈕(const QString& 鍵);
    void 挑選對象(bool 客戶);
    void 通訊錄();
    std::unique_ptr<簡訊內容區> 內容_;
    bool 首次_ = true;
    bool 關閉中_ = false;
};
