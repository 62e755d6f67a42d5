#include "purchases/frm進貨作業系統1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/欄位工具.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "core/表單交接.h"

註冊功能表單類別(frm進貨作業系統1);
註冊功能表單類別(frm進貨作業系統);

using namespace 進貨表單;

namespace {

int 數字過濾(int k) { return (k >= '0' && k <= '9') || k == 8 || k == 13 ? k : 0; }
int 大寫過濾(int k) { return k >= 'a' && k <= 'z' ? k - 32 : k; }

bool 隱藏成本() {
    const QString& s = g().g銷貨作業細部;
    return s.size() >= 12 && s[11] == QLatin1Char('1');
}

QWidget* 框(QWidget* 父, const char* 名) {
    auto* w = new QWidget(父);
    w->setObjectName(QString::fromUtf8(名));
    return w;
}

}  // namespace

frm進貨作業系統1::frm進貨作業系統1(QWidget* 父) : 單據表單(父) {
    setWindowTitle(QStringLiteral("採購作業系統"));
    離開詢問 = QStringLiteral("確定離開採購作業系統嗎？");
    關閉詢問 = QStringLiteral("確定離開採購作業系統？");
    顯示錯誤文字 = QStringLiteral("依進貨單號顯示資料發生錯誤!");
    單據名稱 = QStringLiteral("採購");
    using K = 欄位種類;
    QVector<卡片欄位> 表頭欄位{
        表頭欄("txt進貨單號", K::代號, "採購單號:", 0, 0, 綁定(txt進貨單號)),
        表頭欄("txt異動日期", K::民國日期, "採購日期:", 0, 1, 綁定(txt異動日期)),
        表頭欄("txt帳款確認", K::民國日期, "入庫確認:", 0, 2, 綁定(txt帳款確認)),
        表頭欄("txt發票號碼", K::文字, "發票號碼:", 0, 3, 綁定(txt發票號碼)),
        表頭欄("txt廠商代號", K::代號, "廠商代號:", 1, 0, 綁定(txt廠商代號)),
        表頭欄("cbo稅率別", K::下拉, "稅 率 別:", 1, 2, 綁定(cbo稅率別)),
        表頭欄("txt報價單號", K::文字, "報價單號:", 1, 3, 綁定(txt報價單號)),
        表頭欄("txt聯絡電話", K::文字, "聯絡電話:", 2, 0, 綁定(txt聯絡電話)),
        表頭欄("txt傳真號碼", K::文字, "傳真號碼:", 2, 1, 綁定(txt傳真號碼)),
        表頭欄("txt廠商產品", K::文字, "廠商產品:", 2, 2, 綁定(txt廠商產品)),
        表頭欄("txt傳票單號", K::文字, "傳票單號:", 2, 3, 綁定(txt傳票單號)),
        表頭欄("txt申購人員代號", K::代號, "申購人員:", 3, 0, 綁定(txt申購人員代號)),
        表頭欄("txt採購人員代號", K::代號, "採購人員:", 3, 2, 綁定(txt採購人員代號)),
        表頭欄("txt備註", K::多行文字, "備　　註:", 4, 0, 綁定(txt備註)),
        表頭欄("txt合計", K::數字, "合　　計:", 5, 1, 綁定(txt合計)),
        表頭欄("txt稅額", K::數字, "稅　　額:", 5, 2, 綁定(txt稅額)),
        表頭欄("txt總計", K::數字, "總　　計:", 5, 3, 綁定(txt總計)),
    };
    表頭欄位[0].長度 = 9;
    表頭欄位[0].解鎖詢問 = QStringLiteral("確定修改進貨單號?");
    表頭欄位[5].項目 = {QStringLiteral("外稅"), QStringLiteral("內稅"), QStringLiteral("零稅")};
    表頭欄位[5].可輸入 = false;
    表頭欄位[9].唯讀 = true;
    表頭欄位[10].唯讀 = true;
    表頭欄位[13].Enter = Enter動作::無;
    表頭欄位[13].跨行 = 7;
    // The cost of the lines sits in its own box, hidden with the cost rights.
    pic成本 = 框(this, "pic成本");
    auto* 成本版 = new QHBoxLayout(pic成本);
    成本版->setContentsMargins(0, 0, 0, 0);
    成本版->addWidget(new QLabel(QStringLiteral("成　　本:"), pic成本));
    txt成本 = new QLineEdit(pic成本);
    txt成本->setObjectName(QStringLiteral("txt成本"));
    成本版->addWidget(txt成本);
    卡片欄位 成本欄 = 表頭欄("txt成本", K::數字, "", 5, 0, 綁定(txt成本));
    成本欄.控制項 = txt成本;
    成本欄.唯讀 = true;
    表頭欄位.append(成本欄);
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // Enter on an empty cell stays (in the product column it opens the
    // product pick-list); F2 does nothing; Delete leaves the number, the
    // product and a product's name.
    空白Enter停留 = true;
    停用F2 = true;
    const auto 不清除 = [](int) { return false; };
    const QVector<明細欄位> 明細欄{
        {.標題 = "序",
         .寬 = 4,
         .格式 = "0.0",
         .位元組 = 10,
         .對齊 = 右,
         .捨入 = true,
         .重複訊息 = "序號重複, 請重新輸入!",
         .可清除 = 不清除},
        {.標題 = "產品代號",
         .寬 = 16,
         .位元組 = 15,
         .過濾 = 大寫過濾,
         .F9 = [this](int) { 產品挑選(fml明細->作用中文字().trimmed()); },
         .續寫 = true,
         .可清除 = 不清除,
         .空白Enter = [this](int) { 產品挑選({}); }},
        {.標題 = "產品名稱",
         .寬 = 38,
         .位元組 = 50,
         .續寫 = true,
         .可清除 = [this](int 列) { return fml明細->文字(列, 欄代號).trimmed().isEmpty(); }},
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
        {.標題 = "成本價格", .寬 = 12, .格式 = "0.000", .隱藏 = true, .對齊 = 右},
        {.標題 = "成本", .寬 = 12, .格式 = "0", .隱藏 = true, .對齊 = 右},
        {.標題 = "備註", .寬 = 20, .位元組 = 50},
        {.標題 = "進貨單號", .寬 = 12, .隱藏 = true, .對齊 = Qt::AlignCenter},
        {.標題 = "取出產品說明", .寬 = 15, .鎖定 = true, .對齊 = Qt::AlignCenter},
    };
    建立單據(表頭欄位, QStringLiteral("fml明細"), 明細欄);
    fml明細 = 表格_;
    QGridLayout* 版 = 表頭_.版面();
    版->addWidget(pic成本, 5, 0, 1, 2);
    auto 鈕 = [this](const char* 名, const char* 標題) {
        auto* b = new QPushButton(QString::fromUtf8(標題), pic表頭);
        b->setObjectName(QString::fromUtf8(名));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    lbl廠商簡稱 = new QLabel(pic表頭);
    lbl廠商簡稱->setObjectName(QStringLiteral("lbl廠商簡稱"));
    scmd廠商代號 = 加入挑選鈕(QStringLiteral("scmd廠商代號"), QStringLiteral("廠商視窗"),
                              lbl廠商簡稱, 1, 2, 2);
    scmd廠商代號->setText(QStringLiteral("…"));
    // Each staff box with its pick button and the name beside it.
    auto 人員 = [this](const char* 名稱, const char* 鈕名, int 行, QToolButton** 鈕) {
        auto* l = new QLabel(pic表頭);
        l->setObjectName(QString::fromUtf8(名稱));
        *鈕 = 加入挑選鈕(QString::fromUtf8(鈕名), QStringLiteral("員工視窗"), l, 3, 行, 2);
        return l;
    };
    lbl申購人員 = 人員("lbl申購人員", "scmd申購人員", 2, &scmd申購人員);
    lbl採購人員 = 人員("lbl採購人員", "scmd採購人員", 6, &scmd採購人員);
    cmd日期 = 鈕("cmd日期", "今日");
    // The date button beside the receipt date it fills.
    表頭_.旁加(QStringLiteral("txt帳款確認"), cmd日期);
    // Boxes without a length of their own keep the room of their longest
    // content: the 11-digit voucher number, the invoice, the quotation
    // number, the amounts.
    for (auto [box, 字數] : {std::pair{txt傳票單號, 11}, std::pair{txt發票號碼, 10},
                             std::pair{txt報價單號, 9}, std::pair{txt合計, 10},
                             std::pair{txt稅額, 10}, std::pair{txt總計, 10},
                             std::pair{txt成本, 10}})
        最少字寬(box, 字數);
    // Payments panel, memo panel, the current line's product box.
    pic付款紀錄 = 框(pic表頭, "pic付款紀錄");
    lbl已付金額 = new QLabel(pic付款紀錄);
    lbl已付金額->setObjectName(QStringLiteral("lbl已付金額"));
    (new QHBoxLayout(pic付款紀錄))->addWidget(lbl已付金額);
    版->addWidget(pic付款紀錄, 3, 6, 1, 2);
    // The vendor's memo within the header, shown while it holds text.
    const 備忘面板 備忘 = 建立備忘面板(this,
                                       {.面板名稱 = QStringLiteral("picMEMO"),
                                        .文字名稱 = QStringLiteral("txt特別注意"),
                                        .儲存名稱 = QStringLiteral("cmd儲存特別注意"),
                                        .嵌入 = pic表頭,
                                        .只在新增 = false},
                                       [this] { 儲存特別注意(); });
    picMEMO = 備忘.面板;
    txt特別注意 = 備忘.文字;
    cmd儲存特別注意 = 備忘.儲存;
    scmd離開MEMO = 備忘.離開;
    版->addWidget(picMEMO, 4, 8, 1, 2);
    // Under the grid: the line buttons and the current line's product.
    auto* 產品框 = 框(pic基本資料, "pic價格視窗");
    auto* 產品版 = new QHBoxLayout(產品框);
    產品版->setContentsMargins(0, 0, 0, 0);
    // Beside the grid: delete the current line; F9 in the grid.
    建立明細按鈕(產品版, QStringLiteral("刪明細"), QStringLiteral("刪除明細"),
                 QStringLiteral("全產品"), QStringLiteral("查所有產品資料(F9)"));
    cmd刪除->setEnabled(false);
    cmd輔助->setEnabled(false);
    // The current line's stock and cost price, each of a fixed width: the
    // boxes around them stay where they are as the line changes.
    lbl庫存數 = 加入標示值(產品框, QStringLiteral("庫存數:"), QStringLiteral("lbl庫存數"));
    lbl成本價 = 加入標示值(產品框, QStringLiteral("成本價:"), QStringLiteral("lbl成本價"));
    產品版->addStretch(1);
    static_cast<QBoxLayout*>(pic基本資料->layout())->addWidget(產品框);
    pic付款紀錄->hide();

    建立表頭事件();
    建立明細事件();
    宣告單據步驟();
    if (隱藏成本()) {
        pic成本->hide();
        lbl成本價->hide();
        fml明細->設定欄隱藏(欄單價, true);
        fml明細->設定欄隱藏(欄小計, true);
    }
    建立週邊();
}

void frm進貨作業系統1::首次載入() {
    取得所有片語資料(g().g連線字串);
    新增記錄();
}

void frm進貨作業系統1::新單據() {
    交接區().g發票稅率 = 0;
    交接區().g產品視窗範圍.clear();
    付款鎖定 = false;
    pic付款紀錄->hide();
    txt特別注意->clear();
    for (QLabel* l : {lbl廠商簡稱, lbl申購人員, lbl採購人員, lbl庫存數, lbl成本價, lbl已付金額})
        l->clear();
    m原帳款確認.clear();
    m異動日期.clear();
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    txt異動日期->setText(今日民國日期());
    欄位反白(txt進貨單號);
    scmd廠商代號->setEnabled(true);
    const bool 鎖總計 = g().g設定4 == QLatin1String("1");
    for (QLineEdit* t : {txt合計, txt稅額, txt總計}) t->setReadOnly(鎖總計);
    設定明細按鈕();
    txt廠商代號->setFocus();
}
