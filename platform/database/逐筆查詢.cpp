#include "platform/database/逐筆查詢.h"

#include <sqlcipher/sqlite3.h>

#include <cmath>

#include "platform/database/資料庫.h"
#include "platform/database/資料庫內部.h"

using namespace 資料庫內部;

逐筆查詢::逐筆查詢(資料庫連線& cn, const QString& sql, const QVariantList& 參數, 陳述重用 重用)
    : cn_(cn) {
    sqlite3* db = cn_.原生();
    if (重用 == 陳述重用::快取) {
        借用_ = std::make_unique<借用陳述>(db, &cn_.快取(), sql, &cn_.有效_);
        st_ = 借用_->st();
        if (!st_) 拋出其他(QStringLiteral("沒有 SQL 陳述式: ") + sql);
        繫結(db, st_, 參數);  // a failure gives the statement back cleared
    } else {
        const QByteArray u = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(db, u.constData(), u.size(), &st_, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st_);
            st_ = nullptr;
            拋出(db, rc);
        }
        if (!st_) 拋出其他(QStringLiteral("沒有 SQL 陳述式: ") + sql);
        try {
            繫結(db, st_, 參數);
        } catch (...) {
            sqlite3_finalize(st_);
            st_ = nullptr;
            throw;
        }
    }
    讀欄名();
}

void 逐筆查詢::讀欄名() {
    欄位_.clear();
    索引_.clear();
    const int n = sqlite3_column_count(st_);
    for (int i = 0; i < n; ++i) {
        欄位_ << QString::fromUtf8(sqlite3_column_name(st_, i));
        // The first column of a name wins, as 資料集 finds it.
        if (!索引_.contains(欄位_.last().toLower())) 索引_.insert(欄位_.last().toLower(), i);
    }
}

逐筆查詢::~逐筆查詢() {
    if (!借用_) sqlite3_finalize(st_);
}

int 逐筆查詢::欄位索引(const QString& 名稱) const {
    // The names are kept in lower case: a name asked as it is kept (most
    // are: no letters with a case) is found without making its lower case.
    if (const auto it = 索引_.constFind(名稱); it != 索引_.cend()) return *it;
    return 索引_.value(名稱.toLower(), -1);
}

bool 逐筆查詢::下一筆() {
    有列_ = false;
    if (結束_ || !st_) {
        列_.clear();
        return false;
    }
    const int rc = sqlite3_step(st_);
    if (rc == SQLITE_DONE) {
        結束_ = true;
        列_.clear();
        return false;
    }
    if (rc != SQLITE_ROW) {
        結束_ = true;
        列_.clear();
        if (借用_) 借用_->作廢();
        拋出(cn_.原生(), rc);
    }
    // A kept statement the engine prepared again at this first step (the
    // schema changed meanwhile) has its columns as they are now.
    if (借用_ && !已讀首筆_) 讀欄名();
    已讀首筆_ = true;
    const int n = 欄位_.size();
    列_.resize(n);
    已讀_.fill(false, n);
    全讀_ = false;
    有列_ = true;
    return true;
}

QVariant 逐筆查詢::值(int 欄) const {
    if (!有列_ || 欄 < 0 || 欄 >= 列_.size()) return {};
    if (!已讀_[欄]) {
        列_[欄] = 讀欄(st_, 欄);
        已讀_[欄] = true;
    }
    return 列_[欄];
}

const QVector<QVariant>& 逐筆查詢::列() const {
    if (有列_ && !全讀_) {
        for (int i = 0; i < 列_.size(); ++i)
            if (!已讀_[i]) {
                列_[i] = 讀欄(st_, i);
                已讀_[i] = true;
            }
        全讀_ = true;
    }
    return 列_;
}

double 資料庫::數值(const QVariant& 值) {
    switch (值.typeId()) {
        case QMetaType::LongLong:
            // Its digits read back are the nearest double, as the cast gives.
            return static_cast<double>(值.toLongLong());
        case QMetaType::Double: {
            // The shortest text of a double reads back as that double; the
            // text of an infinity or "nan" reads as 0, and -0 is written "0".
            const double d = 值.toDouble();
            return std::isfinite(d) && d != 0 ? d : 0.0;
        }
        default:
            return 值.isNull() ? 0.0 : val(值.toString());
    }
}
