// The sales slip form: the header and the grid declared, their labels,
// pick buttons and stamps. Its steps are in the files of the same class:
// _表頭 (the parties, the new slip, the buttons by mode), _明細 (the lines'
// look-ups and totals), _顯示儲存 (display, save, delete), _周邊, _發票 and
// _查詢列印.

#include "sales/frm銷貨作業系統.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm銷貨作業系統);
註冊功能表單類別(frm銷貨作業系統1);

namespace {

int 序過濾(int k) { return 按鍵過濾(k, 3); }
int 數字過濾(int k) { return 按鍵過濾(k, 1); }

}  // namespace

bool frm銷貨作業系統::細部位置(int n) {
    const QString& s = g().g銷貨作業細部;
    return s.size() >= n && s[n - 1] == QLatin1Char('1');
}

frm銷貨作業系統::frm銷貨作業系統(QWidget* 父, bool 寬版) : 單據表單(父) {
    setWindowTitle(QStringLiteral("銷貨作業系統"));
    離開詢問 = QStringLiteral("確定離開銷貨作業系統嗎？");
    關閉詢問 = QStringLiteral("確定離開銷貨作業系統？");
    顯示錯誤文字 = QStringLiteral("依銷貨單號顯示資料發生錯誤!");
    單據名稱 = QStringLiteral("銷貨");
    加入工具鈕(QStringLiteral("下單號"), QStringLiteral("下單號"), QStringLiteral("下單號"),
               QStringLiteral("last"), true);
    using K = 欄位種類;
    const auto 欄 = 表頭欄;
    QVector<卡片欄位> 表頭欄位{
        欄("cbo單別", K::下拉, "單　　別:", 0, 0, 綁定(cbo單別)),
        欄("txt銷貨單號", K::代號, "銷貨單號:", 0, 1, 綁定(txt銷貨單號)),
        欄("txt異動日期", K::民國日期, "銷貨日期:", 0, 2, 綁定(txt異動日期)),
        欄("txt下單號碼", K::文字, "下單號碼:", 0, 3, 綁定(txt下單號碼)),
        欄("txt客戶代號", K::代號, "客戶代號:", 1, 0, 綁定(txt客戶代號)),
        欄("cbo稅率別", K::下拉, "稅 率 別:", 1, 2, 綁定(cbo稅率別)),
        欄("txt請款年月", K::文字, "請款年月:", 1, 3, 綁定(txt請款年月)),
        欄("txt聯絡人", K::文字, "聯 絡 人:", 2, 0, 綁定(txt聯絡人)),
        欄("txt聯絡電話", K::文字, "聯絡電話:", 2, 1, 綁定(txt聯絡電話)),
        欄("txt傳真號碼", K::文字, "傳真號碼:", 2, 2, 綁定(txt傳真號碼)),
        欄("cbo請款", K::下拉, "請　　款:", 2, 3, 綁定(cbo請款)),
        欄("cbo送貨地址", K::下拉, "送貨地址:", 3, 0, 綁定(cbo送貨地址)),
        欄("txt業務代號", K::代號, "業務代號:", 4, 0, 綁定(txt業務代號)),
        欄("txt司機代號", K::代號, "司機代號:", 4, 2, 綁定(txt司機代號)),
        欄("txt司機", K::文字, "司　　機:", 4, 3, 綁定(txt司機)),
        欄("txt備註", K::文字, "備　　註:", 5, 0, 綁定(txt備註)),
        欄("txt發票號碼", K::文字, "發票號碼:", 5, 2, 綁定(txt發票號碼)),
        欄("txt報價單號", K::文字, "報價單號:", 5, 3, 綁定(txt報價單號)),
        欄("txt審單", K::文字, "審　　單:", 6, 0, 綁定(txt審單)),
        欄("chk回簽", K::核取, "回　　簽:", 6, 1, 綁定(chk回簽)),
        欄("txt回簽日期", K::民國日期, "回簽日期:", 6, 2, 綁定(txt回簽日期)),
        欄("txt客戶產品", K::文字, "客戶產品:", 6, 3, 綁定(txt客戶產品)),
        欄("chk月結發票", K::核取, "月結發票:", 7, 0, 綁定(chk月結發票)),
        欄("chk不開發票", K::核取, "不開發票:", 7, 1, 綁定(chk不開發票)),
        欄("txt傳票單號", K::文字, "傳票單號:", 7, 2, 綁定(txt傳票單號)),
        欄("txt合計", K::數字, "合　　計:", 8, 0, 綁定(txt合計)),
        欄("txt稅額", K::數字, "稅　　額:", 8, 1, 綁定(txt稅額)),
        欄("txt總計", K::數字, "總　　計:", 8, 2, 綁定(txt總計)),
    };
    表頭欄位[0].項目 = {QStringLiteral("銷貨"), QStringLiteral("退貨")};
    表頭欄位[0].可輸入 = false;
    表頭欄位[5].項目 = {QStringLiteral("外稅"), QStringLiteral("內稅"), QStringLiteral("零稅")};
    表頭欄位[5].可輸入 = false;
    // Longest entries; typed capitals; digits only in the billing month.
    const QHash<QString, int> 長度{{"txt銷貨單號", 9},  {"txt異動日期", 7},  {"txt客戶代號", 10},
                                   {"txt聯絡電話", 20}, {"txt傳真號碼", 20}, {"txt聯絡人", 20},
                                   {"txt業務代號", 10}, {"txt司機", 10},     {"txt請款年月", 5},
                                   {"txt回簽日期", 7},  {"txt發票號碼", 14}, {"txt備註", 80},
                                   {"txt客戶產品", 1}};
    // The tab order of the header; the other boxes follow as declared.
    const QStringList 跳位{"txt銷貨單號", "cbo單別", "txt異動日期", "txt客戶代號", "txt聯絡電話",
                           "txt傳真號碼", "txt司機", "txt業務代號", "cbo送貨地址", "txt發票號碼",
                           "chk回簽",     "txt備註", "txt請款年月", "cbo稅率別"};
    for (auto& f : 表頭欄位) {
        f.跳位 = 跳位.indexOf(f.名稱);
        f.長度 = 長度.value(f.名稱, f.長度);
        if (f.名稱 == QStringLiteral("txt發票號碼") || f.名稱 == QStringLiteral("txt司機"))
            f.大寫 = true;
        if (f.名稱 == QStringLiteral("txt請款年月")) f.按鍵 = 1;
    }
    表頭欄位[10].項目 = {QStringLiteral("Y"), QStringLiteral("N")};
    表頭欄位[10].可輸入 = false;
    表頭欄位[11].跨行 = 5;
    表頭欄位[15].跨行 = 3;
    表頭欄位[24].唯讀 = true;
    表頭欄位[1].解鎖詢問 = QStringLiteral("確定修改銷貨單號?");
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // Enter on an empty cell stays (in the product column it opens the
    // product pick-list); F2 does nothing; Delete leaves the number, the
    // product, a product's name and a cost price the user may not type.
    空白Enter停留 = true;
    停用F2 = true;
    const auto 不清除 = [](int) { return false; };
    QVector<明細欄位> 明細欄{
        {.標題 = "序",
         .寬 = 5,
         .格式 = "0.0",
         .位元組 = 10,
         .對齊 = 右,
         .過濾 = 序過濾,
         .捨入 = true,
         .重複訊息 = "序號重複, 請重新輸入!",
         .可清除 = 不清除},
        {.標題 = "產品代號",
         .寬 = 18,
         .位元組 = 15,
         .過濾 = 轉大寫,
         .F9 = [this](int) { 產品挑選(fml明細->作用中文字().trimmed()); },
         .續寫 = true,
         .可清除 = 不清除,
         .空白Enter = [this](int) { 產品挑選({}); }},
        {.標題 = "產品名稱",
         .寬 = 38,
         .位元組 = 50,
         .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 2).isEmpty(); }},
        {.標題 = "數量", .寬 = 10, .格式 = "0.00", .位元組 = 10, .對齊 = 右, .捨入 = true},
        {.標題 = "單位", .寬 = 6, .位元組 = 4, .片語類別 = "A-單位"},
        {.標題 = "單價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .捨入 = true},
        {.標題 = "小計",
         .寬 = 10,
         .格式 = "0",
         .位元組 = 10,
         .對齊 = 右,
         .過濾 = 數字過濾,
         .捨入 = true},
        {.標題 = "成本價",
         .寬 = 10,
         .格式 = "0.0000",
         .位元組 = 10,
         .對齊 = 右,
         .捨入 = true,
         .可清除 = [this](int) { return 可改成本價(); }},
        {.標題 = "成本", .寬 = 12, .格式 = "0", .隱藏 = true, .對齊 = 右},
        {.標題 = "備註", .寬 = 16.6, .位元組 = 50},
        {.標題 = "BOM扣庫存", .寬 = 14.5, .隱藏 = true, .鎖定 = true},
        {.標題 = "銷貨單號", .隱藏 = true},
        {.標題 = "應收數量", .隱藏 = true},
        {.標題 = "應收小計", .隱藏 = true},
    };
    建立單據(表頭欄位, QStringLiteral("fml明細"), 明細欄);
    for (const auto& f : 表頭_.欄位())
        if (qobject_cast<QLineEdit*>(f.控制項)) 安裝選取全文(f.控制項);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
    auto 標籤 = [this](const char* 名, int 列, int 行) {
        return 加入表頭標籤(QString::fromUtf8(名), 列, 行);
    };
    for (auto [成員, 名] :
         {std::pair{&lbl客戶簡稱, "lbl客戶簡稱"}, std::pair{&lbl業務名稱, "lbl業務名稱"}}) {
        *成員 = new QLabel(pic表頭);  // laid out beside its pick button below
        (*成員)->setObjectName(QString::fromUtf8(名));
    }
    lbl已請款 = 標籤("lbl已請款", 0, 8);
    lbl回簽 = 標籤("lbl回簽", 2, 8);
    lbl回簽->setText(QStringLiteral(" 已回簽"));
    lbl回簽->hide();
    // Beside the totals: the cost and the gross margin with their captions
    // (hidden from a user who may not see costs); the received amount of a
    // slip with receipts.
    pic成本 = 加入表頭面板(QStringLiteral("pic成本"), 8, 6, 3);
    lbl成本 = 加入標示值(pic成本, QStringLiteral("成本:"), QStringLiteral("lbl成本"), 10);
    lbl毛利 = 加入標示值(pic成本, QStringLiteral("毛利:"), QStringLiteral("lbl毛利"), 10);
    lbl毛利率 = 加入標示值(pic成本, QStringLiteral("毛利率:"), QStringLiteral("lbl毛利率"), 7);
    static_cast<QBoxLayout*>(pic成本->layout())->addStretch(1);
    pic收款紀錄 = 加入表頭面板(QStringLiteral("pic收款紀錄"), 7, 6, 3);
    lbl已收金額 = new QLabel(pic收款紀錄);
    lbl已收金額->setObjectName(QStringLiteral("lbl已收金額"));
    pic收款紀錄->layout()->addWidget(lbl已收金額);
    pic收款紀錄->hide();
    // The pick buttons beside the customer, the salesperson and the driver.
    scmd客戶代號 =
        加入挑選鈕(QStringLiteral("scmd客戶代號"), QStringLiteral("客戶視窗"), lbl客戶簡稱, 1, 2);
    scmd業務代號 =
        加入挑選鈕(QStringLiteral("scmd業務代號"), QStringLiteral("員工視窗"), lbl業務名稱, 4, 2);
    scmd司機代號 =
        加入挑選鈕(QStringLiteral("scmd司機代號"), QStringLiteral("員工視窗"), nullptr, 4, 8);
    // The customer's short name takes the free cell beside it too.
    移動表頭項({{"lbl客戶簡稱", 1, 2, 1, 2}});
    // The stamps follow their boxes.
    QObject::connect(chk回簽, &QCheckBox::toggled, this, [this](bool 勾) {
        txt回簽日期->setText(勾 ? 今日民國日期() : QString());
        lbl回簽->setVisible(勾);
    });
    QObject::connect(cbo請款, &QComboBox::currentTextChanged, this,
                     [this](const QString& t) { lbl已請款->setVisible(t == QLatin1String("Y")); });
    lbl已請款->setText(QStringLiteral(" 已請款"));
    lbl已請款->hide();
    // Enter in the billing month goes to the first cell of the grid.
    停用Enter換欄(txt請款年月);
    txt請款年月->installEventFilter(this);
    QObject::connect(txt請款年月, &QLineEdit::returnPressed, this, [this] {
        fml明細->setFocus();
        fml明細->設定作用中儲存格(1, 1);
    });
    // Beside the grid: delete the current line; F9 in the grid.
    auto* 鈕列 = new QHBoxLayout;
    建立明細按鈕(鈕列, QStringLiteral("刪明細"), QStringLiteral("刪除明細"),
                 QStringLiteral("全產品"), QStringLiteral("查所有產品資料(F9)"));
    鈕列->addStretch();
    // The current line's stock and cost price, of a fixed width.
    auto* 價格視窗 = new QWidget(pic基本資料);
    價格視窗->setObjectName(QStringLiteral("pic價格視窗"));
    (new QHBoxLayout(價格視窗))->setContentsMargins(0, 0, 0, 0);
    lbl庫存數 = 加入標示值(價格視窗, QStringLiteral("庫存數:"), QStringLiteral("lbl庫存數"));
    lbl成本價 = 加入標示值(價格視窗, QStringLiteral("成本價:"), QStringLiteral("lbl成本價"));
    鈕列->addWidget(價格視窗);
    static_cast<QVBoxLayout*>(pic基本資料->layout())->addLayout(鈕列);
    const 備忘面板 備忘 = 建立備忘面板(this, QStringLiteral("picMEMO"),
                                       QStringLiteral(" M  E  M  O"), QStringLiteral("txt經驗傳承"),
                                       [this] { 儲存經驗傳承(txt客戶代號->text().trimmed()); });
    picMEMO = 備忘.面板;
    txt經驗傳承 = 備忘.文字;
    // Text changes drop what was looked up for the old text.
    QObject::connect(txt客戶代號, &QLineEdit::textChanged, this, [this] {
        lbl客戶簡稱->clear();
        txt客戶產品->clear();
        txt經驗傳承->clear();
    });
    QObject::connect(txt業務代號, &QLineEdit::textChanged, this, [this] { lbl業務名稱->clear(); });
    QObject::connect(txt司機, &QLineEdit::textChanged, this, [this] { txt司機代號->clear(); });
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, [this] {
        if (!載入中()) 計算合計金額();
    });
    // The cost price is typed only under 設定3 by a user who may see costs;
    // without 設定3 its column gives its room to the product name.
    const bool 隱藏成本 = 細部位置(12) && !g().是管理者();
    fml明細->設定欄鎖定(8, !可改成本價());
    if (g().g設定3 != QLatin1String("1") || 隱藏成本) {
        fml明細->設定欄隱藏(8, true);
        fml明細->設定欄寬Twips(3, 5150);
    }
    if (隱藏成本) {
        pic成本->hide();
        lbl成本價->hide();
    }
    建立周邊();
    宣告顯示標籤({lbl客戶簡稱, lbl業務名稱, lbl成本, lbl毛利, lbl毛利率, lbl庫存數, lbl成本價,
                  lbl已收金額});
    審單複製鈕停用();
    宣告步驟();
    if (!寬版) 窄版面();
}

bool frm銷貨作業系統::可改成本價() const {
    return g().g設定3 == QLatin1String("1") && !(細部位置(12) && !g().是管理者());
}

QString frm銷貨作業系統::限定業務員() const { return 細部位置(8) ? g().g業務員代號 : QString(); }
