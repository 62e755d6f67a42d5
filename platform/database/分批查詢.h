#pragma once
// A list statement read in batches, so that a long list never sits in memory
// whole and no read lock is held between batches: each batch is its own
// statement on a pooled connection, continuing after the last row read by
// the values of the ORDER BY terms (a keyset), not by counting rows.
//
//   分批查詢 q(連線字串, "SELECT a, b FROM t WHERE c = ? ORDER BY a DESC, b", {x});
//   auto 前段 = q.下一批(200);      // the first 200 rows, same order as the whole statement
//   int 全部 = q.筆數();            // one count(*) of the whole list
//   while (!q.已讀完()) q.下一批(200);
//
// The rows come out in the statement's own order. Rows that tie on every
// ORDER BY term continue in the order the engine gave them: a batch starts
// at the last key read and skips the tied rows already read.
//
// A statement the keyset cannot continue (no ORDER BY, DISTINCT, GROUP BY, a
// compound or LIMIT of its own, a parameter in its ORDER BY) is read whole by
// the first batch.
//
// Joins the statement does not need are left out: a LEFT JOIN on a unique
// key of its table (so it never adds or removes a row) whose table nothing
// else in the statement names. The count leaves out the select list too.
// What the schema says of a statement's joins is read once per file, text
// and version of the schema, not again for every list of the same text.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <optional>

class 資料庫連線;

class 分批查詢 {
  public:
    分批查詢(QString 連線字串, QString sql, QVariantList 參數);

    // The next rows (at most 上限; all of them for a statement read whole);
    // none once the list is read to its end. Throws 資料庫錯誤.
    QVector<QVector<QVariant>> 下一批(int 上限);
    bool 已讀完() const { return 已讀完_ && !預讀_; }
    // Whether the list has no rows, from its first batch of 上限 rows, which
    // the next 下一批 returns whole (whatever its 上限). Call it before the
    // first 下一批. Throws 資料庫錯誤.
    bool 空的(int 上限);
    // The rows read so far.
    int 已讀筆數() const { return 已讀_; }
    // The column names (known after the first batch).
    const QStringList& 欄位名稱() const { return 欄位_; }
    // The number of rows of the whole list, from one count(*) (read once; a
    // list read to its end is counted by its rows). The count leaves out the
    // unary pluses that steer the ordered read off an index ("+t.日期 >= ?"),
    // so a range is counted through its own index; "+(t.日期)" stays.
    int 筆數();
    // The count when it is known without a statement: the list was read to
    // its end, or counted already.
    std::optional<int> 已知筆數() const;
    // The count of 筆數 as a statement another thread can run on its own
    // connection while this list goes on being read here: none when the
    // count is known already. Prepared here (it may read the schema), run
    // through 執行計數, and handed back with 記下筆數.
    struct 計數工作 {
        QString 連線字串;
        QString sql;
        QVariantList 參數;
    };
    std::optional<計數工作> 準備計數();
    void 記下筆數(int 筆數) { 筆數_ = 筆數; }

    // Whether the list is read in batches (false: read whole).
    bool 分批() const { return 分批_; }

    // A statement of the same rows in the same order, read in place of this
    // one when 探測 (a statement of one value) answers true: asked once, on
    // the first read or count. Call it before either. A list whose rows the
    // engine finds fastest one way when they are many and another when they
    // are few (a rare product code over years of slips) hands the choice to
    // the probe, a bounded count.
    void 設定替代(QString 探測, QVariantList 探測參數, QString sql, QVariantList 參數);
    // Whether the replacement is read (known after the first read or count).
    bool 用替代() const { return 用替代_; }

    // The statement of the next batch and of the count, as run (for tests that
    // check their plans).
    QString 批次語法() const;
    QString 計數語法() const;

  private:
    struct 排序項 {
        QString 式;
        bool 遞減 = false;
        bool 非空 = false;  // a NOT NULL column of a table every row has
    };
    void 拆解();
    void 選定(資料庫連線& cn);
    void 略去聯結(資料庫連線& cn);
    void 略去聯結讀取(資料庫連線& cn);
    void 標示非空(資料庫連線& cn, const QStringList& 段);
    QString 接續條件(QVariantList& 參數) const;

    QString 字串_;
    QString sql_;
    QVariantList 參數_;
    struct 替代 {
        QString 探測;
        QVariantList 探測參數;
        QString sql;
        QVariantList 參數;
    };
    std::optional<替代> 替代_;
    bool 用替代_ = false;
    bool 分批_ = false;
    bool 已拆解_ = false;
    QString 選取_, 來源_, 條件_;
    QString 排序_;
    QVector<排序項> 排序項_;
    // The parameters of each part, in the statement's order.
    QVariantList 選取參數_, 來源參數_, 條件參數_;

    QStringList 欄位_;
    std::optional<QVector<QVector<QVariant>>> 預讀_;
    int 已讀_ = 0;
    bool 已讀完_ = false;
    std::optional<int> 筆數_;
    // The ORDER BY values of the last row read and how many rows at the end
    // of the list read so far have the same values.
    QVector<QVariant> 末鍵_;
    int 末鍵同列_ = 0;
};

// Runs a count prepared by 分批查詢::準備計數 on a connection of the calling
// thread. When 取消 turns true the statement is stopped and nullopt comes
// back; otherwise the count. Throws 資料庫錯誤 when the count itself fails.
std::optional<int> 執行計數(const 分批查詢::計數工作& 工作, const std::atomic<bool>& 取消);
