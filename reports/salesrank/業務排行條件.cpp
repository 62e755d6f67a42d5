#include "reports/salesrank/業務排行條件.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "reports/common/排行月計.h"

namespace {

const QString 五和 = QStringLiteral(
    "sum(成本) AS 成本, sum(合計) AS 合計, sum(稅額) AS 稅額, sum(總計) AS 總計, "
    "sum(利潤) AS 利潤");
const QString 五和非零 = QStringLiteral(
    "sum(成本) <> 0 Or sum(合計) <> 0 Or sum(稅額) <> 0 Or sum(總計) <> 0 Or sum(利潤) <> 0");

}  // namespace

業務排行 選擇業務排行(bool 表二, bool 客戶, bool 產品) {
    if (表二) return 客戶 ? 業務排行::客戶成本 : 產品 ? 業務排行::產品成本 : 業務排行::業務成本;
    return 客戶 ? 業務排行::業務客戶 : 產品 ? 業務排行::業務產品 : 業務排行::業務;
}

業務排行條件 建立業務排行條件(const QString& 起日, const QString& 末日, const QString& 起業務,
                              const QString& 末業務, 業務排行 排行, const 本人業務限制& 本人) {
    業務排行條件 c;
    c.起日 = 起日.trimmed();
    c.末日 = 或開放(末日, 開放末日);
    c.起業務 = 起業務.trimmed();
    c.末業務 = 或開放(末業務, 開放末代號);
    c.排行 = 排行;
    c.本人 = 本人;
    return c;
}

void 寫入業務排行(const 業務排行條件& c, 工作階段& s) {
    寫入列印參數(s, {{5, c.起日}, {6, c.末日}, {1, c.起業務}, {2, c.末業務}});
    s.g列印選項 = static_cast<qint16>(c.排行);
}

業務排行條件 讀取業務排行(const 工作階段& s) {
    業務排行條件 c;
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起業務}, {2, &c.末業務}});
    c.排行 = static_cast<業務排行>(s.g列印選項);
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    return c;
}

namespace {

// The run's statement; with 一業務 the part of that one salesperson (the
// code as stored): the salesperson's slips of the period through
// 銷貨資料_業務員日期. Under the own-salesperson restriction 一業務 is the
// user's code, and the range typed still filters it (an open range ends at
// ten "z", as every run's does).
彙總陳述 建立陳述(const 業務排行條件& c, bool 依明細, const QVariant* 一業務) {
    const bool 單據 = c.排行 == 業務排行::業務成本 || c.排行 == 業務排行::客戶成本;
    const bool 表一 =
        c.排行 == 業務排行::業務 || c.排行 == 業務排行::業務客戶 || c.排行 == 業務排行::業務產品;
    const 報表陳述::範圍項 期間 = 期間範圍(c.起日, c.末日);
    const 報表陳述::範圍項 業務範圍 = 代號範圍項(QStringLiteral("業務員代號"), c.起業務, c.末業務);
    // Table 1 (its amounts only) per salesperson and by customer, without
    // the own-salesperson restriction (which the kept sums do not answer),
    // reads the sums of its whole months and the lines of its partial
    // ones, grouped by the codes (a name is its code's); by product a
    // salesperson has nearly a row per line, and that one reads the lines.
    const bool 月計 = 表一 && c.排行 != 業務排行::業務產品 && !依明細 && !c.本人.限制;
    // Table 1 over every date and salesperson reads the rankings' narrow
    // lines, the names looked up once per group: its slips in salesperson
    // order (the salesperson range bounds the run; by customer through
    // 銷貨資料_業務員客戶日期單號), each slip's lines through
    // 銷貨明細_單號金額產品, grouped by the codes, so the groups come summed
    // one after another and only they are sorted by their sums. Any other
    // run reads as before.
    const bool 全部 = !月計 && 表一 && 範圍開放(期間) && 範圍開放(業務範圍);
    // Table 1 of the own salesperson over a period reads the same narrow
    // lines, his slips of the period through 銷貨資料_業務員日期 (his code
    // and the dates, one range of the index), where the wide view read every
    // slip of the period and its lines and kept his. Its sums are whole
    // ten-thousandths, the same in any order. A blank own code keeps the
    // wide view, whose join names a salesperson of a blank code.
    const bool 本人期間 = !月計 && 表一 && c.本人.限制 && !範圍開放(期間) &&
                          !c.本人.業務員代號.trimmed().isEmpty();
    // Table 2 per salesperson and by customer over every date or more than
    // one year reads the slips in salesperson and customer order through
    // their narrow index (銷貨排行單據), grouped by the codes with the names
    // looked up once per group, so nothing is read from the slips' table
    // and only the groups are sorted; within a year the period's slips
    // come through their date index, as before.
    const bool 窄單據 =
        單據 && (範圍開放(期間) || c.起日.trimmed().left(3) != c.末日.trimmed().left(3));
    const QString 單據來源 = 窄單據 ? 排行單據 : QStringLiteral("請款明細1");
    // Table 2 by product read a salesperson at a time, or of one
    // salesperson (one code, or the own salesperson), sums each part's
    // lines through their narrow rows (銷貨排行成本明細), grouped by the
    // codes with the salesperson's name looked up once per group, in place
    // of every line's row of 銷貨明細表 with its customer and salesperson
    // joined. The lines come in the same order, so the sums are the same.
    const bool 窄成本 = 一業務 && c.排行 == 業務排行::產品成本;
    彙總陳述 s(單據                ? 單據來源
               : 全部 || 本人期間 ? 排行明細
               : 窄成本            ? 排行成本明細
                                   : QStringLiteral("銷貨明細表"));
    if (本人期間) {
        c.本人.套用(s.明細);
        s.明細.範圍(期間.欄, 期間.起, 期間.末);
        s.明細.範圍(QStringLiteral("+") + 業務範圍.欄, 業務範圍.起, 業務範圍.末);
        經排行索引(s.明細);
        s.明細.非樣品();
    } else if (一業務) {
        s.明細.範圍(期間.欄, 期間.起, 期間.末);
        s.明細.等於(業務範圍.欄, *一業務);
        if (c.本人.限制) s.明細.範圍(QStringLiteral("+") + 業務範圍.欄, 業務範圍.起, 業務範圍.末);
        if (全部) 經排行索引(s.明細);
        s.明細.非樣品();
    } else if (月計) {
        排行月計::套用(s.明細, 排行月計::維度::客戶業務, c.起日, c.末日);
        排行月計::代號範圍(s.明細, 業務範圍.欄, 業務範圍.起, 業務範圍.末);
    } else if (窄單據) {
        s.明細.範圍(QStringLiteral("+") + 期間.欄, 期間.起, 期間.末);
        s.明細.範圍(業務範圍.欄, 業務範圍.起, 業務範圍.末);
        s.明細.非樣品();
        c.本人.套用(s.明細);
    } else {
        s.明細.界定範圍(期間, {業務範圍}, 單據 ? 報表陳述::單據來源{} : 銷貨單據,
                        全部 ? 0 : 報表陳述::不依序);
        if (全部) 經排行索引(s.明細);
        s.明細.非樣品();
        c.本人.套用(s.明細);
    }
    const QString 名來源 = 月計     ? 排行月計::別名
                           : 窄單據 ? 排行單據
                           : 窄成本 ? 排行成本明細
                                    : 排行明細;
    const bool 依代號 = 全部 || 月計 || 本人期間;
    const 排行金額& 額 = 月計 ? 排行月計金額 : 排行明細金額;
    const QString 金額 = 排行金額和(額) + QStringLiteral(" AS 金額");
    const QString 金額非零 = QStringLiteral("sum(%1) <> 0").arg(額.額);
    const QString 業務 = QStringLiteral("業務員代號, 業務員名稱");
    const QString 業務名 =
        QStringLiteral("業務員代號, %1 AS 業務員名稱").arg(業務員名稱查詢(名來源));
    switch (c.排行) {
        case 業務排行::業務客戶:
        case 業務排行::業務產品: {
            const bool 客戶 = c.排行 == 業務排行::業務客戶;
            const QString 細 =
                客戶 ? QStringLiteral("客戶代號, 客戶簡稱") : QStringLiteral("產品代號, 產品名稱");
            s.欄位 = 業務 + QStringLiteral(", ") + 細 + QStringLiteral(", ") + 金額;
            s.群組 = 業務 + QStringLiteral(", ") + 細;
            if (依代號) {
                s.欄位 = 業務名 + QStringLiteral(", ") +
                         (客戶 ? QStringLiteral("客戶代號, %1 AS 客戶簡稱")
                                     .arg(客戶欄查詢(QStringLiteral("客戶簡稱"), 名來源))
                               : 細) +
                         QStringLiteral(", ") + 金額;
                s.群組 = QStringLiteral("業務員代號, ") + (客戶 ? QStringLiteral("客戶代號") : 細);
            }
            s.保留(金額非零);
            // Groups of one product code and amount keep the order of
            // their names.
            s.排序 = QStringLiteral("業務員代號, 金額 DESC, ") +
                     (客戶 ? QStringLiteral("客戶代號") : QStringLiteral("產品代號, 產品名稱"));
            break;
        }
        case 業務排行::業務成本:
            s.欄位 = (窄單據 ? 業務名 : 業務) + QStringLiteral(", ") + 五和;
            s.群組 = 窄單據 ? QStringLiteral("業務員代號") : 業務;
            s.保留(五和非零);
            s.排序 = QStringLiteral("合計 DESC, 業務員代號");
            break;
        case 業務排行::客戶成本:
            s.欄位 = 業務 + QStringLiteral(", 客戶代號, 客戶全銜, ") + 五和;
            s.群組 = 業務 + QStringLiteral(", 客戶代號, 客戶全銜");
            if (窄單據) {
                s.欄位 = 業務名 + QStringLiteral(", 客戶代號, %1 AS 客戶全銜, ")
                                     .arg(客戶欄查詢(QStringLiteral("客戶全銜"), 名來源)) +
                         五和;
                s.群組 = QStringLiteral("業務員代號, 客戶代號");
            }
            s.保留(五和非零);
            s.排序 = QStringLiteral("業務員代號, 合計 DESC, 客戶代號");
            break;
        case 業務排行::產品成本:
            s.欄位 = (窄成本 ? 業務名 : 業務) +
                     QStringLiteral(
                         ", 產品代號, 產品名稱, sum(應收成本) AS 成本, sum(應收未稅) AS 合計, "
                         "sum(利潤) AS 利潤");
            s.群組 = (窄成本 ? QStringLiteral("業務員代號") : 業務) +
                     QStringLiteral(", 產品代號, 產品名稱");
            s.保留(QStringLiteral("sum(應收成本) <> 0 Or sum(應收未稅) <> 0 Or sum(利潤) <> 0"));
            s.排序 = QStringLiteral("業務員代號, 合計 DESC, 產品代號");
            // A part's lines are worked out as they are read, in their
            // order, and only their codes and three figures are sorted into
            // groups (a tenth less of the part's time than sorting the slip's
            // and line's columns each figure is worked out from); each
            // group adds the same figures in the same order.
            if (窄成本)
                s.列欄位 = QStringLiteral("業務員代號, 產品代號, 產品名稱, 應收成本, 應收未稅, 利潤");
            break;
        default:
            s.欄位 = (依代號 ? 業務名 : 業務) + QStringLiteral(", ") + 金額;
            s.群組 = 依代號 ? QStringLiteral("業務員代號") : 業務;
            s.保留(金額非零);
            s.排序 = QStringLiteral("金額 DESC, 業務員代號");
            break;
    }
    return s;
}

}  // namespace

彙總陳述 業務排行陳述(const 業務排行條件& c, bool 依明細) {
    const QString 起 = c.起業務.trimmed(), 末 = c.末業務.trimmed();
    const bool 一碼 = !起.isEmpty() && 起 == 末;
    // Table 2 by product of one salesperson (one code, or the own
    // salesperson) is read as each part of the run of every salesperson:
    // the slips in date order, each slip's lines by 序, the order in which
    // 銷貨明細表 summed them, its slips read through 銷貨資料_業務員日期 on a
    // firm's file (which has no statistics), with a period too (the own
    // salesperson's period also names the period's slip numbers, which
    // only filters the slips read). The own salesperson under a range of
    // codes over every date keeps reading 銷貨明細表: there its slips came
    // through 銷貨資料_業務員客戶日期單號, customer by customer, and sums
    // added in that order may differ from the part's in the last bit.
    const bool 本人依客戶 = c.本人.限制 && !一碼 && 範圍開放(期間範圍(c.起日, c.末日)) &&
                            !範圍開放(代號範圍項(QStringLiteral("業務員代號"), 起, 末));
    if (c.排行 == 業務排行::產品成本 && (一碼 || c.本人.限制) && !本人依客戶) {
        const QVariant k = c.本人.限制 ? QVariant(c.本人.業務員代號) : QVariant(起);
        return 建立陳述(c, 依明細, &k);
    }
    彙總陳述 s = 建立陳述(c, 依明細, nullptr);
    // By product a salesperson has nearly a group per line: over years every
    // line of the period would be summed and sorted at once (hundreds of
    // megabytes, held by SQLite's sorter). The groups of the breakdowns
    // come salesperson by salesperson, so those rankings are read a
    // salesperson at a time: the salespeople the slips name in the range,
    // in code order, each one's part summed and ordered alone, and the
    // first page waits for the first salesperson's. A range of one code
    // and the own salesperson are one part already. (Table 1 by customer
    // reads the kept sums, whose whole run is as quick.)
    if ((c.排行 == 業務排行::業務產品 || c.排行 == 業務排行::產品成本 ||
         c.排行 == 業務排行::客戶成本) &&
        !c.本人.限制 && !一碼) {
        s.分段 = 彙總陳述::分段讀取{
            {QStringLiteral(
                 "SELECT 業務員代號 FROM 銷貨資料 WHERE 業務員代號 >= ? AND 業務員代號 <= ? "
                 "GROUP BY 業務員代號 ORDER BY 業務員代號"),
             {起, 末}},
            [c, 依明細](const QVector<QVariant>& 鍵列) {
                const QVariant k = 鍵列.value(0);
                return 建立陳述(c, 依明細, &k).查詢語法();
            }};
    }
    return s;
}

QString 業務毛利率文字(double 利潤, double 合計) {
    if (合計 == 0) return QStringLiteral("0");
    return 數字格式化(QString::number(四捨五入(利潤 / 合計 * 100, 2), 'f', 2));
}
