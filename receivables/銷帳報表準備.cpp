// Each side's reports made ready to print from the print panel's criteria.
#include "receivables/銷帳報表準備.h"

#include <algorithm>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "receivables/rpt付款銷帳核對單.h"
#include "receivables/rpt應付帳款簽回條_xp.h"
#include "receivables/rpt收款清單.h"
#include "receivables/rpt收款銷帳核對單.h"
#include "receivables/付款列印.h"
#include "reports/common/報表陳述.h"

namespace {
// The check slip: its rows written for this login and read back for the
// layout; none when empty.
template <typename 版面類, typename 填入, typename 讀取>
std::unique_ptr<報表版面> 核對單版面(資料庫連線& cn, const 收款列印::條件& c, 填入 填, 讀取 讀) {
    // The reader is given this key and not the criteria, so the fill has to run first and under
    // the same key; the rows it finds are the ones the layout prints.
    const QString 階段 = 登入識別();
    填(cn, 階段, c);
    const 資料集 rs = 讀(cn, 階段);
    if (rs.空的()) return nullptr;
    auto 核 = std::make_unique<版面類>();
    核->載入();
    核->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列(), rs.欄位名稱()));
    return 核;
}

// A layout that selects its own rows, after the same selection found some.
std::unique_ptr<報表版面> 有資料才建立(資料庫連線& cn, const 語法& q, 報表版面* 版面) {
    // Owns the raw pointer before the query runs, so the layout is freed when no row is found or
    // the query throws.
    std::unique_ptr<報表版面> r(版面);
    if (cn.查詢(q.sql, q.參數).空的()) return nullptr;
    r->載入();
    return r;
}
}  // namespace

namespace {
// The reports placed at their numbers.
QVector<銷帳報表項> 依編號(std::initializer_list<std::pair<int, 銷帳報表項>> 項) {
    // Sized by the count of entries, so the numbers must run from 0 without gaps: four entries
    // allow indexes 0 to 3, in whatever order they are listed.
    QVector<銷帳報表項> v(int(項.size()));
    for (const auto& [i, r] : 項) v[i] = r;
    return v;
}
}  // namespace

const QVector<銷帳報表項>& 收款報表們() {
    using R = 收款列印::報表;
    // Built on the first call and kept, so the returned reference stays valid. Fields left out
    // keep their defaults: 收款未銷明細表 shows the partner row alone.
    static const QVector<銷帳報表項> r = 依編號({{int(R::核對單), {.標題 = "收款銷帳核對單", .單筆 = true}},
                                               {int(R::明細表), {.標題 = "收款銷帳明細表", .銀行 = true}},
                                               {int(R::扣款折讓表), {.標題 = "扣款折讓表", .理由 = true}},
                                               {int(R::未銷明細表), {.標題 = "收款未銷明細表"}}});
    return r;
}

const QVector<銷帳報表項>& 付款報表們() {
    using R = 付款列印::報表;
    // 應付帳款簽回條 is the one entry on either side with 印表機 set, so 有印表機報表 is true for this list and
    // false for the receipts.
    static const QVector<銷帳報表項> r = 依編號(
        {{int(R::核對單), {.標題 = "付款銷帳核對單", .單筆 = true}},
         {int(R::明細表), {.標題 = "付款銷帳明細表", .銀行 = true}},
         {int(R::簽回條), {.標題 = "應付帳款簽回條", .對象 = false, .印表機 = true, .單筆 = true}},
         {int(R::扣款折讓表), {.標題 = "扣款折讓表", .理由 = true}}});
    return r;
}

QStringList 報表標題(const QVector<銷帳報表項>& 報表們) {
    QStringList 標題;
    // Keeps the list's order, so a caption's position is also its report number.
    for (const auto& r : 報表們) 標題 << r.標題;
    return 標題;
}

bool 有印表機報表(const QVector<銷帳報表項>& 報表們) {
    return std::any_of(報表們.begin(), 報表們.end(), [](const 銷帳報表項& r) { return r.印表機; });
}

std::unique_ptr<報表版面> 準備收款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c) {
    const auto r = static_cast<收款列印::報表>(報表);
    if (r == 收款列印::報表::核對單)
        return 核對單版面<rpt收款銷帳核對單>(cn, c, &收款列印::填入核對單, &收款列印::讀取核對單);
    return 有資料才建立(cn, 收款列印::清單語法(r, c), 建立收款清單(r, g().g連線字串, c, g().g公司名稱));
}

std::unique_ptr<報表版面> 準備付款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c) {
    using R = 付款列印::報表;
    const auto r = static_cast<R>(報表);
    const QString& 連線 = g().g連線字串;
    if (r == R::核對單)
        return 核對單版面<rpt付款銷帳核對單>(cn, c, &付款列印::填入核對單, &付款列印::讀取核對單);
    // The last branch takes every number not tested above it; a report added to the enum needs its
    // own branch here, or it gets the deduction list's layout.
    報表版面* v = r == R::明細表   ? 建立付款明細清單(連線, c, g().g公司名稱)
                  : r == R::簽回條 ? static_cast<報表版面*>(new rpt應付帳款簽回條_xp(連線, c))
                                   : 建立付款扣款折讓清單(連線, c, g().g公司名稱);
    return 有資料才建立(cn, 付款列印::清單語法(r, c), v);
}


void 記下列印條件(const 收款列印::條件& c, bool 點陣印表機) {
    auto& s = g();
    const 收款列印::條件 n = c.正規化();
    s.g列印選項 = n.依日期 ? 1 : 2;
    // Both ranges are written whichever was chosen; g列印選項 tells which one applies.
    寫入列印參數(s, {{5, n.日期起}, {6, n.日期迄}, {3, n.單號起}, {4, n.單號迄}, {1, n.客戶}, {2, n.銀行或理由}});
    s.g點陣印表機 = 點陣印表機;
}
