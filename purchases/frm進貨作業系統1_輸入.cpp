// The purchase slip form's entry rules: the vendor and staff boxes with their
// look-ups and pick-lists, the receipt date's button, the tax kind and the
// typed totals; the grid's lines beyond the kit's rules (a product typed or
// picked with its proposed price, the price warning, the amounts, the line
// numbers and totals, the current line's stock and cost, the product's
// description); the side buttons' steps and the print run.

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <tuple>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據帶入.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "purchases/frm歷史資料視窗_進貨.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/rpt進貨明細表基底.h"
#include "purchases/進貨列印.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨清單.h"
#include "purchases/進貨資料.h"

void frm進貨作業系統1::建立表頭規則() {
    // Entering the vendor box reads the vendor's memo again.
    new 欄位事件監看(txt廠商代號, QEvent::FocusIn,
                     [this] { 取得特別注意(txt廠商代號->text().trimmed()); });
    // The vendor and the staff: typed (code or name) and looked up when the
    // box is left, else chosen in their pick-lists; typing a vendor code
    // empties what came with the vendor.
    設定對象查找(this, {.代號 = txt廠商代號, .挑選鈕 = scmd廠商代號,
                        .查詢 = [this](const QString& 鍵) {
                            return 連線讀取(QStringLiteral("依廠商代號取得廠商資料錯誤"), [&](資料庫連線& cn) {
                                       return 進貨輸入規則::廠商代號(cn, 鍵);
                                   }).value_or(QString());
                        },
                        .挑選 = [this](const QString& 鍵) {
                            return 開啟廠商輔助視窗(鍵, this).value(0).toString().trimmed();
                        },
                        .名稱 = lbl廠商簡稱, .填入 = [this](const QString& 代號) { 依廠商代號填入(代號); },
                        .空白不查 = true, .按鈕下一欄 = txt申購人員代號, .離開時查 = true,
                        .打字清除 = {txt廠商產品, txt特別注意}});
    // A staff pick button lists every member and leaves the focus in the box
    // it filled; the name comes with the code. A failed look-up (said) still
    // opens the pick-list.
    for (auto [代號, 名稱, 鈕] : {std::tuple{txt申購人員代號, lbl申購人員, scmd申購人員},
                                  {txt採購人員代號, lbl採購人員, scmd採購人員}})
        設定具名對象查找(this, {.代號 = 代號, .挑選鈕 = 鈕, .名稱 = 名稱,
                                .查詢 = [this](const QString& 鍵) { return std::optional(查詢人員(鍵)); },
                                .挑選 = [this](const QString& 鍵) { return 開啟業務輔助視窗(鍵, false, false, this); },
                                .按鈕下一欄 = 代號, .空白不查 = true, .按鈕全部 = true, .離開時查 = true,
                                .打字清除名稱 = true});
    QObject::connect(txt廠商產品, &QLineEdit::textChanged, this, [this](const QString& t) {
        交接區().g產品視窗範圍 = 進貨輸入規則::產品視窗範圍(t);
    });
    QObject::connect(cmd日期, &QPushButton::clicked, this, [this] {
        if (txt帳款確認->isEnabled() && !txt帳款確認->isReadOnly()) txt帳款確認->setText(今日民國日期());
    });
    變更時([this] { 重算合計(); }, {cbo稅率別});
    // Typed totals: no tax under 零稅; 總計 a whole number.
    宣告合計欄({txt合計, txt稅額, txt總計, 依稅率別(cbo稅率別, [this] { return m發票稅率; })});
}

void frm進貨作業系統1::取得特別注意(const QString& 廠商代號) {
    txt特別注意->clear();
    // No vendor typed yet (the box entered as the form opens): nothing to read.
    if (廠商代號.isEmpty()) return;
    const auto 讀到 = 連線讀取(QStringLiteral("取得特別注意錯誤"),
                               [&](資料庫連線& cn) { return 進貨資料::特別注意(cn, 廠商代號); });
    if (讀到 && *讀到) txt特別注意->setPlainText(**讀到);
}

void frm進貨作業系統1::儲存特別注意() {
    儲存備忘(*this, {.錯誤標題 = "儲存特別注意錯誤", .無對象訊息 = "查無此廠商, MEMO資料未儲存!",
                     .寫入 = [this](資料庫連線& cn) {
                         return 進貨資料::儲存特別注意(cn, txt廠商代號->text(), txt特別注意->toPlainText());
                     },
                     .無對象標題 = "警告"});
}

void frm進貨作業系統1::依廠商代號填入(const QString& 代號) {
    進貨廠商 v;
    bool 有 = false;
    if (!連線試行(g().g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
                  [&](資料庫連線& cn) { 有 = 進貨查詢::廠商(cn, 代號, true, &v); }) || !有)
        return;
    txt廠商代號->setText(v.廠商代號);
    lbl廠商簡稱->setText(v.廠商簡稱);
    txt聯絡電話->setText(v.聯絡電話);
    txt傳真號碼->setText(v.傳真號碼);
    txt廠商產品->setText(v.廠商產品);
    txt特別注意->setPlainText(v.特別注意);
    m發票稅率 = v.發票稅率;
    m結帳日 = v.結帳日;
    if (!v.稅率別.isEmpty()) cbo稅率別->setCurrentText(v.稅率別);
    重算合計();
}

std::pair<QString, QString> frm進貨作業系統1::查詢人員(const QString& 鍵) {
    std::pair<QString, QString> r;
    連線讀取(QStringLiteral("依業務代號取得業務資料錯誤"),
             [&](資料庫連線& cn) { return 進貨查詢::人員(cn, 鍵, &r.first, &r.second); });
    return r;
}

// ---- The grid -------------------------------------------------------------------------

void frm進貨作業系統1::建立明細規則() {
    // A click on a line's description cell puts the product's description,
    // trimmed, into the remark; a product no longer stored changes nothing,
    // and a failed read is said under its own title.
    fml明細->點選.連接(this, [this](int 列, int 欄) {
        設定明細按鈕();
        if (欄 != 欄說明 || 列 < 1 || 列 > m明細筆數) return;
        const QString 代號 = fml明細->文字(列, 欄代號).trimmed();
        if (代號.isEmpty()) return;
        const auto 說明 = 連線讀取(QStringLiteral("依產品代號取得產品說明錯誤"),
                                   [&](資料庫連線& cn) { return 進貨輸入規則::產品說明(cn, 代號); });
        if (!說明 || !*說明) return;
        if (!(*說明)->isEmpty())
            txt備註->setPlainText(**說明);
        else
            提示訊息(QStringLiteral("此產品沒有說明資料!"), QStringLiteral("訊息"), this);
    });
}

void frm進貨作業系統1::寫入產品(int 列, const 進貨輸入規則::產品列& p) {
    載入([&] {
        fml明細->設定文字(列, 欄代號, p.代號);
        fml明細->設定文字(列, 欄名稱, p.名稱);
        fml明細->設定文字(列, 欄單位, p.單位);
        fml明細->設定數值(列, 欄單價, p.單價);
        fml明細->設定數值(列, 欄成本價格, p.成本價格);
    });
}

std::optional<bool> frm進貨作業系統1::填入產品(int 列, const QString& 代號或名稱) {
    if (代號或名稱.isEmpty()) return true;
    const auto p = 連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"), [&](資料庫連線& cn) {
        return 進貨輸入規則::產品提案(cn, txt廠商代號->text(), 代號或名稱, false);
    });
    if (!p) return std::nullopt;
    if (*p) 寫入產品(列, **p), m已編輯 = true;
    return p->has_value();
}

bool frm進貨作業系統1::產品挑選(const QString& 鍵) {
    const auto r = 開啟產品輔助視窗(鍵, 交接區().g產品視窗範圍, txt廠商代號->text().trimmed(), this);
    if (!r.已確認) return false;
    // The chosen products follow the last line (the grid's last row too),
    // numbered on from the whole part of the highest line number.
    // A failed read is said and ends them before the line it was for.
    連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"), [&](資料庫連線& cn) {
        // A pick-list row holds the product's code in its column 1.
        const auto 寫入 = [&](int 列, const QVector<QVariant>& 行) {
            const QString 代號 = 行.value(1).toString().trimmed();
            if (const auto p = 進貨輸入規則::產品提案(cn, txt廠商代號->text(), 代號, true)) 寫入產品(列, *p);
        };
        附加挑選列(r.列, 欄序, 1, 寫入, {.末列可用 = true, .先寫入 = true});
        return true;
    });
    m已編輯 = true;
    設定明細按鈕();
    明細重算();
    顯示列庫存(fml明細->目前列());
    return true;
}

void frm進貨作業系統1::明細已輸入(int 列, int 欄, bool 已截取, const QString&) {
    if (列 < 1) return;
    // The line's quantity times its price in 價欄, into the amount's column.
    const auto 金額 = [this, 列](int 金額欄, int 價欄) {
        const double 值 = 進貨輸入規則::金額(fml明細->數值(列, 欄數量), fml明細->數值(列, 價欄));
        載入([&] { fml明細->設定數值(列, 金額欄, 值); });
    };
    // A cut entry is kept as cut, without a look-up; a product code reaches
    // here found or picked (the column's look-up).
    if (已截取) {
    } else if (欄 == 欄數量) {
        金額(欄小計, 欄單價);
        金額(欄成本, 欄成本價格);
    } else if (欄 == 欄單價) {
        const double 單價 = fml明細->數值(列, 欄單價);
        const QString 代號 = fml明細->文字(列, 欄代號).trimmed();
        const auto 警告 = 代號.isEmpty() ? std::optional<QString>() : 連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"), [&](資料庫連線& cn) {
            return 進貨輸入規則::單價警告(cn, 代號, 單價);
        });
        // The totals are brought up to date before the warning; the line's
        // amount follows the new price after it.
        if (警告 && !警告->isEmpty()) {
            明細重算();
            警告訊息(*警告, QStringLiteral("警告"), this);
        }
        金額(欄小計, 欄單價);
    }
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
    明細重算();
}

void frm進貨作業系統1::明細重算() {
    補目前序號(欄序);
    重算合計();
}

void frm進貨作業系統1::重算合計() {
    QVector<進貨明細列> 明細 = 表格轉明細(進貨明細欄(), m明細筆數);
    const bool 設定4 = g().g設定4 == QLatin1String("1");
    const auto t = 進貨資料::重算合計(明細, cbo稅率別->currentText(), m發票稅率, 設定4);
    // With fixed totals the lines' amounts are recomputed too.
    if (設定4) 寫回明細欄(明細, 進貨明細欄(), {欄小計});
    載入([&] {
        txt成本->setText(資料庫::數字文字(t.成本));
        顯示合計(t);
    });
}

// ---- Side buttons and printing ------------------------------------------------------------

void frm進貨作業系統1::帶入歷史明細(const QString& 模式) {
    // Every returned row is ticked: the rows end at the first one that is
    // not, so a ticked enquiry without a date is taken over too.
    帶入歷史(*this, {.模式 = 模式, .代號 = txt廠商代號->text().trimmed(), .名稱 = lbl廠商簡稱->text().trimmed(),
                     .開啟 = [this]() -> std::optional<QVector<QVector<QVariant>>> {
                         frm歷史資料視窗_進貨(this).exec();
                         if (!交接區().gPickConfirmed) return std::nullopt;
                         return 交接區().gPickRows;
                     },
                     .設定 = {.目標欄 = {2, 3, 4, 5, 6, 7, 8}, .結束於 = 歷史帶入設定::結束::未勾選},
                     .帶入後 = [this] {
                         m已編輯 = true;
                         重算合計();
                     }});
}

// 產品, 廠商 or 傳票 by its position of the rights, the master shown on the
// current line's product, the vendor or the voucher.
void frm進貨作業系統1::開啟主檔(const QString& 鍵) {
    auto& s = g();
    const auto 視窗 = [this](const QString& 表單, const QString& 功能) {
        return [this, 表單, 功能](const QString& 號) { 開啟主檔視窗(表單, 功能, 號, this); };
    };
    if (鍵 == QStringLiteral("傳票"))
        return 開啟單據主檔({.允許 = 功能允許(s.g會計細部, 1), .代號 = txt傳票單號->text(),
                              .開啟 = 視窗("frm傳票輸入作業", "傳票輸入作業")});
    const bool 產品 = 鍵 == QStringLiteral("產品");
    const int 列 = fml明細->目前列();
    const QString 代號 =
        產品 ? (列 >= 1 ? fml明細->文字(列, 欄代號).trimmed() : QString()) : txt廠商代號->text().trimmed();
    開啟單據主檔({.允許 = 產品 ? 功能允許(s.g產品管理細部, 1) : 功能允許(s.g基本資料細部, 2),
                  .錯誤標題 = 產品 ? QStringLiteral("依產品代號取得產品資料錯誤") : QStringLiteral("依廠商代號取得廠商資料錯誤"),
                  .讀取 = [&](資料庫連線& cn) { return 進貨輸入規則::主檔代號(cn, 產品, 代號); },
                  .開啟 = 產品 ? 視窗("frm產品基本資料", "產品基本資料") : 視窗("frm廠商管理系統", "廠商管理系統")});
}

單據速查宣告 frm進貨作業系統1::速查宣告() {
    // None found: the list on the number, the narrower, else on the vendor.
    return {.種類 = QStringLiteral("進貨"),
            .開啟 = [this] { 顯示註冊表單(QStringLiteral("frm速查_銷貨"), QStringLiteral("速查"), this); },
            .找 = 進貨清單::速查,
            .顯示 = [this](const QString& 單號) { 依進貨單號顯示資料(單號); },
            .改查詢 = {{進貨清單::廠商名稱, 1}, {進貨清單::採購單號, 0}}};
}

void frm進貨作業系統1::複製() {
    const bool 依日 = g().g設定1 == QLatin1String("1");
    複製單據(*this, {.種類 = QStringLiteral("進貨"), .錯誤標題 = QStringLiteral("取得進貨單號流水號錯誤"),
                     .提案 = [依日](資料庫連線& cn) { return 進貨輸入規則::複製提案(cn, 依日, 系統時鐘::今天()); }});
}

void frm進貨作業系統1::列印進貨單(bool 預覽) {
    const auto 報表 = static_cast<進貨列印::報表>(qMax(0, 選中選項(sopt選擇報表)));
    const bool 點陣 = 選中選項(sopt印表機) != 1;
    const 進貨列印::選擇 選 = 列印範圍選擇(*pic列印);
    列印單據版面(*this, {.讀取 = [&](資料庫連線& cn) {
                             auto& s = g();
                             const QString 階段 = 登入識別();
                             進貨列印::填入列印明細(cn, 階段, 選, 進貨列印::每頁列數(報表, 點陣));
                             s.g點陣印表機 = 點陣;
                             s.g列印金額 = 進貨列印::不印金額(s.g銷貨作業細部, chk不列印單價->isChecked());
                             return 進貨列印::讀取列印資料(cn, 階段, 選);
                         },
                         .版面 = [&] { return 進貨列印版面(報表); },
                         .預覽 = 預覽});
}
