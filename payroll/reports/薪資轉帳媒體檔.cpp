#include "payroll/reports/薪資轉帳媒體檔.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "payroll/reports/薪資報表陳述.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/匯出檔案.h"
#include "platform/system/系統.h"

namespace 薪資媒體檔 {

namespace {

bool 可見ASCII(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// A control character (a line break, a tab) would break the bank's fixed
// records, and Big5 carries it unchanged: such a name cannot be written.
bool 有控制字元(const QString& s) {
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) return true;
    return false;
}

bool 全為數字(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// The fields are checked ASCII (or are Big5 bytes) before they are written.
void 靠左補空白(QByteArray& 檔, const QString& s, int 寬) {
    for (QChar c : s) 檔 += char(c.unicode());
    檔.append(寬 - s.size(), ' ');
}

void 靠左補空白(QByteArray& 檔, const QByteArray& b, int 寬) {
    檔 += b;
    檔.append(寬 - b.size(), ' ');
}

void 靠右補零(QByteArray& 檔, const QString& s, int 寬) {
    檔.append(寬 - s.size(), '0');
    for (QChar c : s) 檔 += char(c.unicode());
}

}  // namespace

bool 須有帳號(const QString& 帳號模式) { return 帳號模式.trimmed() != QLatin1String("2"); }

QString 無員工訊息() { return QStringLiteral("員工資料中沒有此員工"); }
QString 空白不符訊息(const QString& 員工資料代號) {
    return QStringLiteral("與員工資料中的「%1」只差空白, 請修正員工代號").arg(員工資料代號);
}
QString 日期空白訊息() {
    return QStringLiteral("薪資月份前後有空白, 請重新儲存此薪資單");
}
QString 重複訊息() { return QStringLiteral("同一員工同一發薪日期有兩張以上薪資單"); }

組成結果 組成(const QVector<轉帳列>& 列, const QString& 發薪日期, bool 須有帳號) {
    組成結果 r;
    const QString 日期 = 發薪日期.trimmed();
    if (日期.size() != 7 || !全為數字(日期))
        r.問題.append({QString(), QString(), QStringLiteral("發薪日期"), 發薪日期});
    // The rows come by code: an employee paid twice is a run of one code.
    QVector<bool> 重複(列.size(), false);
    for (qsizetype i = 1; i < 列.size(); ++i)
        if (列[i].員工代號 == 列[i - 1].員工代號) 重複[i] = 重複[i - 1] = true;
    QByteArray 檔;
    檔.reserve(qsizetype(列.size()) * 77);
    for (qsizetype i = 0; i < 列.size(); ++i) {
        const 轉帳列& x = 列[i];
        auto 記 = [&](const char* 欄, const QString& 值, const QString& 原因 = {}) {
            r.問題.append({x.員工代號, x.員工姓名, QString::fromUtf8(欄), 值, 原因});
        };
        if (!x.空白日期.isEmpty()) {
            記("薪資月份", x.空白日期, 日期空白訊息());
            continue;
        }
        if (重複[i]) 記("薪資單號", x.薪資單號, 重複訊息());
        if (x.無員工) {
            if (x.相近代號.isEmpty())
                記("員工代號", x.員工代號, 無員工訊息());
            else
                記("員工代號", x.存著代號, 空白不符訊息(x.相近代號));
            continue;
        }
        if ((須有帳號 && x.轉帳帳號.isEmpty()) || x.轉帳帳號.size() > 11 || !可見ASCII(x.轉帳帳號))
            記("轉帳帳號", x.轉帳帳號);
        if (x.身份證號.size() > 10 || !可見ASCII(x.身份證號)) 記("身份證號", x.身份證號);
        if (x.實發金額.size() > 13 || !全為數字(x.實發金額)) 記("實發金額", x.實發金額);
        const QByteArray 名 = Big5::編碼(x.員工姓名);
        if (名.size() > 8 || Big5::解碼(名) != x.員工姓名 || 有控制字元(x.員工姓名))
            記("員工姓名", x.員工姓名);
        if (!r.問題.isEmpty()) continue;

        // Each record goes straight onto the file's bytes, 77 with its CR LF.
        檔 += "1797";
        檔.append(10, ' ');
        靠左補空白(檔, x.轉帳帳號, 11);
        靠左補空白(檔, x.身份證號, 10);
        檔 += '2';
        靠右補零(檔, x.實發金額, 13);
        檔 += "00";
        檔 += "238";
        檔 += "31";
        檔 += "  ";
        靠右補零(檔, 日期, 8);
        靠左補空白(檔, 名, 8);
        檔 += ' ';
        檔 += "\r\n";
    }
    if (r.問題.isEmpty()) r.位元組 = 檔;
    return r;
}

QVector<轉帳列> 讀取(const QString& 連線字串, const QString& 發薪日期, const QString& 帳號模式) {
    const 報表陳述 s = 薪資報表::媒體檔陳述(發薪日期.trimmed(), 帳號模式);
    資料庫連線 cn(連線字串);
    const 語法 q = s.查詢語法();
    // A row at a time into its record's values: the rows are not held twice.
    逐筆查詢 rs(cn, q.sql, q.參數, 陳述重用::快取);
    // The columns found by name once, not on every row.
    auto 欄 = [&](const QString& 名稱) {
        const int i = rs.欄位索引(名稱);
        if (i < 0) throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("找不到欄位: ") + 名稱);
        return i;
    };
    const int 代號 = 欄(QStringLiteral("員工代號")), 姓名 = 欄(QStringLiteral("員工姓名")),
              帳號 = 欄(QStringLiteral("轉帳帳號")), 身份證 = 欄(QStringLiteral("身份證號")),
              實發 = 欄(QStringLiteral("實發金額")), 單號 = 欄(QStringLiteral("薪資單號")),
              無員工 = 欄(QStringLiteral("無員工")), 相近 = 欄(QStringLiteral("相近代號"));
    // The columns are text (null reads as "").
    const auto 文字 = [&](int i) { return rs.值(i).toString(); };
    QVector<轉帳列> r;
    while (rs.下一筆()) {
        const bool 無 = rs.值(無員工).toInt() != 0;
        r.append({文字(代號).trimmed(), 文字(姓名).trimmed(), 文字(帳號).trimmed(),
                  文字(身份證).trimmed(), 文字(實發).trimmed(), 文字(單號), 無,
                  無 ? 文字(代號) : QString(), 無 ? 文字(相近) : QString()});
    }
    // The date with blanks around it is the date to the clerk: such a slip
    // is named, never left out of the file without a word.
    const 語法 空 = 薪資報表::空白日期語法(發薪日期);
    for (auto b = cn.查詢(空.sql, 空.參數); !b.eof(); b.MoveNext()) {
        轉帳列 x{b.文字(1).trimmed(), b.文字(2).trimmed(), {}, {}, {}, b.文字(0)};
        x.空白日期 = b.文字(3);
        r.append(x);
    }
    return r;
}

bool 寫入(const QString& 路徑, const QByteArray& 位元組, QString* 錯誤) {
    // Every failure names the file it could not write.
    if (const QString 不可 = 匯出檔案::資料夾錯誤(路徑); !不可.isEmpty()) {
        if (錯誤) *錯誤 = 不可;
        return false;
    }
    // One write of the whole file into a temporary file beside it, synced
    // once and renamed over the target: a kill or a power cut leaves the old
    // file or the new one whole.
    QSaveFile f(路徑);
    const bool 成功 =
        f.open(QIODevice::WriteOnly) && f.write(位元組) == 位元組.size() && f.commit();
    if (!成功) {
        if (錯誤) *錯誤 = 匯出檔案::寫入錯誤(路徑, f.errorString());
        f.cancelWriting();
        return false;
    }
    // The folder synced too, so that the rename itself is on the disk: the
    // clerk who takes the file to the bank does not find last month's after
    // a power cut. A folder that cannot be synced changes nothing written.
    const QByteArray 夾 = QFile::encodeName(QFileInfo(路徑).absolutePath());
    if (const int fd = ::open(夾.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

匯出結果 匯出(const QString& 連線字串, const QString& 發薪日期, const QString& 帳號模式,
              const QString& 路徑) {
    匯出結果 r;
    QVector<轉帳列> 列;
    try {
        列 = 讀取(連線字串, 發薪日期, 帳號模式);
    } catch (const 資料庫錯誤& e) {
        r.狀態 = 匯出結果::寫入失敗;
        r.錯誤 = e.訊息();
        return r;
    }
    if (列.isEmpty()) {
        r.狀態 = 匯出結果::查無資料;
        return r;
    }
    組成結果 c = 組成(列, 發薪日期, 須有帳號(帳號模式));
    if (!c.問題.isEmpty()) {
        r.狀態 = 匯出結果::資料不符;
        r.問題 = c.問題;
        return r;
    }
    if (!寫入(路徑, c.位元組, &r.錯誤)) {
        r.狀態 = 匯出結果::寫入失敗;
        return r;
    }
    r.筆數 = 列.size();
    return r;
}

QString 不符說明(const QVector<不符>& 問題) {
    QStringList 行{QStringLiteral("下列資料無法寫入媒體檔，未產生檔案:")};
    for (const 不符& p : 問題) {
        const QString 誰 = p.員工代號.isEmpty() && p.員工姓名.isEmpty()
                               ? QString()
                               : p.員工代號 + QLatin1Char(' ') + p.員工姓名 + QLatin1Char(' ');
        行 << 誰 + p.欄位 + QStringLiteral("：「") + p.值 + QStringLiteral("」") +
                  (p.原因.isEmpty() ? QString() : QStringLiteral("，") + p.原因);
    }
    return 行.join(QLatin1Char('\n'));
}

}  // namespace 薪資媒體檔
