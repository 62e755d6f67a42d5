// The sales slip form's declaration: header fields, grid columns, pick
// buttons, labels and panels, typed totals, the narrow arrangement; the side
// buttons with Toolbar2 and Toolbar3, the query and print panels (建立周邊),
// a side button's single-use step written where it is declared; the moves,
// display, save and delete (宣告步驟). The steps they name: _輸入 (the
// display's fill, the parties, a new slip, the lines) and _周邊 (the history
// take-over, the masters, the invoice hand-over, the print hand-over).

#include "sales/frm銷貨作業系統.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/frm說明.h"
#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位工具.h"
#include "platform/system/系統.h"
#include "reports/common/報表陳述.h"
#include "sales/frm下單號碼.h"
#include "sales/frm審單.h"
#include "sales/銷貨周邊.h"
#include "sales/銷貨審單.h"
#include "sales/銷貨清單.h"

註冊功能表單類別(frm銷貨作業系統);
註冊功能表單類別(frm銷貨作業系統1);

namespace {

bool 限本人業務員() { return 受限制(g(), g().g銷貨作業細部, 8); }

}  // namespace

frm銷貨作業系統::frm銷貨作業系統(QWidget* 父, bool 寬版) : 單據表單(父) {
    // The close box asks a question of its own; 離開 asks every time.
    宣告單據名稱({.標題 = "銷貨作業系統",
                  .離開詢問 = "確定離開銷貨作業系統嗎？",
                  .顯示錯誤文字 = "依銷貨單號顯示資料發生錯誤!",
                  .單據名稱 = "銷貨",
                  .關閉詢問 = "確定離開銷貨作業系統？",
                  .離開一律詢問 = true});
    // The print key prints the slip.
    按鈕(QStringLiteral("print"))->setText(QStringLiteral("印貨單"));
    按鈕(QStringLiteral("print"))->setToolTip(QStringLiteral("印貨單(F4)"));
    // Toolbar1's own keys: the order number dialog (one of the record
    // buttons; 新增 enables it again, 模式變更) and the delivery SMS.
    // clang-format off
    宣告工具鈕({{.鍵 = "下單號", .標題 = "下單號", .提示 = "下單號", .之後 = "last",
                 .動作 = [this] { frm下單號碼(txt下單號碼, cbo請款, this).exec(); }, .記錄按鈕 = true},
                {.鍵 = "發簡訊", .標題 = "發簡訊", .提示 = "發簡訊", .之後 = "save",
                 .動作 = [this] {
                     // Refused when the basic-data rights are empty or position 6 is "0"; a
                     // string too short to hold position 6 allows.
                     if (!g().是管理者() && !功能允許(g().g基本資料細部, 6))
                         return 警告訊息(QStringLiteral("您的權限無法使用此功能！"), QStringLiteral("警告"), this);
                     fml明細->完成編輯();
                     交接區().g簡訊資料 = {QStringLiteral("送貨"), txt客戶代號->text().trimmed(),
                                           銷貨周邊::簡訊產品名稱(表格轉陣列(m明細筆數))};
                     顯示註冊表單(QStringLiteral("frm手機簡訊作業1"), QStringLiteral("發簡訊"), this);
                 }}});
    // clang-format on
    using K = 欄位種類;
    using H = 銷貨表頭;
    const auto 欄 = [](auto... a) { return 定長表頭欄(a...); };
    // The header fields with the stored members they show, in the order the
    // display fills them: a customer code's change clears its look-ups, the
    // return stamp dates itself when ticked, the driver's name empties its
    // code; the salesperson's name follows.
    // clang-format off
    const QVector<存放表頭欄<H>> 表頭{
        {清單表頭欄("cbo單別", "單　　別:", 0, 0, 綁定(cbo單別), {"銷貨", "退貨"}, "銷貨"), &H::單別, true},
        {欄("txt銷貨單號", K::代號, "銷貨單號:", 0, 1, 綁定(txt銷貨單號), 9), &H::銷貨單號},
        {欄("txt異動日期", K::民國日期, "銷貨日期:", 0, 2, 綁定(txt異動日期), 7), &H::異動日期},
        {欄("txt下單號碼", K::文字, "下單號碼:", 0, 3, 綁定(txt下單號碼)), &H::下單號碼},
        {欄("txt客戶代號", K::代號, "客戶名稱:", 1, 0, 綁定(txt客戶代號), 10), &H::客戶代號},
        {稅率別表頭欄(1, 2, 綁定(cbo稅率別)), &H::稅率別, true},
        {欄("txt請款年月", K::文字, "請款年月:", 1, 3, 綁定(txt請款年月), 5), &H::請款年月},
        {欄("txt聯絡人", K::文字, "聯  絡  人:", 2, 0, 綁定(txt聯絡人), 20), &H::聯絡人},
        {欄("txt聯絡電話", K::文字, "聯絡電話:", 2, 1, 綁定(txt聯絡電話), 20), &H::聯絡電話},
        {欄("txt傳真號碼", K::文字, "傳真號碼:", 2, 2, 綁定(txt傳真號碼), 20), &H::傳真號碼},
        {清單表頭欄("cbo請款", "請　　款:", 2, 3, 綁定(cbo請款), {"N", "Y"}, "N"), &H::請款, true},
        {欄("cbo送貨地址", K::下拉, "送貨地址:", 3, 0, 綁定(cbo送貨地址)), &H::送貨地址},
        {欄("txt業務代號", K::代號, "業務名稱:", 4, 0, 綁定(txt業務代號), 10), &H::業務員代號},
        {欄("txt司機", K::文字, "", 4, 3, 綁定(txt司機), 10), &H::司機},
        {欄("txt司機代號", K::代號, "送貨司機:", 4, 2, 綁定(txt司機代號), 10), &H::司機代號},
        {欄("txt備註", K::文字, "備　　註:", 5, 0, 綁定(txt備註), 80), &H::備註},
        {欄("txt發票號碼", K::文字, "發票號碼:", 5, 2, 綁定(txt發票號碼), 14), &H::發票號碼},
        {欄("txt報價單號", K::文字, "報價單號:", 5, 3, 綁定(txt報價單號)), &H::報價單號},
        {欄("txt審單", K::文字, "審　　單:", 6, 0, 綁定(txt審單)), &H::審單},
        {欄("chk回簽", K::核取, "回　　簽:", 6, 1, 綁定(chk回簽)), &H::回簽, true},
        {欄("txt回簽日期", K::民國日期, "回簽日期:", 6, 2, 綁定(txt回簽日期), 7), &H::回簽日期},
        {欄("txt客戶產品", K::文字, "客戶產品:", 6, 3, 綁定(txt客戶產品), 1)},
        {欄("chk月結發票", K::核取, "月結發票:", 7, 0, 綁定(chk月結發票))},
        {欄("chk不開發票", K::核取, "不開發票:", 7, 1, 綁定(chk不開發票))},
        {欄("txt傳票單號", K::文字, "傳票單號:", 7, 2, 綁定(txt傳票單號), 0, true)},
        {欄("txt合計", K::數字, "合　　計:", 8, 0, 綁定(txt合計)), &H::合計},
        {欄("txt稅額", K::數字, "稅　　額:", 8, 1, 綁定(txt稅額)), &H::稅額},
        {欄("txt總計", K::數字, "總　　計:", 8, 2, 綁定(txt總計)), &H::總計},
    };
    // clang-format on
    表頭對應_ = 存放表頭對應(表頭) << 表頭對應<H>("lbl成本", &H::成本);
    QVector<卡片欄位> 表頭欄位 = 存放表頭欄位(表頭);
    表頭欄位[0].保留外值 = true;  // an older file's kind shown as stored
    表頭欄位[1].解鎖詢問 = QStringLiteral("確定修改銷貨單號?");
    表頭欄位[5].保留外值 = true;  // a tax kind outside the list kept as stored
    表頭欄位[6].按鍵 = 1;       // digits only in the billing month
    表頭欄位[11].跨行 = 5;
    表頭欄位[13].大寫 = 表頭欄位[16].大寫 = true;
    表頭欄位[15].跨行 = 3;
    for (int i : {25, 26, 27}) 表頭欄位[i].按鍵 = 3;  // the amounts: digits and a point
    // The tab order of the header; the other boxes follow as declared.
    const QStringList 跳位{"txt銷貨單號", "cbo單別", "txt異動日期", "txt客戶代號", "txt聯絡電話",
                           "txt傳真號碼", "txt司機", "txt業務代號", "cbo送貨地址", "txt發票號碼",
                           "chk回簽",     "txt備註", "txt請款年月", "cbo稅率別"};
    for (auto& f : 表頭欄位) f.跳位 = 跳位.indexOf(f.名稱);
    // Enter on an empty cell stays (in the product column it opens the
    // product pick-list); F2 does nothing; Delete leaves the number, the
    // product, a product's name and a cost price the user may not type. An
    // entry in the product column that names no active product (an empty one
    // too) opens the pick-list; nothing picked keeps the cell as it was,
    // counts no line and totals the lines again. A quantity or a unit price
    // typed runs its own step (the price of the quantity, the warnings, the
    // amount) before the line counts.
    空白Enter停留 = true;
    停用F2 = true;
    const auto 不清除 = [](int) { return false; };
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // clang-format off
    建立單據(表頭欄位, QStringLiteral("fml明細"), {
        {.標題 = "序", .寬 = 5, .格式 = "0.0", .位元組 = 10, .對齊 = 右,
         .過濾 = [](int k) { return 按鍵過濾(k, 3); }, .捨入 = true,
         .重複訊息 = "序號重複, 請重新輸入!", .可清除 = 不清除},
        {.標題 = "產品代號", .寬 = 18, .位元組 = 15, .過濾 = 轉大寫,
         .F9 = [this](int) { 產品挑選(fml明細->作用中文字().trimmed()); }, .續寫 = true,
         .可清除 = 不清除, .空白Enter = [this](int) { 產品挑選({}); },
         .查找 = [this](int 列, const QString& 代號) { return 查找產品(列, 代號); },
         .找不到 = [this](const QString& 代號) { return 產品挑選(代號); }, .輸入後查找 = true,
         .未取 = [this](int) { 計算合計金額(); }},
        {.標題 = "產品名稱", .寬 = 38, .位元組 = 50, .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 2).isEmpty(); }},
        {.標題 = "數量", .寬 = 10, .格式 = "0.00", .位元組 = 10, .對齊 = 右, .捨入 = true,
         .查找 = [this](int 列, const QString&) { return 數量已輸入(列); }, .輸入後查找 = true},
        {.標題 = "單位", .寬 = 6, .位元組 = 4, .片語類別 = "A-單位"},
        {.標題 = "單價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .捨入 = true,
         .查找 = [this](int 列, const QString&) { return 單價已輸入(列); }, .輸入後查找 = true},
        {.標題 = "小計", .寬 = 10, .格式 = "0", .位元組 = 10, .對齊 = 右,
         .過濾 = [](int k) { return 按鍵過濾(k, 1); }, .捨入 = true},
        {.標題 = "成本價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .捨入 = true,
         .可清除 = [this](int) { return 可改成本價(); }},
        {.標題 = "成本", .寬 = 12, .格式 = "0", .隱藏 = true, .對齊 = 右},
        {.標題 = "備註", .寬 = 16.6, .位元組 = 50},
        {.標題 = "BOM扣庫存", .寬 = 14.5, .隱藏 = true, .鎖定 = true},
        {.標題 = "銷貨單號", .隱藏 = true},
        {.標題 = "應收數量", .隱藏 = true},
        {.標題 = "應收小計", .隱藏 = true},
    });
    // clang-format on
    表頭選取全文();
    fml明細 = 表格_;
    宣告片語挑選(開啟片語輔助視窗);
    fml明細->設定列高Twips(400);
    // The looked-up names beside the pick buttons, the stamps, the cost and
    // margin beside the totals (hidden from a user who may not see costs),
    // the received amount of a slip with receipts.
    std::tie(scmd客戶代號, lbl客戶簡稱) = 加入對象挑選鈕("scmd客戶代號", "客戶視窗", "lbl客戶簡稱", 1, 2);
    std::tie(scmd業務代號, lbl業務名稱) = 加入對象挑選鈕("scmd業務代號", "員工視窗", "lbl業務名稱", 4, 2);
    scmd司機代號 = 加入挑選鈕("scmd司機代號", "員工視窗", nullptr, 4, 8);
    // The short name takes the free cell too; the driver's name, under the
    // code's caption "送貨司機:", takes its own caption's cell.
    移動表頭項({{"lbl客戶簡稱", 1, 2, 1, 2}, {"txt司機", 4, 6, 1, 2}});
    lbl已請款 = 加入表頭戳記({"lbl已請款", 0, 8, " 已請款", cbo請款, "Y"});
    lbl回簽 = 加入表頭戳記({"lbl回簽", 2, 8, " 已回簽", chk回簽, "1"});
    // The three stamps one above the other beside the last column of
    // fields, in the room the driver's pick button keeps there anyway.
    lbl審單 = 加入表頭戳記({"lbl審單", 1, 8, " 已審單 ", txt審單, "V"});
    毛利_ = 加入毛利面板(8, 6, 3, 10);
    std::tie(pic成本, lbl成本, lbl毛利, lbl毛利率) =
        std::tuple(毛利_.面板, 毛利_.成本, 毛利_.毛利, 毛利_.毛利率);
    static_cast<QBoxLayout*>(pic成本->layout())->addStretch(1);
    lbl已收金額 = new QLabel;
    lbl已收金額->setObjectName(QStringLiteral("lbl已收金額"));
    pic收款紀錄 = 加入表頭列(QStringLiteral("pic收款紀錄"), 7, 6, 3, {}, {lbl已收金額}, false);
    pic收款紀錄->hide();
    // The return stamp dates itself.
    QObject::connect(chk回簽, &QCheckBox::toggled, this,
                     [this](bool 勾) { txt回簽日期->setText(勾 ? 今日民國日期() : QString()); });
    QObject::connect(txt客戶產品, &QLineEdit::textChanged, this, [](const QString& t) {
        交接區().g產品視窗範圍 =
            t.trimmed() == QStringLiteral("V") ? QStringLiteral("-9") : QString();
    });
    // Enter in the billing month goes to the first cell of the grid; leaving
    // it pads a 4-digit month.
    Enter至明細首格(txt請款年月);
    離開時補零(txt請款年月, 5);
    txt請款年月->installEventFilter(this);
    // Under the grid: delete the current line, F9 in the grid, the current
    // line's stock and cost price of a fixed width.
    QHBoxLayout* 鈕列 = 建立明細按鈕列({}, {.刪除標題 = "刪明細", .刪除提示 = "刪除明細",
                                            .輔助標題 = "全產品", .輔助提示 = "查所有產品資料(F9)"});
    std::tie(lbl庫存數, lbl成本價) =
        加入庫存成本價(加入列面板(pic基本資料, QStringLiteral("pic價格視窗"), 鈕列), 12, false);
    const 備忘面板 備忘 = 建立備忘面板(this, "picMEMO", " M  E  M  O", "txt經驗傳承",
                                       [this] { 儲存經驗傳承(txt客戶代號->text().trimmed()); });
    std::tie(picMEMO, txt經驗傳承) = std::pair(備忘.面板, 備忘.文字);
    圖示按鈕(備忘.離開, QStyle::SP_DialogCloseButton);  // no caption on this form
    // Text changes drop what was looked up for the old text.
    隨改清除(txt客戶代號, {lbl客戶簡稱, txt客戶產品, txt經驗傳承});
    隨改清除(txt業務代號, {lbl業務名稱});
    隨改清除(txt司機, {txt司機代號});
    變更時([this] { 計算合計金額(); }, {cbo稅率別});
    // Typing an amount: the tax at the customer's rate (none under 零稅 or an
    // older slip's 免稅), the total, the margin; the totals of the lines
    // write the three boxes without these steps.
    宣告合計欄({.合計 = txt合計,
                .稅額 = txt稅額,
                .總計 = txt總計,
                .稅率 = [this]() -> std::optional<double> {
                    return 銷貨輸入::合計稅率(cbo稅率別->currentText(), m發票稅率);
                },
                .之後 = [this] { 更新毛利(); },
                .隨寫入 = true});
    // The lines' totals change the cost and the amount: the margin follows
    // once they are written.
    auto 稍後更新毛利 = [this] {
        QMetaObject::invokeMethod(
            this, [this] { 更新毛利(); }, Qt::QueuedConnection);
    };
    fml明細->內容變更.連接(this, 稍後更新毛利);
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, 稍後更新毛利);
    // The cost price is typed only under 設定3 by a user who may see costs;
    // without 設定3 its column gives its room to the product name.
    const bool 隱藏成本 = 細部位置(12) && !g().是管理者();
    fml明細->設定欄鎖定(8, !可改成本價());
    if (g().g設定3 != QLatin1String("1") || 隱藏成本) {
        fml明細->設定欄隱藏(8, true);
        fml明細->設定欄寬Twips(3, 5150);
    }
    if (隱藏成本) 隱藏成本欄位({pic成本, lbl成本價});
    建立周邊();
    宣告顯示標籤(
        {lbl客戶簡稱, lbl業務名稱, lbl成本, lbl毛利, lbl毛利率, lbl庫存數, lbl成本價, lbl已收金額});
    客戶審單複製鈕(false, false);
    宣告步驟();
    if (寬版) return;
    // Narrower than 1024 pixels: the header's four columns of fields become
    // three (a field's box in grid column 2k+1; the fields of the first
    // three columns of rows 0 to 4 keep their places), the stamps beside the
    // third, the cost panel under the totals; the side buttons ask only for
    // their captions' room.
    // clang-format off
    窄版面排列({
        {"lbl已請款", 0, 6}, {"lbl客戶簡稱", 1, 2, 1, 3}, {"lbl回簽", 2, 6}, {"lbl業務名稱", 4, 2, 1, 2},
        {"scmd司機代號", 4, 6}, {"cbo請款", 5, 1}, {"txt請款年月", 5, 3}, {"txt司機", 5, 4, 1, 2},
        {"txt下單號碼", 6, 1}, {"txt發票號碼", 6, 3}, {"txt報價單號", 6, 5},
        {"txt審單", 7, 1}, {"chk回簽", 7, 3}, {"txt回簽日期", 7, 5}, {"lbl審單", 7, 6},
        {"chk月結發票", 8, 1}, {"chk不開發票", 8, 3}, {"txt客戶產品", 8, 5},
        {"txt備註", 9, 1, 1, 3}, {"txt傳票單號", 9, 5}, {"txt合計", 10, 1}, {"txt稅額", 10, 3},
        {"txt總計", 10, 5}, {"pic成本", 11, 1, 1, 3}, {"pic收款紀錄", 11, 4, 1, 3},
    }, pic基本資料);
    // clang-format on
}

// The side buttons (two rows of ten under the grid) with Toolbar2 and
// Toolbar3 above the header, each toolbar key running the side button of the
// same key; the query list and the delivery note's print panel.
void frm銷貨作業系統::建立周邊() {
    命令時隱藏(picMEMO);  // whatever Toolbar1 key is clicked
    // The panel stays under the grid, in every layout, and its buttons take
    // the focus when clicked, as the form's own always did.
    // clang-format off
    附屬工具列 = 宣告側邊面板({.面板 = "pic側邊", .按鈕 = {
        {"多址", "多址", "", 0, 0, [this] {
             const 挑選結果 r = 開啟客戶明細輔助視窗(txt客戶代號->text().trimmed(), this);
             auto 欄 = [&](int i) { return r.value(i).toString().trimmed(); };
             if (!欄(1).isEmpty()) cbo送貨地址->setCurrentText(欄(1));
             if (!欄(2).isEmpty()) txt聯絡電話->setText(欄(2));
             if (!欄(3).isEmpty()) txt傳真號碼->setText(欄(3));
             if (!欄(0).isEmpty()) txt聯絡人->setText(欄(0));
             txt發票號碼->setFocus();
         }, &scmd多址},
        {"客戶", "客戶", "客戶管理系統", 0, 1, [this] { 開啟主檔(true); }, &scmd客戶},
        {"產品", "產品", "產品基本資料", 0, 2, [this] { 開啟主檔(false); }},
        {"BOM", "", "", 0, 3, [this] {
             const int 列 = fml明細->目前列();
             交接區().g產品代號 = fml明細->文字(列, 2).trimmed();
             交接區().g產品名稱 = fml明細->文字(列, 3).trimmed();
             顯示註冊表單(QStringLiteral("frm產品明細資料"), QStringLiteral("產品明細資料"), this);
         }, &scmdBOM},
        {"查尾筆", "查尾筆", "查同產品銷貨尾筆資料", 0, 4, [this] { 查歷史("銷貨"); }, &scmd查尾筆},
        {"查報價", "查報價", "查同產品報價尾筆資料", 0, 5, [this] { 查歷史("報價"); }},
        {"查歷史", "銷貨史", "查銷貨歷史資料", 0, 6, [this] { 查歷史("全部"); }, &scmd查歷史},
        {"查單價", "查單價", "查同產品歷史交易單價", 0, 7, [this] {
             const int 列 = fml明細->目前列();
             開啟單價輔助視窗(txt客戶代號->text().trimmed(), lbl客戶簡稱->text().trimmed(),
                              fml明細->文字(列, 2), fml明細->文字(列, 3), this);
         }},
        {"記錄", "記錄", "", 0, 8, [this] { 開啟單據記錄(*this, "銷貨"); }, &scmd記錄},
        {"速查", "速查", "", 0, 9, [this] { 速查單據(*this, 速查宣告()); }, &scmd速查},
        // The voucher the display shows (none on a new slip).
        {"傳票", "傳票", "傳票輸入作業", 1, 0, [this] {
             開啟單據主檔({.允許 = 功能允許(g().g會計細部, 1), .代號 = txt傳票單號->text().trimmed(),
                           .開啟 = [this](const QString& 號) {
                               開啟主檔視窗(QStringLiteral("frm傳票輸入作業"),
                                            QStringLiteral("傳票輸入作業"), 號, this);
                           }});
         }, &scmd傳票},
        {"審單", "審單", "審單", 1, 1, [this] {
             const QString 拒絕 = 銷貨審單::權限訊息(g().是管理者(), g().g銷貨作業細部);
             if (!拒絕.isEmpty()) return 警告訊息(拒絕, QStringLiteral("警告"), this);
             交接區().g單據號碼 = m目前單號;
             bool 已儲存 = false;
             // The dialog writes the stored flag: the box mirrors it, the slip
             // on the screen is no more edited than it was.
             載入([&] { 已儲存 = frm審單(txt審單, this).exec() == QDialog::Accepted; });
             if (已儲存) 更新顯示影像({&銷貨表頭::審單});
         }, &scmd審單},
        {"複製", "複製", "複製", 1, 2, [this] {
             複製單據(*this, {.種類 = QStringLiteral("銷貨"),
                              .錯誤標題 = QStringLiteral("取得銷貨單號流水號錯誤"),
                              .提案 = [](資料庫連線& cn) {
                                  return 銷貨周邊::今日下一單號(cn, 系統時鐘::今天(),
                                                                g().g設定1 == QStringLiteral("1"));
                              }});
         }, &scmd複製},
        {"傳真", "", "傳真號碼", 1, 3, [this] {
             QString 傳真 = txt傳真號碼->text().trimmed(), 聯絡人 = txt聯絡人->text().trimmed();
             寫入列印參數(g(), {{5, 傳真}, {6, 聯絡人}});
             if (!開啟傳真號碼(傳真, 聯絡人, this)) return;
             txt傳真號碼->setText(傳真);
             txt聯絡人->setText(聯絡人);
         }, &scmd傳真},
        {"經驗", "經驗", "", 1, 4, [this] { 取得經驗傳承(txt客戶代號->text().trimmed(), "顯示"); },
         &scmd經驗},
        {"說明", "", "", 1, 5, [this] { frm說明(this).exec(); }, &scmd說明},
        {"發票", "發票", "發票列印作業", 1, 6, [this] { 轉發票(); }, &scmd發票},
        {"發票號碼", "末筆", "末筆發票號碼", 1, 7, [this] { 取得前次發票號碼(); }, &scmd發票號碼}},
        .工具列 = {
            {"Toolbar2", {{"查歷史", "查歷史", "查銷貨歷史資料"}, {"查尾筆", "查尾筆", "查銷貨尾筆資料"},
                          {"查報價", "查報價", "查報價尾筆資料"}, {"查單價", "查單價", "查單價"}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"審單", "審單", "審單"}, {"記錄", "記錄", "記錄"}, {"複製", "複製", "複製"},
                          {"客戶", "客戶", "客戶管理系統"}, {"產品", "產品", "產品基本資料"},
                          {"速查", "速查", "速查"}}, 綁定(Toolbar3)}},
        .明細下 = true});
    // clang-format on
    // Three side keys without a caption: the style's icons in their place.
    圖示按鈕(scmdBOM, QStyle::SP_FileDialogContentsView);
    圖示按鈕(scmd傳真, QStyle::SP_FileDialogInfoView);
    圖示按鈕(scmd說明, QStyle::SP_DialogHelpButton);
    scmdBOM->setVisible(g().g設定11 == QStringLiteral("1"));
    scmd說明->setVisible(g().g設定9 != QStringLiteral("1"));
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { 發票號碼輪詢(); });
    QObject::connect(txt發票號碼, &QLineEdit::textChanged, this, [this](const QString& t) {
        Timer1->stop();
        scmd發票號碼->setEnabled(t.trimmed().isEmpty());
    });

    // Query mode: six filters (已審單 and 未審單 exclusive) and three orders;
    // option 2 picks a salesperson, the others a customer.
    查詢_ = new 單據查詢(銷貨清單::定義(), this);
    宣告單據查詢(
        查詢_, [this] { return 銷貨清單::排序(查詢_->排序()); },
        [this](查詢條件& w) {
            銷貨清單::加入篩選(w,
                               {chk退貨->isChecked(), chk未請款->isChecked(), chk成本異常->isChecked(),
                                chk未審單->isChecked(), chk已審單->isChecked(), chk未回簽->isChecked()},
                               限本人業務員() ? std::optional(g().g業務員代號) : std::nullopt);
        });
    chk未回簽 = 查詢_->加入篩選(QStringLiteral("chk未回簽"), QStringLiteral("未回簽"));
    chk已審單 = 查詢_->加入篩選(QStringLiteral("chk已審單"), QStringLiteral("已審單"));
    chk未審單 = 查詢_->加入篩選(QStringLiteral("chk未審單"), QStringLiteral("未審單"));
    單據查詢::互斥(chk已審單, chk未審單);
    chk成本異常 = 查詢_->加入篩選(QStringLiteral("chk成本異常"), QStringLiteral("毛利異常"));
    chk未請款 = 查詢_->加入篩選(QStringLiteral("chk未請款"), QStringLiteral("未請款"));
    chk退貨 = 查詢_->加入篩選(QStringLiteral("chk退貨"), QStringLiteral("退貨"));
    opt排序 = 查詢_->加入排序(
        QStringLiteral("opt排序"), QStringLiteral("排序"),
        {QStringLiteral("銷貨單號"), QStringLiteral("銷貨日期"), QStringLiteral("客戶代號")});
    查詢_->挑選 = [this](const QString& 鍵) {
        const 挑選結果 r = 查詢_->選擇() == 銷貨清單::業務員
                               ? 開啟業務輔助視窗(鍵, false, 限本人業務員(), this)
                               : 開啟客戶輔助視窗(鍵, 限本人業務員(), this);
        return r.value(1).toString();
    };

    // Print mode: the layout, and the options shown while 選項 is ticked;
    // at first 表1, 中一刀, no amounts, remarks or heading, the large font.
    // The layout chosen shows the options it prints.
    const auto 選擇報表 = [this](int 索引) {
        if (索引 != 0) {
            // The preprinted form and 表2 print amounts on the dot-matrix paper.
            sopt金額[0]->setChecked(true);
            sopt紙張大小[0]->setChecked(true);
        }
        pic備註->setVisible(索引 == 0);
        pic紙張大小->setVisible(索引 != 1);
        pic抬頭->setVisible(索引 == 1);
    };
    宣告單據列印({.轉Excel = true,
                  .報表 = {QStringLiteral("表1"), QStringLiteral("套表"), QStringLiteral("表2")},
                  .選擇時 = 選擇報表,
                  .報表列名稱 = QStringLiteral("pic選擇報表")});
    sopt選擇報表 = 報表選項;
    std::tie(chk選, pic選) =
        加入列印勾選面板(QStringLiteral("chk選"), QStringLiteral("選項"), QStringLiteral("pic選"));
    const QStringList 是否 = {QStringLiteral("是"), QStringLiteral("否")};
    // clang-format off
    std::tie(pic字體大小, sopt字體大小) = 加入列印選項列(pic選, "pic字體大小", "sopt字體大小", "字體大小:", {"大(11)", "小(10)"});
    std::tie(pic作業系統, sopt金額) = 加入列印選項列(pic選, "pic作業系統", "sopt金額", "列印金額:", 是否, 1);
    std::tie(pic紙張大小, sopt紙張大小) = 加入列印選項列(pic選, "pic紙張大小", "sopt紙張大小", "紙張大小:", {"中一刀", "A4"});
    std::tie(pic備註, sopt備註) = 加入列印選項列(pic選, "pic備註", "sopt備註", "列印備註:", 是否, 1);
    std::tie(pic抬頭, sopt抬頭) = 加入列印選項列(pic選, "pic抬頭", "sopt抬頭", "列印抬頭:", 是否, 1);
    // clang-format on
    scmd邊界設定 = 對話按鈕(QStringLiteral("scmd邊界設定"), QStringLiteral("邊界設定"), pic列印);
    pic列印->額外區()->addWidget(scmd邊界設定);
    pic列印->選擇條件(0);
    選擇報表(0);
    QObject::connect(scmd邊界設定, &QPushButton::clicked, this, [this] {
        顯示註冊表單(QStringLiteral("frm送貨單_邊界設定"), QStringLiteral("邊界設定"), this);
    });
}

// The newest slip, the moves, the display, the save and the delete.
void frm銷貨作業系統::宣告步驟() {
    // clang-format off
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有銷貨單號錯誤"),
        .最新 = [this](資料庫連線& cn) { return 銷貨資料::最新單號(cn, 限定業務員()); },
        .移動 = [this](資料庫連線& cn, const QString& 方向, QString* 單號) {
            return 銷貨資料::移動(cn, 方向, 限定業務員(), 單號);
        },
    });
    宣告顯示<銷貨顯示資料, 銷貨明細列>({
        .讀取 = 銷貨輸入::讀取顯示,
        .填入 = [this](const 銷貨顯示資料& d) { 顯示表頭(d); },
        .明細 = [](const 銷貨顯示資料& d) { return d.單.明細; },
        .欄 = 銷貨明細欄(),
        .顯示後 = [this](const 銷貨顯示資料& d) {
            m原單別 = d.單.表頭.單別.trimmed();
            收款鎖定(d.單.已收金額);
            if (g().g設定4 == QLatin1String("1")) 設定欄位可編輯({txt合計, txt稅額, txt總計}, false);
            固定業務員();
            明細選取變更();
            txt異動日期->setFocus();
            全選文字(txt異動日期);
            單別待定(d.單.表頭.單別);
        },
        .新單據 = false,
        .讀取錯誤標題 = QStringLiteral("依銷貨單號顯示資料錯誤"),
        .有效 = [](const 銷貨顯示資料& d) { return d.有客戶; },
    });
    宣告儲存({
        .拒絕 = [](單據儲存種類 種類) {
            return 銷貨資料::權限訊息(g().是管理者(), g().g銷貨作業細部, 種類);
        },
        // With fixed totals the amounts are the lines' own: the customer's
        // tax rate again first (a failed read carries on with the rate shown).
        .準備 =
            [this](單據儲存種類) {
                return 儲存前重讀稅率(*this, {.固定合計 = g().g設定4 == QLatin1String("1"),
                                             .錯誤標題 = "依客戶代號取得客戶資料錯誤",
                                             .讀取 =
                                                 [this](資料庫連線& cn) {
                                                     const QString 代號 = txt客戶代號->text().trimmed();
                                                     if (const auto 率 = 銷貨輸入::客戶發票稅率(cn, 代號))
                                                         m發票稅率 = *率;
                                                 },
                                             .重算 = [this] { 計算合計金額(); }});
            },
        // The checks of a save in their order, after the boxes are tidied: the
        // billing month padded, a customer code left without its look-up (Tab)
        // looked up now as Enter would (one that names none is refused as it
        // stands), a salesperson's or driver's code whose name was not found
        // emptied.
        .檢查 = [this](單據儲存種類 種類) {
            補零日期欄位(txt請款年月, 5);
            儲存前查找對象(txt客戶代號, lbl客戶簡稱,
                           [this](const QString& 鍵) { return 依客戶代號填入(鍵, false); });
            if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
            if (txt司機代號->text().isEmpty()) txt司機->clear();
            return 命名檢查表(銷貨輸入::儲存檢查(
                {.修改 = 種類 == 單據儲存種類::修改, .銷貨單號 = txt銷貨單號->text(),
                 .客戶簡稱 = lbl客戶簡稱->text(), .異動日期 = txt異動日期->text(),
                 .回簽日期 = txt回簽日期->text(), .請款年月 = txt請款年月->text(),
                 .客戶代號 = txt客戶代號->text(),
                 .合計 = txt合計->text(), .稅額 = txt稅額->text(), .總計 = txt總計->text()}));
        },
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            銷貨儲存要求 q = 畫面要求(種類, 表頭對應_, 銷貨明細欄());
            // A copy's billing month follows its new date (the service's).
            複製要求(*this, q, &銷貨表頭::銷貨單號, &銷貨表頭::異動日期);
            return 銷貨資料::儲存(單據環境(g()), q, 標題);
        },
        .一律嚴重 = true,
    });
    宣告刪除({
        .拒絕 = [this] {
            return 銷貨資料::刪除拒絕(g().是管理者(), g().g銷貨作業細部, 資料庫::val(m已收金額));
        },
        .刪除 = [this] { return 銷貨資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
    });
    // clang-format on
}

// ---- Rights and the margin ----------------------------------------------------------------

bool frm銷貨作業系統::細部位置(int n) {
    const QString& s = g().g銷貨作業細部;
    return s.size() >= n && s[n - 1] == QLatin1Char('1');
}

bool frm銷貨作業系統::可改成本價() const {
    return g().g設定3 == QLatin1String("1") && !(細部位置(12) && !g().是管理者());
}

QString frm銷貨作業系統::限定業務員() const { return 細部位置(8) ? g().g業務員代號 : QString(); }

void frm銷貨作業系統::更新毛利() { 顯示毛利(毛利_, 資料庫::val(txt合計->text())); }
