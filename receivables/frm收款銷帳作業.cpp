#include "receivables/frm收款銷帳作業.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

#include "core/使用者權限.h"
#include "core/單據側邊步驟.h"
#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/通用工具.h"
#include "menu/主選單.h"
#include "menu/功能表.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "receivables/付款查詢.h"
#include "receivables/收款查詢.h"

註冊功能表單類別(frm收款銷帳作業);
註冊功能表單類別(frm收款銷帳作業1);
註冊功能表單類別(frm付款銷帳作業);

namespace {

// Grid columns (1-based) the form addresses by number.
enum 明細欄 { 沖帳欄 = 6, 折讓欄 = 7 };

}  // namespace

// ---- The declaration: header fields, grid columns, extras -----------------------------

void 銷帳表單::建立畫面(bool 寬版) {
    using K = 欄位種類;
    const auto 欄 = [](auto... a) { return 定長表頭欄(a...); };
    // The stamps and the ledger account are shown on the receipt; the payment
    // keeps them in hidden boxes.
    const bool 收 = 收款();
    const auto 戳 = [收](卡片欄位 f) {
        f.唯讀 = true;
        f.隱藏 = !收;
        return f;
    };
    卡片欄位 單號 = 欄(設定().單號框, K::代號, 依種類("銷帳單號:", "付款單號:"), 0, 0, 綁定(txt單號), 10);
    單號.解鎖詢問 = 依種類("確定修改銷帳單號?", "確定修改付款單號?");
    卡片欄位 月份 = 欄("txt請款年月", K::文字, 依種類("請款年月:", "付款年月:"), 0, 2, 綁定(txt請款年月), 5);
    月份.按鍵 = 1;
    卡片欄位 支票號碼 = 欄("txt支票號碼", K::文字, "支票號碼:", 2, 2, 綁定(txt支票號碼), 14);
    支票號碼.大寫 = true;
    // The payment's captions are spaced with half-width blanks.
    卡片欄位 備註 = 欄("txt備註", K::文字, 依種類("備　　註:", "備        註:"), 6, 0, 綁定(txt備註), 250);
    // The receipt's amounts take digits only, the payment's a minus sign too.
    卡片欄位 現金 = 欄("txt現金", K::數字, 依種類("現　　金:", "現        金:"), 2, 0, 綁定(txt現金), 10);
    卡片欄位 支票金額 = 欄("txt支票金額", K::數字, "支票金額:", 2, 1, 綁定(txt支票金額), 10);
    現金.按鍵 = 支票金額.按鍵 = 收 ? 1 : 7;
    備註.跨行 = 5;
    QVector<卡片欄位> 表頭欄位{
        單號,
        欄("txt日期", K::民國日期, 依種類("日　　期:", "日        期:"), 0, 1, 綁定(txt日期), 7),
        月份,
        欄(設定().對象框, K::代號, 依種類("客戶代號:", "廠商名稱:"), 1, 0, 綁定(txt對象代號), 10),
        現金,
        支票金額,
        支票號碼,
        欄("txt到期日", K::民國日期, 依種類("到 期 日:", "到  期  日:"), 2, 3, 綁定(txt到期日), 7),
        欄(依種類("txt入帳銀行", "txt付款銀行"), K::文字, 依種類("入帳銀行:", "付款銀行:"), 3, 0,
           綁定(txt銀行), 20),
        戳(欄("txt會計科目代號", K::文字, "科目代號:", 3, 2, 綁定(txt會計科目代號), 10)),
    };
    if (收)
        表頭欄位 << 欄("txt票面銀行", K::文字, "票面銀行:", 4, 0, 綁定(txt票面銀行), 20)
                 << 欄("txt發票人帳號", K::文字, "發票人帳號:", 4, 2, 綁定(txt發票人帳號), 20)
                 << 欄("chk外埠", K::核取, "外　　埠:", 5, 0, 綁定(chk外埠), 0);
    表頭欄位 << 欄("chk匯款", K::核取, "匯　　款:", 5, 1, 綁定(chk匯款), 0)
             << 戳(欄("txt已兌現", K::文字, "已 兌 現:", 5, 2, 綁定(txt已兌現), 1))
             << 戳(欄("txt傳票單號", K::文字, "傳票單號:", 5, 3, 綁定(txt傳票單號), 11)) << 備註;
    if (收)
        表頭欄位 << 欄("txt代收單號", K::文字, "代收單號:", 7, 0, 綁定(txt代收單號), 10, true)
                 << 欄("txt代收日期", K::文字, "代收日期:", 7, 1, 綁定(txt代收日期), 7, true);
    表頭欄位 << 戳(欄("txt兌現單號", K::文字, "兌現單號:", 7, 2, 綁定(txt兌現單號), 10))
             << 戳(欄("txt兌現日期", K::文字, "兌現日期:", 7, 3, 綁定(txt兌現日期), 7));
    // The payment's header keeps a tab order of its own, the receipt's the
    // declared one.
    const QStringList 付款跳位{"txt付款單號", "txt廠商代號", "txt日期", "txt支票金額", "txt支票號碼", "txt到期日",
                               "txt付款銀行", "txt現金", "chk匯款", "txt請款年月", "txt備註"};
    if (!收)
        for (auto& f : 表頭欄位) f.跳位 = 付款跳位.indexOf(f.名稱);

    // Shown: the slip's columns (entry only in 本次沖帳, 折讓金額 and the
    // remark); hidden: the stored line's columns from 原資料 on. An amount is
    // a whole number without leading zeros, cut to 10 bytes after it is
    // rounded.
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const int 備註位 = 設定().原資料位 - 1;
    const QStringList 標題 =
        收 ? QStringList{"年月", "銷貨單號", "應收金額", "已收金額", "未收金額", "本次沖帳", "折讓金額",
                         "發票號碼", "備註", "原資料", "原本次沖帳", "原折讓金額", "序", "銷帳單號"}
           : QStringList{"年月", "採購單號", "應付金額", "已付金額", "未付金額", "本次沖帳", "折讓金額",
                         "備註", "原資料", "原本次沖漲", "原折讓金額"};
    const QVector<double> 寬 = 收 ? QVector<double>{6, 11, 11, 11, 11, 10, 10, 11, 20}
                                  : QVector<double>{8, 12, 10, 10, 10, 10, 10, 19.5};
    QVector<明細欄位> 明細欄;
    for (int i = 0; i < 標題.size(); ++i) {
        明細欄位 c{.標題 = 標題[i], .隱藏 = i > 備註位, .鎖定 = true};
        if (i <= 備註位) c.寬 = 寬.value(i, 11);
        if (i == 沖帳欄 - 1 || i == 折讓欄 - 1) {
            c.鎖定 = false;
            c.對齊 = 右;
            c.過濾 = [](int k) { return 按鍵過濾(k, 7); };
            c.位元組 = 10;
            c.超長訊息 = QStringLiteral("最多只可輸入10個字元!");
            c.小數位 = 0;
            c.捨入後截取 = true;
        } else if (i == 備註位) {
            c.鎖定 = false;
            c.片語類別 = QStringLiteral("E-扣款備註");
            c.續寫 = true;
            c.位元組 = 50;
            c.超長訊息 = QStringLiteral("最多只可輸入50個字元!");
        } else if (i < 備註位) {
            c.對齊 = (i >= 2 && i <= 4) ? 右 : (i == 7 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        }
        明細欄 << c;
    }
    建立單據(表頭欄位, QStringLiteral("fml明細"), 明細欄, 400);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
    表頭選取全文({QStringLiteral("txt會計科目代號")});

    // The partner's short name beside its pick button; the month's 確定; the
    // banks' pick buttons; the stamps' marks.
    std::tie(scmd對象代號, lbl對象簡稱) = 加入對象挑選鈕(依種類("scmd客戶代號", "scmd廠商代號"), 依種類("客戶視窗", "廠商視窗"),
                                                       依種類("lbl客戶簡稱", "lbl廠商簡稱"), 1, 2, 4);
    scmd確定請款年月 = 加入表頭按鈕(QStringLiteral("pic確定請款年月"), QStringLiteral("scmd確定請款年月"),
                                    QStringLiteral("確定"), 0, 6, true);
    QToolButton* 銀行鈕 =
        加入挑選鈕(依種類("scmd入帳銀行", "scmd付款銀行"), QStringLiteral("銀行視窗"), nullptr, 3, 2);
    QToolButton* 票面銀行鈕 = nullptr;
    if (收) {
        票面銀行鈕 = 加入挑選鈕(QStringLiteral("scmd票面銀行"), QStringLiteral("銀行視窗"), nullptr, 4, 2);
        加入文字標記(QStringLiteral("lbl已代收"), txt代收日期, 7, 8, QStringLiteral("color: red"));
    }
    lbl已兌現 = 加入文字標記(QStringLiteral("lbl已兌現"), txt兌現日期, 5, 8,
                             依種類("color: red", "color: white; background-color: #ff8080"));

    // The totals under the header; a narrow screen shows the grid's sums on
    // a line of their own.
    const QVector<標示值> 合計{{依種類("合　　計:", "合        計:"), "lbl合計", &lbl合計},
                                {依種類("收款未銷:", "付款未銷:"), 依種類("lbl收款未銷", "lbl付款未銷"), &lbl未銷},
                                {依種類("總未收款:", "總未付款:"), 依種類("lbl總未收款", "lbl總未付款"), &lbl總未}};
    const QVector<標示值> 明細合計{
        {依種類("未收合計:", "未付合計:"), 依種類("lbl未收合計", "lbl未付合計"), &lbl未額合計},
        {"沖帳合計:", "lbl沖帳合計", &lbl沖帳合計},
        {"折讓合計:", "lbl折讓合計", &lbl折讓合計}};
    if (寬版) {
        加入標示值面板(QStringLiteral("pic合計"), 8, 0, 9, 合計 + 明細合計);
    } else {
        加入標示值面板(QStringLiteral("pic合計"), 8, 0, 9, 合計);
        加入標示值面板(QStringLiteral("pic合計2"), 9, 0, 9, 明細合計);
    }

    // The satellite toolbar Toolbar3: the change log and the voucher.
    pic附屬工具列 = 宣告側邊({
        .按鈕 = {{"記錄", "", "", 0, 0, [this] { 開啟單據記錄(*this, 依種類("收款", "付款")); }},
                 {"傳票", "", "", 0, 0, [this] { 開啟傳票(); }}},
        .工具列 = {{QStringLiteral("記錄"), QStringLiteral("  記錄  "), QStringLiteral("記錄")},
                   {QStringLiteral("傳票"), QStringLiteral("傳票"), QStringLiteral("傳票")}},
        .工具列名稱 = QStringLiteral("Toolbar3"),
        .無側邊鈕 = true,
    });

    // Under the grid: the batch write-off, then the line delete (it only
    // follows the cursor, off until it is on a line) and F9, which no column
    // of this grid has.
    建立明細按鈕列({{"scmd整批銷帳", "整批銷帳", [this] { 整批銷帳(); }, &scmd整批銷帳}},
                   明細按鈕宣告{.刪除標題 = QStringLiteral("明細刪除"), .輔助標題 = QStringLiteral("輔助(F9)"),
                                .刪除名稱 = QStringLiteral("scmd刪除"), .輔助名稱 = QStringLiteral("scmd輔助"),
                                .刪除動作 = false, .無焦點 = true, .依游標 = true});
    緊湊按鈕(pic基本資料);
    if (寬版)
        resize(1026, 718);
    else
        窄版面();

    // Header handlers: a partner typed anew empties the grid; the totals
    // follow the cash, the cheque and the lines (a display sets them once
    // filled); the banks' pick-lists; Enter in the remark goes to the first
    // cell of the grid.
    QObject::connect(txt對象代號, &QLineEdit::textChanged, this, [this] {
        lbl對象簡稱->clear();
        m明細筆數 = 0;
        fml明細->清除範圍(1, 1, fml明細->列數(), fml明細->欄數());
        計算合計();
    });
    變更時([this] { 計算合計(); }, {txt現金, txt支票金額}, true);
    離開時補零(txt請款年月, 5);
    QObject::connect(scmd確定請款年月, &QPushButton::clicked, this,
                     [this] { 依客戶與請款年月取得未銷帳明細資料(); });
    設定挑選填入(銀行鈕, {[this] { return 開啟銀行輔助視窗(txt銀行->text().trimmed(), this); },
                            {{txt銀行, 1}, {txt會計科目代號, 3}}, txt票面銀行 ? txt票面銀行 : txt現金});
    if (票面銀行鈕)
        設定挑選填入(票面銀行鈕,
                     {[this] { return 開啟銀行輔助視窗_客戶(txt對象代號->text().trimmed(), this); },
                      {{txt票面銀行, 0}, {txt發票人帳號, 1}}, txt現金});
    Enter至明細首格(txt備註);
}

// ---- Set-up ------------------------------------------------------------------------------

銷帳表單::銷帳表單(銷帳::種類 k, bool 寬版, QWidget* 父) : 單據表單(父), 種類_(k) {
    // The payment is one form whatever its layout.
    宣告單據名稱({.物件名稱 = 依種類(寬版 ? "frm收款銷帳作業1" : "frm收款銷帳作業", "frm付款銷帳作業"),
                  .標題 = 依種類("收款銷帳作業", "付款銷帳作業"),
                  .離開詢問 = 依種類("確定離開收款銷帳作業嗎？", "確定離開付款銷帳作業嗎？"),
                  .顯示錯誤文字 = 依種類("依銷帳單號顯示資料發生錯誤!", "依付款單號顯示資料發生錯誤!"),
                  .單據名稱 = 依種類("銷帳", "付款")});
    新增完畢標題 = QStringLiteral("資料儲存");
    停用F2 = true;
    加寬工具鈕標題();
    // The receipt's Toolbar1 keys leave the back buttons where the last click
    // was made (the payment's keys count as clicks).
    按鍵保留前一模式 = 收款();
    建立畫面(寬版);
    建立明細事件();
    建立查詢面板();
    建立列印面板();
    宣告單據步驟();
    清除畫面();
    畫面置中(this);
}

frm付款銷帳作業::frm付款銷帳作業(QWidget* 父)
    : 銷帳表單(銷帳::種類::付款, 主選單::使用寬版面(主選單::螢幕寬度()), 父) {}

void 銷帳表單::窄版面() {
    // Three columns of fields instead of four (a field's box in grid column
    // 2k+1, its caption left of it); the cheque's stamps beside their marks,
    // the totals on two lines.
    const QVector<表頭位置> 位置{
        {"txt日期", 0, 3},         {"txt請款年月", 0, 5},      {"pic確定請款年月", 0, 6},
        {"txt現金", 2, 1},         {"txt支票金額", 2, 3},      {"txt到期日", 2, 5},
        {"txt支票號碼", 3, 1},     {"txt會計科目代號", 3, 3},  {"txt傳票單號", 3, 5},
        {"txt入帳銀行", 4, 1},     {"scmd入帳銀行", 4, 2},     {"chk匯款", 4, 5},
        {"txt付款銀行", 4, 1},     {"scmd付款銀行", 4, 2},
        {"txt票面銀行", 5, 1},     {"scmd票面銀行", 5, 2},     {"chk外埠", 5, 5},
        {"txt發票人帳號", 6, 1},   {"txt代收單號", 6, 3},      {"txt代收日期", 6, 5},
        {"lbl已代收", 6, 6},       {"txt兌現單號", 7, 1},      {"txt兌現日期", 7, 3},
        {"txt已兌現", 7, 5},       {"lbl已兌現", 7, 6},        {"txt備註", 8, 1, 1, 5},
        {"pic合計", 9, 0, 1, 7},   {"pic合計2", 10, 0, 1, 7},
    };
    // Each side's bank; the payment has no cheque collection or bank of the
    // cheque.
    窄版面排列(位置, pic基本資料, {.略過缺少 = true});
}

void 銷帳表單::建立明細事件() {
    // Below the lines only Enter gets through.
    fml明細->按鍵.連接(this, [this](按鍵事件& e) {
        if (e.按鍵 != 13 && fml明細->目前列() > m明細筆數) e.按鍵 = 0;
    });
    // A click in an empty 本次沖帳 writes off what is open on the line; on
    // the receipt a row below the lines, which owes nothing, gets 0.
    fml明細->點選.連接(this, [this](int 列, int 欄) {
        if (欄 != 沖帳欄 || 列 < 1 || !fml明細->可輸入()) return;
        if (列 > m明細筆數) {
            if (!收款() || 資料庫::val(fml明細->文字(列, 沖帳欄)) != 0) return;
            fml明細->設定文字(列, 沖帳欄, QStringLiteral("0"));
            計算合計();
            return;
        }
        if (const auto 未收 = 銷帳::點選沖帳(設定(), 畫面明細().value(列 - 1))) {
            fml明細->設定文字(列, 沖帳欄, *未收);
            計算合計();
        }
    });
}

// ---- The steps: 取得所有銷帳單號, 移動資料, 依銷帳單號顯示資料, 儲存收款銷帳,
// 刪除收款銷帳 ----------------------------------------------------------------------

void 銷帳表單::宣告單據步驟() {
    // No write-off in a direction is the edge, the first and last too.
    宣告移動(鄰近單號移動(
        依種類("取得所有銷帳單號錯誤", "取得所有付款單號錯誤"), [this](資料庫連線& cn) { return 銷帳::最高單號(cn, 設定()); },
        [this](資料庫連線& cn, const QString& 方向, const QString& 從) {
            return 銷帳::鄰近單號(cn, 設定(), 方向, 從);
        },
        false));

    // The display: the stored write-off by the header map, its lines into
    // the grid up to the grid's last column; the stored totals stay while
    // the grid's own sums follow the lines.
    宣告顯示<銷帳::銷帳單, 銷帳明細列>({
        .讀取 = 選用讀取<銷帳::銷帳單>([this](資料庫連線& cn, const QString& 單號) {
            原單_.reset();  // a write-off not shown is no write-off to change
            return 銷帳::讀取(cn, 設定(), 單號);
        }),
        .填入 =
            [this](const 銷帳::銷帳單& d) {
                原單_ = d;
                for (const auto& [w, 欄] : 表頭對應())
                    設定控制項文字(w, 銷帳::表頭顯示(設定(), d, 欄, qobject_cast<QCheckBox*>(w)));
                lbl對象簡稱->setText(d.對象簡稱);
                txt傳票單號->setText(d.傳票ID);
            },
        .明細 = [this](const 銷帳::銷帳單& d) { return 陣列轉明細(d.明細, 銷帳::明細成員(種類_)); },
        .欄 = 銷帳::明細成員(種類_).mid(0, fml明細->欄數()),
        .顯示後 =
            [this](const 銷帳::銷帳單&) {
                對象可選(false);
                fml明細->設定作用中儲存格(1, 1);
                計算合計();
                txt日期->setFocus();
                全選文字(txt日期);
            },
        .新單據 = false,
        // A write-off whose partner row is missing is not shown, and not
        // taken for one deleted: the screen stays cleared and locked.
        .仍存 = [this](資料庫連線& cn, const QString& 單號) { return 銷帳::已存(cn, 設定(), 單號); },
    });

    // The save: the stamps' refusal (as the screen shows them; the posting
    // checks the stored ones), the header tidied, the checks in their order,
    // then one posting of the screen's header and lines. The delete is
    // refused alike.
    宣告儲存({
        .拒絕 = [this](單據儲存種類) { return 銷帳::鎖定拒絕(設定(), 畫面表頭()); },
        .檢查 =
            [this](單據儲存種類 種類) {
                // A partner's code (or short name) left without Enter is
                // looked up now and filled as Enter fills it, the open slips
                // loaded into an empty grid (lines loaded by 確定 stay); one
                // no partner has is refused as it stands.
                儲存前查找對象(txt對象代號, lbl對象簡稱, [this](const QString& 鍵) {
                    const auto 找到 = 依客戶代號取得客戶資料(鍵);
                    if (!找到) return false;
                    txt對象代號->setText(找到->first);
                    lbl對象簡稱->setText(找到->second);
                    if (m明細筆數 == 0) 依客戶與請款年月取得未銷帳明細資料();
                    return true;
                });
                return 命名檢查表(銷帳::儲存檢查(
                    設定(), {.修改 = 種類 == 單據儲存種類::修改, .單號 = txt單號->text(), .日期 = txt日期->text(),
                             .到期日 = txt到期日->text(), .有對象 = !lbl對象簡稱->text().trimmed().isEmpty(),
                             .對象代號 = txt對象代號->text(), .明細 = 畫面明細()}));
            },
        .呼叫 =
            [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
                const bool 新增 = 種類 != 單據儲存種類::修改;
                const 銷帳::儲存要求 q{.新增 = 新增, .目前單號 = m目前單號, .原單 = 新增 ? std::nullopt : 原單_,
                                       .表頭 = 畫面表頭(), .明細 = 畫面明細(), .使用者 = g().g使用者,
                                       .不產生傳票 = g().g設定8 == QStringLiteral("1")};
                忙碌游標 忙;
                return 單據存檔(銷帳::儲存(g().g連線字串, 設定(), q));
            },
    });

    宣告刪除({.拒絕 = [this] { return 銷帳::鎖定拒絕(設定(), 畫面表頭()); },
              .刪除 = [this]() -> 單據交易::結果 {
                  忙碌游標 忙;
                  // The delete carries the write-off as shown, as a change does.
                  if (!原單_) return {false, false, 設定().未顯示訊息, QStringLiteral("刪除錯誤")};
                  return 銷帳::刪除(g().g連線字串, 設定(), m目前單號, *原單_);
              }});
}

QString 銷帳表單::最新單號(bool* 錯誤) {
    const QString 號 = 單據表單::最新單號(錯誤);
    // No write-off at all: nothing has been received (paid) on any slip.
    if (號.isEmpty() && !*錯誤) {
        資料庫試行(QStringLiteral("錯誤"), this, [this] { 銷帳::清除已收金額(g().g連線字串, 設定()); });
    }
    return 號;
}

QVector<QPair<QWidget*, QString>> 銷帳表單::表頭對應() const {
    // The stored header's columns, each the name of its control without the
    // prefix (txt銷帳單號, chk外埠): the declared boxes but the voucher's
    // number (the posting's own), then the stored totals (lbl收款未銷).
    QVector<QPair<QWidget*, QString>> r;
    for (const 卡片欄位& f : 表頭().欄位())
        if (f.控制項 != txt傳票單號) r.append({f.控制項, f.名稱.mid(3)});
    for (QLabel* l : {lbl合計, lbl未銷, lbl總未}) r.append({l, l->objectName().mid(3)});
    return r;
}

QMap<QString, QVariant> 銷帳表單::畫面表頭() const {
    QMap<QString, QVariant> h;
    for (const auto& [w, 欄] : 表頭對應())
        if (!qobject_cast<const QLabel*>(w)) h.insert(欄, 控制項文字(w).trimmed());
    return h;
}

QVector<QStringList> 銷帳表單::畫面明細() const {
    // The saved lines as the grid holds them, each cell trimmed.
    QVector<QStringList> 列們 = 表格轉陣列(m明細筆數);
    for (QStringList& 列 : 列們)
        for (QString& 格 : 列) 格 = 格.trimmed();
    return 列們;
}

// ---- Entry: the partner, its open slips, 整批銷帳, the totals ----------------------

void 銷帳表單::首次載入() {
    // Enter in the partner box looks the partner up, else picks it among the
    // partners with open slips; either fills the box (which empties the grid)
    // and the short name, then loads the open slips.
    設定具名對象查找(this, {.代號 = txt對象代號,
                            .挑選鈕 = scmd對象代號,
                            .名稱 = lbl對象簡稱,
                            .查詢 = [this](const QString& 鍵) { return 依客戶代號取得客戶資料(鍵); },
                            .挑選 =
                                [this](const QString& 鍵) {
                                    return 收款() ? 開啟客戶輔助視窗_帳款(鍵, this) : 開啟廠商輔助視窗_帳款(鍵, this);
                                },
                            .填入後 = [this](const QString&) { 依客戶與請款年月取得未銷帳明細資料(); },
                            .下一欄 = txt支票金額,
                            .按鈕下一欄 = txt支票金額});
    取得所有片語資料(g().g連線字串);
    cbo選擇報表->clear();
    cbo選擇報表->addItems(片語內容(QStringLiteral("E-扣款備註")));
    cbo選擇報表->setCurrentIndex(-1);
    // Before any toolbar click the back buttons return to the first screen.
    前一模式_ = 模式::修改;
    修改記錄();
}

void 銷帳表單::新單據() {
    原單_.reset();
    txt日期->setText(今日民國日期());
    txt已兌現->setText(QStringLiteral("N"));
    對象可選(true);
    欄位反白(txt單號);
    for (QLabel* l : {lbl合計, lbl未銷, lbl總未, lbl沖帳合計, lbl折讓合計, lbl未額合計})
        l->setText(QStringLiteral("0"));
    txt對象代號->setFocus();
}

std::optional<QPair<QString, QString>> 銷帳表單::依客戶代號取得客戶資料(const QString& 鍵) {
    return 連線讀取(依種類("依客戶代號取得客戶資料錯誤", "依廠商代號取得廠商資料錯誤"), [&](資料庫連線& cn) {
               return 銷帳::查對象(cn, 設定(), 鍵);
           }).value_or(std::nullopt);
}

void 銷帳表單::對象可選(bool 可) {
    設定欄位可編輯({txt對象代號, txt請款年月}, 可);
    scmd對象代號->setEnabled(可);
    scmd確定請款年月->setEnabled(可);
}

void 銷帳表單::依客戶與請款年月取得未銷帳明細資料() {
    m明細筆數 = 0;
    fml明細->清除範圍(1, 1, fml明細->列數(), fml明細->欄數());
    QVector<QStringList> 列們;
    {
        忙碌游標 忙;
        const QString 標題 = 依種類("依客戶與請款年月取得未銷帳明細資料錯誤", "依廠商與請款年月取得未銷帳明細資料錯誤");
        列們 = 連線讀取(標題, [&](資料庫連線& cn) {
                   return 銷帳::未銷明細(cn, 設定(), txt對象代號->text(), txt請款年月->text());
               }).value_or(QVector<QStringList>{});
    }
    // The grid shows the stored line's columns up to its own last one.
    for (auto& 列 : 列們) 列 = 列.mid(0, fml明細->欄數());
    if (!列們.isEmpty()) 陣列轉表格(列們);
    m明細筆數 = 列們.size();
    fml明細->設定作用中儲存格(1, 1);
    計算合計();
}

void 銷帳表單::整批銷帳() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    const auto 分 = 銷帳::整批沖帳(設定(), lbl合計->text(), 畫面明細());
    for (int i = 0; i < 分.size(); ++i) {
        if (!分[i]) continue;
        fml明細->設定文字(i + 1, 沖帳欄, *分[i]);
        fml明細->設定文字(i + 1, 折讓欄, QStringLiteral("0"));
    }
    計算合計();
}

void 銷帳表單::計算合計() {
    // A display shows the stored totals; the grid's own sums follow it.
    const auto m = 銷帳::合計顯示(設定(), txt現金->text(), txt支票金額->text(), 畫面明細());
    if (!載入中()) {
        lbl合計->setText(m.合計);
        lbl未銷->setText(m.未銷);
        lbl總未->setText(m.總未);
    }
    lbl沖帳合計->setText(m.沖帳);
    lbl折讓合計->setText(m.折讓);
    lbl未額合計->setText(m.未收);
}

void 銷帳表單::明細已變更(int, int) { 計算合計(); }

void 銷帳表單::開啟傳票() {
    開啟單據主檔({.允許 = 功能允許(g().g會計細部, 1),
                  .代號 = txt傳票單號->text().trimmed(),
                  .開啟 = [this](const QString& 號) {
                      開啟主檔視窗(QStringLiteral("frm傳票輸入作業"), QStringLiteral("傳票輸入作業"), 號, this);
                  }});
}

// ---- Modes ---------------------------------------------------------------------

void 銷帳表單::解除鎖定畫面() {
    單據表單::解除鎖定畫面();
    // A saved write-off keeps its partner and month.
    if (目前模式() == 模式::修改) 對象可選(false);
}

// ---- The query list ----------------------------------------------------------------------

void 銷帳表單::建立查詢面板() {
    auto* 查詢 = new 單據查詢(收款() ? 收款查詢::定義() : 付款查詢::定義(), this);
    // The condition frame's buttons, blanks as designed.
    查詢->面板()->scmd確定->setText(QStringLiteral(" 確 定     "));
    查詢->面板()->scmd取消->setText(QStringLiteral(" 取 消     "));
    QCheckBox* 未兌現 = 查詢->加入篩選(QStringLiteral("chk未兌現"), QStringLiteral("未兌現"));
    QCheckBox* 已兌現 = 查詢->加入篩選(QStringLiteral("chk已兌現"), QStringLiteral("已兌現"));
    QCheckBox* 未銷清 = 查詢->加入篩選(QStringLiteral("chk未銷清"), QStringLiteral("未銷清"));
    單據查詢::互斥(未兌現, 已兌現);
    const auto 篩選 = 收款() ? &收款查詢::加入篩選 : &付款查詢::加入篩選;
    宣告單據查詢(查詢, 收款() ? &收款查詢::排序子句 : &付款查詢::排序子句, [篩選, 未兌現, 已兌現, 未銷清](查詢條件& w) {
        篩選(w, 未兌現->isChecked(), 已兌現->isChecked(), 未銷清->isChecked());
    });
}

void 銷帳表單::設定查詢條件(int 索引) {
    單據表單::設定查詢條件(索引);
    // The billing month starts from this month.
    if (索引 == 3) pic查詢明細表->txt查詢內容[0]->setText(今日民國日期().left(5));
}
