#include "transfer/maintenance/資料轉檔.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <new>
#include <optional>
#include <stdexcept>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/新資料庫.h"
#include "data/代號改號.h"
#include "masters/convert/舊資料庫.h"
#include "platform/database/資料庫.h"
#include "platform/database/重複陳述.h"
#include "platform/formats/十進位.h"
#include "platform/system/系統.h"
#include "reports/common/排行月計.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/檢核銷貨資料.h"
#include "transfer/maintenance/發薪設定檢查.h"

namespace 維護 {

namespace {

const QString 銷貨 = QStringLiteral("銷貨");

QString 引號(const QString& 名) {
    return QLatin1Char('"') + QString(名).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// ---- The current table ------------------------------------------------------

enum class 欄型 { 數字, 二進位, 文字 };

struct 目前欄 {
    QString 名;
    欄型 型 = 欄型::文字;
    int 主鍵 = 0;  // position in the primary key, 0 when not part of it
};

欄型 依宣告(const QString& 宣告) {
    const QString t = 宣告.toUpper();
    if (t.contains(QLatin1String("BLOB"))) return 欄型::二進位;
    for (const char* k : {"INT", "REAL", "NUMERIC", "FLOAT", "DOUBLE", "DECIMAL"})
        if (t.contains(QLatin1String(k))) return 欄型::數字;
    return 欄型::文字;
}

QVector<目前欄> 欄位表(資料庫連線& cn, const QString& 表) {
    QVector<目前欄> r;
    for (auto rs = cn.查詢(QStringLiteral("PRAGMA table_info(%1)").arg(引號(表))); !rs.eof();
         rs.MoveNext())
        r.append({rs.文字(QStringLiteral("name")), 依宣告(rs.文字(QStringLiteral("type"))),
                  rs.值(QStringLiteral("pk")).toInt()});
    return r;
}

// ---- The older table --------------------------------------------------------

bool 空值(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

QString 修剪(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// True when the whole trimmed text is a number (what val reads it as).
bool 純數字(const QString& 文字) {
    bool ok = false;
    文字.trimmed().toDouble(&ok);
    return ok;
}

// ---- Rules for one table ----------------------------------------------------

// How one current column gets its value from an older row.
struct 欄規則 {
    QString 名;
    std::function<QVariant(const 舊檔::讀取列&)> 取值;
};

// One table's copy: the rules made from the older table's heading, then
// every older row inserted as it is read through one prepared INSERT.
class 表複製 {
  public:
    表複製(資料庫連線& cn, const 轉檔選項& 選項, QVector<轉檔紀錄>& 紀錄, const QString& 表,
           const QVector<目前欄>& 欄, const 舊檔::讀取結果& 表頭)
        : cn_(cn), 選項_(選項), 紀錄_(紀錄), 表_(表), 欄_(欄), 舊_(表頭) {
        建立規則();
        if (規則_.isEmpty()) return;
        QStringList 名, 問;
        for (const auto& r : 規則_) {
            名 << 引號(r.名);
            問 << QStringLiteral("?");
        }
        插入_.emplace(
            cn_, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(引號(表_), 名.join(QStringLiteral(", ")), 問.join(QStringLiteral(", "))));
        井欄_ = 舊_.欄位索引(單號欄());
    }

    void 加入(const 舊檔::讀取列& 列) {
        if (!插入_) return;
        // A row the reader could not read whole (a text that does not decode,
        // a value beyond its bound) is never taken in part.
        if (!列.拒絕原因.isEmpty()) {
            記錄(列鍵(列), QString(), QString(), QStringLiteral("未轉入：") + 列.拒絕原因);
            return;
        }
        if (井欄_ >= 0 && 列.值.value(井欄_).toString().contains(QLatin1Char('#'))) {
            記錄(列鍵(列), 單號欄(), 修剪(列.值.value(井欄_)), QStringLiteral("單號含「#」，不轉入"));
            return;
        }
        QVariantList 值;
        for (const auto& r : 規則_) 值 << r.取值(列);
        try {
            插入_->執行(值);
        } catch (const 資料庫錯誤& e) {
            // A refusal of the row alone leaves the transaction open; anything
            // that ended it (or the file) stops the run.
            if (!cn_.交易中() || e.種類() == 錯誤種類::忙碌 || e.種類() == 錯誤種類::一般錯誤)
                throw;
            記錄(鍵文字(值), QString(), QString(),
                 e.種類() == 錯誤種類::重複鍵 ? QStringLiteral("鍵值重複，未轉入")
                                              : QStringLiteral("未轉入：") + e.訊息());
        }
    }

    // After the last row: the columns whose texts were read as numbers.
    void 完成() {
        for (auto it = 非數字_.cbegin(); it != 非數字_.cend(); ++it)
            記錄(QString(), it.key(), 非數字例_.value(it.key()),
                 QStringLiteral("%1 筆非數字的文字依數值讀取").arg(it.value()));
    }

  private:
    // The slips taken over without those whose number holds "#".
    QString 單號欄() const {
        static const QHash<QString, QString> 表 = {
            {QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號")},
            {QStringLiteral("銷貨明細"), QStringLiteral("銷貨單號")},
            {QStringLiteral("送貨明細暫存表"), QStringLiteral("銷貨單號")},
            {QStringLiteral("進貨資料"), QStringLiteral("進貨單號")},
            {QStringLiteral("進貨明細"), QStringLiteral("進貨單號")},
            {QStringLiteral("進貨明細暫存表"), QStringLiteral("進貨單號")},
            {QStringLiteral("報價作業"), QStringLiteral("報價單號")},
            {QStringLiteral("報價明細"), QStringLiteral("報價單號")}};
        return 表.value(表_);
    }

    int 舊欄(const QString& 名) const { return 舊_.欄位索引(名); }

    void 記錄(const QString& 鍵, const QString& 欄, const QString& 值, const QString& 原因) {
        紀錄_.append({表_, 鍵, 欄, 值, 原因});
    }

    // The row's key as written: the primary-key columns, "/" between.
    QString 鍵文字(const QVariantList& 值) const {
        QStringList 鍵;
        for (int p = 1;; ++p) {
            int 欄 = -1;
            for (int i = 0; i < 欄_.size(); ++i)
                if (欄_[i].主鍵 == p) 欄 = i;
            if (欄 < 0) break;
            int 位 = -1;
            for (int i = 0; i < 規則_.size(); ++i)
                if (規則_[i].名 == 欄_[欄].名) 位 = i;
            鍵 << (位 >= 0 ? 值.value(位).toString() : QString());
        }
        if (鍵.isEmpty() && !值.isEmpty()) 鍵 << 值.first().toString();
        return 鍵.join(QLatin1Char('/'));
    }

    QString 列鍵(const 舊檔::讀取列& 列) const {
        QVariantList 值;
        for (const auto& r : 規則_) 值 << r.取值(列);
        return 鍵文字(值);
    }

    // A value read as a number, counting texts that are no number.
    QVariant 數值(const QString& 欄, const QVariant& v) {
        const QString t = 修剪(v);
        if (!t.isEmpty() && !純數字(t)) {
            ++非數字_[欄];
            if (!非數字例_.contains(欄)) 非數字例_.insert(欄, t);
        }
        return 資料庫::val(t);
    }

    // The older column 來源 as it stands, or (when empty) the fallback
    // column 後備; either read by 轉換. Nothing when neither exists.
    void 有後備(const QString& 名, const QString& 來源, const QString& 後備,
                std::function<QVariant(const QVariant&, bool 後備, const 舊檔::讀取列&)> 轉換) {
        const int a = 舊欄(來源), b = 舊欄(後備);
        if (a < 0 && b < 0) return;
        規則_.append({名, [a, b, 轉換](const 舊檔::讀取列& 列) {
                          if (a >= 0 && !空值(列.值.value(a)))
                              return 轉換(列.值.value(a), false, 列);
                          if (b < 0) return QVariant(QString());
                          return 轉換(列.值.value(b), true, 列);
                      }});
    }

    void 修剪規則(const QString& 名, bool 缺欄為空) {
        const int a = 舊欄(名);
        if (a < 0) {
            if (缺欄為空)
                規則_.append({名, [](const 舊檔::讀取列&) { return QVariant(QString()); }});
            return;
        }
        // A code is taken over as stored: an older file's padded twin ('C09 '
        // beside 'C09') stays a record of its own with its rows until the
        // codes are settled (資料模型::代號去空白改號) before the commit.
        if (資料模型::是代號欄(表_, 名)) {
            規則_.append({名, [a](const 舊檔::讀取列& 列) {
                              const QVariant& v = 列.值.value(a);
                              return QVariant(v.isNull() ? QString() : v.toString());
                          }});
            return;
        }
        規則_.append({名, [a](const 舊檔::讀取列& 列) { return QVariant(修剪(列.值.value(a))); }});
    }

    bool 負向(const 舊檔::讀取列& 列) const {
        if (表_ == QStringLiteral("銷貨資料")) {
            const int 單別 = 舊欄(QStringLiteral("單別"));
            return 單別 >= 0 && 修剪(列.值.value(單別)) != 銷貨;
        }
        const int 號 = 舊欄(QStringLiteral("銷貨單號"));
        if (號 < 0) return false;
        const auto it = 單別表_.constFind(修剪(列.值.value(號)));
        return it != 單別表_.cend() && *it != 銷貨;
    }

    // The slip kinds of the older sales slips, for their lines' signs (only
    // the number and kind of each slip are kept).
    void 讀單別() {
        int 號 = -1, 別 = -1;
        const auto r = 舊檔::逐列讀取舊資料表(
            選項_.來源, 選項_.來源密碼, QStringLiteral("銷貨資料"),
            [&](const 舊檔::讀取結果& 頭) {
                號 = 頭.欄位索引(QStringLiteral("銷貨單號"));
                別 = 頭.欄位索引(QStringLiteral("單別"));
                return 號 >= 0 && 別 >= 0;
            },
            [&](舊檔::讀取列& 列) {
                單別表_.insert(修剪(列.值.value(號)), 修剪(列.值.value(別)));
                return true;
            },
            選項_.讀取限制);
        if (r.種類 == 舊檔::失敗::已取消 || r.種類 == 舊檔::失敗::逾時)
            throw std::runtime_error(r.說明.toStdString());
        if (!r.成功()) 單別表_.clear();
    }

    void 建立規則() {
        static const QSet<QString> 單列文字表 = {QStringLiteral("備註預設值"),
                                                 QStringLiteral("請款備註預設"),
                                                 QStringLiteral("送貨附註說明")};
        const bool 客戶產品 = 表_ == QStringLiteral("客戶產品資料");
        const bool 銷貨單 = 表_ == QStringLiteral("銷貨資料");
        const bool 銷貨行 = 表_ == QStringLiteral("銷貨明細");
        // A line without its signed figures takes its sign from its slip.
        if (銷貨行) 讀單別();
        for (const 目前欄& c : 欄_) {
            const QString 名 = c.名.trimmed();
            if (單列文字表.contains(表_)) {
                const int a = 舊欄(c.名);
                規則_.append({c.名, [a](const 舊檔::讀取列& 列) {
                                  return QVariant(a < 0 || 列.值.value(a).isNull()
                                                      ? QString()
                                                      : 列.值.value(a).toString());
                              }});
            } else if (客戶產品 &&
                       (名 == QStringLiteral("數量1") || 名 == QStringLiteral("數量2"))) {
                const int a = 舊欄(c.名);
                const QString 預設 = 名 == QStringLiteral("數量1") ? QStringLiteral("1")
                                                                   : QStringLiteral("99999999");
                規則_.append({c.名, [a, 預設](const 舊檔::讀取列& 列) {
                                  const QVariant v = a < 0 ? QVariant() : 列.值.value(a);
                                  return QVariant(空值(v) ? 預設 : 修剪(v));
                              }});
            } else if (客戶產品 && 名 == QStringLiteral("序")) {
                有後備(
                    c.名, c.名, QStringLiteral("產品代號"),
                    [](const QVariant& v, bool, const 舊檔::讀取列&) { return QVariant(修剪(v)); });
            } else if (銷貨單 && 名.startsWith(QStringLiteral("應收"))) {
                有後備(c.名, c.名, 名.mid(2),
                       [this](const QVariant& v, bool 後備, const 舊檔::讀取列& 列) {
                           const double x = 資料庫::val(修剪(v));
                           return QVariant(資料庫::數字文字(後備 && 負向(列) && x != 0 ? -x : x));
                       });
            } else if (銷貨行 &&
                       (名 == QStringLiteral("應收數量") || 名 == QStringLiteral("應收小計"))) {
                有後備(c.名, c.名, 名.mid(2),
                       [this](const QVariant& v, bool 後備, const 舊檔::讀取列& 列) {
                           const QString t = 修剪(v);
                           const double x = 資料庫::val(t);
                           if (後備 && 負向(列) && x != 0) return QVariant(資料庫::數字文字(-x));
                           return QVariant(t);
                       });
            } else if (客戶產品 || 銷貨單 || 銷貨行) {
                修剪規則(c.名, false);
            } else if (c.型 == 欄型::數字) {
                const int a = 舊欄(c.名);
                if (a < 0) continue;
                const QString 欄名 = c.名;
                規則_.append({c.名, [this, a, 欄名](const 舊檔::讀取列& 列) {
                                  return 數值(欄名, 列.值.value(a));
                              }});
            } else if (c.型 == 欄型::二進位) {
                const int a = 舊欄(c.名);
                if (a < 0) continue;
                規則_.append({c.名, [a](const 舊檔::讀取列& 列) { return 列.值.value(a); }});
            } else {
                修剪規則(c.名, true);
            }
        }
    }

    資料庫連線& cn_;
    const 轉檔選項& 選項_;
    QVector<轉檔紀錄>& 紀錄_;
    QString 表_;
    const QVector<目前欄>& 欄_;
    const 舊檔::讀取結果 舊_;  // the heading: the older columns
    QVector<欄規則> 規則_;
    std::optional<重複陳述> 插入_;
    int 井欄_ = -1;
    QHash<QString, QString> 單別表_;
    QMap<QString, int> 非數字_;
    QHash<QString, QString> 非數字例_;
};

// ---- The steps --------------------------------------------------------------

class 轉檔執行 {
  public:
    轉檔執行(資料庫連線& cn, const 轉檔選項& 選項, 轉檔結果& 結果)
        : cn_(cn), 選項_(選項), 結果_(結果) {}

    void 逐表複製() {
        // The monthly totals and the rankings' sums are neither emptied nor
        // copied: the voucher and sales tables' triggers take the old rows
        // out and put the copied in.
        static const QSet<QString> 保留 = [] {
            QSet<QString> r = {QStringLiteral("科目分類預設值"), QStringLiteral("會計科目預設值"),
                               QStringLiteral("SYSUSER"), QStringLiteral("科目月計"),
                               QStringLiteral("科目名稱月計")};
            for (const QString& t : 排行月計::表們()) r.insert(t);
            return r;
        }();
        QStringList 表們;
        for (auto rs =
                 cn_.查詢(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite_%' ORDER BY name"));
             !rs.eof(); rs.MoveNext())
            if (!保留.contains(rs.文字(0))) 表們 << rs.文字(0);
        全部清空(表們);
        for (int i = 0; i < 表們.size(); ++i) {
            const QString& 表 = 表們[i];
            轉檔進度 p{i + 1, static_cast<int>(表們.size()), 表, 0, 0};
            報告(p);
            const QVector<目前欄> 欄 = 欄位表(cn_, 表);
            QStringList 名;
            for (const auto& c : 欄) 名 << c.名;
            if (名.contains(QStringLiteral("工作階段"))) continue;  // one session's work rows
            // The rows go in as they are read, in the older file's order.
            std::optional<表複製> 複製;
            bool 無相同欄位 = false;
            qint64 過多 = 0;  // the rows found beyond the bound (-1: counted while read)
            const 舊檔::讀取結果 舊 = 舊檔::逐列讀取舊資料表(
                選項_.來源, 選項_.來源密碼, 表,
                [&](const 舊檔::讀取結果& 頭) {
                    // Refused before a row is copied, as the masters' conversions are.
                    if (頭.總列數 > 選項_.筆數上限) {
                        過多 = 頭.總列數;
                        return false;
                    }
                    無相同欄位 = std::none_of(名.cbegin(), 名.cend(), [&](const QString& c) {
                        return 頭.欄位索引(c) >= 0;
                    });
                    if (無相同欄位) return false;
                    舊欄位_.insert(表, 頭.欄位);
                    p.列數 = int(頭.總列數);
                    複製.emplace(cn_, 選項_, 結果_.紀錄, 表, 欄, 頭);
                    return true;
                },
                [&](舊檔::讀取列& 列) {
                    if (++p.列序 > 選項_.筆數上限) {
                        過多 = -1;
                        return false;
                    }
                    報告(p);
                    複製->加入(列);
                    return true;
                },
                選項_.讀取限制);
            if (過多 != 0)
                throw std::runtime_error(
                    (過多 > 0 ? QStringLiteral("舊資料庫的「%1」有 %2 筆資料，超過轉檔上限 %3 筆")
                                    .arg(表)
                                    .arg(過多)
                                    .arg(選項_.筆數上限)
                              : QStringLiteral("舊資料庫的「%1」超過轉檔上限 %2 筆")
                                    .arg(表)
                                    .arg(選項_.筆數上限))
                        .toStdString());
            if (舊.種類 == 舊檔::失敗::無此資料表) {
                結果_.紀錄.append({表, {}, {}, {}, QStringLiteral("舊資料庫沒有此資料表")});
                continue;
            }
            if (!舊.成功())
                throw std::runtime_error((表 + QStringLiteral("：") + 舊.說明).toStdString());
            if (無相同欄位) {
                結果_.紀錄.append({表, {}, {}, {}, QStringLiteral("舊資料表沒有相同的欄位")});
                continue;
            }
            複製->完成();
        }
        表數_ = 表們.size();
    }

    bool 舊表有欄(const QString& 表, const QString& 欄) const {
        return 舊欄位_.value(表).contains(欄);
    }

    // Users of an older layout carry no module rights: they go, and the slip
    // columns that layout left without a value get theirs.
    void 舊格式使用者() {
        if (舊表有欄(QStringLiteral("使用者資料"), QStringLiteral("銷貨作業權限"))) return;
        cn_.執行(QStringLiteral("DELETE FROM 使用者資料"));
        cn_.執行(QStringLiteral("DELETE FROM 使用者資料明細"));
        for (const char* sql :
             {"UPDATE 銷貨資料 SET 已收金額 = 0 WHERE 已收金額 IS NULL",
              "UPDATE 銷貨資料 SET 司機代號 = '', 司機 = '' WHERE 司機代號 IS NULL",
              "UPDATE 銷貨資料 SET 付訂 = '0' WHERE 付訂 IS NULL OR 付訂 = ''",
              "UPDATE 銷貨資料 SET 報價單號 = '' WHERE 報價單號 IS NULL",
              "UPDATE 銷貨明細 SET 備註 = '' WHERE 備註 IS NULL",
              "UPDATE 銷貨明細 SET BOM扣庫存 = '1' WHERE BOM扣庫存 IS NULL",
              "UPDATE 進貨資料 SET 已付金額 = 0 WHERE 已付金額 IS NULL"})
            cn_.執行(QString::fromUtf8(sql));
        結果_.紀錄.append({QStringLiteral("使用者資料"),
                           {},
                           {},
                           {},
                           QStringLiteral("舊資料庫的使用者沒有模組權限，未轉入")});
    }

    // One administrator is always settled, under a name: the only one, else
    // "admin" made administrator, else "admin" created.
    void 使用者與權限() {
        const QString 使用者表 = QStringLiteral("使用者資料");
        // Plain passwords of the older file are kept only as their hash.
        int 雜湊筆數 = 0;
        for (auto rs = cn_.查詢(QStringLiteral("SELECT rowid, 密碼 FROM 使用者資料")); !rs.eof();
             rs.MoveNext()) {
            if (密碼雜湊::是雜湊值(rs.文字(1))) continue;
            cn_.執行(QStringLiteral("UPDATE 使用者資料 SET 密碼 = ? WHERE rowid = ?"),
                     {密碼雜湊::雜湊(rs.文字(1)), rs.值(0)});
            ++雜湊筆數;
        }
        if (雜湊筆數 > 0)
            結果_.紀錄.append({使用者表,
                               {},
                               QStringLiteral("密碼"),
                               {},
                               QStringLiteral("%1 筆密碼改以雜湊值儲存").arg(雜湊筆數)});

        QStringList 權限設定;
        for (const 模組定義& m : 全部模組()) 權限設定 << m.權限欄() + QStringLiteral(" = '1'");
        const QString 全權 = 權限設定.join(QStringLiteral(", "));

        QString 管理者;
        const 資料集 管理者們 = cn_.查詢(
            QStringLiteral("SELECT rowid, 使用者 FROM 使用者資料 WHERE trim(管理者) = 'Y'"));
        if (管理者們.RecordCount() == 1 && !管理者們.文字(1).trimmed().isEmpty()) {
            管理者 = 管理者們.文字(1).trimmed();
            cn_.執行(QStringLiteral("UPDATE 使用者資料 SET %1 WHERE rowid = ?").arg(全權),
                     {管理者們.值(0)});
        } else if (cn_.單值(QStringLiteral("SELECT rowid FROM 使用者資料 WHERE 使用者 = 'admin'"))
                       .isValid()) {
            管理者 = QStringLiteral("admin");
            cn_.執行(QStringLiteral("UPDATE 使用者資料 SET 管理者 = 'Y', %1 WHERE 使用者 = 'admin'")
                         .arg(全權));
            結果_.紀錄.append({使用者表, 管理者, QStringLiteral("管理者"), QStringLiteral("Y"),
                               QStringLiteral("沒有唯一的管理者，admin 設為管理者")});
        } else {
            管理者 = QStringLiteral("admin");
            QStringList 欄{QStringLiteral("管理者"), QStringLiteral("使用者"),
                           QStringLiteral("密碼")};
            QVariantList 值{QStringLiteral("Y"), 管理者, 密碼雜湊::雜湊(選項_.設定.管理者初始密碼)};
            for (const 模組定義& m : 全部模組()) {
                欄 << m.權限欄();
                值 << QStringLiteral("1");
            }
            插入(使用者表, 欄, 值);
            結果_.紀錄.append({使用者表,
                               管理者,
                               {},
                               {},
                               QStringLiteral("沒有唯一的管理者，建立管理者 admin（初始密碼）")});
        }
        結果_.工作階段.使用者 = 管理者;
        結果_.工作階段.管理者 = 管理者;

        結果_.重設權限 = false;
        if (cn_.單值(QStringLiteral("SELECT count(*) FROM 使用者資料明細")).toInt() == 0) {
            結果_.重設權限 = true;
            QStringList 欄{QStringLiteral("使用者")};
            QVariantList 值{管理者};
            for (const 模組定義& m : 全部模組()) {
                欄 << m.名稱 << m.細部欄();
                值 << QStringLiteral("1") << m.管理者細部;
            }
            插入(QStringLiteral("使用者資料明細"), 欄, 值);
        }
    }

    void 公司資料() {
        if (!新資料庫::寫入公司預設(cn_, 選項_.設定)) return;
        結果_.紀錄.append({QStringLiteral("公司基本資料"),
                           {},
                           {},
                           {},
                           QStringLiteral("舊資料庫沒有公司資料，以安裝預設值建立")});
    }

    void 單列設定() {
        for (const auto& 預設 : 新資料庫::單列設定預設()) {
            if (!cn_.資料表存在(預設.表)) continue;
            if (cn_.單值(QStringLiteral("SELECT count(*) FROM %1").arg(引號(預設.表))).toInt() > 0)
                continue;
            QStringList 欄;
            QVariantList 值;
            for (const auto& [名, v] : 預設.欄值) {
                欄 << 名;
                值 << v;
            }
            插入(預設.表, 欄, 值);
        }
        轉檔工作階段& g = 結果_.工作階段;
        const 資料集 設定 = cn_.查詢(QStringLiteral("SELECT * FROM 設定 LIMIT 1"));
        for (int i = 1; i <= 11; ++i)
            g.設定 << 設定.文字(QStringLiteral("設定%1").arg(i)).trimmed();
        發薪設定();
        const 資料集 發薪 = cn_.查詢(QStringLiteral("SELECT * FROM 發薪日期設定 LIMIT 1"));
        g.發薪方式 = 發薪.文字(QStringLiteral("發薪方式")).trimmed();
        g.發薪日期 = 發薪.文字(QStringLiteral("發薪日期")).trimmed();
        g.員工薪資表預設 = 發薪.文字(QStringLiteral("員工薪資表預設")).trimmed();
    }

    // The pay-day row copied from the older file, held to the rule of its
    // settings form: one row, a pay day of 01 to 28 under rule "1", a layout
    // of the list. Each value refused is recorded with the one kept instead.
    void 發薪設定() {
        const QString 表 = QStringLiteral("發薪日期設定");
        const 資料集 列們 = cn_.查詢(QStringLiteral(
            "SELECT rowid, 發薪方式, 發薪日期, 員工薪資表預設 FROM 發薪日期設定 ORDER BY rowid"));
        if (列們.空的()) return;
        if (列們.RecordCount() > 1) {
            cn_.執行(QStringLiteral("DELETE FROM 發薪日期設定 WHERE rowid <> ?"), {列們.值(0)});
            結果_.紀錄.append({表,
                               {},
                               {},
                               {},
                               QStringLiteral("舊資料庫有 %1 筆發薪日期設定，只保留第一筆")
                                   .arg(列們.RecordCount())});
        }
        const 發薪設定值 原{列們.文字(1), 列們.文字(2), 列們.文字(3)};
        QVector<設定更正> 更正;
        const 發薪設定值 新 = 檢查發薪設定(原, &更正);
        if (更正.isEmpty()) return;
        cn_.執行(QStringLiteral("UPDATE 發薪日期設定 SET 發薪方式 = ?, 發薪日期 = ?, "
                                "員工薪資表預設 = ? WHERE rowid = ?"),
                 {新.發薪方式, 新.發薪日期, 新.員工薪資表預設, 列們.值(0)});
        for (const 設定更正& e : 更正) 結果_.紀錄.append({表, {}, e.欄, e.原值, e.原因});
    }

    // Purchase slips of a layout without 帳款確認: the vendor's telephone and
    // fax, and received on their own date.
    void 採購資料() {
        if (舊表有欄(QStringLiteral("進貨資料"), QStringLiteral("帳款確認"))) return;
        const 資料集 單 =
            cn_.查詢(QStringLiteral("SELECT rowid, trim(coalesce(廠商代號, '')), "
                                    "trim(coalesce(異動日期, '')) FROM 進貨資料"));
        重複陳述 有廠商(cn_, QStringLiteral("UPDATE 進貨資料 SET 聯絡電話 = ?, 傳真號碼 = ?, "
                                            "帳款確認 = ? WHERE rowid = ?"));
        重複陳述 無廠商(cn_, QStringLiteral("UPDATE 進貨資料 SET 帳款確認 = ? WHERE rowid = ?"));
        const int n = 單.RecordCount();
        for (int k = 0; k < n; ++k) {
            const auto& 列 = 單.列(k);
            報告({表數_, 表數_, QStringLiteral("採購資料"), k + 1, n});
            const 資料集 廠商 = cn_.查詢(
                QStringLiteral("SELECT trim(coalesce(電話1, '')), trim(coalesce(傳真號碼, '')) "
                               "FROM 廠商資料 WHERE 廠商代號 = ?"),
                {列[1]});
            if (廠商.空的())
                無廠商.執行({列[2], 列[0]});
            else
                有廠商.執行({廠商.文字(0), 廠商.文字(1), 列[2], 列[0]});
        }
        if (n > 0)
            結果_.紀錄.append(
                {QStringLiteral("進貨資料"),
                 {},
                 QStringLiteral("帳款確認"),
                 {},
                 QStringLiteral("舊資料庫沒有帳款確認：%1 張進貨單以進貨日期確認").arg(n)});
    }

  private:
    // Every table emptied before any is filled: a table whose rows another
    // table's rows still use refuses its delete (a trigger), so the refused
    // ones are tried again once the others are empty.
    void 全部清空(QStringList 表們) {
        while (!表們.isEmpty()) {
            QStringList 未清空;
            std::optional<資料庫錯誤> 最後錯誤;
            for (const QString& 表 : 表們) {
                try {
                    cn_.執行(QStringLiteral("DELETE FROM %1").arg(引號(表)));
                } catch (const 資料庫錯誤& e) {
                    if (!cn_.交易中()) throw;
                    未清空 << 表;
                    最後錯誤 = e;
                }
            }
            if (未清空.size() == 表們.size()) throw *最後錯誤;
            表們 = 未清空;
        }
    }

    void 報告(const 轉檔進度& p) {
        if (選項_.進度) 選項_.進度(p);
    }

    void 插入(const QString& 表, const QStringList& 欄, const QVariantList& 值) {
        QStringList 名, 問;
        for (const QString& c : 欄) {
            名 << 引號(c);
            問 << QStringLiteral("?");
        }
        cn_.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(引號(表), 名.join(QStringLiteral(", ")), 問.join(QStringLiteral(", "))),
                 值);
    }

    資料庫連線& cn_;
    const 轉檔選項& 選項_;
    轉檔結果& 結果_;
    QHash<QString, QStringList> 舊欄位_;
    int 表數_ = 0;
};

QString 民國時刻(const QDateTime& t) {
    const QDate d = t.date();
    return QStringLiteral("%1%2%3-%4")
        .arg(d.year() - 1911, 3, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(t.time().toString(QStringLiteral("HHmmss")));
}

}  // namespace

QString 重設權限訊息() {
    return QStringLiteral(
        "為了加強軟體細部權限控管功能，\r\n\r\n所以請您要重新設定使用者權限！\r\n\r\n"
        "※   造成不便之處敬請見諒   ※");
}

QString 百分比(int k, int n) {
    if (n <= 0) return QStringLiteral("0 %");
    return QString::number(static_cast<qint64>(四捨五入(100.0 * k / n, 0))) + QStringLiteral(" %");
}

bool 同一檔案(const QString& 甲, const QString& 乙) {
    const QString a = QFileInfo(甲).canonicalFilePath(), b = QFileInfo(乙).canonicalFilePath();
    if (!a.isEmpty() && a == b) return true;
    struct stat sa {
    }, sb{};
    if (::stat(QFile::encodeName(甲).constData(), &sa) != 0 ||
        ::stat(QFile::encodeName(乙).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

QString 檢查來源(const QString& 連線字串, const QString& 來源, const QString& 來源密碼,
                 const 舊檔::讀取限制& 限制) {
    if (同一檔案(連線設定::解析(連線字串).檔案, 來源)) return 來源為目前資料庫;
    // A look at one table tells whether the reader can open the file at all.
    const auto r = 舊檔::逐列讀取舊資料表(
        來源, 來源密碼, QStringLiteral("使用者資料"), [](const 舊檔::讀取結果&) { return false; },
        [](舊檔::讀取列&) { return false; }, 限制);
    switch (r.種類) {
        case 舊檔::失敗::無法開啟:
        case 舊檔::失敗::損毀:
        case 舊檔::失敗::過大:
        case 舊檔::失敗::已取消:
        case 舊檔::失敗::逾時:
            return r.說明;
        default:
            return {};
    }
}

轉檔結果 執行轉檔步驟(資料庫連線& cn, const 轉檔選項& 選項) {
    轉檔結果 r;
    轉檔執行 步驟(cn, 選項, r);
    步驟.逐表複製();
    步驟.舊格式使用者();
    步驟.使用者與權限();
    步驟.公司資料();
    步驟.單列設定();
    步驟.採購資料();
    // An older file's padded twins get codes of their own before anything is
    // written, each rename recorded beside the report's other changes.
    for (const auto& m : 資料模型::代號去空白改號(cn).改號)
        r.紀錄.append({資料模型::改號記錄表, m.原代號, m.種類, m.新代號, m.訊息});
    檢核銷貨資料(cn, r.工作階段.公司名稱);
    return r;
}

QString 報告檔名() {
    return QStringLiteral("Tallyforge-轉檔報告-%1.txt").arg(民國時刻(系統時鐘::現在()));
}

namespace {

// A field of the report on its line: a tab or a line break of a value (an
// older file's address, a refused text) would shift the columns or start a
// line, so each control character is written as \t, \r, \n or \xHH.
QString 報告欄(const QString& 文字) {
    QString 出;
    出.reserve(文字.size());
    for (const QChar c : 文字) {
        const char16_t u = c.unicode();
        if (u == u'\t')
            出 += QStringLiteral("\\t");
        else if (u == u'\r')
            出 += QStringLiteral("\\r");
        else if (u == u'\n')
            出 += QStringLiteral("\\n");
        else if (u < 0x20 || u == 0x7F)
            出 += QStringLiteral("\\x") +
                  QString::number(int(u), 16).rightJustified(2, u'0').toUpper();
        else
            出 += c;
    }
    return 出;
}

}  // namespace

void 寫入轉檔報告(const QString& 路徑, const QString& 來源, const QVector<轉檔紀錄>& 紀錄) {
    QStringList 行{QStringLiteral("來源檔：") + 報告欄(來源),
                   QStringLiteral("資料表\t鍵值\t欄位\t內容\t原因")};
    for (const auto& e : 紀錄)
        行 << QStringList{報告欄(e.表), 報告欄(e.鍵), 報告欄(e.欄), 報告欄(e.值), 報告欄(e.原因)}
                  .join(QLatin1Char('\t'));
    QSaveFile f(路徑);
    const QByteArray 內容 = (行.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    if (!f.open(QIODevice::WriteOnly) || f.write(內容) != 內容.size() || !f.commit())
        throw std::runtime_error(
            QStringLiteral("無法寫入轉檔報告「%1」：%2").arg(路徑, f.errorString()).toStdString());
}

轉檔結果 資料轉檔(const QString& 連線字串, const QString& 備份資料夾, const 轉檔選項& 選項) {
    // The older file is not held open once the run is over.
    struct 釋放來源 {
        QString 連線字串;
        ~釋放來源() { 資料庫::清空連線池(連線字串); }
    } 釋放{連線設定::組成唯讀(選項.來源, 選項.來源密碼)};
    轉檔結果 結果;
    結果.訊息 = 檢查來源(連線字串, 選項.來源, 選項.來源密碼, 選項.讀取限制);
    if (!結果.訊息.isEmpty()) return 結果;
    const auto 框 = 安全執行(連線字串, 備份資料夾, QStringLiteral("轉檔"),
                             [&](資料庫連線& cn) {
                                 try {
                                     結果 = 執行轉檔步驟(cn, 選項);
                                 } catch (const std::bad_alloc&) {
                                     // Nothing is changed: the frame rolls back.
                                     throw std::runtime_error(
                                         QStringLiteral("記憶體不足，轉檔已停止").toStdString());
                                 }
                             });
    結果.備份檔 = 框.備份檔;
    if (!框.成功) {
        結果.成功 = false;
        結果.訊息 = 框.訊息;
        結果.紀錄.clear();
        return 結果;
    }
    結果.成功 = true;

    // The session follows the database only once the run is committed.
    工作階段& s = g();
    const 轉檔工作階段& v = 結果.工作階段;
    s.g使用者 = v.使用者;
    s.g管理者 = v.管理者;
    QString* 設定[] = {&s.g設定1, &s.g設定2, &s.g設定3, &s.g設定4,  &s.g設定5, &s.g設定6,
                       &s.g設定7, &s.g設定8, &s.g設定9, &s.g設定10, &s.g設定11};
    for (int i = 0; i < 11; ++i) *設定[i] = v.設定.value(i);
    s.g發薪方式 = v.發薪方式;
    s.g發薪日期 = v.發薪日期;
    s.g員工薪資表預設 = v.員工薪資表預設;
    if (!v.公司名稱.isEmpty()) s.g公司名稱 = v.公司名稱;

    if (!結果.紀錄.isEmpty()) {
        QString 路徑 = QFileInfo(結果.備份檔).dir().filePath(報告檔名());
        for (int n = 2; QFileInfo::exists(路徑); ++n)
            路徑 = QFileInfo(結果.備份檔)
                       .dir()
                       .filePath(報告檔名().chopped(4) + QStringLiteral("-%1.txt").arg(n));
        try {
            寫入轉檔報告(路徑, 選項.來源, 結果.紀錄);
            結果.報告檔 = 路徑;
        } catch (const std::exception& e) {
            結果.訊息 = QString::fromUtf8(e.what());
        }
    }
    return 結果;
}

}  // namespace 維護
