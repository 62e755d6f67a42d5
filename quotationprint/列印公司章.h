#pragma once
// The company seal of one quotation print, beside the heading's logo
// (公司資料::列印公司抬頭): reads the seal's row and, when its picture holds
// at least one byte, writes the bytes into a new temporary file in the
// program folder (g公司章檔案) with g列印公司章 True. The flag is cleared
// first, so a seal removed since an earlier print is never printed; the file
// is deleted and the flag cleared when the object goes out of scope, on
// every path.

#include <QString>

namespace 報價單列印 {

class 列印公司章 {
  public:
    列印公司章();  // throws 資料庫錯誤
    ~列印公司章();
    列印公司章(const 列印公司章&) = delete;
    列印公司章& operator=(const 列印公司章&) = delete;

  private:
    QString 檔案_;
};

}  // namespace 報價單列印
