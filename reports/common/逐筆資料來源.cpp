/*
 * Supplies report rows from a statement, one at a time, and lets a check made before the report
 * hand over the query it has already started. The statement's 分段 decides whether rows are stepped
 * from one cursor, read by key segments or gathered in full at opening. Wrappers around such a
 * source add the next row's key or give back a first row already read. The check parks its source
 * in a single slot shared by the process, and binding takes it from there when connection string,
 * SQL and parameters match.
 */
#include "reports/common/逐筆資料來源.h"

#include <QMutex>
#include <QMutexLocker>

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "reports/common/分段資料來源.h"
#include "reports/common/彙總陳述.h"

逐筆資料來源::逐筆資料來源(QString 連線字串, 語法 查詢)
    : 連線字串_(std::move(連線字串)), 查詢_(std::move(查詢)) {}

逐筆資料來源::~逐筆資料來源() {
    // The cursor runs on the connection, so it has to go first; the same order is kept wherever
    // both are released.
    q_.reset();
    cn_.reset();
}

bool 逐筆資料來源::開啟(QString* 錯誤) {
    q_.reset();
    cn_.reset();
    try {
        cn_ = std::make_unique<資料庫連線>(連線字串_);
        // The connection is the source's own: the statement is stepped ahead
        // on the cursor's thread while the engine lays out the rows read.
        q_ = std::make_unique<逐筆查詢>(*cn_, 查詢_.sql, 查詢_.參數, 陳述重用::否, 逐筆預讀::是);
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

// False means either the end or a read error; only 錯誤() tells them apart. Both drop the cursor, so
// later calls return false at once.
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

namespace {

// The rows of a statement read a key at a time and gathered in its order
// (依排序合併), read when the source opens.
class 合併排序資料來源 : public 報表資料來源 {
  public:
    合併排序資料來源(QString 連線字串, 彙總陳述 s)
        : 連線字串_(std::move(連線字串)), s_(std::move(s)) {}
    bool 開啟(QString* 錯誤) override {
        try {
            資料庫連線 cn(連線字串_);
            // All rows are read here and the connection is released on return, so a database error
            // shows up at opening and not between rows.
            r_ = 讀取合併排序(cn, s_);
            位置_ = 0;
            return true;
        } catch (const 資料庫錯誤& e) {
            if (錯誤) *錯誤 = e.訊息();
            return false;
        }
    }
    QStringList 欄名() const override { return r_.欄名; }
    bool 讀取下一筆(QVector<QVariant>* 列) override {
        if (位置_ >= r_.列.size()) {
            r_.列 = {};
            return false;
        }
        *列 = std::move(r_.列[位置_++]);
        return true;
    }

  private:
    QString 連線字串_;
    彙總陳述 s_;
    合併排序結果 r_;
    int 位置_ = 0;
};

}  // namespace

std::unique_ptr<報表資料來源> 彙總資料來源(const QString& 連線字串, const 彙總陳述& s) {
    // Tested first because such a statement has 分段 too and would otherwise be read as plain
    // segments.
    if (s.分段 && s.分段->依排序合併) return std::make_unique<合併排序資料來源>(連線字串, s);
    if (s.分段)
        return std::make_unique<分段資料來源>(連線字串, s.分段->鍵, s.分段->分段, s.分段->下一鍵);
    return std::make_unique<逐筆資料來源>(連線字串, s.查詢語法());
}

前瞻資料來源::前瞻資料來源(std::unique_ptr<報表資料來源> 內, QString 鍵欄)
    : 轉手資料來源(std::move(內)), 鍵欄_(std::move(鍵欄)) {}

bool 前瞻資料來源::開啟(QString* 錯誤) {
    if (!內_->開啟(錯誤)) return false;
    欄名_ = 內_->欄名();
    鍵_ = 欄名_.indexOf(鍵欄_);
    欄名_ << QStringLiteral("下筆") + 鍵欄_;
    // Stays one row ahead of the caller from here on, because a row can't be handed out before its
    // successor's key is known.
    有下筆_ = 內_->讀取下一筆(&下筆_);
    return true;
}

bool 前瞻資料來源::讀取下一筆(QVector<QVariant>* 列) {
    if (!有下筆_) return false;
    *列 = std::move(下筆_);
    有下筆_ = 內_->讀取下一筆(&下筆_);
    // Keys A, A, B get the added values A, B and "*". If 鍵欄_ is not among the columns, 鍵_ is -1
    // and value() gives an invalid QVariant.
    列->append(有下筆_ ? 下筆_.value(鍵_) : QVariant(QStringLiteral("*")));
    return true;
}

namespace {

// A source opened and its first row read by the check, handed on.
class 已預讀來源 : public 轉手資料來源 {
  public:
    已預讀來源(std::unique_ptr<報表資料來源> 內, QVector<QVariant> 首列)
        : 轉手資料來源(std::move(內)), 首列_(std::move(首列)) {}
    // The inner source is already open and past its first row; opening it again would restart the
    // query and deliver that row twice.
    bool 開啟(QString*) override { return true; }
    bool 讀取下一筆(QVector<QVariant>* 列) override {
        if (首列在手_) {
            首列在手_ = false;
            *列 = std::move(首列_);
            return true;
        }
        return 內_->讀取下一筆(列);
    }

  private:
    QVector<QVariant> 首列_;
    bool 首列在手_ = true;
};

struct 預讀 {
    QString 鍵;
    std::unique_ptr<報表資料來源> 來源;
    QVector<QVariant> 首列;
};

// Guards 預讀中, which holds at most one source.
QMutex 預讀鎖;
std::unique_ptr<預讀> 預讀中;

}  // namespace

// Unwraps the forwarding sources first, since the error text is kept by the innermost one; other
// kinds of source give an empty text.
QString 串流來源錯誤(const 報表資料來源* 來源) {
    while (const auto* k = dynamic_cast<const 轉手資料來源*>(來源)) 來源 = k->內();
    if (const auto* a = dynamic_cast<const 逐筆資料來源*>(來源)) return a->錯誤();
    if (const auto* b = dynamic_cast<const 分段資料來源*>(來源)) return b->錯誤();
    return {};
}

namespace 預讀首筆 {

QString 鍵(const QString& 連線字串, const 語法& 查詢) {
    QString k = 連線字串 + QChar(0) + 查詢.sql;
    // The type id keeps the number 1 apart from the text "1", and the null mark keeps a null apart
    // from an empty text.
    for (const QVariant& v : 查詢.參數)
        k += QChar(0) + QString::number(v.typeId()) + QChar(1) +
             (v.isNull() ? QStringLiteral("<null>") : v.toString());
    return k;
}

bool 執行(const QString& 鍵, std::unique_ptr<報表資料來源> 來源) {
    // Drops an earlier source first, so a failed or empty check leaves nothing behind to be taken.
    放棄();
    auto p = std::make_unique<預讀>();
    p->鍵 = 鍵;
    QString 錯誤;
    if (!來源->開啟(&錯誤)) throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 錯誤);
    if (!來源->讀取下一筆(&p->首列)) {
        // Separates a failed read from an empty result, which would otherwise both be reported as
        // no data.
        if (錯誤 = 串流來源錯誤(來源.get()); !錯誤.isEmpty())
            throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 錯誤);
        return false;
    }
    p->來源 = std::move(來源);
    QMutexLocker 鎖(&預讀鎖);
    預讀中 = std::move(p);
    return true;
}

std::unique_ptr<報表資料來源> 取出(const QString& 鍵) {
    std::unique_ptr<預讀> p;
    {
        QMutexLocker 鎖(&預讀鎖);
        // A different key leaves the parked source where it is; a match empties the slot, so a
        // source is handed out only once.
        if (!預讀中 || 預讀中->鍵 != 鍵) return {};
        p = std::move(預讀中);
    }
    return std::make_unique<已預讀來源>(std::move(p->來源), std::move(p->首列));
}

void 放棄() {
    // Declared outside the locked block so that the source, with its cursor and connection, is
    // destroyed after the lock is released.
    std::unique_ptr<預讀> p;
    {
        QMutexLocker 鎖(&預讀鎖);
        p = std::move(預讀中);
    }
}

}  // namespace 預讀首筆

std::unique_ptr<報表資料來源> 繫結資料來源(const QString& 連線字串, const 彙總陳述& s,
                                           const QString& 前瞻鍵) {
    std::unique_ptr<報表資料來源> 來源 = 預讀首筆::取出(預讀首筆::鍵(連線字串, s.查詢語法()));
    if (!來源) 來源 = 彙總資料來源(連線字串, s);
    // The look-ahead goes outermost, so it also sees the first row that a parked source gives
    // back.
    if (!前瞻鍵.isEmpty()) 來源 = std::make_unique<前瞻資料來源>(std::move(來源), 前瞻鍵);
    return 來源;
}
