/*
 * Defines pick windows that differ in little more than their declarations: each constructor
 * composes one and hands it to the shared base class, which does the rest. The small helpers take
 * a declaration by value and return it with one setting changed, so they can be nested in any
 * order. Where a list depends on more than the typed key, a lambda adds the session's values.
 */
#include "picklists/forms/挑選清單成員.h"

#include "core/工作階段.h"
#include "picklists/挑選清單查詢.h"
#include "core/表單交接.h"

namespace {

using 宣告 = 挑選視窗::宣告;

// Column widths: the visible ones, then so many hidden columns.
QVector<int> 欄寬(std::initializer_list<int> 可見, int 隱藏 = 0) {
    QVector<int> r(可見);
    // The hidden columns go at the end with width 0: 欄寬({1400, 2100}, 10) gives twelve widths, the
    // last ten 0.
    r.resize(r.size() + 隱藏, 0);
    return r;
}

宣告 成員(const char* 名稱, const char* 標題, int 寬度, QVector<int> 寬, const char* 查詢名稱,
          std::function<挑選清單::清單查詢(const QString&)> 清單) {
    宣告 d;
    d.表單名稱 = QString::fromUtf8(名稱);
    d.標題 = QString::fromUtf8(標題);
    d.寬度twips = 寬度;
    d.欄寬 = std::move(寬);
    d.查詢名稱 = QString::fromUtf8(查詢名稱);
    // The query function is only stored here; it gets its key when the window calls it.
    d.分批清單 = std::move(清單);
    return d;
}

宣告 著色(宣告 d) {
    d.標題列著色 = true;
    return d;
}

}  // namespace

frm廠商輔助視窗::frm廠商輔助視窗(QWidget* p)
    : 挑選視窗(成員("frm廠商輔助視窗", "廠商輔助視窗", 4125, 欄寬({1400, 2100}, 10),
                    "取得所有廠商資料", 挑選清單::廠商清單查詢),
               p) {}

frm客戶輔助視窗::frm客戶輔助視窗(QWidget* p)
    : 挑選視窗(著色(成員("frm客戶輔助視窗", "客戶輔助視窗", 7710,
                         欄寬({1100, 1500, 1500, 1500, 1500}, 17), "取得所有客戶資料",
                         [](const QString& 鍵) {
                             // The limit and the salesman's code are read when the query is built,
                             // not when the window is, so a change between the two counts.
                             return 挑選清單::客戶清單查詢(鍵, 交接區().g限本人客戶, g().g業務員代號);
                         })),
               p) {}

// The caption is the same as the window's above; the form name tells the two apart.
frm客戶輔助視窗_帳款::frm客戶輔助視窗_帳款(QWidget* p)
    : 挑選視窗(著色(成員("frm客戶輔助視窗_帳款", "客戶輔助視窗", 5685, 欄寬({1300, 2000, 1800}),
                         "取得所有客戶資料", 挑選清單::客戶帳款清單查詢)),
               p) {}

frm廠商輔助視窗_帳款::frm廠商輔助視窗_帳款(QWidget* p)
    : 挑選視窗(成員("frm廠商輔助視窗_帳款", "廠商輔助視窗", 4125, 欄寬({1400, 2100}, 2),
                    "取得所有廠商資料", 挑選清單::廠商帳款清單查詢),
               p) {}

frm業務輔助視窗::frm業務輔助視窗(QWidget* p)
    : 挑選視窗(成員("frm業務輔助視窗", "員工輔助視窗", 3990, 欄寬({1400, 2000}), "取得所有業務資料",
                    [](const QString& 鍵) {
                        return 挑選清單::業務清單查詢(鍵, 交接區().g限司機, 交接區().g限本人客戶,
                                                      g().g業務員代號);
                    }),
               p) {}

// The widths are written out because 欄寬() can add hidden columns only at the end, and here the
// first one is hidden too.
frm銀行輔助視窗::frm銀行輔助視窗(QWidget* p)
    : 挑選視窗(成員("frm銀行輔助視窗", "銀行輔助視窗", 5910, {0, 2800, 2400, 0}, "取得所有銀行資料",
                    挑選清單::銀行清單查詢),
               p) {}

namespace {
宣告 窄版(宣告 d) {
    d.規則 = 位置規則::固定窄版;
    return d;
}
宣告 一張以上(宣告 d) {
    d.門檻 = 1;
    return d;
}
}  // namespace

frm分類輔助視窗::frm分類輔助視窗(QWidget* p)
    : 挑選視窗(窄版(成員("frm分類輔助視窗", "分類輔助視窗", 3645, 欄寬({800, 2200}),
                         "取得所有分類資料", 挑選清單::分類清單查詢)),
               p) {}

frm片語輔助視窗::frm片語輔助視窗(QWidget* p)
    : 挑選視窗(著色(窄版(成員("frm片語輔助視窗", "片語輔助視窗", 5850, 欄寬({1100, 3000, 1150}),
                              "取得所有片語資料", 挑選清單::片語清單查詢))),
               p) {}

frm客戶明細輔助視窗::frm客戶明細輔助視窗(QWidget* p)
    : 挑選視窗(
          [] {
              宣告 d = 著色(一張以上(成員("frm客戶明細輔助視窗", "客戶明細輔助視窗", 9510,
                                          欄寬({1800, 5000, 2200}, 2), "取得所有客戶資料",
                                          挑選清單::客戶明細清單查詢)));
              // No helper sets this field, so a lambda run on the spot finishes the declaration:
              // the base class needs it before this constructor's body starts.
              d.雙擊選取 = false;
              return d;
          }(),
          p) {}

frm銀行輔助視窗_客戶::frm銀行輔助視窗_客戶(QWidget* p)
    : 挑選視窗(著色(一張以上(成員("frm銀行輔助視窗_客戶", "銀行輔助視窗(客戶)", 5685,
                                  欄寬({2600, 2500}), "取得所有銀行資料", 挑選清單::客戶銀行清單查詢))),
               p) {}
