#pragma once
// The company profile: the one row of 公司基本資料 that heads every printout,
// with its logo stored as the bytes of the picture file in IMAGE.
//
// Print procedures read the heading just before printing:
//   列印公司抬頭 抬頭(true);   // g公司名稱 ... set; logo in g商標檔案 while 抬頭 lives
//   layout.列印();            // the layout loads g商標檔案 only while g列印商標

#include <QByteArray>
#include <QString>
#include <optional>

namespace 公司資料 {

struct 記錄 {
    QString 公司名稱, 請款名稱, 公司地址, 電話, 傳真, 統一編號, 稅藉編號, 公司簡稱, 啟用日期,
        系統設定;
    QString 判斷 = QStringLiteral("0");  // "1": customer and vendor tax numbers checked
    std::optional<QByteArray> 商標;      // nullopt: Null, no logo
};

// The first row, or nothing when the table is empty. Null texts read as "".
// Throws 資料庫錯誤.
std::optional<記錄> 讀取(const QString& 連線字串);

// Writes the row in one transaction: changes the row, or adds one when the
// table is empty. An empty logo (no bytes) is stored as Null. Throws 資料庫錯誤.
void 儲存(const QString& 連線字串, const 記錄& r);

// The logo a save stores: the bytes of the work file when the logo flag is
// set and the file holds at least one byte; nothing (Null) otherwise.
// Throws 資料庫錯誤 (其他) when the file is there but cannot be read whole.
std::optional<QByteArray> 儲存用商標(bool 有商標, const QString& 工作檔);

// The fixed credit line that the billing statements print at their foot.
QString 信用文字();

// Reads 公司名稱, 公司地址, 電話 and 傳真 of the first row into g公司名稱,
// g公司地址, g公司電話 and g公司傳真 (trimmed). With no row they keep their
// values and the answer is false. Throws 資料庫錯誤.
bool 讀取公司抬頭(const QString& 連線字串);

// The text of a print stopped because 公司基本資料 has no row.
QString 無公司資料訊息();

// The heading of a print, which cannot go on without one: 讀取公司抬頭, and
// with no row a 資料庫錯誤 carrying 無公司資料訊息() (the print stops under
// its error title; the session keeps no heading of an earlier print, the four
// values emptied). Throws 資料庫錯誤.
void 讀取列印抬頭(const QString& 連線字串);

// The heading of one print: reads it into the session state and, when the
// logo is asked for, writes the logo's bytes into a new temporary file in the
// program folder (g商標檔案) with g列印商標 True when it holds a byte. The
// file is deleted and g列印商標 cleared when the object goes out of scope.
class 列印公司抬頭 {
  public:
    explicit 列印公司抬頭(bool 含商標 = false);  // throws 資料庫錯誤
    ~列印公司抬頭();
    列印公司抬頭(const 列印公司抬頭&) = delete;
    列印公司抬頭& operator=(const 列印公司抬頭&) = delete;

  private:
    QString 商標檔_;
};

}  // namespace 公司資料
