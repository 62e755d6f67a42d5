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

#include "platform/records/單據作業形狀.h"  // 單據失敗, 單據交易::結果

class 資料庫連線;

namespace 單據交易 {

struct 錯誤說明 {
    QString 重複訊息;  // shown for a duplicate key anywhere in the work
    QString 標題;      // the title of every failure
};

// Runs 工作 between BEGIN IMMEDIATE and COMMIT on a connection of 連線字串.
結果 執行(const QString& 連線字串, const 錯誤說明& 說明,
          const std::function<void(資料庫連線&)>& 工作);

}  // namespace 單據交易
