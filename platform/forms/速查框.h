#pragma once
// The quick-search frame "速查" of a master's record page: a name box txt簡稱
// (code or short name) and a phone box txt電話, each with a picture button
// (scmd簡稱查詢, scmd電話查詢). Either button, and Enter in either box,
// searches with both texts, trimmed; with both empty it says
// "請輸入欲查詢資料!" (title "訊息") and searches nothing. The boxes carry the
// tag "-1", so clearing the record page leaves them alone.

#include <QGroupBox>
#include <QStringList>
#include <QVector>
#include <functional>

class QLineEdit;
class QToolButton;

struct 速查框設定 {
    QString 名稱標籤 = QStringLiteral("廠商:");
    QString 名稱提示 = QStringLiteral("代號或簡稱查詢");
    QString 電話提示 = QStringLiteral("電話1、電話2、行動電話、傳真號碼查詢");
    // The second box's label; the names of the two boxes and their buttons;
    // the boxes' lengths (0: no limit).
    QString 電話標籤 = QStringLiteral("電話:");
    QStringList 方塊名稱 = {QStringLiteral("txt簡稱"), QStringLiteral("txt電話")};
    QStringList 按鈕名稱 = {QStringLiteral("scmd簡稱查詢"), QStringLiteral("scmd電話查詢")};
    QVector<int> 方塊長度 = {0, 0};
};

class 速查框 : public QGroupBox {
  public:
    explicit 速查框(const 速查框設定& 設定 = {}, QWidget* 父 = nullptr);

    QLineEdit* txt簡稱;
    QLineEdit* txt電話;
    QToolButton* scmd簡稱查詢;
    QToolButton* scmd電話查詢;

    // Runs the search as a button does.
    void 查詢();
    // The search itself (name, phone; at least one not empty).
    std::function<void(const QString& 名稱, const QString& 電話)> 速查;

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override;
};
