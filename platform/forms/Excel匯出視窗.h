#pragma once
// The window of an Excel export: a title line, the path box (proposed in the
// user's documents folder), "..." for a save dialog, "開始轉檔" and
// "回前畫面", and the status bar with the prompt. 開始 refuses an empty path,
// turns both buttons off and shows the busy text while the export runs, then
// puts both back whatever its outcome; the window stays open. The export
// itself is the derived window's 產生Excel報表.
//
//   class frm例轉Excel : public Excel匯出視窗 {
//       frm例轉Excel() : Excel匯出視窗("frm例轉Excel", "例轉Excel", "將例轉成Excel檔格式",
//                                       "例" + 今日民國日期() + ".xlsx") {}
//       void 產生Excel報表(const QString& 路徑) override;
//   };

#include <QDialog>
#include <functional>

class QLabel;
class 資料集;
class QLineEdit;
class QPushButton;
class QStatusBar;

class Excel匯出視窗 : public QDialog {
  public:
    // 檔名: the proposed file's name, in the documents folder.
    Excel匯出視窗(const QString& 名稱, const QString& 標題, const QString& 說明,
                  const QString& 檔名, QWidget* 父 = nullptr);

    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* txt存放Excel檔路徑;
    QPushButton* cmd開啟舊資料庫檔案;
    QPushButton* scmd開始;
    QPushButton* scmd離開;
    QStatusBar* StatusBar1;

    // The click of "開始轉檔".
    void 開始();

    // What a writer answers: no row matched, the workbook saved, or not
    // (the reason in its error text).
    enum class 匯出結果 { 無資料, 成功, 失敗 };

  protected:
    virtual void 產生Excel報表(const QString& 路徑) = 0;

    // One workbook of the window under its name ("表一", "表二"; "" for the
    // window's only one): the writer runs its statement, fills and saves
    // the workbook. None: "資料庫中沒有符合條件的資料!" ("訊息") and no file;
    // saved: "檔案存放在：" and the path under 名稱 + "轉Excel成功"; a failure
    // or a database error: its text under 名稱 + "轉Excel錯誤". The busy
    // pointer from the start to the last message.
    void 匯出活頁簿(const QString& 路徑, const QString& 名稱,
                    const std::function<匯出結果(QString* 錯誤)>& 寫入);
    // The same with the success said under 成功名稱 + "轉Excel成功" (the
    // vendor statement's "轉Excel成功" beside its "表一轉Excel錯誤").
    void 匯出活頁簿(const QString& 路徑, const QString& 名稱, const QString& 成功名稱,
                    const std::function<匯出結果(QString* 錯誤)>& 寫入);

    // The usual export: the rows read (a database error shown under
    // "轉Excel錯誤"); none: "資料庫中沒有符合條件的資料!" and no file; else the
    // workbook written, then "檔案存放在：" and the path under "轉Excel成功",
    // or the reason under "轉Excel錯誤".
    void 匯出資料(const QString& 路徑, const std::function<資料集()>& 讀取,
                  const std::function<bool(const 資料集& 列, QString* 錯誤)>& 寫入);
};
