#include "reports/costmargin/銷貨成本活頁簿.h"

#include <QMap>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/common/彙總陳述.h"
#include "reports/costmargin/毛利率.h"

namespace {

struct 合計 {
    double 金額 = 0, 成本 = 0, 毛利 = 0;
    int 單數 = 0;
};

// F to H the figures "#,##0", I the rate "0.00" ("0" for an amount of 0),
// all right-aligned.
void 寫數字(分頁工作表& 表, int 列, double 金額, double 成本) {
    const QString r = QString::number(列);
    表.數字(列, QStringLiteral("F"), 金額);
    表.數字(列, QStringLiteral("G"), 成本);
    表.數字(列, QStringLiteral("H"), 金額 - 成本);
    表.數字(列, QStringLiteral("I"), 成本毛利率(金額 - 成本, 金額));
    表.表()
        .範圍(QStringLiteral("F") + r + QStringLiteral(":H") + r)
        .數字格式(QStringLiteral("#,##0"));
    表.表()
        .範圍(QStringLiteral("I") + r)
        .數字格式(金額 == 0 ? QStringLiteral("0") : QStringLiteral("0.00"));
    靠右(表.表().範圍(QStringLiteral("F") + r + QStringLiteral(":I") + r));
}

// "0315" → "3/15".
QString 月日(const QString& 日期) {
    return 格式化輸出(QVariant(qlonglong(資料庫::val(日期.trimmed().right(4)))),
                      QStringLiteral("##/##"));
}

}  // namespace

彙總陳述 銷貨成本活頁簿陳述(const 銷貨成本條件& c) {
    // The statement's lines and order with only the columns the sheet
    // writes: its lines are sorted by slip (or salesperson), and over years
    // the sort holds every line with every column it selects at once.
    auto 活頁簿 = [](報表陳述 明細) {
        彙總陳述 s;
        s.欄位 = 銷貨成本活頁簿欄位;
        s.排序 = 明細.排序;
        s.明細 = std::move(明細);
        return s;
    };
    彙總陳述 s = 活頁簿(銷貨成本陳述(c));
    // By slip the run is read a slip at a time (the period's slips in
    // number order, each one's lines in line order), so nothing is sorted
    // but the slips' numbers: over every date a sort of the lines held two
    // million of them at once.
    if (c.排序方式 != 2) {
        報表陳述 單據(QStringLiteral("銷貨資料"));
        單據.欄位 = QStringLiteral("銷貨單號");
        單據.範圍(QStringLiteral("異動日期"), c.起日, c.末日);
        單據.排序 = QStringLiteral("銷貨單號");
        s.分段 =
            彙總陳述::分段讀取{單據.查詢語法(), [c, 活頁簿](const QVector<QVariant>& 鍵列) {
                                   return 活頁簿(銷貨成本單據陳述(c, 鍵列.value(0))).查詢語法();
                               }};
    }
    // By salesperson the run is read a salesperson at a time (the
    // salespeople the slips name, a slip without one first, as the order
    // puts them), so the sort holds one salesperson's lines. The own
    // salesperson is one part already.
    if (c.排序方式 == 2 && !c.本人.限制)
        s.分段 = 彙總陳述::分段讀取{
            {QStringLiteral(
                 "SELECT 業務員代號 FROM 銷貨資料 GROUP BY 業務員代號 ORDER BY 業務員代號"),
             {}},
            [c, 活頁簿](const QVector<QVariant>& 鍵列) {
                return 活頁簿(銷貨成本陳述(c, 鍵列.value(0))).查詢語法();
            }};
    return s;
}

銷貨成本活頁簿結果 填入銷貨成本活頁簿(資料庫連線& cn, const 銷貨成本條件& c,
                                      const QString& 公司名稱, Excel活頁簿& 簿) {
    銷貨成本活頁簿結果 結果;
    彙總游標 rs(cn, 銷貨成本活頁簿陳述(c));
    if (!rs.下一筆()) return 結果;
    結果.有資料 = true;
    auto 字 = [&](const QString& 欄) { return rs.文字(欄).trimmed(); };
    auto 數 = [&](const QString& 欄) { return 資料庫::數值(rs.值(欄)); };
    const bool 依業務 = c.排序方式 == 2;

    分頁工作表宣告 sd;
    sd.公司名稱 = 公司名稱;
    sd.標題 = QStringLiteral("銷貨成本表");
    sd.頁次欄 = QStringLiteral("H");
    sd.印表日期欄 = QStringLiteral("H");
    sd.起日 = c.起日;
    sd.末日 = c.末日;
    sd.字型大小 = 10;
    sd.欄 = {{"A", 8, QStringLiteral("銷貨單號")},
             {"B", 8, 依業務 ? QStringLiteral("日期") : QStringLiteral("業務員")},
             {"C", 8, QStringLiteral("客戶")},
             {"D", 12, QStringLiteral("產品代號")},
             {"E", 21, QStringLiteral("產品名稱")},
             {"F", 8, QStringLiteral("銷貨金額")},
             {"G", 8, QStringLiteral("銷貨成本")},
             {"H", 8, QStringLiteral("銷貨毛利")},
             {"I", 8, QStringLiteral("毛利率%")}};
    分頁工作表 表(簿.工作表(), sd);
    const int N = sd.頁列數;

    // The heading's own texts (page, the salesperson by salesperson, the
    // print date), written when a page gets its first row, which names the
    // page's salesperson.
    int 已記頁 = 0;
    QString 業務代號 = 字(QStringLiteral("業務員代號"));
    QString 業務名稱 = 字(QStringLiteral("業務員名稱"));
    auto 記頁 = [&] {
        if (表.頁次() == 已記頁) return;
        已記頁 = 表.頁次();
        const int 首 = N * (已記頁 - 1) + 1;
        表.表().寫入文字(QStringLiteral("H%1").arg(首 + 2),
                         QStringLiteral("頁　　次:%1").arg(已記頁));
        if (依業務)
            表.表().寫入文字(QStringLiteral("A%1").arg(首 + 3),
                             QStringLiteral("業  務  員：") + 業務名稱);
        表.表().寫入文字(QStringLiteral("H%1").arg(首 + 3),
                         QStringLiteral("印表日期: ") + 表.印表日期());
    };
    記頁();

    合計 組;
    auto 寫合計 = [&] {
        const int t = 表.合計列();
        記頁();
        表.文字(t, QStringLiteral("A"), QStringLiteral("合　　計：  %1  件").arg(組.單數));
        寫數字(表, t, 組.金額, 組.成本);
        ++結果.群組數;
    };
    QString 前單號;
    do {
        if (依業務 && 字(QStringLiteral("業務員代號")) != 業務代號) {
            寫合計();
            // The next salesperson starts a page of its own.
            while (表.頁內列() < N - 1) 表.表尾列();
            業務代號 = 字(QStringLiteral("業務員代號"));
            業務名稱 = 字(QStringLiteral("業務員名稱"));
            組 = {};
            前單號.clear();
        }
        const int r = 表.新行();
        記頁();
        const QString 單號 = 字(QStringLiteral("銷貨單號"));
        if (單號 != 前單號 || 組.單數 == 0) {
            ++組.單數;
            表.文字(r, QStringLiteral("A"), 單號);
            表.文字(
                r, QStringLiteral("B"),
                依業務 ? 月日(字(QStringLiteral("異動日期"))) : 字(QStringLiteral("業務員名稱")));
            表.文字(r, QStringLiteral("C"), 字(QStringLiteral("客戶簡稱")));
        }
        前單號 = 單號;
        表.文字(r, QStringLiteral("D"), 字(QStringLiteral("產品代號")));
        表.文字(r, QStringLiteral("E"), 字(QStringLiteral("產品名稱")));
        const double 金額 = 數(QStringLiteral("應收未稅")), 成本 = 數(QStringLiteral("應收成本"));
        寫數字(表, r, 金額, 成本);
        組.金額 += 金額;
        組.成本 += 成本;
    } while (rs.下一筆());
    寫合計();
    表.完成();
    return 結果;
}
