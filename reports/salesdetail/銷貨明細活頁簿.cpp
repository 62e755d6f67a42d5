/*
 * Fills an Excel sheet from the sales detail statement in one forward pass. 宣告之 describes each
 * workbook as data, taking what a caption prints from 欄目, and 填入銷貨明細活頁簿 walks the rows over that
 * description. The query stays one row ahead of the row being written, which is how the writer
 * knows that a customer's last line has come. 活頁簿陳述 derives the statement from the same
 * description, so the columns and the source they read agree.
 */
#include "reports/salesdetail/銷貨明細活頁簿.h"

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/輸出格式.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

namespace {

// How a column gets its cell: 請款 prints only a "Y", and 毛利 has no statement column but is worked
// out from 合計 and 成本.
enum class 值 { 文字, 日期, 數字, 請款, 毛利 };

// 欄目 fills in the caption, kind, source and flags; 欄從A then adds the letter and the width.
struct 簿欄 {
    QString 欄;
    double 寬;
    QString 標題;
    值 種類 = 值::文字;
    QString 來源 = {};
    bool 置中 = false;
    bool 合計 = false;  // summed on the totals row
};

// One workbook's description. 宣告之 fills it by position, so the order of the members must match its
// lists; 頁次欄 also places the print date.
struct 宣告 {
    銷貨明細依 依;
    bool 明細;
    QString 標題;
    int 頁列數;
    QString 頁次欄;
    std::optional<double> 字型;
    bool 橫向;
    QVector<簿欄> 欄們;
    QStringList 合併欄 = {};
    QString 框線首欄 = {};
};

const QString 件 = QStringLiteral("  件");
const QString 合計字 = QStringLiteral("合　　計：  ");

// The sheets' columns by caption, each written out once: how the value
// prints, its statement column, centred, summed on the totals row.
簿欄 欄目(const QString& 標題) {
    using V = 值;
    // clang-format off
    static const QVector<簿欄> 目 = {
        {{}, 0, "銷貨單號", V::文字, "銷貨單號", true},  {{}, 0, "單別", V::文字, "單別", true},
        {{}, 0, "銷貨日期", V::日期, "異動日期", true},  {{}, 0, "請款", V::請款, "請款", true},
        {{}, 0, "客 戶", V::文字, "客戶簡稱"},           {{}, 0, "客戶名稱", V::文字, "客戶簡稱"},
        {{}, 0, "客戶簡稱", V::文字, "客戶簡稱"},        {{}, 0, "客戶代號", V::文字, "客戶代號"},
        {{}, 0, "客戶全銜", V::文字, "客戶全銜"},        {{}, 0, "業務員", V::文字, "業務員名稱"},
        {{}, 0, "產品代號", V::文字, "產品代號"},        {{}, 0, "產品名稱", V::文字, "產品名稱"},
        {{}, 0, "單位", V::文字, "單位"},                {{}, 0, "發票號碼", V::文字, "發票號碼"},
        {{}, 0, "數量", V::數字, "應收數量"},            {{}, 0, "單價", V::數字, "單價"},
        {{}, 0, "小計", V::數字, "應收小計", false, true},
        {{}, 0, "金額", V::數字, "合計", false, true},    {{}, 0, "營業稅", V::數字, "稅額", false, true},
        {{}, 0, "帳款金額", V::數字, "總計", false, true}, {{}, 0, "出貨成本", V::數字, "成本", false, true},
        {{}, 0, "出貨毛利", V::毛利, {}, false, true},
    };
    // clang-format on
    for (const 簿欄& k : 目)
        if (k.標題 == 標題) return k;
    // A caption missing from the table ends here too and gives a column with a heading but no
    // values, so a new caption needs its own entry there.
    return {{}, 0, 標題};  // a blank column (merged into the one before)
}

// A sheet's columns from A on: each caption and its width.
QVector<簿欄> 欄從A(std::initializer_list<std::pair<const char*, double>> 欄們) {
    QVector<簿欄> r;
    QChar 欄 = u'A';
    for (const auto& [標題, 寬] : 欄們) {
        簿欄 k = 欄目(QString::fromUtf8(標題));
        k.欄 = 欄;
        k.寬 = 寬;
        r.append(k);
        // Letters come from counting up one character, so the third caption lands in C; a list may
        // not run past Z.
        欄 = QChar(欄.unicode() + 1);
    }
    return r;
}

宣告 宣告之(銷貨活頁簿 種類) {
    // clang-format off
    switch (種類) {
        case 銷貨活頁簿::依日期表一:
            return {銷貨明細依::日期, true, QStringLiteral("銷貨明細表(依日期)"), 41, "J", 10.0, false,
                    欄從A({{"銷貨單號", 8}, {"單別", 4}, {"客 戶", 8}, {"產品代號", 10}, {"產品名稱", 19},
                           {"數量", 7}, {"單位", 4}, {"單價", 7}, {"小計", 7}, {"發票號碼", 10}, {"請款", 4}})};
        case 銷貨活頁簿::依業務表一:
            return {銷貨明細依::業務, true, QStringLiteral("銷貨明細表(依業務)"), 28, "L", {}, true,
                    欄從A({{"業務員", 9}, {"客戶名稱", 10}, {"銷貨日期", 8}, {"銷貨單號", 10}, {"單別", 5},
                           {"產品代號", 14}, {"產品名稱", 29}, {"數量", 8}, {"單位", 5}, {"單價", 8}, {"小計", 8},
                           {"發票號碼", 12}, {"請款", 5}})};
        case 銷貨活頁簿::依日期表二:
            return {銷貨明細依::日期, false, QStringLiteral("銷貨總表(依日期)"), 41, "I", 11.0, false,
                    欄從A({{"銷貨日期", 8}, {"銷貨單號", 9}, {"單別", 5}, {"客 戶", 10}, {"發票號碼", 15},
                           {"金額", 8.5}, {"營業稅", 8.5}, {"帳款金額", 8.5}, {"出貨成本", 8.5}, {"出貨毛利", 8.5}})};
        case 銷貨活頁簿::依業務表二:
            return {銷貨明細依::業務, false, QStringLiteral("業務客戶別銷貨明細表"), 28, "K", {}, true,
                    欄從A({{"業務員", 9}, {"客戶代號", 9}, {"客戶全銜", 33}, {"銷貨日期", 9}, {"銷貨單號", 10},
                           {"單別", 5}, {"發票號碼", 12}, {"金額", 9}, {"營業稅", 9}, {"帳款金額", 9},
                           {"出貨成本", 9}, {"出貨毛利", 9}})};
        case 銷貨活頁簿::依客戶表一: {
            // The lines' sheet totals by customer (客戶合計), not by column.
            宣告 d{銷貨明細依::客戶, true, QStringLiteral("銷貨明細表(依客戶)"), 28, "K", {}, true,
                   欄從A({{"客戶代號", 10}, {"客戶簡稱", 10}, {"銷貨單號", 10}, {"單別", 5}, {"產品代號", 14},
                          {"產品名稱", 18}, {"", 18}, {"數量", 8}, {"單位", 5}, {"單價", 8}, {"小計", 8},
                          {"發票號碼", 12}, {"請款", 5}}),
                   {QStringLiteral("F:G")},
                   QStringLiteral("C")};
            // 欄目 marks 小計 as summed. Left on, its total would be written to K, inside the G:M
            // range that is merged on the totals row.
            for (簿欄& k : d.欄們) k.合計 = false;
            return d;
        }
        case 銷貨活頁簿::依客戶表二:
            return {銷貨明細依::客戶, false, QStringLiteral("銷貨總表(依客戶)"), 41, "H", {}, false,
                    欄從A({{"客戶代號", 10}, {"客戶簡稱", 10}, {"銷貨日期", 10}, {"銷貨單號", 10}, {"單別", 5},
                           {"發票號碼", 12}, {"金額", 9}, {"營業稅", 9}, {"帳款金額", 9}, {"請款", 5}})};
        case 銷貨活頁簿::依客戶表三:
            return {銷貨明細依::客戶, false, QStringLiteral("銷貨總表(依客戶)"), 41, "J", 10.0, false,
                    欄從A({{"客戶代號", 7}, {"客戶簡稱", 8}, {"銷貨日期", 7}, {"銷貨單號", 8}, {"單別", 4},
                           {"發票號碼", 10}, {"金額", 8}, {"營業稅", 8}, {"帳款金額", 8}, {"出貨成本", 8},
                           {"出貨毛利", 8}, {"請款", 4}})};
    }
    // clang-format on
    return {};
}

QString 一般數字(double v) { return 純數字文字(v); }

// A customer's (or the whole run's) figures on a by-customer line sheet.
struct 客戶合計 {
    // 數量 adds up over every line, the other three once per slip.
    double 數量 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 文字() const {
        const QString 空 = QString(8, u' ');
        return QStringLiteral("數量：") + 一般數字(數量) + 空 + QStringLiteral("合計：") +
               一般數字(合計) + 空 + QStringLiteral("稅額：") + 一般數字(稅額) + 空 +
               QStringLiteral("總計：") + 一般數字(總計);
    }
};

}  // namespace

銷貨活頁簿 選擇銷貨活頁簿(銷貨明細依 依, const 銷貨明細條件& c, bool 不印成本) {
    const bool 明細 = c.明細();
    switch (依) {
        case 銷貨明細依::日期:
            return 明細 ? 銷貨活頁簿::依日期表一 : 銷貨活頁簿::依日期表二;
        case 銷貨明細依::業務:
            return 明細 ? 銷貨活頁簿::依業務表一 : 銷貨活頁簿::依業務表二;
        case 銷貨明細依::客戶:
            // Only this order has two summary workbooks. For the others 不印成本 has no effect, and
            // 填入銷貨明細活頁簿 drops the cost columns of a barred user.
            if (明細) return 銷貨活頁簿::依客戶表一;
            return 不印成本 || !c.顯示成本 ? 銷貨活頁簿::依客戶表二 : 銷貨活頁簿::依客戶表三;
    }
    return 銷貨活頁簿::依日期表一;
}

QString 活頁簿名稱(銷貨活頁簿 種類) {
    switch (種類) {
        case 銷貨活頁簿::依日期表一:
        case 銷貨活頁簿::依業務表一:
        case 銷貨活頁簿::依客戶表一:
            return QStringLiteral("表一");
        case 銷貨活頁簿::依客戶表三:
            return QStringLiteral("表三");
        default:
            return QStringLiteral("表二");
    }
}

報表陳述 活頁簿陳述(銷貨活頁簿 種類, const 銷貨明細條件& c) {
    const 宣告 d = 宣告之(種類);
    銷貨明細條件 x = c;
    // The workbook, not the caller's mode, decides between lines and slips: 依日期表二 reads slips even
    // if c says "1". The change is made on a copy, so c stays as it was.
    x.視窗模式 = d.明細 ? QStringLiteral("1") : QStringLiteral("2");
    return 銷貨明細陳述(d.依, x);
}

活頁簿結果 填入銷貨明細活頁簿(資料庫連線& cn, 銷貨活頁簿 種類, const 銷貨明細條件& c,
                              const QString& 公司名稱, Excel活頁簿& 簿) {
    宣告 d = 宣告之(種類);
    // A user barred from costs never gets the cost and margin columns.
    if (!c.顯示成本) {
        d.欄們.erase(std::remove_if(d.欄們.begin(), d.欄們.end(),
                                    [](const 簿欄& k) {
                                        return k.種類 == 值::毛利 ||
                                               k.來源 == QStringLiteral("成本");
                                    }),
                     d.欄們.end());
    }
    // Read forward: a year's lines are never held at once; the row after
    // the current one is the look-ahead.
    const 語法 q = 活頁簿陳述(種類, c).查詢語法();
    逐筆查詢 rs(cn, q.sql, q.參數, 陳述重用::否, 逐筆預讀::是);
    活頁簿結果 結果;
    // With no row the workbook is left untouched and 有資料 stays false, which the caller takes as
    // the sign not to save.
    if (!rs.下一筆()) return 結果;
    結果.有資料 = true;
    // The row kept while the next is read holds the columns the sheet
    // writes, not every column of the view.
    QVector<int> 用欄;
    auto 要 = [&](const QString& 欄名) {
        // Names the result lacks are passed over, since the fixed list below serves lines and
        // slips alike.
        if (const int i = rs.欄位索引(欄名); i >= 0 && !用欄.contains(i)) 用欄.append(i);
    };
    for (const 簿欄& k : d.欄們)
        if (!k.來源.isEmpty()) 要(k.來源);
    // Columns used outside the plain cells: the margin, the slip figures, the customer's footer
    // and the comparisons between rows.
    for (const char* 欄名 : {"客戶代號", "合計", "成本", "應收數量", "銷貨單號", "應收合計",
                             "應收稅額", "應收總計", "電話1", "傳真號碼"})
        要(QString::fromUtf8(欄名));
    // As wide as the full result, so the query's own column indexes fit; columns not kept stay
    // null.
    QVector<QVariant> 此列(rs.欄位名稱().size());
    auto 抄列 = [&] {
        for (const int i : 用欄) 此列[i] = rs.值(i);
    };
    抄列();
    auto 取 = [&](const QString& 欄名) {
        // A column the result lacks has a negative index, and value() then gives a null instead of
        // failing. The assertion catches a column that exists but was not kept, which would
        // otherwise read as empty.
        const int i = rs.欄位索引(欄名);
        Q_ASSERT(i < 0 || 用欄.contains(i));
        return 此列.value(i);
    };
    auto 字 = [&](const QString& 欄名) { return 取(欄名).toString(); };
    auto 數 = [&](const QString& 欄名) { return 資料庫::數值(取(欄名)); };
    const int 客戶欄 = rs.欄位索引(QStringLiteral("客戶代號"));

    分頁工作表宣告 sd;
    sd.頁列數 = d.頁列數;
    for (const 簿欄& k : d.欄們) sd.欄.append({k.欄, k.寬, k.標題, k.置中});
    sd.公司名稱 = 公司名稱;
    sd.標題 = d.標題;
    sd.頁次欄 = d.頁次欄;
    sd.印表日期欄 = d.頁次欄;
    sd.起日 = c.起日;
    sd.末日 = c.末日;
    sd.字型大小 = d.字型;
    sd.橫向 = d.橫向;
    sd.合併欄 = d.合併欄;
    sd.框線首欄 = d.框線首欄;
    分頁工作表 表(簿.工作表(), sd);

    const bool 依客戶 = d.依 == 銷貨明細依::客戶;
    const bool 客戶表一 = 種類 == 銷貨活頁簿::依客戶表一;
    // Runs parallel to d.欄們, one sum per column by index.
    QVector<double> 合計(d.欄們.size(), 0.0);
    客戶合計 全部, 客戶;
    QString 前客戶, 前單號;
    int 筆數 = 0;
    bool 首列 = true;
    bool 還有 = true;
    // Each turn advances the query first and then writes 此列, which still holds the row before it.
    // With customers A, A, B, the footer of A follows the second row, when the query already shows
    // B, and that of B follows the third, when no row is left.
    while (還有) {
        還有 = rs.下一筆();  // rs.列() is now the next row, if any
        const QString 客戶代號 = 字(QStringLiteral("客戶代號")).trimmed();
        // By customer the count rises only when the code changes, so rows A, A, B count 2; the
        // other orders count every row, here 3. 首列 is needed because a blank first code would
        // equal the empty 前客戶.
        if (首列 || 客戶代號 != 前客戶) {
            if (依客戶) ++筆數;
            前客戶 = 客戶代號;
        }
        if (!依客戶) ++筆數;
        const int r = 表.新行();
        for (int i = 0; i < d.欄們.size(); ++i) {
            const 簿欄& k = d.欄們[i];
            double v = 0;
            switch (k.種類) {
                case 值::文字:
                    if (!k.來源.isEmpty()) 表.文字(r, k.欄, 字(k.來源));
                    break;
                case 值::日期:
                    表.文字(r, k.欄, 民國日期遮罩(字(k.來源)));
                    break;
                case 值::請款:
                    if (字(k.來源).trimmed() == QStringLiteral("Y"))
                        表.文字(r, k.欄, QStringLiteral("Y"));
                    break;
                case 值::數字:
                    v = 數(k.來源);
                    表.數字(r, k.欄, v);
                    break;
                case 值::毛利:
                    v = 數(QStringLiteral("合計")) - 數(QStringLiteral("成本"));
                    表.數字(r, k.欄, v);
                    break;
            }
            // Text and date cells leave v at 0; figures add the same value that was written.
            if (k.合計) 合計[i] += v;
        }
        if (客戶表一) {
            const double 量 = 數(QStringLiteral("應收數量"));
            全部.數量 += 量;
            客戶.數量 += 量;
            // A slip's figures once, at its first listed line.
            const QString 單號 = 字(QStringLiteral("銷貨單號")).trimmed();
            // Two lines of one slip with quantities 2 and 3 and an 應收合計 of 500 add 5 to the
            // quantity but 500, not 1000, to 合計.
            if (首列 || 單號 != 前單號) {
                for (客戶合計* t : {&全部, &客戶}) {
                    t->合計 += 數(QStringLiteral("應收合計"));
                    t->稅額 += 數(QStringLiteral("應收稅額"));
                    t->總計 += 數(QStringLiteral("應收總計"));
                }
                前單號 = 單號;
            }
            // The customer's footer after its last line: looked ahead in
            // the writer's own rows.
            const bool 末 = !還有 || rs.值(客戶欄).toString().trimmed() != 客戶代號;
            if (末) {
                const int f = 表.表尾列();
                合併置中(表.表().範圍(QStringLiteral("G%1:M%1").arg(f)));
                表.文字(f, QStringLiteral("C"),
                        QStringLiteral("TEL：") + 字(QStringLiteral("電話1")).trimmed());
                表.文字(f, QStringLiteral("F"),
                        QStringLiteral("FAX：") + 字(QStringLiteral("傳真號碼")).trimmed());
                表.文字(f, QStringLiteral("G"), 客戶.文字());
                表.表().範圍(QStringLiteral("A%1:M%1").arg(f)).邊框(Excel邊::下, Excel框線::細);
                // Only the customer's sums restart; 全部 runs on to the totals row.
                客戶 = {};
            }
        }
        首列 = false;
        // The kept row may be overwritten only now: the footer above still takes the phone and fax
        // numbers from the customer's last line.
        抄列();
    }
    const int t = 表.合計列();
    表.文字(t, d.欄們.first().欄, 合計字 + QString::number(筆數) + 件);
    if (客戶表一) {
        合併置中(表.表().範圍(QStringLiteral("G%1:M%1").arg(t)));
        表.文字(t, QStringLiteral("G"), 全部.文字());
    }
    // Writes nothing for 依客戶表一, whose flags were cleared; its totals are the text in G.
    for (int i = 0; i < d.欄們.size(); ++i)
        if (d.欄們[i].合計) 表.數字(t, d.欄們[i].欄, 合計[i]);
    表.完成();
    結果.筆數 = 筆數;
    return 結果;
}
