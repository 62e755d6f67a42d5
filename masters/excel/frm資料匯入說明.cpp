#include "masters/excel/frm資料匯入說明.h"

#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/spreadsheet/Excel活頁簿.h"

using 資料匯入::匯入種類;

namespace {

[[maybe_unused]] const bool 已註冊 = [] {
    for (匯入種類 k : {匯入種類::廠商, 匯入種類::客戶, 匯入種類::業務, 匯入種類::產品})
        主選單::註冊功能表單(frm資料匯入說明::範例表(k).表單名稱,
                             [k] { return static_cast<QWidget*>(new frm資料匯入說明(k)); });
    return true;
}();

QStringList 字(std::initializer_list<const char*> l) {
    QStringList r;
    for (const char* s : l) r << QString::fromUtf8(s);
    return r;
}

// One picture: the columns 首 to 末 of the example sheet.
QTableWidget* 畫表(const frm資料匯入說明::範例& e, int 首, int 末, QWidget* 父) {
    const int 列數 = 1 + e.資料.size();
    auto* t = new QTableWidget(列數, 末 - 首 + 1, 父);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setFocusPolicy(Qt::NoFocus);
    QStringList 欄名們, 列號;
    for (int c = 首; c <= 末; ++c) 欄名們 << 欄名(c);
    for (int r = 1; r <= 列數; ++r) 列號 << QString::number(r);
    t->setHorizontalHeaderLabels(欄名們);
    t->setVerticalHeaderLabels(列號);
    for (int c = 首; c <= 末; ++c) {
        auto* h = new QTableWidgetItem(e.標題.value(c - 1));
        h->setBackground(QColor(255, 255, 204));  // light yellow
        h->setForeground(QColor(0, 0, 128));      // dark blue
        t->setItem(0, c - 首, h);
        for (int r = 0; r < e.資料.size(); ++r)
            t->setItem(r + 1, c - 首, new QTableWidgetItem(e.資料[r].value(c - 1)));
    }
    t->resizeColumnsToContents();
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    int 高 = t->horizontalHeader()->height() + 4;
    for (int r = 0; r < 列數; ++r) 高 += t->rowHeight(r);
    t->setFixedHeight(高);
    return t;
}

}  // namespace

const frm資料匯入說明::範例& frm資料匯入說明::範例表(匯入種類 種類) {
    const QString 第二 = QStringLiteral("※ 第一列為欄位名稱，不可省略。");
    static const 範例 廠商{
        QStringLiteral("frm廠商資料匯入說明"),
        字({"廠商代號",  "廠商簡稱", "廠商名稱", "負責人",   "聯絡人",   "電話1",     "電話2",
            "傳真號碼",  "行動電話", "統一編號", "發票稅率", "通訊地址", "送貨地址1", "送貨地址2",
            "送貨地址3", "E-MAIL",   "備註",     "建檔日期", "結帳日",   "付款方式"}),
        {字({"0001",
             "大發",
             "大發實業有限公司",
             "陳大發",
             "林小姐",
             "02-23456789",
             "02-23456790",
             "02-23456791",
             "0912-345678",
             "12345678",
             "5",
             "台北市中山區松江路100號",
             "台北市中山區松江路102號",
             "",
             "",
             "sales@dafa.com.tw",
             "月底對帳",
             "1130105",
             "31",
             "月結30天"})},
        字({"A-I", "J-O", "P-T"}),
        第二};
    static const 範例 客戶{
        QStringLiteral("frm客戶資料匯入說明"),
        字({"客戶代號",  "客戶簡稱",  "客戶名稱", "負責人", "聯絡人",   "電話1",    "電話2",
            "傳真號碼",  "行動電話",  "統一編號", "業務員", "發票稅率", "通訊地址", "送貨地址1",
            "送貨地址2", "送貨地址3", "E-MAIL",   "備註",   "建檔日期", "結帳日",   "收款方式"}),
        {字({"0001",
             "永興",
             "永興商行",
             "王永興",
             "張先生",
             "04-22334455",
             "",
             "04-22334456",
             "0933-112233",
             "87654321",
             "李業務",
             "5",
             "台中市西區民生路20號",
             "台中市西區民生路22號",
             "",
             "",
             "yx@yongxing.tw",
             "",
             "1130210",
             "31",
             "現金"})},
        字({"A-I", "J-P", "Q-U"}),
        QStringLiteral("※ 第一列為欄位名稱，不可省略，名稱必須與範例相同。")};
    static const 範例 業務{
        QStringLiteral("frm業務資料匯入說明"),
        字({"業務代號", "姓名", "身份證號", "出生日期", "聯絡人", "行動電話", "電話1", "電話2",
            "到職日期", "離職日期", "加保日期", "退保日期", "通訊地址", "戶籍地址", "備註"}),
        {字({"001", "李業務", "A123456789", "0750312", "李太太", "0922-334455", "02-27001234", "",
             "1100801", "", "1100801", "", "新北市板橋區文化路1號", "新北市板橋區文化路1號", ""})},
        字({"A-I", "J-O"}),
        第二};
    static const 範例 產品{
        QStringLiteral("frm產品資料匯入說明"),
        字({"產品代號", "產品名稱", "成本價格", "建議售價", "單位", "庫存數量", "安全存量",
            "建檔日期", "備註1", "備註2", "備註3", "備註4", "備註5", "備註6"}),
        {字({"1001-01", "不鏽鋼螺絲 M4", "1.5", "3", "支", "1200", "200", "1130105", "", "", "", "",
             "", ""}),
         字({"1001-02", "不鏽鋼螺帽 M4", "0.8", "2", "個", "800", "100", "1130105", "", "", "", "",
             "", ""})},
        字({"A-H", "I-N"}),
        第二};
    const 範例* 表[] = {&廠商, &客戶, &業務, &產品};  // in the order of 匯入種類
    return *表[static_cast<int>(種類)];
}

frm資料匯入說明::frm資料匯入說明(匯入種類 種類, QWidget* 父) : 核心對話框(父) {
    const 範例& e = 範例表(種類);
    setObjectName(e.表單名稱);
    setWindowTitle(QStringLiteral("匯入Excel說明"));
    auto* 版 = new QVBoxLayout(this);
    Frame1 = new QGroupBox(QStringLiteral("範例"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* 框版 = new QVBoxLayout(Frame1);
    for (int i = 0; i < e.圖.size(); ++i) {
        const QStringList 端 = e.圖[i].split(u'-');
        auto* t = 畫表(e, 欄號(端.value(0)), 欄號(端.value(1)), Frame1);
        t->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        框版->addWidget(t);
        Image << t;
    }
    版->addWidget(Frame1);
    for (const QString& 說明 : {QStringLiteral("※ 欄位順序不可顛倒。"), e.第二說明}) {
        auto* l = new QLabel(說明, this);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(Label1.size()));
        版->addWidget(l);
        Label1 << l;
    }
    auto* 鈕列 = new QHBoxLayout;
    鈕列->addStretch();
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 離 開     "));
    鈕列->addWidget(scmd取消);
    鈕列->addWidget(scmd確定);
    版->addLayout(鈕列);
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { accept(); });
    安裝按鍵預覽();
    畫面置中(this);
}

bool frm資料匯入說明::預覽按鍵(QWidget*, QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
        reject();
        return true;
    }
    if (是Enter(k)) {
        focusNextChild();
        return true;
    }
    return false;
}

void frm資料匯入說明::keyPressEvent(QKeyEvent* e) {
    if (!預覽按鍵(this, e)) 核心對話框::keyPressEvent(e);
}
