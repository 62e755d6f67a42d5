#include "reports/common/逐筆資料來源.h"

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"

逐筆資料來源::逐筆資料來源(QString 連線字串, 語法 查詢)
    : 連線字串_(std::move(連線字串)), 查詢_(std::move(查詢)) {}

逐筆資料來源::~逐筆資料來源() {
    q_.reset();
    cn_.reset();
}

bool 逐筆資料來源::開啟(QString* 錯誤) {
    q_.reset();
    cn_.reset();
    try {
        cn_ = std::make_unique<資料庫連線>(連線字串_);
        q_ = std::make_unique<逐筆查詢>(*cn_, 查詢_.sql, 查詢_.參數);
        欄名_ = q_->欄位名稱();
        return true;
    } catch (const 資料庫錯誤& e) {
        q_.reset();
        cn_.reset();
        錯誤_ = e.訊息();
        if (錯誤) *錯誤 = 錯誤_;
        return false;
    }
}

bool 逐筆資料來源::讀取下一筆(QVector<QVariant>* 列) {
    if (!q_) return false;
    try {
        if (!q_->下一筆()) {
            // Done: the connection goes back to the pool.
            q_.reset();
            cn_.reset();
            return false;
        }
    } catch (const 資料庫錯誤& e) {
        錯誤_ = e.訊息();
        q_.reset();
        cn_.reset();
        return false;
    }
    *列 = q_->列();
    return true;
}
