#include "menu/啟動資料校正.h"

#include <QStringList>
#include <QVector>

#include "core/工作階段.h"
#include "data/代號改號.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"

namespace 主選單 {

namespace {

// The SQL of a number written back as plain decimal text: rounded to four
// decimals, no trailing zeros, a whole number without a decimal point
// (12.5, 3, -2).
QString 十進位文字(const QString& 運算式) {
    const QString r = QStringLiteral("round(%1, 4)").arg(運算式);
    return QStringLiteral(
               "CASE WHEN %1 = CAST(%1 AS INTEGER) THEN CAST(CAST(%1 AS INTEGER) AS "
               "TEXT) ELSE CAST(%1 AS TEXT) END")
        .arg(r);
}

// The slips of 種類 that the saved query 查詢 lists among the queue rows
// after 自 up to 至 (the queue is 收付款待校正), read without a write
// transaction: a search by key for each queued slip.
QStringList 待校正(資料庫連線& cn, const QString& 查詢, const QString& 鍵, const QString& 種類,
                   qint64 自, qint64 至) {
    QStringList r;
    for (auto rs = cn.查詢(待校正語句(查詢, 鍵, true), {種類, 自, 至}); !rs.eof(); rs.MoveNext())
        r << rs.文字(0);
    return r;
}

// One side of the write-offs as the corrections read it: the slips (表,
// their number 鍵, their partner 對象欄, the amount 欄位) and the write-offs
// (表頭表 keyed by 表頭鍵, its partner in the same column 對象欄; the lines
// 明細表 naming the slip in 明細鍵).
struct 沖帳側 {
    QString 表, 鍵, 欄位, 對象欄, 表頭表, 表頭鍵, 明細表, 明細鍵;
};

const 沖帳側 收款側{QStringLiteral("銷貨資料"),     QStringLiteral("銷貨單號"),
                    QStringLiteral("已收金額"),     QStringLiteral("客戶代號"),
                    QStringLiteral("收款銷帳資料"), QStringLiteral("銷帳單號"),
                    QStringLiteral("收款銷帳明細"), QStringLiteral("銷貨單號")};
const 沖帳側 付款側{QStringLiteral("進貨資料"),     QStringLiteral("進貨單號"),
                    QStringLiteral("已付金額"),     QStringLiteral("廠商代號"),
                    QStringLiteral("付款銷帳資料"), QStringLiteral("付款單號"),
                    QStringLiteral("付款銷帳明細"), QStringLiteral("進貨單號")};

// Sets the amount of the slip 單號 to the sum of its write-off lines (by the
// lines' trimmed number, the index of the sum) that its own partner's
// write-offs hold (codes compared trimmed, as older files pad them), when it
// differs. Another partner's line on the number (a write-off kept by an
// older history deletion of the slip that first had it) counts nothing: a
// slip only such lines name has received 0. The sum is taken again inside
// the write transaction, so a receipt or payment saved between the read and
// the write is counted. Answers the rows changed.
int 校正金額(資料庫連線& cn, const 沖帳側& d, const QString& 單號) {
    const 資料集 rs = cn.查詢(
        QStringLiteral(
            "SELECT EXISTS (SELECT 1 FROM %1 w WHERE trim(w.%2) = s.%3), "
            "(SELECT total(val(w.本次沖帳) + val(w.折讓金額)) FROM %1 w JOIN %4 h ON h.%5 = w.%5 "
            "WHERE trim(w.%2) = s.%3 AND trim(coalesce(h.%6, '')) = trim(coalesce(s.%6, ''))) "
            "FROM %7 s WHERE s.%3 = ?")
            .arg(d.明細表, d.明細鍵, d.鍵, d.表頭表, d.表頭鍵, d.對象欄, d.表),
        {單號});
    // The slip is gone, or its lines are gone meanwhile: not listed any more.
    if (rs.空的() || rs.值(0).toInt() == 0) return 0;
    const QVariant 合計 = rs.值(1);
    return cn.執行(QStringLiteral("UPDATE %1 SET %2 = (SELECT %3 FROM (SELECT ? AS x) v) "
                                  "WHERE %4 = ? AND round(val(%2), 4) <> round(?, 4)")
                       .arg(d.表, d.欄位, 十進位文字(QStringLiteral("val(v.x)")), d.鍵),
                   {合計, 單號, 合計});
}

bool 非空白(const 資料集& rs, const QString& 欄) { return !rs.文字(欄).trimmed().isEmpty(); }

}  // namespace

QString 待校正語句(const QString& 查詢, const QString& 鍵, bool 自) {
    return QStringLiteral(
               "SELECT %1 FROM %2 WHERE %1 IN (SELECT 單號 FROM 收付款待校正 WHERE 種類 = ? AND "
               "%3rowid <= ?)")
        .arg(鍵, 查詢, 自 ? QStringLiteral("rowid > ? AND ") : QString());
}

QString 未記元件行語句() {
    return QStringLiteral("SELECT 1 FROM 銷貨明細 d WHERE trim(coalesce(d.BOM扣庫存, '')) = '2' "
                          "AND NOT EXISTS (SELECT 1 FROM 銷貨明細元件 k WHERE k.銷貨單號 = "
                          "d.銷貨單號 AND k.序 = d.序) LIMIT 1");
}

bool 適用庫存校正(const QString& 公司名稱) {
    static const QStringList 前綴{QStringLiteral("Veqamar"), QStringLiteral("Ostrel"),
                                  QStringLiteral("Kelmora")};
    for (const QString& p : 前綴)
        if (公司名稱.startsWith(p, Qt::CaseSensitive)) return true;
    return false;
}

校正結果 執行啟動校正(const QString& 連線字串, QString& 公司名稱, const 校正選項& 選項) {
    資料庫連線 cn(連線字串);
    return 執行啟動校正(cn, 公司名稱, 選項);
}

校正結果 執行啟動校正(資料庫連線& cn, QString& 公司名稱) { return 執行啟動校正(cn, 公司名稱, {}); }

namespace {

// The queued slips of one part of the queue, read, and what they need.
struct 待校正段 {
    qint64 自 = 0, 至 = 0;  // queue rows after 自 up to 至
    QStringList 銷貨單, 進貨單;
};

待校正段 讀取待校正(資料庫連線& cn, qint64 自, qint64 至) {
    待校正段 d{自, 至, {}, {}};
    d.銷貨單 = 待校正(cn, QStringLiteral("銷貨收款金額不符合"), QStringLiteral("銷貨單號"),
                      QStringLiteral("銷貨"), 自, 至);
    d.進貨單 = 待校正(cn, QStringLiteral("進貨付款金額不符合"), QStringLiteral("進貨單號"),
                      QStringLiteral("進貨"), 自, 至);
    return d;
}

// Inside the write transaction: the slips' amounts set again from their
// lines, then the part leaves the queue with the rows that the corrections
// just queued themselves (after 寫前, the queue's last row as the write
// began; they are in line by now). Rows queued by other workstations since
// the read stay for the next start.
void 寫入待校正(資料庫連線& cn, const 待校正段& d, const QVariant& 寫前, 校正結果& r) {
    for (const QString& 號 : d.銷貨單) r.銷貨筆數 += 校正金額(cn, 收款側, 號);
    for (const QString& 號 : d.進貨單) r.進貨筆數 += 校正金額(cn, 付款側, 號);
    cn.執行(QStringLiteral("DELETE FROM 收付款待校正 WHERE (rowid > ? AND rowid <= ?) OR rowid > ?"),
            {d.自, d.至, 寫前});
}

}  // namespace

校正結果 執行啟動校正(資料庫連線& cn, QString& 公司名稱, const 校正選項& 選項) {
    校正結果 r;
    // An older file's padded twins, brought in since the last start (a
    // workstation of an older program, a copy put back): the masters are
    // looked at, and every key is made sound when one of them holds one.
    if (資料模型::主檔有空白代號(cn)) r.改號筆數 = 資料模型::代號去空白改號(cn).改號.size();
    // What needs correcting is read first, without a write transaction (the
    // other workstations keep saving meanwhile); only the rows that change
    // are written, in short transactions.
    // Only the slips queued since the last start can be out of line: every
    // change of an amount or a write-off line queues its slip. A long queue
    // (the first start after an upgrade queues every slip with a write-off
    // line) is worked through a part at a time, each part read and then
    // written in a transaction of its own, so that no write holds the file
    // for long; the last part is written with the stock.
    const 資料集 佇列 = cn.查詢(QStringLiteral("SELECT min(rowid), max(rowid) FROM 收付款待校正"));
    const QVariant 至 = 佇列.列(0).value(1);
    const qint64 首 = 至.isNull() ? 0 : 佇列.列(0).value(0).toLongLong() - 1;
    const qint64 末 = 至.isNull() ? 0 : 至.toLongLong();
    const qint64 批量 = qMax<qint64>(1, 選項.批量);
    qint64 自 = 首;
    while (末 - 自 > 批量) {
        if (選項.進度) 選項.進度(自 - 首, 末 - 首);
        const 待校正段 d = 讀取待校正(cn, 自, 自 + 批量);
        交易 t(cn);
        寫入待校正(cn, d, cn.單值(QStringLiteral("SELECT max(rowid) FROM 收付款待校正")), r);
        t.認可();
        自 = d.至;
    }
    if (選項.進度 && 自 != 首) 選項.進度(自 - 首, 末 - 首);
    const 待校正段 最後 = 讀取待校正(cn, 自, 末);

    // The company name is loaded as soon as it is read: a failure of the
    // steps after it leaves the name loaded, one before it leaves it as it was.
    資料集 公司 = cn.查詢(QStringLiteral("SELECT 公司名稱 FROM 公司基本資料"));
    if (!公司.空的()) {
        公司.MoveFirst();
        公司名稱 = 公司.文字("公司名稱").trimmed();
    }

    資料集 系統 =
        cn.查詢(QStringLiteral("SELECT 刪除時間, 產品歸零時間, 產品歸零含異動時間 FROM 系統資料"));
    bool 歷史已變更 = false;
    if (!系統.空的()) {
        系統.MoveFirst();
        歷史已變更 = 非空白(系統, QStringLiteral("刪除時間")) ||
                     非空白(系統, QStringLiteral("產品歸零時間")) ||
                     非空白(系統, QStringLiteral("產品歸零含異動時間"));
    }
    const bool 有元件 = cn.單值(QStringLiteral("SELECT 1 FROM 產品明細 LIMIT 1")).isValid();
    // The movements cannot tell what a line flagged "2" moved when its save
    // kept nothing of it (saved before the sales save kept its components'
    // movements): the product's list may have changed since. Asked only of
    // a firm whose stock is corrected (it reads every sales line).
    const auto 有未記元件行 = [&] { return cn.單值(未記元件行語句()).isValid(); };

    // Each product with its right stock and the stock it had when read.
    QVector<QVariantList> 產品;
    if (!歷史已變更 && !有元件 && 適用庫存校正(公司名稱) && !有未記元件行()) {
        r.校正庫存 = true;
        for (auto rs = cn.查詢(QStringLiteral(
                 "SELECT 產品代號, 正確庫存數量, 庫存數量 FROM 產品庫存數量不符合"));
             !rs.eof(); rs.MoveNext())
            產品.append({rs.值(0), rs.值(1), rs.值(2)});
    }
    if (至.isNull() && 產品.isEmpty()) return r;

    交易 t(cn);
    if (!至.isNull())
        寫入待校正(cn, 最後, cn.單值(QStringLiteral("SELECT max(rowid) FROM 收付款待校正")), r);
    // A product whose stock another workstation moved since the read is left
    // for the next start (its movements changed with it).
    for (const QVariantList& p : 產品)
        r.產品筆數 += cn.執行(
            QStringLiteral("UPDATE 產品資料 SET 庫存數量 = (SELECT %1 FROM (SELECT ? AS x) v) "
                           "WHERE 產品代號 = ? AND 庫存數量 IS ?")
                .arg(十進位文字(QStringLiteral("val(v.x)"))),
            {p[1], p[0], p[2]});
    t.認可();
    return r;
}

QString 改號告知訊息(const QStringList& 訊息們) {
    constexpr int 最多 = 20;
    QString s = QStringLiteral(
        "下列代號與另一筆資料的代號只差空白, 已改為新的代號, 每筆資料與其單據、"
        "帳款均未變動:\n\n");
    s += 訊息們.mid(0, 最多).join(u'\n');
    if (訊息們.size() > 最多) s += QStringLiteral("\n... 另有 %1 筆").arg(訊息們.size() - 最多);
    s += QStringLiteral("\n\n此清單可於「系統維護作業」列印「代號改號清單」。");
    return s;
}

namespace {
// The renames not told yet, shown once and marked told.
void 告知改號(QWidget* 父視窗) {
    資料庫連線 cn(g().g連線字串);
    QStringList 訊息們;
    for (const auto& m : 資料模型::未告知改號(cn)) 訊息們 << m.訊息;
    if (訊息們.isEmpty()) return;
    顯示訊息(改號告知訊息(訊息們), 訊息按鈕::確定, 訊息圖示::資訊, 改號告知標題, 父視窗);
    資料模型::標記已告知(cn);
}
}  // namespace

bool 檢核銷貨資料(QWidget* 父視窗, const std::function<void(qint64 已完成, qint64 總數)>& 進度) {
    try {
        執行啟動校正(g().g連線字串, g().g公司名稱, {.進度 = 進度});
        告知改號(父視窗);
        return true;
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("檢核銷貨資料錯誤"),
                 父視窗);
    } catch (const std::exception& e) {
        顯示訊息(QString::fromLocal8Bit(e.what()), 訊息按鈕::確定, 訊息圖示::錯誤,
                 QStringLiteral("檢核銷貨資料錯誤"), 父視窗);
    }
    return false;
}

}  // namespace 主選單
