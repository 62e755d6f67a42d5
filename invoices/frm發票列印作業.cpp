#include "invoices/frm發票列印作業.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/formats/十進位.h"
#include "menu/註冊表單開啟.h"

註冊功能表單類別(frm發票列印作業);

namespace {

enum 明細欄 { 代號欄 = 1, 品名欄 = 2, 數量欄 = 3, 單價欄 = 4, 金額欄 = 5 };

QString 數字(double v) { return 資料庫::數字文字(v); }

const QString 應稅 = QStringLiteral("應稅");

}  // namespace

frm發票列印作業::frm發票列印作業(QWidget* 父) : 單據表單(父) {
    宣告單據名稱({"frm發票列印作業", "發票列印作業", "確定離開發票列印作業嗎？", "依發票號碼顯示資料發生錯誤!", "發票"});
    宣告工具鈕({{"設定", "設定", "設定", "print", [this] {
                     顯示註冊表單(QStringLiteral("frm發票列印作業_邊界設定"), QStringLiteral("邊界設定"), this);
                 }}});
    // "設定" opens the group after the separator that follows "print".
    if (QAction* 設 = 按鈕(QStringLiteral("設定"))) {
        const QList<QAction*> 全部 = Toolbar1->actions();
        const int i = 全部.indexOf(設);
        if (i + 1 < 全部.size() && 全部.at(i + 1)->isSeparator()) {
            Toolbar1->removeAction(設);
            Toolbar1->insertAction(全部.value(i + 2), 設);
        }
    }
    using K = 欄位種類;
    using H = 發票表頭;
    // Each header field with the member it shows and saves (trimmed as the
    // save reads it); a new invoice is taxable and valid (內稅 cleared with
    // the screen).
    const auto 欄 = [](auto 成員, auto... a) { return 存放表頭欄<H>(定長表頭欄(a...), 成員); };
    QVector<存放表頭欄<H>> 表頭欄位{
        欄(&H::發票號碼, "txt發票號碼", K::代號, "發票號碼:", 0, 0, 綁定(txt發票號碼), 10),
        欄(&H::建檔日期, "txt建檔日期", K::文字, "建檔日期:", 0, 1, 綁定(txt建檔日期), 10),
        欄(&H::發票月份, "txt發票月份", K::文字, "發票月份:", 0, 2, 綁定(txt發票月份), 7),
        欄(&H::客戶代號, "txt客戶代號", K::代號, "客戶名稱:", 1, 0, 綁定(txt客戶代號), 10),
        欄(&H::統一編號, "txt統一編號", K::文字, "統一編號:", 1, 2, 綁定(txt統一編號), 15),
        {清單表頭欄("cbo課稅別", "課  稅  別:", 2, 0, 綁定(cbo課稅別), 發票資料::課稅別(), 應稅),
         &H::課稅別},
        {清單表頭欄("cbo作廢", "作　　廢:", 2, 1, 綁定(cbo作廢), {"N", "Y"}, "N"), &H::作廢},
        欄(&H::內稅, "chk內稅", K::核取, "內　　稅:", 2, 2, 綁定(chk內稅)),
        // One caption for the three remark lines.
        欄(&H::備註1, "txt備註1", K::文字, "備　　註:", 3, 0, 綁定(txt備註1), 50),
        欄(&H::備註2, "txt備註2", K::文字, "", 4, 0, 綁定(txt備註2), 50),
        欄(&H::備註3, "txt備註3", K::文字, "", 5, 0, 綁定(txt備註3), 50),
        欄(&H::銷貨單號, "txt銷貨單號", K::代號, "銷貨單號:", 6, 0, 綁定(txt銷貨單號), 9, true),
        欄(&H::請款年月, "txt請款年月", K::文字, "請款年月:", 6, 1, 綁定(txt請款年月), 5),
        欄(&H::篩選銷貨單號, "txt篩選銷貨單號", K::代號, "銷貨單號:", 6, 2, 綁定(txt篩選銷貨單號),
           9),
    };
    // The labels the display fills follow the fields in its map.
    表頭對應_ = 存放表頭對應(表頭欄位) << 表頭對應<H>("lbl建檔時間", &H::建檔時間) << 表頭對應<H>("lbl合計", &H::合計)
                                     << 表頭對應<H>("lbl稅額", &H::稅額) << 表頭對應<H>("lbl總計", &H::總計);
    表頭欄位[0].欄.解鎖詢問 = QStringLiteral("確定修改發票號碼?");
    表頭欄位[1].欄.Enter = 表頭欄位[3].欄.Enter = Enter動作::無;
    表頭欄位[2].欄.按鍵 = 表頭欄位[12].欄.按鍵 = 1;
    for (int i : {8, 9, 10}) 表頭欄位[i].欄.跨行 = 3;
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const auto 數字鍵 = [](int c) { return 按鍵過濾(c, 3); };
    const auto 可改 = [this](int) { return m明細可編輯; };
    // A code is looked up (the product list when not found); F9 picks a
    // product in the code, a phrase in the name; Delete on the code or the
    // name empties both; an edit of either goes on from the cell's text.
    QVector<明細欄位> 明細欄{
        {.標題 = "品名代號",
         .寬 = 19,
         .位元組 = 20,
         .過濾 = 轉大寫,
         .F9 = [this](int 列) { 挑選產品(列, fml明細->文字(列, 代號欄).trimmed()); },
         .續寫 = true,
         .可清除 = 可改,
         .查找 = [this](int 列, const QString& 鍵) { return 查找產品(列, 鍵); },
         .連同清除 = {1, 2},
         .列找不到 =
             [this](int 列, const QString& 鍵) {
                 挑選產品(列, 鍵);
                 設定明細按鈕();
                 return true;
             }},
        {.標題 = "發票品名",
         .寬 = 40,
         .位元組 = 50,
         .F9 = [this](int 列) { 挑選品名(列); },
         .續寫 = true,
         .可清除 = 可改,
         .連同清除 = {1, 2}},
        {.標題 = "數量", .寬 = 10.5, .格式 = "0.00", .位元組 = 10, .對齊 = 右, .過濾 = 數字鍵},
        {.標題 = "單價", .寬 = 10.5, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .過濾 = 數字鍵},
        {.標題 = "金額",
         .寬 = 11,
         .位元組 = 10,
         .對齊 = 右,
         .過濾 = [](int c) { return 按鍵過濾(c, 1); }},
    };
    建立單據(存放表頭欄位(表頭欄位), QStringLiteral("fml明細"), 明細欄, 發票資料::每張明細);
    fml明細 = 明細表格();
    // Four lines an invoice: the grid asks for no more room than they take,
    // so that the form and its grid buttons fit a screen of 800 x 600.
    設定最少可見列數(發票資料::每張明細);
    新增焦點 = txt發票號碼;
    新增焦點全選 = true;
    新增完畢標題 = QStringLiteral("資料儲存");
    std::tie(scmd客戶代號, lbl客戶簡稱) = 加入對象挑選鈕(
        QStringLiteral("scmd客戶代號"), QStringLiteral("客戶視窗"), QStringLiteral("lbl客戶簡稱"), 1, 2);
    lbl建檔時間 = 加入表頭標籤(QStringLiteral("lbl建檔時間"), 0, 6);
    scmd確定請款年月 = 加入表頭按鈕(QStringLiteral("pic請款"), QStringLiteral("scmd確定請款年月"),
                                    QStringLiteral("確定"), 6, 6);
    加入標示值列(加入表頭面板(QStringLiteral("pic合計"), 7, 0, 6),
                 {{"合       計:", "lbl合計", &lbl合計},
                  {"稅       額:", "lbl稅額", &lbl稅額},
                  {"總       計:", "lbl總計", &lbl總計}});
    建立明細按鈕列({}, QStringLiteral("明細刪除"));
    明細可編輯條件([this] { return m明細可編輯; });  // a printed invoice's lines stay as printed
    建立查詢面板();
    建立列印面板();
    宣告單據步驟();
    宣告顯示標籤({lbl建檔時間, lbl合計, lbl稅額, lbl總計, lbl客戶簡稱});

    // Enter looks the customer up by code or short name (a failed read ends
    // there), else picks; a pick left without a choice empties the box, the
    // name and the tax number, the focus kept. The button picks on the text
    // typed; a choice there moves on to the creation date.
    設定對象查找(
        this,
        {.代號 = txt客戶代號,
         .挑選鈕 = scmd客戶代號,
         .挑選 = [this](const QString& 鍵) { return 挑選客戶(鍵); },
         .填入 = [this](const QString& 代號) { 填入客戶(代號.isEmpty() ? std::nullopt : m客戶); },
         .下一欄 = txt統一編號,
         .未選填入 = true,
         .按鈕下一欄 = txt建檔日期,
         .查找 = [this](const QString& 鍵) { return 查找客戶(鍵); },
         .未選留焦點 = true});
    // The name and the tax number belong to the customer looked up: any
    // change of the code (typed or put in) empties them, so a code typed
    // over a chosen one is not saved under the old customer's name.
    connect(txt客戶代號, &QLineEdit::textChanged, this, [this] {
        lbl客戶簡稱->clear();
        txt統一編號->clear();
    });
    connect(txt建檔日期, &QLineEdit::returnPressed, this, [this] { 建檔日期輸入(); });
    // Once "確定修改發票號碼?" is answered Yes the focus goes on to the tax
    // kind: the unlock focuses the number box, and when the press that
    // asked is done the focus moves (once per unlock).
    new 欄位事件監看(txt發票號碼, QEvent::FocusIn, [this] {
        QTimer::singleShot(0, this, [this] {
            if (!m單號可修改) {
                m解鎖已移焦 = false;
            } else if (!m解鎖已移焦) {
                m解鎖已移焦 = true;
                cbo課稅別->setFocus();
            }
        });
    });
    // A billing month of four digits (a year below 100) gets its leading 0
    // once the box is left.
    離開欄位時(txt請款年月, [this] { 補零日期欄位(txt請款年月, 5); });
    // The billing month and the slip number are two ways of one fill.
    互斥欄位({txt請款年月, txt篩選銷貨單號});
    connect(scmd確定請款年月, &QPushButton::clicked, this, [this] { 帶入請款(); });
    connect(chk內稅, &QCheckBox::clicked, this, [this] { 計算合計(); });
    connect(cbo課稅別, &QComboBox::currentTextChanged, this, [this] { 計算合計(); });
    Enter至明細首格(txt備註3);
    清除畫面();
    畫面置中(this);
}

frm發票列印作業::~frm發票列印作業() { 交接區().g視窗模式.clear(); }

void frm發票列印作業::宣告單據步驟() {
    宣告移動(鄰近單號移動(
        QStringLiteral("取得所有發票號碼錯誤"), [](資料庫連線& cn) { return 發票資料::最新發票號碼(cn); },
        [](資料庫連線& cn, const QString& 方向, const QString& 從) {
            return 發票資料::相鄰發票(cn, 從, QStringList{"第一筆", "上一筆", "下一筆", "最末筆"}.indexOf(方向));
        },
        false));
    宣告顯示<發票, 發票資料::發票顯示列>({
        .讀取 = 選用讀取<發票>([](資料庫連線& cn, const QString& 號碼) { return 發票資料::讀取(cn, 號碼); }),
        .填入 = [this](const 發票& f) {
            m原內容.reset();
            m解鎖已移焦 = false;
            表頭顯示(pic表頭, f.表頭, 表頭對應_);
            if (f.表頭.作廢.isEmpty()) cbo作廢->setCurrentText(QStringLiteral("N"));
            lbl客戶簡稱->setText(f.客戶簡稱);
            交接區().g發票稅率 = f.發票稅率;
            m稅率 = f.稅率;
            m原戳記 = f.戳記;
            m原號碼 = f.表頭.發票號碼;
            m銷貨影像 = f.銷貨影像;
        },
        .明細 = [](const 發票& f) { return 發票資料::顯示列(f.明細); },
        .欄 = 發票資料::顯示欄(),
        .顯示後 = [this](const 發票& f) {
            // The stored totals as they are, not recomputed: they stand
            // until the clerk changes a line, the tax kind or 內稅.
            顯示金額(f.表頭.合計, f.表頭.稅額, f.表頭.總計);
            m原內容 = 金額來源{畫面明細(), cbo課稅別->currentText().trimmed(), chk內稅->isChecked(),
                               {f.表頭.合計, f.表頭.稅額, f.表頭.總計}};
            // A printed invoice keeps all but its void flag, which gets the
            // focus; else the creation date, its text selected.
            const bool 可 = f.表頭.列印 != QStringLiteral("Y");
            設定表頭可編輯(可);
            設定欄位可編輯({txt請款年月, txt篩選銷貨單號}, false);
            scmd確定請款年月->setEnabled(false);
            聚焦欄位(可 ? QStringLiteral("txt建檔日期") : QStringLiteral("cbo作廢"), 可);
        },
        .新單據 = false,
    });
    宣告儲存({
        // The totals rule; the empty fields and the creation date; the
        // period and tax number questions; the line check. The kit asks
        // "確定更新此筆資料?" in 修改 after all of them.
        .準備 = [this](單據儲存種類) {
            計算合計();
            QVector<欄位檢查> c = 儲存檢查();
            const 欄位檢查 明細 = c.takeLast();
            if (!通過檢查(c, this)) return false;
            for (const auto& a : 發票資料::儲存詢問(txt建檔日期->text(), txt發票月份->text(), txt統一編號->text()))
                if (!詢問訊息(a.訊息, a.標題, this)) {
                    聚焦欄位(a.焦點, a.全選);
                    return false;
                }
            return 通過檢查({明細}, this);
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            發票表頭 頭;
            表頭修剪讀出(pic表頭, 表頭對應_, &頭);
            const 發票資料::儲存要求 q{
                .種類 = 種類 == 單據儲存種類::新增 ? 發票資料::儲存種類::新增 : 發票資料::儲存種類::修改,
                .表頭 = 頭, .明細 = 畫面明細(), .提議號碼 = m提議號碼, .原號碼 = m原號碼, .原戳記 = m原戳記,
                .銷貨影像 = m銷貨影像};
            const 發票資料::儲存結果 r = [&] {
                忙碌游標 忙;
                return 發票資料::儲存(發票資料::目前環境(), q);
            }();
            const 單據存檔 s = 單據存檔結果(r.成功, r.訊息, r.標題, r.發票號碼);
            if (r.成功 && r.另取號碼) {
                txt發票號碼->setText(r.發票號碼);
                提示訊息(發票資料::另取號碼訊息(r.發票號碼), QStringLiteral("訊息"), this);
            }
            return s;
        },
        .儲存後 = [this](const 單據存檔& s) {
            if (目前模式() == 模式::新增) {
                if (詢問訊息(QStringLiteral("確定要列印嗎?"), QStringLiteral("詢問"), this))
                    發票列印(true, s.單號);
                新增記錄();
                return;
            }
            // A renumbered invoice sends the form to the first invoice.
            const bool 改號 = !m原號碼.isEmpty() && s.單號 != m原號碼;
            依單號顯示(s.單號, false);
            if (改號) 執行按鈕(QStringLiteral("first"));
        },
    });
    宣告刪除({
        .刪除 = [this] {
            忙碌游標 忙;
            const auto r = 發票資料::刪除(發票資料::目前環境(), m目前單號, m原戳記);
            return 單據交易::結果{r.成功, false, r.訊息, r.標題};
        },
    });
}

// ---- The invoice on the screen ------------------------------------------------

QVector<發票明細列> frm發票列印作業::畫面明細() const {
    QVector<發票明細列> r;
    for (int 列 = 1; 列 <= m明細筆數; ++列)
        r.push_back({fml明細->文字(列, 代號欄).trimmed(), fml明細->文字(列, 品名欄).trimmed(),
                     fml明細->數值(列, 數量欄), fml明細->數值(列, 單價欄),
                     fml明細->數值(列, 金額欄)});
    return r;
}

void frm發票列印作業::計算合計() {
    // Only taxable invoices carry tax, inside the amounts or on top.
    if (cbo課稅別->currentText().trimmed() != 應稅) chk內稅->setChecked(false);
    if (g().g設定4 == QStringLiteral("1"))
        for (int 列 = 1; 列 <= m明細筆數; ++列) 重算金額(列);
    const QVector<發票明細列> 明細 = 畫面明細();
    // A stored invoice whose lines and tax the clerk left as shown keeps its
    // stored totals (a remark, the void flag); a change is reckoned at the
    // rate the invoice carries.
    if (m原內容 && 發票資料::相同明細(明細, m原內容->明細) &&
        cbo課稅別->currentText().trimmed() == m原內容->課稅別 &&
        chk內稅->isChecked() == m原內容->內稅)
        return 顯示金額(m原內容->金額.合計, m原內容->金額.稅額, m原內容->金額.總計);
    const auto 金 = 發票資料::計算金額(明細, cbo課稅別->currentText(), chk內稅->isChecked(), m稅率);
    顯示金額(金.合計, 金.稅額, 金.總計);
}

// The line's amount from its quantity and price.
void frm發票列印作業::重算金額(int 列) {
    fml明細->設定文字(列, 金額欄, 數字(發票資料::明細金額(fml明細->數值(列, 數量欄), fml明細->數值(列, 單價欄))));
}

void frm發票列印作業::顯示金額(double 合計, double 稅額, double 總計) {
    lbl合計->setText(數字(合計));
    lbl稅額->setText(數字(稅額));
    lbl總計->setText(數字(總計));
}

void frm發票列印作業::設定表頭可編輯(bool 可) {
    設定欄位可編輯({txt建檔日期, txt發票月份, txt客戶代號, txt統一編號, cbo課稅別, txt備註1, txt備註2,
                    txt備註3},
                   可);
    scmd客戶代號->setEnabled(可);
    chk內稅->setEnabled(可);
    m明細可編輯 = 可;
}

void frm發票列印作業::建檔日期輸入() {
    const auto r = 發票資料::建檔日期輸入(txt建檔日期->text());
    if (r.錯誤) return 說明檢查(r.錯誤->檢查());
    txt發票月份->setText(r.期別);
    txt發票月份->setFocus();
}

// ---- Modes --------------------------------------------------------------------

// A sales slip handed over is filled in (taken once), else a new invoice.
void frm發票列印作業::首次載入() {
    if (交接區().g銷貨單號.trimmed().isEmpty()) return 新增記錄();
    帶入銷貨();
    交接區().g銷貨單號.clear();
}

void frm發票列印作業::新單據() {
    const auto 環境 = 發票資料::目前環境();
    txt建檔日期->setText(發票資料::建檔日期(環境.時刻));
    lbl建檔時間->setText(發票資料::建檔時間(環境.時刻));
    txt發票月份->setText(目前發票期別());
    m提議號碼 = 連線讀取(QStringLiteral("取得發票號碼流水號錯誤"), [&](資料庫連線& cn) {
                    return 發票資料::下一發票號碼(cn, txt發票月份->text().trimmed());
                }).value_or(QString());
    txt發票號碼->setText(m提議號碼);
    for (QLabel* l : {lbl合計, lbl稅額, lbl總計}) l->clear();
    m原戳記.clear();
    m原號碼.clear();
    m銷貨影像.clear();
    m原內容.reset();
    m稅率 = 發票資料::固定稅率;
    設定表頭可編輯(true);
    設定欄位可編輯({txt請款年月, txt篩選銷貨單號}, true);
    scmd確定請款年月->setEnabled(true);
    設定明細按鈕();
}

// ---- Display, save, delete ----------------------------------------------------

QVector<欄位檢查> frm發票列印作業::儲存檢查() {
    if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
    const 發票資料::畫面內容 v{txt發票號碼->text(), txt建檔日期->text(), txt發票月份->text(),
                               !lbl客戶簡稱->text().isEmpty(), {}, {}, {}};
    return 命名檢查表(發票資料::儲存檢查(v, 表格轉明細(發票資料::顯示欄(), m明細筆數)));
}

// ---- Customer, lines, fills ------------------------------------------------------

// The customer of a code or short name: its code, "" for none, nothing
// after a failed read (said).
std::optional<QString> frm發票列印作業::查找客戶(const QString& 鍵) {
    const auto c = 連線讀取(QStringLiteral("依客戶代號取得客戶資料錯誤"),
                            [&](資料庫連線& cn) { return 發票資料::查客戶(cn, 鍵); });
    if (!c) return std::nullopt;
    m客戶 = *c;
    return m客戶 ? m客戶->客戶代號 : QString();
}

QString frm發票列印作業::挑選客戶(const QString& 鍵) {
    m客戶 = 發票資料::客戶挑選(開啟客戶輔助視窗(鍵, false, this));
    return m客戶 ? m客戶->客戶代號 : QString();
}

// The customer with its name, tax number and rate; none empties the code,
// the name and the tax number, and the rate is 0.
void frm發票列印作業::填入客戶(const std::optional<發票資料::客戶查找>& c) {
    txt客戶代號->setText(c ? c->客戶代號 : QString());
    lbl客戶簡稱->setText(c ? c->客戶簡稱 : QString());
    txt統一編號->setText(c ? c->統一編號 : QString());
    交接區().g發票稅率 = c ? c->發票稅率 : 0;
}

void frm發票列印作業::套用稅率別(const QString& 稅) {
    const auto a = 發票資料::套用稅率別(稅);
    if (a.內稅) chk內稅->setChecked(true);
    if (!a.課稅別.isEmpty()) cbo課稅別->setCurrentText(a.課稅別);
}

bool frm發票列印作業::查找產品(int 列, const QString& 鍵) {
    const auto 讀到 = 連線讀取(QStringLiteral("依產品代號取得產品資料錯誤"),
                               [&](資料庫連線& cn) { return 發票資料::查產品(cn, 鍵); });
    if (!讀到) return true;  // a failed read is said and the typed code stays
    if (!*讀到) return false;
    填入產品(列, **讀到);
    return true;
}

// The product's code, name and suggested price into line 列.
void frm發票列印作業::填入產品(int 列, const 發票資料::產品查找& p) {
    const 發票明細列 l{p.產品代號, p.產品名稱, 0, p.建議售價, 0};
    寫入明細列(列, 發票資料::顯示列({l}).first(), 發票資料::顯示欄(), {代號欄, 品名欄, 單價欄});
}

void frm發票列印作業::明細已輸入(int 列, int 欄, bool 已截取, const QString&) {
    if (m明細筆數 < 列 && !fml明細->文字(列, 欄).trimmed().isEmpty()) m明細筆數 = 列;
    if (!已截取 && (欄 == 數量欄 || 欄 == 單價欄))
        重算金額(列);
    else if (!已截取 && 欄 == 金額欄)
        fml明細->設定文字(列, 金額欄, 數字(四捨五入(fml明細->數值(列, 金額欄), 0)));
    計算合計();
    if (!已截取) 設定明細按鈕();
}

void frm發票列印作業::挑選產品(int 列, const QString& 鍵) {
    if (!m明細可編輯) return;
    交接區().gPickKey = 鍵;
    const bool 開 = 顯示註冊表單(QStringLiteral("frm產品輔助視窗_發票"), QStringLiteral("產品輔助視窗"),
                                 this);
    const auto p = 開 ? 發票資料::產品挑選(交接區().gPickRow) : std::nullopt;
    // Nothing chosen: the cell keeps what it held (an entry that named no
    // product was refused when its edit ended).
    if (!p) return;
    填入產品(列, *p);
    if (m明細筆數 < 列) m明細筆數 = 列;
    fml明細->設定作用中儲存格(列, 數量欄);
    計算合計();
}

// A phrase of the invoice names into line 列, the cursor moving right.
void frm發票列印作業::挑選品名(int 列) {
    if (!m明細可編輯) return;
    const QString 片 = 開啟片語輔助視窗(QStringLiteral("D-發票品名"), this).value(1).toString().trimmed();
    if (片.isEmpty()) return;
    fml明細->設定文字(列, 品名欄, 片);
    if (m明細筆數 < 列) m明細筆數 = 列;
    fml明細->設定作用中儲存格(列, 品名欄 + 1);
}

void frm發票列印作業::帶入請款() {
    const QString 單 = txt篩選銷貨單號->text().trimmed();
    const auto c = 發票資料::檢查請款條件(txt請款年月->text(), 單);
    const QString& 月 = c.請款年月;
    if (月 != txt請款年月->text().trimmed()) txt請款年月->setText(月);
    if (c.錯誤) return 說明檢查(c.錯誤->檢查(c.嚴重));
    m明細筆數 = 0;
    fml明細->清除範圍(1, 1, 發票資料::每張明細, 5);
    fml明細->設定作用中儲存格(1, 1);
    const auto 讀到 = 連線讀取(QStringLiteral("依客戶與請款年月取得批價金額錯誤"), [&](資料庫連線& cn) {
        忙碌游標 忙;
        return 發票資料::讀取請款(cn, 單, 月, txt客戶代號->text());
    });
    if (!讀到) return;
    const 發票資料::請款帶入& r = *讀到;
    if (!r.找到) {
        提示訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), this);
        計算合計();
        return;
    }
    m明細筆數 = 1;
    // The billing's one line: its quantity before the tax kind is applied,
    // its price and amount after.
    const 發票資料::發票顯示列 l = 發票資料::顯示列({發票資料::請款明細(r)}).first();
    寫入明細列(1, l, 發票資料::顯示欄(), {數量欄});
    套用稅率別(r.稅率別);
    寫入明細列(1, l, 發票資料::顯示欄(), {單價欄, 金額欄});
    計算合計();
}

void frm發票列印作業::帶入銷貨() {
    const QString 單號 = 交接區().g銷貨單號.trimmed();
    const auto 讀到 = 連線讀取(QStringLiteral("錯誤"), [&](資料庫連線& cn) {
        忙碌游標 忙;
        return 發票資料::讀取銷貨(cn, 單號);
    });
    if (!讀到) return 新增記錄();
    const 發票資料::銷貨帶入& b = *讀到;
    if (!b.有效發票.isEmpty()) {
        重設查詢條件 = true;
        依單號顯示(b.有效發票, false);
        return;
    }
    新增記錄();
    if (!交接區().g發票號碼.trimmed().isEmpty()) txt發票號碼->setText(交接區().g發票號碼.trimmed());
    陣列轉表格(明細轉陣列(發票資料::顯示列(b.明細), 發票資料::顯示欄()));
    m明細筆數 = b.明細.size();
    套用稅率別(交接區().g稅率別.trimmed());
    if (b.有銷貨) 填入客戶(發票資料::客戶查找{b.客戶代號, b.客戶簡稱, b.統一編號, b.發票稅率});
    txt銷貨單號->setText(單號);
    m銷貨影像 = b.影像;
    計算合計();
    設定明細按鈕();
}
