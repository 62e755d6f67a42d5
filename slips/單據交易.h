#pragma once
// The frame every slip save and delete runs in: one IMMEDIATE transaction on
// one pooled connection; on any error the transaction is rolled back first
// and then one result names the message and title the form shows. Nothing
// waits on the user while the file's write lock is held.
//
//   auto r = 單據交易::執行(cs, {"銷貨單號或序號重複!", "儲存錯誤"}, [&](資料庫連線& cn) {
//       ...                                  // every write of the save
//   });
//   if (!r.成功) 訊息::顯示(r.訊息, r.標題, ...);

#include <QString>
#include <functional>
#include <stdexcept>

class 資料庫連線;

// A refusal raised inside the transaction (a number series used up, a slip
// changed elsewhere): its text is shown as it stands.
class 單據失敗 : public std::runtime_error {
  public:
    // 標題 empty: the failure takes the title of the work it ended.
    explicit 單據失敗(const QString& 訊息, const QString& 標題 = {});
    QString 訊息() const { return 訊息_; }
    QString 標題() const { return 標題_; }

  private:
    QString 訊息_;
    QString 標題_;
};

namespace 單據交易 {

struct 錯誤說明 {
    QString 重複訊息;  // shown for a duplicate key anywhere in the work
    QString 標題;      // the title of every failure
};

struct 結果 {
    bool 成功 = false;
    bool 重複鍵 = false;
    QString 訊息;
    QString 標題;
};

// Runs 工作 between BEGIN IMMEDIATE and COMMIT on a connection of 連線字串.
結果 執行(const QString& 連線字串, const 錯誤說明& 說明,
          const std::function<void(資料庫連線&)>& 工作);

}  // namespace 單據交易
