#pragma once
// A generated trading book for the ranking and turnover benchmarks: three
// years of sales (ROC 112 to 114), 300,000 slips with 2,000,000 lines,
// 20,000 products, 3,000 customers and 60 salespeople; every twentieth slip
// a return (its receivable figures negative), every hundredth a sample
// ("樣品"). Each table is filled through one prepared statement inside one
// transaction. Customers keep mostly to their own salesperson and buy
// mostly a few products (a product drawn as u³ over the range), so the
// groups a ranking makes look like a firm's rather than one per line.
//
//   const 排行資料庫& d = 排行資料();  // made once per process
//   rpt… r(條件, 公司, d.連線字串);

#include <QElapsedTimer>
#include <QString>
#include <QTemporaryDir>
#include <QVariantList>
#include <cstdint>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/database/重複陳述.h"

struct 排行資料庫 {
    static constexpr int 單據數 = 300000, 明細數 = 2000000, 產品數 = 20000, 客戶數 = 3000,
                         業務數 = 60, 首年 = 112, 年數 = 3;

    QTemporaryDir 資料夾;
    QString 檔案 = 資料夾.path() + QStringLiteral("/Tallyforge.mdb");
    QString 密碼 = QStringLiteral("bench-key");
    QString 連線字串 = 連線設定::組成(檔案, 密碼);
    double 產生秒 = 0;

    static QString 客戶代號(int i) { return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')); }
    static QString 業務代號(int i) { return QStringLiteral("E%1").arg(i, 2, 10, QLatin1Char('0')); }
    static QString 產品代號(int i) { return QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0')); }
    // A year's first and last sales dates ("1130101", "1131231").
    static QString 年初(int 年) { return QString::number(年) + QStringLiteral("0101"); }
    static QString 年末(int 年) { return QString::number(年) + QStringLiteral("1231"); }

    排行資料庫() {
        QElapsedTimer t;
        t.start();
        資料模型::準備資料庫(檔案, 密碼);
        資料庫連線 cn(連線字串);
        cn.開始交易();
        {
            重複陳述 產品(cn, QStringLiteral(
                                  "INSERT INTO 產品資料 (產品代號, 產品名稱, 單位, 建議售價) VALUES (?, ?, '個', ?)"));
            for (int i = 0; i < 產品數; ++i)
                產品.執行({產品代號(i), QStringLiteral("產品%1").arg(i), 單價(i)});
            重複陳述 客戶(cn, QStringLiteral(
                                  "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜) VALUES (?, ?, ?)"));
            for (int i = 1; i <= 客戶數; ++i)
                客戶.執行({客戶代號(i), QStringLiteral("客戶%1").arg(i),
                           QStringLiteral("客戶%1股份有限公司").arg(i)});
            重複陳述 業務(cn, QStringLiteral(
                                  "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)"));
            for (int i = 1; i <= 業務數; ++i) 業務.執行({業務代號(i), QStringLiteral("業務%1").arg(i)});

            重複陳述 單據(cn, QStringLiteral(
                "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 備註, 成本, 合計, "
                "稅額, 總計, 應收合計, 應收稅額, 應收總計, 請款年月, 發票號碼, 請款) VALUES (?, ?, ?, ?, "
                "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'AB12345678', 'N')"));
            重複陳述 明細(cn, QStringLiteral(
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單位, 單價, 小計, 成本, "
                "應收數量, 應收小計) VALUES (?, ?, ?, ?, ?, '個', ?, ?, ?, ?, ?)"));
            std::uint64_t 亂 = 0x2545F4914F6CDD1DULL;
            const auto 下一個 = [&亂]() {  // xorshift64: the same book on every run
                亂 ^= 亂 << 13;
                亂 ^= 亂 >> 7;
                亂 ^= 亂 << 17;
                return 亂;
            };
            for (int s = 0; s < 單據數; ++s) {
                // The slips spread evenly over the years, 28 days a month.
                const int 月序 = static_cast<int>(static_cast<qint64>(s) * 年數 * 12 / 單據數);
                const int 年 = 首年 + 月序 / 12, 月 = 月序 % 12 + 1, 日 = s % 28 + 1;
                const QString 日期 = QStringLiteral("%1%2%3")
                                         .arg(年)
                                         .arg(月, 2, 10, QLatin1Char('0'))
                                         .arg(日, 2, 10, QLatin1Char('0'));
                // Slips of the month's last days are billed the month after.
                const int 請款月序 = 月序 + (日 > 25 ? 1 : 0);
                const QString 請款年月 = QStringLiteral("%1%2")
                                             .arg(首年 + 請款月序 / 12)
                                             .arg(請款月序 % 12 + 1, 2, 10, QLatin1Char('0'));
                const int 客戶 = static_cast<int>(下一個() % 客戶數) + 1;
                const int 業務 = (下一個() % 10 == 0 ? static_cast<int>(下一個() % 業務數) : 客戶 % 業務數) + 1;
                const bool 退 = s % 20 == 0;
                const int 號 = 退 ? -1 : 1;
                const QString 單號 = QStringLiteral("S%1").arg(s, 8, 10, QLatin1Char('0'));
                const int 行數 = static_cast<int>(static_cast<qint64>(s + 1) * 明細數 / 單據數 -
                                                  static_cast<qint64>(s) * 明細數 / 單據數);
                qint64 合計 = 0;
                double 成本 = 0;
                for (int l = 1; l <= 行數; ++l) {
                    const double u = (下一個() % 1000000) / 1e6;
                    const int 產 = static_cast<int>(u * u * u * 產品數);
                    const int 量 = static_cast<int>(下一個() % 20) + 1;
                    const qint64 小計 = static_cast<qint64>(量) * 單價(產);
                    const double 本 = 小計 * 0.7;
                    合計 += 小計;
                    成本 += 本;
                    明細.執行({單號, l, 產品代號(產), QStringLiteral("產品%1").arg(產), 量, 單價(產), 小計, 本,
                               號 * 量, 號 * 小計});
                }
                const qint64 稅 = 合計 / 20;
                單據.執行({單號, 日期, 退 ? QStringLiteral("退貨") : QStringLiteral("銷貨"), 客戶代號(客戶),
                           業務代號(業務), s % 100 == 7 ? QStringLiteral("樣品") : QString(), 成本, 合計, 稅,
                           合計 + 稅, 號 * 合計, 號 * 稅, 號 * (合計 + 稅), 請款年月});
            }
        }
        cn.認可();
        產生秒 = t.nsecsElapsed() / 1e9;
    }

  private:
    static int 單價(int 產品) { return 50 + 產品 % 950; }
};

// The book of this process, generated on first use.
inline 排行資料庫& 排行資料() {
    static 排行資料庫 d;
    return d;
}
