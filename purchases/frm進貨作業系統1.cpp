#include "purchases/frm進貨作業系統1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/欄位工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨清單.h"
#include "purchases/進貨資料.h"

註冊功能表單類別(frm進貨作業系統1);
註冊功能表單類別(frm進貨作業系統);

namespace {
int 數字過濾(int k) { return (k >= '0' && k <= '9') || k == 8 || k == 13 ? k : 0; }
int 大寫過濾(int k) { return k >= 'a' && k <= 'z' ? k - 32 : k; }
}  // namespace

frm進貨作業系統1::frm進貨作業系統1(QWidget* 父, bool 寬版) : 單據表單(父) {
    // The close box asks a question of its own; 離開 asks every time.
    宣告單據名稱({.標題 = "採購作業系統",
                  .離開詢問 = "確定離開採購作業系統嗎？",
                  .顯示錯誤文字 = "依進貨單號顯示資料發生錯誤!",
                  .單據名稱 = "採購",
                  .關閉詢問 = "確定離開採購作業系統？",
                  .離開一律詢問 = true});
    // The first activation opens a new slip without the newest number.
    首次新增 = true;
    首次讀取最新 = false;
    using K = 欄位種類;
    using H = 進貨表頭;
    // Each header field with the member it shows and saves, the texts trimmed
    // but the vendor's code (as the vendor has it, 進貨輸入規則::讀取顯示).
    const auto 文 = [](QString H::*成員, auto... a) { return 存放表頭欄<H>(定長表頭欄(a...), 成員, true); };
    QVector<存放表頭欄<H>> 表頭欄位{
        文(&H::進貨單號, "txt進貨單號", K::代號, "採購單號:", 0, 0, 綁定(txt進貨單號), 9),
        文(&H::異動日期, "txt異動日期", K::民國日期, "採購日期:", 0, 1, 綁定(txt異動日期)),
        文(&H::帳款確認, "txt帳款確認", K::民國日期, "入庫確認:", 0, 2, 綁定(txt帳款確認)),
        文(&H::發票號碼, "txt發票號碼", K::文字, "發票號碼:", 0, 3, 綁定(txt發票號碼)),
        {定長表頭欄("txt廠商代號", K::代號, "廠商名稱:", 1, 0, 綁定(txt廠商代號)), &H::廠商代號},
        {稅率別表頭欄(1, 2, 綁定(cbo稅率別)), &H::稅率別, true},
        文(&H::報價單號, "txt報價單號", K::文字, "報價單號:", 1, 3, 綁定(txt報價單號)),
        文(&H::聯絡電話, "txt聯絡電話", K::文字, "聯絡電話:", 2, 0, 綁定(txt聯絡電話)),
        文(&H::傳真號碼, "txt傳真號碼", K::文字, "傳真號碼:", 2, 1, 綁定(txt傳真號碼)),
        定長表頭欄("txt廠商產品", K::文字, "廠商產品:", 2, 2, 綁定(txt廠商產品), 0, true),
        定長表頭欄("txt傳票單號", K::文字, "傳票單號:", 2, 3, 綁定(txt傳票單號), 0, true),
        文(&H::申購人員代號, "txt申購人員代號", K::代號, "申購人員:", 3, 0, 綁定(txt申購人員代號)),
        文(&H::採購人員代號, "txt採購人員代號", K::代號, "採購人員:", 3, 2, 綁定(txt採購人員代號)),
        {備註表頭欄("txt備註", "備　　註:", 4, 0, 7, 綁定(txt備註)), &H::備註, true},
        {定長表頭欄("txt合計", K::數字, "合計:", 5, 1, 綁定(txt合計)), &H::合計},
        {定長表頭欄("txt稅額", K::數字, "稅額:", 5, 2, 綁定(txt稅額)), &H::稅額},
        {定長表頭欄("txt總計", K::數字, "總計:", 5, 3, 綁定(txt總計)), &H::總計},
        {定長表頭欄("txt成本", K::數字, "", 5, 0, 綁定(txt成本), 0, true), &H::成本},
    };
    // The staff's names the display fills follow the fields in its map.
    const auto 對應 = 存放表頭對應(表頭欄位) << 表頭對應<H>("lbl申購人員", &H::申購人員, true)
                                          << 表頭對應<H>("lbl採購人員", &H::採購人員, true);
    表頭欄位[0].欄.解鎖詢問 = QStringLiteral("確定修改進貨單號?");
    // The cost of the lines sits in a panel of its own with its caption
    // (pic成本, made with the header), hidden with the cost rights.
    表頭欄位.last().欄.控制項 = txt成本 = new QLineEdit(this);
    // Enter on an empty cell stays (in the product column it opens the
    // product pick-list); F2 does nothing; Delete leaves the number, the
    // product and a product's name.
    空白Enter停留 = true;
    停用F2 = true;
    const auto 不清除 = [](int) { return false; };
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    建立單據(存放表頭欄位(表頭欄位), QStringLiteral("fml明細"), {
        {.標題 = "序", .寬 = 5, .格式 = "0.0", .位元組 = 10, .對齊 = 右, .捨入 = true,
         .重複訊息 = "序號重複, 請重新輸入!", .可清除 = 不清除},
        // A typed code or name is looked up once stored; not an active
        // product: the typed text is not kept, the products picked instead
        // follow the last line; a failed read (said) opens no pick-list.
        {.標題 = "產品代號", .寬 = 16, .位元組 = 15, .過濾 = 大寫過濾,
         .F9 = [this](int) { 產品挑選(fml明細->作用中文字().trimmed()); }, .續寫 = true,
         .可清除 = 不清除, .空白Enter = [this](int) { 產品挑選({}); },
         .找不到 = [this](const QString& 文字) { return 產品挑選(文字); }, .輸入後查找 = true,
         .可失敗查找 = [this](int 列, const QString& 文字) { return 填入產品(列, 文字); }, .先還原 = true,
         .未取 = [this](int) { 明細重算(); }},
        {.標題 = "產品名稱", .寬 = 38, .位元組 = 50, .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 欄代號).trimmed().isEmpty(); }},
        {.標題 = "數量", .寬 = 10, .格式 = "0.00", .位元組 = 10, .對齊 = 右, .捨入 = true},
        {.標題 = "單位", .寬 = 6, .位元組 = 4, .片語類別 = "A-單位"},
        {.標題 = "單價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .捨入 = true},
        {.標題 = "小計", .寬 = 10, .格式 = "0", .位元組 = 10, .對齊 = 右, .過濾 = 數字過濾, .捨入 = true},
        {.標題 = "成本價格", .寬 = 12, .格式 = "0.000", .隱藏 = true, .對齊 = 右},
        {.標題 = "成本", .寬 = 12, .格式 = "0", .隱藏 = true, .對齊 = 右},
        {.標題 = "備註", .寬 = 20, .位元組 = 50},
        {.標題 = "進貨單號", .寬 = 12, .隱藏 = true, .對齊 = Qt::AlignCenter},
        {.標題 = "取出產品說明", .寬 = 15, .鎖定 = true, .對齊 = Qt::AlignCenter},
    });
    fml明細 = 表格_;
    宣告片語挑選(開啟片語輔助視窗);
    pic成本 = 加入表頭列(QStringLiteral("pic成本"), 5, 0, 2, QStringLiteral("成本:"), {txt成本}, false);
    std::tie(scmd廠商代號, lbl廠商簡稱) = 加入對象挑選鈕("scmd廠商代號", "廠商視窗", "lbl廠商簡稱", 1, 2, 2);
    scmd廠商代號->setText(QStringLiteral("…"));
    std::tie(scmd申購人員, lbl申購人員) = 加入對象挑選鈕("scmd申購人員", "員工視窗", "lbl申購人員", 3, 2, 2);
    std::tie(scmd採購人員, lbl採購人員) = 加入對象挑選鈕("scmd採購人員", "員工視窗", "lbl採購人員", 3, 6, 2);
    // The date button beside the receipt date it fills.
    cmd日期 = new QPushButton(QStringLiteral("今日"), pic表頭);
    cmd日期->setObjectName(QStringLiteral("cmd日期"));
    cmd日期->setFocusPolicy(Qt::NoFocus);
    表頭_.旁加(QStringLiteral("txt帳款確認"), cmd日期);
    // Boxes without a length of their own keep the room of their longest
    // content: the 11-digit voucher number, the invoice, the quotation
    // number, the amounts.
    for (auto [box, 字數] : {std::pair{txt傳票單號, 11}, {txt發票號碼, 10}, {txt報價單號, 9}, {txt合計, 10},
                             {txt稅額, 10}, {txt總計, 10}, {txt成本, 10}})
        最少字寬(box, 字數);
    // The payments panel in the totals row under the side buttons (room the
    // header has anyway), and the vendor's memo, shown while it holds text.
    lbl已付金額 = new QLabel(pic表頭);
    lbl已付金額->setObjectName(QStringLiteral("lbl已付金額"));
    pic付款紀錄 = 加入表頭列(QStringLiteral("pic付款紀錄"), 5, 10, 1, {}, {lbl已付金額}, false);
    const 備忘面板 備忘 = 建立備忘面板(this, {.面板名稱 = "picMEMO", .標題 = {}, .文字名稱 = "txt特別注意",
                                              .儲存名稱 = "cmd儲存特別注意", .嵌入 = pic表頭, .只在新增 = false},
                                       [this] { 儲存特別注意(); });
    std::tie(picMEMO, txt特別注意, cmd儲存特別注意, scmd離開MEMO) = std::tuple(備忘.面板, 備忘.文字, 備忘.儲存, 備忘.離開);
    表頭_.版面()->addWidget(picMEMO, 4, 8, 1, 2);
    // Under the grid: the line buttons and the current line's stock and cost
    // price, each of a fixed width (the boxes around them stay put).
    auto* 產品框 = 加入列面板(pic基本資料, QStringLiteral("pic價格視窗"), pic基本資料->layout());
    建立明細按鈕(static_cast<QHBoxLayout*>(產品框->layout()), {.刪除標題 = "刪明細", .刪除提示 = "刪除明細", .輔助標題 = "全產品",
                                                               .輔助提示 = "查所有產品資料(F9)", .起初停用 = true});
    std::tie(lbl庫存數, lbl成本價) = 加入庫存成本價(產品框);
    // Read silently for the current line (明細游標已移動); none without a product.
    宣告列庫存({.庫存數 = lbl庫存數, .成本價 = lbl成本價, .代號欄 = 欄代號,
                .讀 = [](資料庫連線& cn, const QString& 代號) {
                    進貨產品 p;
                    進貨查詢::產品(cn, 代號, true, &p);
                    return std::pair(p.庫存數量, p.成本價格);
                },
                .空白清除 = true, .隨游標 = false});
    建立表頭規則();
    建立明細規則();
    宣告顯示標籤({lbl廠商簡稱, lbl申購人員, lbl採購人員, lbl庫存數, lbl成本價, lbl已付金額});
    宣告單據步驟(對應);
    // The costs-hidden restriction hides the cost and the prices.
    if (進貨清單::隱藏價格(g().g銷貨作業細部)) 隱藏成本欄位({pic成本, lbl成本價}, {欄單價, 欄小計});
    附屬工具列 = 宣告側邊面板({
        .面板 = "pic側邊", .列 = 0, .行 = 10, .跨列 = 4,
        .按鈕 = {{"查歷史", "採購史", "查採購歷史資料", 0, 0, [this] { 帶入歷史明細("全部"); }, &scmd查歷史},
                 {"查尾筆", "查尾筆", "查同產品採購尾筆資料", 0, 1, [this] { 帶入歷史明細("進貨"); }},
                 {"查詢價", "查詢價", "查廠商詢價記錄", 0, 2, [this] { 帶入歷史明細("詢價"); }, &scmd查詢價},
                 {"記錄", "記錄", "", 1, 0, [this] { 開啟單據記錄(*this, "進貨"); }},
                 {"複製", "複製", "", 1, 1, [this] { 複製(); }, &scmd複製},
                 {"廠商", "廠商", "廠商管理系統", 1, 2, [this] { 開啟主檔("廠商"); }},
                 {"產品", "產品", "產品基本資料", 2, 0, [this] { 開啟主檔("產品"); }},
                 {"速查", "速查", "", 2, 1, [this] { 速查單據(*this, 速查宣告()); }},
                 {"傳票", "傳票", "傳票輸入作業", 2, 2, [this] { 開啟主檔("傳票"); }}},
        .工具列 = {{"Toolbar2", {{"查歷史", "查歷史", "查採購歷史資料"}, {"查尾筆", "查尾筆", "查同產品採購尾筆資料"}}},
                   {"Toolbar3", {{"複製", "複製", "複製"}, {"記錄", "記錄", "記錄"}, {"廠商", "廠商", "廠商管理系統"},
                                 {"產品", "產品", "產品基本資料"}}}},
        .需單據 = {"複製"},
    });
    // 複製 (side button and Toolbar3) only while a stored slip is shown in 修改.
    修改時單據功能 = true;
    // The query list on the recent slips; the filters and the order run it
    // again.
    auto* 查詢 = new 單據查詢(進貨輸入規則::清單定義(進貨清單::隱藏價格(g().g銷貨作業細部)), this);
    宣告單據查詢(查詢, [查詢] { return 進貨清單::排序子句(查詢->排序()); }, [this](查詢條件& w) {
        進貨清單::加入篩選(w, chk未到貨->isChecked(), chk成本異常->isChecked());
    });
    chk未到貨 = 查詢->加入篩選("chk未到貨", "未到貨");
    chk成本異常 = 查詢->加入篩選("chk成本異常", "成本異常");
    opt排序 = 查詢->加入排序("opt排序", "排序方式", {"採購單號", "採購日期", "廠商代號"});
    查詢->挑選 = [this](const QString& 鍵) { return 開啟廠商輔助視窗(鍵, this).value(1).toString(); };
    // The print panel: the layout, the unit prices (the purchase slip only)
    // and the printer kind.
    宣告單據列印({.方塊長度 = {9, 9}});
    sopt選擇報表 = 加入列印選項("sopt選擇報表", "選擇報表", {"採購單", "詢價單1", "詢價單2"}, 0, true);
    chk不列印單價 = 加入列印勾選("chk不列印單價", "不列印單價");
    sopt印表機 = 加入列印選項("sopt印表機", "印表機", {"點陣", "噴墨、雷射"}, 1, true);
    for (QRadioButton* b : sopt選擇報表)
        QObject::connect(b, &QRadioButton::toggled, this,
                         [this] { chk不列印單價->setVisible(選中選項(sopt選擇報表) == 0); });
    pic列印->選擇條件(0);
    pic付款紀錄->hide();
    if (寬版) return;
    // Narrower than 1024 pixels: the header's four columns of fields become
    // three beside the side buttons (a field's box in grid column 2k+1).
    窄版面排列({{"txt進貨單號", 0, 1}, {"txt異動日期", 0, 3}, {"txt帳款確認", 0, 5}, {"txt廠商代號", 1, 1},
                {"scmd廠商代號", 1, 2, 1, 2}, {"cbo稅率別", 1, 5}, {"txt聯絡電話", 2, 1}, {"txt傳真號碼", 2, 3},
                {"txt廠商產品", 2, 5}, {"txt申購人員代號", 3, 1}, {"scmd申購人員", 3, 2, 1, 2}, {"txt報價單號", 3, 5},
                {"txt採購人員代號", 4, 1}, {"scmd採購人員", 4, 2, 1, 2}, {"txt傳票單號", 4, 5}, {"txt發票號碼", 5, 1},
                {"pic付款紀錄", 5, 2, 1, 2}, {"picMEMO", 5, 4, 1, 2}, {"txt備註", 6, 1, 1, 5}, {"txt合計", 7, 1},
                {"txt稅額", 7, 3}, {"txt總計", 7, 5}, {"pic成本", 8, 0, 1, 2}, {"pic側邊", 0, 6, 7, 1}},
               pic表頭);
}

void frm進貨作業系統1::卸載() {
    交接區().g產品視窗範圍.clear();
    單據表單::卸載();
}

void frm進貨作業系統1::新單據() {
    交接區().g產品視窗範圍.clear();
    付款鎖定 = false;
    pic付款紀錄->hide();
    txt特別注意->clear();
    m異動日期.clear();
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    txt異動日期->setText(今日民國日期());
    欄位反白(txt進貨單號);
    scmd廠商代號->setEnabled(true);
    for (QLineEdit* t : {txt合計, txt稅額, txt總計}) t->setReadOnly(g().g設定4 == QLatin1String("1"));
    設定明細按鈕();
    txt廠商代號->setFocus();
}

void frm進貨作業系統1::宣告單據步驟(const QVector<表頭對應<進貨表頭>>& 對應) {
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有進貨單號錯誤"),
        .最新 = 進貨資料::最新單號,
        .移動 = [this](資料庫連線& cn, const QString& 方向, QString* 單號) {
            return 進貨資料::移動(cn, 方向, m異動日期, 單號);
        },
    });
    using 進貨輸入規則::進貨顯示;
    宣告顯示<進貨顯示, 進貨明細列>({
        .讀取 = 進貨輸入規則::讀取顯示,
        .填入 = [this, 對應](const 進貨顯示& d) {
            m顯示影像 = d.戳記;
            lbl廠商簡稱->setText(d.廠商.廠商簡稱);
            m發票稅率 = d.廠商.發票稅率;
            m結帳日 = d.廠商.結帳日;
            txt廠商產品->setText(d.廠商.廠商產品);
            txt特別注意->setPlainText(d.廠商.特別注意);
            表頭顯示(pic表頭, d.單.表頭, 對應);
            txt傳票單號->setText(d.傳票ID);
            // A paid slip keeps its number, vendor, receipt date and tax kind.
            const auto 付款 = 進貨輸入規則::付款顯示(d.單.已付金額);
            付款鎖定 = 付款.鎖定;
            收付鎖定(this, {pic付款紀錄, lbl已付金額, 進貨輸入規則::付款鎖定欄}, 付款.標籤, 付款鎖定);
            m異動日期 = d.單.表頭.異動日期;
        },
        .明細 = [](const 進貨顯示& d) { return d.單.明細; },
        .欄 = 進貨明細欄(),
        .顯示後 = [this](const 進貨顯示& d) {
            顯示列庫存(d.單.明細.isEmpty() ? 0 : 1);
            聚焦欄位(QStringLiteral("txt異動日期"), true);
        },
    });
    宣告儲存({
        // With fixed totals (設定4) the vendor's tax rate is read again; a
        // failed read ends the save.
        .準備 = [this](單據儲存種類) {
            return 儲存前重讀稅率(*this, {.固定合計 = g().g設定4 == QLatin1String("1"),
                                          .錯誤標題 = "依廠商代號取得廠商資料錯誤",
                                          .讀取 = [this](資料庫連線& cn) {
                                              if (const auto 率 = 進貨輸入規則::發票稅率(cn, txt廠商代號->text()))
                                                  m發票稅率 = *率;
                                          },
                                          .重算 = [this] { 重算合計(); }, .失敗停止 = true});
        },
        .檢查 = [this](單據儲存種類 種類) { return 儲存檢查(種類 == 單據儲存種類::修改); },
        .呼叫 = [this, 對應](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            進貨儲存要求 q = 畫面要求(種類, 對應, 進貨明細欄());
            // A copy's price records take the date on screen, not the copy's.
            const QString 畫面日期 = q.表頭.異動日期;
            if (複製要求(*this, q, &進貨表頭::進貨單號, &進貨表頭::異動日期)) q.表頭.原異動日期 = 畫面日期;
            // The service works the payable month out from the vendor's
            // closing day.
            return 進貨資料::儲存(單據環境(g()), q, 標題);
        },
    });
    宣告刪除({
        .拒絕 = [this] { return 進貨輸入規則::刪除拒絕(g().是管理者(), g().g進貨作業細部, 付款鎖定); },
        .刪除 = [this] { return 進貨資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
    });
}

QVector<欄位檢查> frm進貨作業系統1::儲存檢查(bool 修改) {
    if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
    // A staff code left by Tab is looked up now: a valid one keeps its name,
    // an unknown one is refused.
    for (auto [代號, 名稱] : {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        const auto [碼, 名] = 查詢人員(代號->text().trimmed());
        名稱->setText(名);
        if (!碼.isEmpty()) 代號->setText(碼);
    }
    return 命名檢查表(進貨輸入規則::儲存檢查({.修改 = 修改, .進貨單號 = txt進貨單號->text(), .廠商簡稱 = lbl廠商簡稱->text(),
                                             .異動日期 = txt異動日期->text(), .帳款確認 = txt帳款確認->text(),
                                             .申購人員代號 = txt申購人員代號->text(), .申購人員 = lbl申購人員->text(),
                                             .採購人員代號 = txt採購人員代號->text(), .採購人員 = lbl採購人員->text()}));
}
