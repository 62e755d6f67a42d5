/*
 * Turns a database error, a refused slip or a standard exception thrown by the work into a result,
 * once any open transaction has been rolled back.
 */
#include "slips/單據交易.h"

#include "platform/database/資料庫.h"

namespace 單據交易 {

結果 執行(const QString& 連線字串, const 錯誤說明& 說明,
          const std::function<void(資料庫連線&)>& 工作) {
    結果 r;
    r.標題 = 說明.標題;
    try {
        資料庫連線 cn(連線字串);
        try {
            cn.開始交易();
            工作(cn);
            cn.認可();
        } catch (...) {
            // A rollback that itself fails is swallowed, so the error rethrown below stays the one
            // reported.
            if (cn.交易中()) {
                try {
                    cn.復原();
                } catch (...) {
                }
            }
            throw;
        }
        r.成功 = true;
    } catch (const 資料庫錯誤& e) {
        r.重複鍵 = e.種類() == 錯誤種類::重複鍵;
        r.訊息 = r.重複鍵 ? 說明.重複訊息 : e.訊息();
    } catch (const 單據失敗& e) {
        r.訊息 = e.訊息();
        if (!e.標題().isEmpty()) r.標題 = e.標題();
    } catch (const std::exception& e) {
        r.訊息 = QString::fromStdString(e.what());
    }
    return r;
}

}  // namespace 單據交易
