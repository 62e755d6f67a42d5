#include "statements/請款合計.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 請款合計 {

void 累計::加入明細(const QString& 銷貨單號, const QString& 單別, double 小計值, double 合計值,
                    double 稅額值, double 總計值) {
    小計 += 單別.trimmed() == u"銷貨" ? 小計值 : -小計值;
    加入單據(銷貨單號, 合計值, 稅額值, 總計值);
}

void 累計::加入單據(const QString& 銷貨單號, double 合計值, double 稅額值, double 總計值) {
    if (已計單號_.contains(銷貨單號)) return;
    已計單號_.insert(銷貨單號);
    合計 += 合計值;
    稅額 += 稅額值;
    總計 += 總計值;
}

稅額結果 計算稅額(const 累計& a, const QString& 稅率別, double 發票稅率, bool 稅額分開計算) {
    if (稅額分開計算) return {a.合計, a.稅額, a.總計};
    const QString k = 稅率別.trimmed();
    if (k == u"內稅") {
        const double S = a.小計;
        const double U = 四捨五入(S / (1 + 發票稅率 / 100), 0);
        // The difference as the decimals show it, without a binary remainder.
        return {U, 四捨五入(S - U, 10), S};
    }
    if (k == u"零稅") return {a.小計, 0, a.小計};
    // 外稅, and a kind left empty or unknown.
    const double T = 四捨五入(a.小計 * 發票稅率 / 100, 0);
    return {a.小計, T, T + a.小計};
}

前期本期 取得前期未收本期已收(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月) {
    前期本期 r;
    資料集 p = cn.查詢(QStringLiteral("SELECT sum(未收金額) FROM 銷貨未銷明細 WHERE 客戶代號 = ? AND "
                                      "請款年月 < ?"),
                        {客戶代號, 請款年月});
    if (!p.eof()) r.前期未收 = p.值(0).toDouble();
    資料集 q = cn.查詢(QStringLiteral("SELECT sum(已收金額) FROM 銷貨未銷明細 WHERE 客戶代號 = ? AND "
                                      "請款年月 = ?"),
                        {客戶代號, 請款年月});
    if (!q.eof()) r.本期已收 = q.值(0).toDouble();
    return r;
}

總計列 本期總計(const 稅額結果& t, const 前期本期& b, bool 前期, bool 本期, bool 活頁簿) {
    const QString 本期總計標籤 = QStringLiteral("本期總計:");
    if (前期 && 本期) return {本期總計標籤, t.總計 + b.前期未收 - b.本期已收};
    if (前期) return {活頁簿 ? QStringLiteral("應收總計:") : 本期總計標籤, t.總計 + b.前期未收};
    if (本期) return {本期總計標籤, t.總計 - b.本期已收};
    return {};
}

QString 發票明細文字(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT 發票明細 FROM 客戶發票明細 WHERE 客戶代號 = ? AND "
                                       "請款年月 = ?"),
                         {客戶代號, 請款年月});
    if (rs.eof()) return {};
    const QString v = rs.文字(0).trimmed();
    return v.isEmpty() ? QString() : QStringLiteral("發票明細:  ") + v;
}

}  // namespace 請款合計
