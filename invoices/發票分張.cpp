// A slip's lines issued as invoices of four lines each, every number drawn
// before anything is written, in one transaction.
#include "invoices/發票資料.h"
#include "invoices/發票資料內部.h"
#include "platform/database/資料庫.h"
#include "slips/單據交易.h"
#include "slips/單據作業.h"

namespace 發票資料 {

using namespace 內部;

// Each invoice sums and rounds its own lines, so the taxes of a slip's invoices need not add up to
// the tax on the whole slip.
分張結果 分張開立(const 發票環境& 環境, const QString& 銷貨單號) {
    分張結果 r;
    const QString 單號 = 銷貨單號.trimmed();
    const QString 期 = 期別(環境.時刻);
    const auto t = 單據交易::執行(環境.連線字串, {QStringLiteral("發票號碼重複!"), QStringLiteral("儲存錯誤")},
                                  [&](資料庫連線& cn) {
        // Emptied here, so a body that is run again would not add to the numbers of an earlier
        // attempt.
        r.號碼.clear();
        確認未開立(cn, 單號);
        auto d = cn.查詢(QStringLiteral("SELECT 產品代號, 產品名稱, 數量, 單價, 小計 FROM 銷貨明細 "
                                        "WHERE 銷貨單號 = ? ORDER BY 序"),
                         {單號});
        if (d.空的()) throw 單據失敗(QStringLiteral("此銷貨單沒有明細, 無法開立發票!"));
        auto s = cn.查詢(QStringLiteral("SELECT s.客戶代號, c.統一編號, c.發票稅率, s.稅率別, "
                                        "c.客戶代號 FROM 銷貨資料 s LEFT JOIN 客戶資料 c ON "
                                        "c.客戶代號 = s.客戶代號 WHERE s.銷貨單號 = ?"),
                         {單號});
        QString 客戶, 統編, 稅率別;
        double 稅率 = 0;
        if (!s.空的()) {
            客戶 = s.文字(4).trimmed();
            統編 = s.文字(1).trimmed();
            稅率 = 資料庫::val(s.文字(2));
            稅率別 = s.文字(3).trimmed();
        }
        if (稅率 == 0) 稅率 = 5;  // a taxable invoice is never untaxed
        // Every number is drawn before anything is written.
        const int 張數 = (d.RecordCount() + 每張明細 - 1) / 每張明細;
        const QStringList 起始 = 期別起始號碼(cn, 期);
        QString 最高 = 期別最高號碼(cn, 期, 起始);
        if (起始.isEmpty() && 最高.isEmpty())
            throw 單據失敗(QStringLiteral("請先輸入「發票月份資料」!"));
        for (int i = 0; i < 張數; ++i) {
            // Nothing is stored yet, so 最高 has to move on by hand; otherwise the next round would
            // ask with the same values again.
            const QString n = 下一空號(cn, 起始, 最高);
            if (n.isEmpty()) throw 單據失敗(號碼用完訊息);
            r.號碼 << n;
            最高 = n;
        }
        const QString 日期 = 建檔日期(環境.時刻), 時間 = 建檔時間(環境.時刻);
        for (int i = 0; i < 張數; ++i) {
            QVector<發票明細列> 明細;
            double 和 = 0;
            // d is not rewound between invoices: nine lines give (9 + 3) / 4 = 3 invoices, of 4, 4
            // and 1 lines.
            for (int k = 0; k < 每張明細 && !d.eof(); ++k, d.MoveNext()) {
                明細.push_back({d.文字(0).trimmed(), d.文字(1).trimmed(),
                                資料庫::val(d.文字(2)), 資料庫::val(d.文字(3)),
                                資料庫::val(d.文字(4))});
                和 += 明細.back().金額;
            }
            發票表頭 h;
            h.發票號碼 = r.號碼[i];
            h.建檔日期 = 日期;
            h.建檔時間 = 時間;
            h.發票月份 = 期;
            h.客戶代號 = 客戶;
            h.統一編號 = 統編;
            h.銷貨單號 = 單號;
            if (稅率別 == QStringLiteral("內稅")) {
                h.內稅 = QStringLiteral("1");
                // The sum contains the tax: 1000 at 5% gives 952.38, so 952. The tax is the
                // difference, 48, so that both parts add up to the total.
                h.合計 = 整數(和 / (稅率 / 100 + 1));
                h.稅額 = 和 - h.合計;
                h.總計 = 和;
            } else if (稅率別 == QStringLiteral("零稅")) {
                h.課稅別 = QStringLiteral("零稅率");
                h.合計 = h.總計 = 和;
            } else {
                h.合計 = 和;
                // The tax comes on top: 1005 at 5% gives 50.25, so 50, and a total of 1055.
                h.稅額 = 整數(和 * 稅率 / 100);
                h.總計 = 和 + h.稅額;
            }
            cn.執行(QStringLiteral("INSERT INTO 發票列印作業 (") + 表頭欄位 +
                        QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                       "?, ?)"),
                    表頭值(h));
            寫入明細(cn, h.發票號碼, 明細);
        }
        // Shares the transaction, so the slip and its invoices change together.
        更新銷貨發票號碼(cn, 單號);
    });
    r.成功 = t.成功;
    r.訊息 = t.訊息;
    r.標題 = t.標題;
    if (r.成功) {
        r.張數 = r.號碼.size();
        r.最後號碼 = r.號碼.isEmpty() ? QString() : r.號碼.last();
        r.訊息 = QStringLiteral("資料儲存完畢! 系統已開立 %1 張發票!").arg(r.張數);
        r.標題 = QStringLiteral("訊息");
    } else {
        // Numbers may have been drawn before the failure; the caller must not take them for issued
        // ones.
        r.號碼.clear();
        // Compared by text: it must stay the same as the message thrown above, or 警告 is not set.
        r.警告 = r.訊息 == QStringLiteral("請先輸入「發票月份資料」!");
    }
    return r;
}

}  // namespace 發票資料
