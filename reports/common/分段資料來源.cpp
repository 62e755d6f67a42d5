#include "reports/common/分段資料來源.h"

#include "platform/database/逐筆查詢.h"
#include "reports/common/彙總陳述.h"

分段資料來源::分段資料來源(QString 連線字串, 語法 鍵查詢, 分段函式 分段, 下一鍵函式 下一鍵)
    : 連線字串_(std::move(連線字串)),
      鍵查詢_(std::move(鍵查詢)),
      分段_(std::move(分段)),
      下一鍵_(std::move(下一鍵)) {}

分段資料來源::~分段資料來源() { 結束(); }

void 分段資料來源::結束() {
    q_.reset();
    鍵們_.reset();
    快取_.reset();
    cn_.reset();  // the connection goes back to the pool
}

bool 分段資料來源::開下一段() {
    q_.reset();
    if (!鍵們_ || !鍵們_->下一筆()) return false;
    // Every part is one text with its key's values: prepared once, kept.
    const 語法 q = 分段_(鍵們_->列());
    q_ = std::make_unique<逐筆查詢>(*cn_, q.sql, q.參數, 陳述重用::快取);
    if (欄名_.isEmpty()) 欄名_ = q_->欄位名稱();
    return true;
}

bool 分段資料來源::開啟(QString* 錯誤) {
    結束();
    欄名_.clear();
    try {
        cn_ = std::make_unique<資料庫連線>(連線字串_);
        快取_ = std::make_unique<讀取快取限制>(*cn_);
        鍵們_ = std::make_unique<分段鍵們>(*cn_, 鍵查詢_, 下一鍵_);
        const int 鍵欄數 = 鍵們_->欄數();
        if (!開下一段()) {
            // No key: the columns of a part held to a key of nulls.
            const 語法 q = 分段_(QVector<QVariant>(鍵欄數));
            欄名_ = 逐筆查詢(*cn_, q.sql, q.參數).欄位名稱();
            結束();
        }
        return true;
    } catch (const 資料庫錯誤& e) {
        結束();
        錯誤_ = e.訊息();
        if (錯誤) *錯誤 = 錯誤_;
        return false;
    }
}

bool 分段資料來源::讀取下一筆(QVector<QVariant>* 列) {
    try {
        while (q_) {
            if (q_->下一筆()) {
                *列 = q_->列();
                return true;
            }
            開下一段();
        }
    } catch (const 資料庫錯誤& e) {
        錯誤_ = e.訊息();
    }
    結束();
    return false;
}
