#pragma once
// The window that appends an older system's masters to a target database,
// one design for customers and products: the source kinds ("DBF 資料",
// "MDB 資料", "TXT 資料"), the source and target paths with "..." each,
// the counters (total, refused, appended), "開始匯入" and "回前畫面", and
// the list of refused records. A run takes both paths trimmed, turns both
// buttons off and refuses the close box until it ends; 取消 stops it.

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

#include "masters/convert/客戶轉檔.h"
#include "masters/convert/轉檔執行.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

struct 轉檔視窗宣告 {
    QString 名稱, 標題;
    QString 清單名稱, 清單標題;  // lst重複客戶名稱, "重複客戶名稱"
    struct 來源 {
        QString 選項;  // "DBF 資料"
        QString 篩選;  // the file dialog's filter
        // The converter: the two paths, the password, the progress, whether
        // to go on while an older database is read, and the question of a
        // file that reads both as UTF-8 and as Big5.
        std::function<轉檔::轉檔結果(const 客戶轉檔::轉檔設定&)> 轉換 = {};
    };
    QVector<來源> 來源們;
};

// The message of a run stopped by 取消.
inline const QString 轉檔已取消 = QStringLiteral("已取消轉檔");

class 舊資料轉檔視窗 : public QDialog {
  public:
    舊資料轉檔視窗(轉檔視窗宣告 宣告, QWidget* 父 = nullptr);

    QVector<QRadioButton*> opt資料;
    QLineEdit* txt舊資料庫路徑;
    QPushButton* cmd開啟舊資料庫檔案;
    QLineEdit* txt新資料庫路徑;
    QPushButton* cmd開啟新資料庫檔案;
    QLabel* lbl資料總筆數;
    QLabel* lbl重複筆數;
    QLabel* lbl已轉檔筆數;
    QPushButton* cmd開始;
    QPushButton* cmd離開;
    // Enabled only while a run goes on: stops it after the record at hand
    // (those written stay) or while an older database is read.
    QPushButton* cmd取消;
    QListWidget* 清單;

    // The click of "開始匯入".
    void 開始();
    bool 執行中() const { return 執行中_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void 顯示(const 轉檔::轉檔結果& r);
    轉檔視窗宣告 宣告_;
    bool 執行中_ = false;
    bool 取消_ = false;
};
