#include "quotations/frm報價作業系統.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <tuple>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm報價作業系統);
註冊功能表單類別(frm報價作業系統1);

frm報價作業系統::frm報價作業系統(QWidget* 父, bool 寬版) : 單據表單(父) {
    // The close box asks a question of its own; 離開 asks every time.
    宣告單據名稱({.標題 = "報價作業系統",
                  .離開詢問 = "確定離開報價作業系統嗎？",
                  .顯示錯誤文字 = "依報價單號顯示資料發生錯誤!",
                  .單據名稱 = "報價",
                  .關閉詢問 = "確定離開報價作業系統？",
                  .離開一律詢問 = true});
    首次新增 = true;
    // 預覽: the quotation shown in the first layout.
    宣告工具鈕({{.鍵 = "preview", .標題 = "預覽", .提示 = "預覽", .之後 = "print",
                 .動作 =
                     [this] {
                         sopt選擇報表[0]->setChecked(true);
                         印表(true, m目前單號, {});
                     },
                 .記錄按鈕 = true}});
    using K = 欄位種類;
    using H = 報價表頭;
    // Each header field with the member it shows and saves.
    const auto 欄 = [](auto 成員, auto... a) { return 存放表頭欄<H>(定長表頭欄(a...), 成員); };
    QVector<存放表頭欄<H>> 表頭欄位{
        欄(&H::報價單號, "txt報價單號", K::代號, "報價單號:", 0, 0, 綁定(txt報價單號), 9),
        欄(&H::報價日期, "txt報價日期", K::民國日期, "報價日期:", 0, 1, 綁定(txt報價日期), 7),
        {定長表頭欄("txt成交", K::文字, "成　　交:", 0, 2, 綁定(txt成交), 1, true), &H::成交, true},
        欄(&H::客戶代號, "txt客戶代號", K::代號, "客戶名稱:", 1, 0, 綁定(txt客戶代號), 10),
        {稅率別表頭欄(1, 2, 綁定(cbo稅率別)), &H::稅率別, true},
        欄(&H::聯絡人, "txt聯絡人", K::文字, "聯  絡  人:", 2, 0, 綁定(txt聯絡人), 20),
        欄(&H::聯絡電話, "txt聯絡電話", K::文字, "聯絡電話:", 2, 1, 綁定(txt聯絡電話), 19),
        欄(&H::傳真電話, "txt傳真電話", K::文字, "傳真電話:", 2, 2, 綁定(txt傳真電話), 19),
        欄(&H::行動電話, "txt行動電話", K::文字, "行動電話:", 3, 0, 綁定(txt行動電話), 19),
        欄(&H::業務員代號, "txt業務代號", K::代號, "業務名稱:", 3, 1, 綁定(txt業務代號), 10),
        欄(&H::印件名稱, "txt印件名稱", K::文字, "產品名稱:", 4, 0, 綁定(txt印件名稱), 50),
        欄(&H::成品規格, "txt成品規格", K::文字, "成品規格:", 4, 2, 綁定(txt成品規格), 20),
        欄(&H::數量, "txt數量", K::數字, "訂購數量:", 5, 0, 綁定(txt數量), 8),
        欄(&H::成交單價, "txt成交單價", K::數字, "成交單價:", 5, 1, 綁定(txt成交單價), 11),
        欄(&H::成交總價, "txt成交總價", K::數字, "成交總價:", 5, 2, 綁定(txt成交總價), 10),
        欄(&H::銷貨單號, "txt銷貨單號", K::文字, "銷貨單號:", 6, 0, 綁定(txt銷貨單號), 9, true),
        欄(&H::進貨單號, "txt進貨單號", K::文字, "採購單號:", 6, 1, 綁定(txt進貨單號), 9, true),
        欄(&H::合計, "txt合計", K::數字, "合計:", 7, 0, 綁定(txt合計), 10),
        欄(&H::稅額, "txt稅額", K::數字, "稅額:", 7, 1, 綁定(txt稅額), 10),
        欄(&H::總計, "txt總計", K::數字, "總計:", 7, 2, 綁定(txt總計), 10),
        {備註表頭欄("txt備註", "備　　註:", 8, 0, 5, 綁定(txt備註)), &H::備註},
    };
    表頭欄位[0].欄.解鎖詢問 = QStringLiteral("確定修改報價單號?");
    // The cost the display shows and the save keeps comes from the cost panel.
    表頭對應_ = 存放表頭對應(表頭欄位) << 表頭對應<H>("lbl成本", &H::成本);
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const auto 數字點 = [](int k) { return 按鍵過濾(k, 3); };
    // The kit cuts longer entries (with their message), refuses a repeated
    // 序, rounds, offers the unit phrases, runs F9 and looks the code up.
    // Delete leaves 序, the code and a coded line's name; a code not found
    // opens the product list.
    // 規格, the cost price, the cost and the last column (the line's
    // quotation number on display) are kept out of sight.
    QVector<明細欄位> 明細欄{
        {.標題 = "序", .寬 = 5, .格式 = "0.0", .位元組 = 10, .對齊 = 右, .過濾 = 數字點,
         .重複訊息 = "序號重複, 請重新輸入!", .可清除 = [](int) { return false; }, .小數位 = 1},
        {.標題 = "產品代號", .寬 = 18, .位元組 = 15, .過濾 = 轉大寫,
         .F9 = [this](int 列) { 產品挑選(fml明細->文字(列, 2)); }, .續寫 = true,
         .可清除 = [](int) { return false; },
         .查找 = [this](int 列, const QString& 文字) { return 填入產品(列, 文字); },
         .找不到 = [this](const QString& 文字) { return 產品挑選(文字); }},
        {.標題 = "產品名稱", .寬 = 40.6, .位元組 = 50, .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 2).trimmed().isEmpty(); }},
        {.標題 = "規格", .寬 = 12, .位元組 = 20, .隱藏 = true, .續寫 = true},
        {.標題 = "數量", .寬 = 10, .格式 = "0.00", .位元組 = 10, .對齊 = 右, .過濾 = 數字點, .小數位 = 2},
        {.標題 = "單位", .寬 = 6, .位元組 = 4, .片語類別 = "A-單位"},
        {.標題 = "單價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .過濾 = 數字點, .小數位 = 4},
        {.標題 = "金額", .寬 = 10, .格式 = "0", .位元組 = 10, .對齊 = 右,
         .過濾 = [](int k) { return 按鍵過濾(k, 1); }, .小數位 = 0},
        {.標題 = "成本價格", .寬 = 12, .格式 = "0.0000", .隱藏 = true, .對齊 = 右},
        {.標題 = "成本", .寬 = 12, .格式 = "0", .隱藏 = true, .對齊 = 右},
        {.標題 = "備註", .寬 = 20, .位元組 = 50, .續寫 = true},
        {.標題 = "BOM扣庫存", .寬 = 15, .隱藏 = true, .鎖定 = true},
    };
    建立單據(存放表頭欄位(表頭欄位), QStringLiteral("fml明細"), 明細欄);
    fml明細 = 表格_;
    // The party's pick button with its looked-up name.
    std::tie(scmd客戶代號, lbl客戶簡稱) = 加入對象挑選鈕("scmd客戶代號", "客戶視窗", "lbl客戶簡稱", 1, 2, 2);
    std::tie(scmd業務代號, lbl業務名稱) = 加入對象挑選鈕("scmd業務代號", "員工視窗", "lbl業務名稱", 3, 4, 2);
    Toolbar2 = 宣告側邊({
        .按鈕 = {{"計算", "計算", "計算成交單價", 5, 6, [this] { 計算成交單價(); }, &scmd計算},
                 {"成交", "成交", "", 0, 6, [this] { 成交按鈕(); }, &scmd成交},
                 {"複製", "複製", "複製", 0, 7, [this] { 複製(); }, &scmd複製},
                 {"轉銷貨", "轉銷貨", "轉銷貨", 1, 6, [this] { 轉單按鈕(true); }, &scmd轉銷貨},
                 {"轉進貨", "轉採購", "轉採購", 1, 7, [this] { 轉單按鈕(false); }, &scmd轉進貨},
                 {"查尾筆", "查尾筆", "查同產品銷貨尾筆資料", 2, 6, [this] { 查歷史(true); }, &scmd查尾筆},
                 {"查歷史", "報價史", "查報價歷史資料", 2, 7, [this] { 查歷史(false); }, &scmd查歷史},
                 {"客戶", "客戶", "客戶管理系統", 3, 6, [this] { 開啟主檔(true); }, &scmd客戶},
                 {"產品", "產品", "產品基本資料", 3, 7, [this] { 開啟主檔(false); }, &scmd產品},
                 {"記錄", "記錄", "記錄", 4, 6, [this] { 開啟單據記錄(*this, QStringLiteral("報價")); }, &scmd記錄},
                 {"速查", "速查", "速查", 4, 7, [this] { 速查單據(*this, 速查宣告()); }, &scmd速查}},
        .工具列 = {{"複製", "  複製  ", "複製報價單"}, {"成交", "成交", "成交"},
                   {"轉銷貨", "轉銷貨", "轉銷貨"},     {"轉進貨", "轉採購", "轉採購"},
                   {"查尾筆", "查尾筆", "查尾筆"},     {"查歷史", "查歷史", "查歷史"},
                   {"客戶", "客戶", "客戶管理系統"}},
        .需單據 = {"複製", "成交", "轉銷貨", "轉進貨"},
    });
    建立查詢();
    宣告單據列印({.轉Excel = true,
                  .勾選 = {{"chk不印備註", "不印備註"}},
                  .報表 = {QStringLiteral("報價單(13行)"), QStringLiteral("報價單(10行)")}});
    chk不印備註 = 列印勾選(QStringLiteral("chk不印備註"));
    sopt選擇報表 = 報表選項;
    建立表頭規則();
    建立報價明細規則();
    宣告顯示標籤({lbl客戶簡稱, lbl業務名稱, lbl成本, lbl毛利, lbl毛利率, lbl庫存數, lbl成本價});
    if (報價輸入規則::隱藏成本(g().g銷貨作業細部, g().是管理者())) 隱藏成本欄位({毛利_.面板, lbl成本價}, {9, 10});
    宣告單據步驟();
    // Narrower than 1024 pixels: the cost panel and the current line's price
    // window go under the remark, so that the side buttons keep a narrow
    // column; the buttons ask only for their captions' room.
    if (!寬版) 窄版面排列({{"pic成本", 9, 1, 1, 5}, {"pic價格視窗", 10, 1, 1, 5}}, pic表頭);
}

void frm報價作業系統::宣告單據步驟() {
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有報價單號錯誤"),
        .最新 = 報價資料::最新單號,
        .移動 = 報價資料::移動,
    });
    using 顯示 = 報價輸入規則::報價顯示;
    宣告顯示<顯示, 報價明細列>({
        .讀取 = 報價輸入規則::讀取顯示,
        .填入 = [this](const 顯示& d) {
            // The customer's rate and closing day for the quotation shown.
            if (d.客戶) m發票稅率 = d.客戶->發票稅率, m結帳日 = d.客戶->結帳日;
            lbl業務名稱->setText(d.單.表頭.業務員名稱);
            m顯示影像 = d.影像;
            表頭顯示(pic表頭, d.單.表頭, 表頭對應_);
            lbl客戶簡稱->setText(d.單.客戶簡稱);
            更新毛利();
        },
        // The last column holds each line's quotation number (the save
        // does not read it back).
        .明細 =
            [](const 顯示& d) {
                QVector<報價明細列> 明細 = d.單.明細;
                for (報價明細列& 列 : 明細) 列.BOM扣庫存 = d.單.表頭.報價單號.trimmed();
                return 明細;
            },
        .欄 = 報價明細欄(),
        .顯示後 = [this](const 顯示& d) { 顯示後(d.單); },
        .新單據 = false,
        // A failed read is said once, by the display's caller.
    });
    宣告儲存({
        // An accepted quotation is refused before its lines are recomputed
        // (the service refuses it again); a copy of it is allowed.
        .拒絕 = [this](單據儲存種類 種類) {
            return 種類 == 單據儲存種類::修改 && txt成交->text().trimmed() == QLatin1String("Y")
                       ? 報價資料::成交不可修改
                       : QString();
        },
        .準備 = [this](單據儲存種類) {
            if (g().g設定4 == QLatin1String("1")) 明細重算();
            return true;
        },
        // The service's checks come before the question, so a refused entry
        // is not asked; a date that is none is a warning under "錯誤".
        .檢查 = [this](單據儲存種類 種類) {
            if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
            報價儲存要求 q = 儲存要求(種類);
            QVector<欄位檢查> 檢 = 服務檢查(報價資料::儲存檢查(單據環境(g()), q, 儲存錯誤標題()));
            for (欄位檢查& k : 檢)
                if (k.訊息 == QStringLiteral("「報價日期」日期輸入錯誤!")) k.嚴重 = false;
            return 檢;
        },
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            const auto r = 報價資料::儲存(單據環境(g()), 儲存要求(種類), 標題);
            if (r.成功 && 種類 == 單據儲存種類::新增) txt報價單號->setText(r.單號);
            return r;
        },
    });
    宣告刪除({
        .拒絕 = [this] { return 報價資料::刪除檢查(g().是管理者(), g().g報價作業細部, txt成交->text()); },
        .刪除 = [this] { return 報價資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
        .一律嚴重 = true,
    });
}

報價儲存要求 frm報價作業系統::儲存要求(單據儲存種類 種類) const {
    報價儲存要求 q = 畫面要求(種類, 表頭對應_, 報價明細欄());
    if (種類 == 單據儲存種類::複製) {
        複製交接(複製提案單號, q, &報價表頭::報價單號, &報價表頭::報價日期);
        q.表頭.成交.clear();
    }
    return q;
}

void frm報價作業系統::新單據() {
    填入客戶({});  // no customer yet: no rate, no closing day
    txt報價日期->setText(今日民國日期());
    txt成交->setText(QStringLiteral("N"));
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    if (const auto 備註 = 連線讀取(QStringLiteral("取得預設值資料錯誤"), 報價輸入規則::預設備註))
        txt備註->setPlainText(*備註);
    單據功能可用(false);
    for (QLineEdit* e : {txt合計, txt稅額, txt總計}) e->setReadOnly(g().g設定4 == QLatin1String("1"));
    // A number may be typed; a blank one is drawn by the save.
    可編輯欄位(txt報價單號);
    欄位反白(txt報價單號);
    txt客戶代號->setFocus();
}

void frm報價作業系統::顯示後(const 報價單& 單) {
    const bool 已成交 = 單.表頭.成交.trimmed() == QLatin1String("Y");
    txt客戶代號->setReadOnly(已成交);
    scmd客戶代號->setEnabled(!已成交);
    if (g().g設定4 == QLatin1String("1")) 設定欄位可編輯({txt合計, txt稅額, txt總計}, false);
    // The stock and cost price of the first line (a failed read says nothing).
    顯示列庫存(1, false);
    fml明細->設定作用中儲存格(1, 1);
    設定明細按鈕();
    txt報價日期->setFocus();
    單據功能可用(true);
}
