#pragma once
// The shapes a slip's save and delete take and give, without any service:
// the refusal a save raises, the outcome of a slip's transaction, the settings and session values a
// slip service reads, the kind of save, and the request and result
// templates. The slip kit (platform/forms) builds and shows them; the
// posting services (slips/單據作業.h, slips/單據交易.h) fill them.

#include <QDateTime>
#include <QString>
#include <QVector>
#include <functional>
#include <stdexcept>

class 資料庫連線;

// A refusal raised inside the transaction (a number series used up, a slip
// changed elsewhere): its text is shown as it stands.
class 單據失敗 : public std::runtime_error {
  public:
    // 標題 empty: the failure takes the title of the work it ended.
    explicit 單據失敗(const QString& 訊息, const QString& 標題 = {})
        : std::runtime_error(訊息.toStdString()), 訊息_(訊息), 標題_(標題) {}
    QString 訊息() const { return 訊息_; }
    QString 標題() const { return 標題_; }

  private:
    QString 訊息_;
    QString 標題_;
};

namespace 單據交易 {
// What a slip's save or delete ended with: the message and title the form
// shows when it failed.
struct 結果 {
    bool 成功 = false;
    bool 重複鍵 = false;
    QString 訊息;
    QString 標題;
};
}  // namespace 單據交易

// The settings and session values a slip service reads.
struct 單據作業環境 {
    QString 連線字串;
    bool 依日編號 = false;    // 設定1 "1": numbers by day, not by month
    bool 不產生傳票 = false;  // 設定8 "1": no automatic voucher
    bool 元件扣庫存 = false;  // 設定11 "1": a product's components leave stock
    bool 固定金額 = false;    // 設定4 "1": amounts follow quantity × price, not typed
    QString 使用者;
    QDateTime 時刻;  // the save's time (the program's clock)
};

enum class 單據儲存種類 { 新增, 修改, 複製 };

template <class 表頭型, class 列型>
struct 單據儲存要求 {
    單據儲存種類 種類 = 單據儲存種類::新增;
    // 修改: the number the slip is stored under (表頭's number may be a new
    // one the user was allowed to type) and what the slip held when it was
    // shown ("" skips the check that nobody changed it since).
    QString 目前單號;
    QString 顯示影像;
    // 新增: an empty number is drawn from the slip date's prefix. 複製: the
    // copy's number and date are in 表頭; a number left as 建議單號 proposed
    // it (the copy dialog's proposal) is drawn again inside the save where
    // the service says so.
    QString 建議單號;
    表頭型 表頭;
    QVector<列型> 明細;
    // The caller's own work, run first inside the save's transaction on its
    // connection, before the number is taken from the header (a document the
    // slip is made from is linked there, a proposed number drawn again).
    std::function<void(資料庫連線&, 表頭型&)> 交易前工作;
};

template <class 列型>
struct 單據儲存結果 : 單據交易::結果 {
    QString 單號;          // the slip saved (the copy's for a copy)
    QString 傳票ID;        // "" when no voucher was written
    QVector<列型> 明細;    // the lines as stored, where the save decides some
    QString 焦點;          // the box a refused check points at ("txt報價單號")
};
