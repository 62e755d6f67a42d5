// The quotation form's entry rules: the customer and salesperson by Enter
// or button, the typed totals, the print job's total and deal price, the
// marks beside the conversion buttons and the cost panel; the grid's lines
// beyond the slip kit's rules (the amount of a quantity and price, the
// product filled from its code, numbering of the current line, the stock
// and cost of the line, products picked in the list).

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <tuple>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/欄位工具.h"
#include "quotations/frm報價作業系統.h"

void frm報價作業系統::建立表頭規則() {
    // The cost panel (hidden with position 12 of the sales rights).
    毛利_ = 加入毛利面板(7, 6, 3);
    std::tie(lbl成本, lbl毛利, lbl毛利率) = std::tuple(毛利_.成本, 毛利_.毛利, 毛利_.毛利率);
    // The marks beside the conversion buttons follow the slip numbers.
    lne轉銷貨 = 加入單號標記(QStringLiteral("lne轉銷貨"), txt銷貨單號, 1, 8);
    lne轉進貨 = 加入單號標記(QStringLiteral("lne轉進貨"), txt進貨單號, 2, 8);
    QObject::connect(txt客戶代號, &QLineEdit::editingFinished, this, [this] {
        if (載入中() || !txt客戶代號->isModified()) return;
        txt客戶代號->setModified(false);
        if (!依客戶代號填入(txt客戶代號->text().trimmed())) lbl客戶簡稱->clear();
    });
    設定對象();
    // The lines and the tax kind give the totals again.
    變更時([this] { 明細重算(); }, {cbo稅率別}, true);
    // Typed totals: no tax under 零稅.
    宣告合計欄({txt合計, txt稅額, txt總計, 依稅率別(cbo稅率別, [this] { return m發票稅率; }),
                [this] { 更新毛利(); }});
    變更時([this] { txt成交總價->setText(報價輸入規則::金額(txt數量->text(), txt成交單價->text())); }, {txt成交單價});
    安裝按鍵過濾(txt數量, 1);
    for (QLineEdit* e : {txt合計, txt稅額, txt總計, txt成交單價}) 安裝按鍵過濾(e, 3);
}

void frm報價作業系統::重算合計() {
    auto 明細 = 表格轉明細(報價明細欄(), m明細筆數);
    const auto t = 報價資料::重算合計(明細, cbo稅率別->currentText(), m發票稅率,
                                      g().g設定4 == QLatin1String("1"));
    寫回明細欄(明細, 報價明細欄(), {8, 10});  // 金額, 成本
    lbl成本->setText(資料庫::數字文字(t.成本));
    顯示合計(t);
    更新毛利();
}

void frm報價作業系統::計算成交單價() {
    QString 單價, 總價;
    if (!報價資料::計算成交單價(資料庫::val(txt合計->text()), 資料庫::val(txt數量->text()), &單價, &總價)) return;
    txt成交單價->setText(單價);
    txt成交總價->setText(總價);
}

void frm報價作業系統::更新毛利() { 顯示毛利(毛利_, 資料庫::val(txt合計->text())); }

bool frm報價作業系統::依客戶代號填入(const QString& 代號) {
    const auto r = 連線讀取(QStringLiteral("依客戶代號取得客戶資料錯誤"),
                            [&](資料庫連線& cn) { return 報價輸入規則::客戶(cn, 代號); });
    if (!r || !*r) return false;
    填入客戶(報價輸入規則::表頭(**r));
    明細重算();
    return true;
}

// The boxes a customer fills, its rate and closing day, and its tax kind
// when it has one.
void frm報價作業系統::填入客戶(const 報價輸入規則::客戶表頭& c) {
    using C = 報價輸入規則::客戶表頭;
    static const QVector<表頭對應<C>> 對應{
        {"txt客戶代號", &C::客戶代號}, {"lbl客戶簡稱", &C::客戶簡稱}, {"txt聯絡電話", &C::聯絡電話},
        {"txt傳真電話", &C::傳真電話}, {"txt行動電話", &C::行動電話}, {"txt聯絡人", &C::聯絡人},
        {"txt業務代號", &C::業務員代號}, {"lbl業務名稱", &C::業務員名稱}};
    表頭顯示(pic表頭, c, 對應);
    m發票稅率 = c.發票稅率;
    m結帳日 = c.結帳日;
    if (!c.稅率別.isEmpty()) cbo稅率別->setCurrentText(c.稅率別);
}

void frm報價作業系統::設定對象() {
    設定對象查找(this, {
        .代號 = txt客戶代號, .挑選鈕 = scmd客戶代號,
        .查詢 = [this](const QString& 鍵) {
            if (鍵.isEmpty()) return QString();
            return 連線讀取(QStringLiteral("依客戶代號取得客戶資料錯誤"), [&](資料庫連線& cn) {
                       return 報價輸入規則::客戶代號(cn, 鍵);
                   }).value_or(QString());
        },
        .挑選 = [this](const QString& 鍵) { return 開啟客戶輔助視窗(鍵, false, this).value(0).toString().trimmed(); },
        .名稱 = lbl客戶簡稱,
        // A cancelled pick blanks what the customer fills; the tax kind stays.
        .填入 = [this](const QString& 代號) {
            if (代號.isEmpty() || !依客戶代號填入(代號)) 填入客戶({});
        },
        .下一欄 = txt聯絡人, .未選填入 = true, .按鈕留焦點 = true});
    // The salesperson comes with its name; the staff list of the button is
    // not narrowed by what the box holds. A code left without a name (Tab)
    // gets its name, a failed read saying nothing.
    // The salesperson a look-up keeps to (the user's own, or any).
    const auto 本人業務員 = [] { return 報價輸入規則::本人業務員(g().g銷貨作業細部, g().g業務員代號); };
    設定具名對象查找(this, {.代號 = txt業務代號,
                            .挑選鈕 = scmd業務代號,
                            .名稱 = lbl業務名稱,
                            .查詢 = [this, 本人業務員](const QString& 鍵) {
                                const QString 標題 = QStringLiteral("依業務代號取得業務資料錯誤");
                                return 連線讀取(標題, [&](資料庫連線& cn) {
                                    return 報價輸入規則::業務員(cn, 鍵, 本人業務員());
                                });
                            },
                            .挑選 = [this](const QString& 鍵) { return 開啟業務輔助視窗(鍵, false, false, this); },
                            .下一欄 = fml明細,
                            .未選填入 = true,
                            .空白不查 = true,
                            .按鈕全部 = true,
                            // Enter goes on to the first cell of the lines.
                            .Enter後 = [this] { fml明細->設定作用中儲存格(1, 1); },
                            .失敗不挑選 = true,
                            .補名稱 =
                                [this, 本人業務員](const QString& 代號) {
                                    return 連線讀取({}, [&](資料庫連線& cn) {
                                               return 報價輸入規則::業務員名稱(cn, 代號, 本人業務員());
                                           })
                                        .value_or(std::nullopt);
                                },
                            .打字清除名稱 = true});
}

void frm報價作業系統::建立報價明細規則() {
    宣告片語挑選(開啟片語輔助視窗);
    auto* 版 = 表頭_.版面();
    auto* 鈕列 = new QHBoxLayout;
    版->addLayout(鈕列, 6, 6, 1, 2);
    建立明細按鈕(鈕列, {.刪除標題 = "刪明細", .刪除提示 = "刪明細", .輔助標題 = "全產品",
                        .輔助提示 = "查所有產品資料(F9)", .起初停用 = true});
    // The current line's stock and cost price, of a fixed width.
    auto* 價格視窗 = 加入表頭面板(QStringLiteral("pic價格視窗"), 8, 6, 4);
    std::tie(lbl庫存數, lbl成本價) = 加入庫存成本價(價格視窗, 10);
    宣告列庫存({.庫存數 = lbl庫存數, .成本價 = lbl成本價, .代號欄 = 2,
                .讀 = [](資料庫連線& cn, const QString& 代號) { return std::pair(報價輸入規則::庫存數量(cn, 代號), 0.0); },
                .成本價欄 = 9, .錯誤標題 = QStringLiteral("依產品代號取得產品資料錯誤")});
    // A quantity or price gives the amount; the line counts from then on.
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) {
        if (e.取消) return;
        if (!明細已截取() && !e.文字.trimmed().isEmpty() && (e.欄 == 5 || e.欄 == 7))
            fml明細->設定文字(e.列, 8, 報價輸入規則::金額(fml明細->文字(e.列, 5), fml明細->文字(e.列, 7)));
        if (m明細筆數 < e.列) m明細筆數 = e.列;
        設定明細按鈕();
    });
}

// The products chosen follow the last line.
bool frm報價作業系統::產品挑選(const QString& 鍵) {
    const 多選結果 r = 開啟產品輔助視窗(鍵, {}, {}, this);
    if (r.已確認)
        附加挑選列(r.列, 1, 1, [this](int 列, const QVector<QVariant>& p) { 寫入產品(列, 報價輸入規則::挑選產品(p)); });
    return r.已確認;
}

bool frm報價作業系統::填入產品(int 列, const QString& 代號) {
    const auto p = 連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"),
                            [&](資料庫連線& cn) { return 報價輸入規則::產品(cn, 代號); });
    if (!p || !*p) return false;
    寫入產品(列, **p);
    return true;
}

void frm報價作業系統::寫入產品(int 列, const 報價輸入規則::產品列& p) {
    寫入明細列(列, 報價輸入規則::明細列(p), 報價明細欄(), {2, 3, 6, 7, 9});  // 代號, 內容, 單位, 單價, 成本價格
}

void frm報價作業系統::明細重算() {
    補目前序號(1);
    重算合計();
}
