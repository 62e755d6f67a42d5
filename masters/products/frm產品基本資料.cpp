#include "masters/products/frm產品基本資料.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "core/frm停用.h"
#include "core/frm複製資料.h"
#include "core/使用者權限.h"
#include "core/圖片尺寸.h"
#include "core/圖片框.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品成本結轉.h"
#include "masters/products/frm產品明細資料.h"
#include "masters/products/frm產品牌價資料.h"
#include "masters/products/frm產品說明.h"
#include "masters/products/frm產品調價記錄.h"
#include "masters/products/產品權限.h"
#include "masters/products/產品視窗.h"
#include "masters/products/產品資料.h"
#include "menu/註冊表單開啟.h"
#include "menu/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/報表選擇框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"

註冊功能表單類別(frm產品基本資料);
註冊記錄表單類別(frm產品基本資料);

namespace {

const QString 必填 = QStringLiteral("「產品代號」、「產品名稱」欄位不可為空白!");
const QString 遮蔽 = QStringLiteral("********");

bool 成本隱藏() { return 受限制(g(), g().g產品管理細部, 8); }

}  // namespace

frm產品基本資料::frm產品基本資料(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm產品基本資料"), QStringLiteral("產品基本資料"),
                 QStringLiteral("產品"));
    // Every move reads the codes again; a product deleted elsewhere moves to
    // its neighbour in code order.
    移動重讀 = true;
    資料表 = 產品資料::資料表();
    鍵欄位 = QStringLiteral("txt產品代號");
    顯示焦點欄位 = QStringLiteral("txt建檔日期");
    開啟指定代號 = true;

    建立卡片();
    建立附屬工具列();
    // The markers follow the deactivation, the bill of materials, the storage
    // place and the description.
    宣告標記({{{lbl停用, lne停用}, 有內容(txt停用日期), {txt停用日期}},
              {{lbl說明, lneBOM},
               [this] { return txtBOM->text().trimmed() == QStringLiteral("Y"); },
               {txtBOM}},
              {{lne儲位}, 有內容(txt儲位), {txt儲位}},
              {{lne產品說明}, [this] { return !txt產品說明->toPlainText().isEmpty(); }, {txt產品說明}}});
    建立圖片();
    建立速查();
    建立查詢頁();
    建立列印頁();
    resize(900, 660);
    畫面置中(this);
    清除畫面();
}

frm產品基本資料::~frm產品基本資料() = default;

// ---- The card ---------------------------------------------------------------------

void frm產品基本資料::建立卡片() {
    // clang-format off
    宣告卡片({
        {.名稱 = "txt產品代號", .種類 = 欄位種類::代號, .欄 = "產品代號", .標籤 = "產品代號:", .長度 = 15,
         .必填訊息 = 必填, .列 = 0, .行 = 0, .成員 = 綁定(txt產品代號)},
        {.名稱 = "txt建檔日期", .種類 = 欄位種類::民國日期, .欄 = "建檔日期", .標籤 = "建檔日期:",
         .預設 = 今日民國日期, .列 = 0, .行 = 1, .成員 = 綁定(txt建檔日期)},
        {.名稱 = "txt產品名稱", .欄 = "產品名稱", .標籤 = "產品名稱:", .長度 = 50, .必填訊息 = 必填,
         .列 = 1, .行 = 0, .跨行 = 3, .成員 = 綁定(txt產品名稱)},
        {.名稱 = "txt成本價格", .種類 = 欄位種類::數字, .欄 = "成本價格", .標籤 = "成本價格:", .長度 = 10,
         .按鍵 = 3, .列 = 2, .行 = 0, .成員 = 綁定(txt成本價格)},
        {.名稱 = "txt建議售價", .種類 = 欄位種類::數字, .欄 = "建議售價", .標籤 = "建議售價:", .長度 = 10,
         .按鍵 = 3, .列 = 2, .行 = 1, .成員 = 綁定(txt建議售價)},
        {.名稱 = "txt庫存數量", .種類 = 欄位種類::數字, .欄 = "庫存數量", .標籤 = "庫存數量:", .長度 = 10,
         .唯讀 = true, .列 = 3, .行 = 0, .成員 = 綁定(txt庫存數量)},
        {.名稱 = "cbo單位", .種類 = 欄位種類::下拉, .欄 = "單位", .保留 = true, .列 = 3, .行 = 1,
         .成員 = 綁定(cbo單位)},
        {.名稱 = "txt安全存量", .種類 = 欄位種類::數字, .欄 = "安全存量", .標籤 = "安全存量:", .長度 = 10,
         .按鍵 = 1, .列 = 4, .行 = 0, .成員 = 綁定(txt安全存量)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 100, .列 = 5, .行 = 0, .跨行 = 3,
         .成員 = 綁定(txt備註)},
        {.名稱 = "txt備註2", .欄 = "備註2", .長度 = 100, .列 = 6, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註2)},
        {.名稱 = "txt備註3", .欄 = "備註3", .長度 = 100, .列 = 7, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註3)},
        {.名稱 = "txt備註4", .欄 = "備註4", .長度 = 100, .列 = 8, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註4)},
        {.名稱 = "txt備註5", .欄 = "備註5", .長度 = 100, .列 = 9, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註5)},
        {.名稱 = "txt備註6", .欄 = "備註6", .長度 = 100, .列 = 10, .行 = 0, .跨行 = 3, .成員 = 綁定(txt備註6)},
        {.名稱 = "txt儲位", .欄 = "儲位", .長度 = 20, .隱藏 = true, .列 = 11, .行 = 0, .成員 = 綁定(txt儲位)},
        {.名稱 = "txt產品說明", .種類 = 欄位種類::多行文字, .欄 = "產品說明", .Enter = Enter動作::無,
         .隱藏 = true, .列 = 11, .行 = 1, .成員 = 綁定(txt產品說明)},
        {.名稱 = "txt停用日期", .欄 = "停用日期", .長度 = 7, .隱藏 = true, .列 = 11, .行 = 2,
         .成員 = 綁定(txt停用日期)},
        {.名稱 = "txtBOM", .欄 = "BOM", .長度 = 4, .隱藏 = true, .列 = 11, .行 = 3, .成員 = 綁定(txtBOM)},
    });
    // clang-format on
    // " 停用" right of the code box while a deactivation date is set.
    lbl停用 = 加入停用標示();
    lbl說明 = new QLabel(QStringLiteral("此產品包含BOM明細 !"), pic基本資料);
    lbl說明->setObjectName(QStringLiteral("lbl說明"));
    面板色彩::設定文字色(lbl說明, 面板色彩::紅);
    lbl說明->hide();
    卡().版面()->addWidget(lbl說明, 4, 2, 1, 2);
    卡().版面()->setRowStretch(11, 0);
    卡().版面()->setRowStretch(14, 1);
    卡().版面()->setColumnStretch(5, 1);

    // The code box of a stored product is released only after the question,
    // never while setting 10 is "1"; the name of a product that documents
    // hold only after the holder question.
    按下滑鼠時(txt產品代號, [this] {
        if (目前模式() != 模式::修改 || !已鎖定(txt產品代號) || g().g設定10 == QStringLiteral("1"))
            return;
        if (!詢問訊息(QStringLiteral("確定修改產品代號?"), QStringLiteral("詢問"), this)) return;
        可編輯欄位(txt產品代號);
        txt產品代號->setFocus();
    });
    按下滑鼠時(txt產品名稱, [this] {
        if (!已鎖定(txt產品名稱) || 持有清單_.isEmpty()) return;
        QString 清單 = 持有清單_;
        if (清單.endsWith(QStringLiteral("、"))) 清單.chop(1);
        if (顯示訊息(
                清單 + QStringLiteral("\r\n中包含此筆產品資料, 若修改產品名稱各系統會同步修改, "
                                      "確定修改產品名稱?"),
                訊息按鈕::是否, 訊息圖示::詢問, 記錄訊息::應用程式標題(), this) != 訊息回答::是)
            return;
        可編輯欄位(txt產品名稱);
        txt產品名稱->setFocus();
    });
}

// ---- The satellite toolbars ---------------------------------------------------------

void frm產品基本資料::建立附屬工具列() {
    // clang-format off
    宣告附屬工具列({
        .工具列 = {
            {"Toolbar2", {{"複製", "複製", "複製產品資料"},
                          {"產品明細", "BOM", "產品BOM明細", "lneBOM", 綁定(lneBOM)},
                          {"儲位", "儲位", "產品儲位", "lne儲位", 綁定(lne儲位)},
                          {"牌價", "牌價", "產品牌價", "lne牌價", 綁定(lne牌價)},
                          {"停用", "停用", "停用", "lne停用", 綁定(lne停用)}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"調價記錄", "採購詢價", "產品採購詢價記錄", "lne調價記錄", 綁定(lne調價記錄)},
                          {"產品說明", "產品說明", "產品說明", "lne產品說明", 綁定(lne產品說明)},
                          {"產銷資訊", "產銷資訊", "產品進銷分析"},
                          {"excel", "匯入excel", "匯入excel"},
                          {"成本結轉", "成本結轉", "成本結轉"}}, 綁定(Toolbar3)}},
        // These belong to a stored product.
        .需記錄 = {"複製", "產品明細", "牌價", "調價記錄", "成本結轉"},
        .按下 = [this](const QString& 鍵) { 附屬工具鈕(鍵); },
        .列 = 13, .跨行 = 6});
    // clang-format on
}

void frm產品基本資料::附屬工具鈕(const QString& 鍵) {
    auto& s = g();
    // The satellites read the product from the session: the shown one, even
    // when another window (a sales slip's BOM editor) changed it meanwhile.
    if (目前模式() == 模式::修改 && !目前鍵().isEmpty()) {
        s.g產品代號 = 目前鍵();
        s.g產品名稱 = 顯示名稱_;
    }
    if (鍵 == QStringLiteral("複製")) {
        if (詢問複製(QStringLiteral("產品"), 取得下一代號(), this)) 儲存資料(true);
    } else if (鍵 == QStringLiteral("停用")) {
        編輯停用日期(txt停用日期, this);
    } else if (鍵 == QStringLiteral("產銷資訊")) {
        if (!功能允許(s.g產品管理細部, 4)) {
            警告訊息(QStringLiteral("你的權限無法使用該項功能!"), QStringLiteral("訊息"), this);
            return;
        }
        開啟註冊表單(QStringLiteral("frm產品進銷分析"), QStringLiteral("產銷資訊"), this);
    } else if (鍵 == QStringLiteral("excel")) {
        if (顯示註冊表單(QStringLiteral("frm產品資料匯入Excel"), QStringLiteral("匯入excel"),
                         this) &&
            目前模式() == 模式::修改)
            修改記錄();
    } else if (鍵 == QStringLiteral("成本結轉")) {
        s.g主檔代號 = 目前鍵();
        frm產品成本結轉 d(this);
        d.exec();
        if (s.gPickConfirmed) 標準開啟(目前鍵());
    } else if (鍵 == QStringLiteral("產品明細")) {
        frm產品明細資料 d(this);
        d.exec();
    } else if (鍵 == QStringLiteral("調價記錄")) {
        s.g主檔代號 = 目前鍵();
        frm產品調價記錄 d(lne調價記錄, this);
        d.exec();
    } else if (鍵 == QStringLiteral("牌價")) {
        frm產品牌價資料 d(lne牌價, this);
        d.exec();
    } else if (鍵 == QStringLiteral("儲位")) {
        frm儲位 d(txt儲位, this);
        d.exec();
    } else if (鍵 == QStringLiteral("產品說明")) {
        frm產品說明 d(txt產品說明, this);
        d.exec();
    }
}

void frm產品基本資料::BOM已儲存(const QString& 代號, const QString& 旗標) {
    if (目前模式() == 模式::修改 && !目前鍵().isEmpty() && 代號.trimmed() == 目前鍵())
        txtBOM->setText(旗標);
}

// ---- The picture ---------------------------------------------------------------------

void frm產品基本資料::建立圖片() {
    auto* 區 = new QWidget(pic基本資料);
    auto* v = new QVBoxLayout(區);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(new QLabel(QStringLiteral("產品圖案:"), 區));
    picDst2 = 圖片框_ = new 圖片框(QStringLiteral("picDst2"), QStringLiteral("imgView2"),
                                    QStringLiteral("picSrc2"), 區);
    imgView2 = 圖片框_->檢視;
    v->addWidget(picDst2);
    auto* 鈕列 = new QHBoxLayout;
    auto 鈕 = [&](QPushButton*& b, const char* 名稱, const char* 標題) {
        b = new QPushButton(QString::fromUtf8(標題), 區);
        b->setObjectName(QString::fromUtf8(名稱));
        鈕列->addWidget(b);
    };
    鈕(cmdLoadPhoto, "cmdLoadPhoto", "指定圖檔");
    鈕(cmdClear, "cmdClear", "清除內容");
    鈕(cmdDetail, "cmdDetail", "詳細檢視");
    v->addLayout(鈕列);
    v->addStretch(1);
    卡().版面()->addWidget(區, 0, 6, 11, 1);

    connect(cmdLoadPhoto, &QPushButton::clicked, this, [this] {
        const QString 路徑 = QFileDialog::getOpenFileName(
            this, {}, g().g程式資料夾, 圖片尺寸::圖檔篩選().join(QStringLiteral(";;")));
        if (!路徑.isEmpty()) 載入圖檔(路徑);
    });
    connect(cmdClear, &QPushButton::clicked, this, [this] { 清除圖片(); });
    connect(cmdDetail, &QPushButton::clicked, this, [this] {
        if (圖片_.isEmpty()) return;
        // The viewer reads a work file of this account's own, written from
        // the bytes the screen holds.
        const QString 路徑 = 工作站工作檔路徑(g().g程式資料夾, QStringLiteral("產品圖案"));
        QSaveFile f(路徑);
        if (!f.open(QIODevice::WriteOnly) || f.write(圖片_) != 圖片_.size() || !f.commit()) return;
        詳細檢視圖片(路徑, this);
    });
}

bool frm產品基本資料::載入圖檔(const QString& 路徑) {
    const auto r = 圖片尺寸::載入圖片(路徑);
    QFile f(路徑);
    if (!r.成功() || !f.open(QIODevice::ReadOnly)) {
        警告訊息(r.成功() ? f.errorString() : r.錯誤文字, QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    const QByteArray 位元組 = f.readAll();
    if (位元組.isEmpty()) {
        警告訊息(f.errorString(), QStringLiteral("無法載入圖檔"), this);
        return false;
    }
    圖片_ = 位元組;
    顯示圖片();
    return true;
}

void frm產品基本資料::清除圖片() {
    圖片_.clear();
    顯示圖片();
}

void frm產品基本資料::顯示圖片() {
    QImage 圖;
    if (圖片_.isEmpty() || !圖.loadFromData(圖片_)) {
        imgView2->hide();
        imgView2->clear();
        return;
    }
    圖片框_->顯示圖片(圖);
}

// ---- The quick search ----------------------------------------------------------------

void frm產品基本資料::建立速查() {
    // No exact match: the query page lists what contains the code, else the name.
    SSFrame1 = 宣告速查({.框 = {.名稱標籤 = QStringLiteral("代號:"),
                                .名稱提示 = QStringLiteral("代號查詢"),
                                .電話提示 = QStringLiteral("名稱查詢"),
                                .電話標籤 = QStringLiteral("名稱:"),
                                .方塊名稱 = {QStringLiteral("txt代號"), QStringLiteral("txt名稱")},
                                .按鈕名稱 = {QStringLiteral("scmd代號查詢"),
                                             QStringLiteral("scmd名稱查詢")},
                                .方塊長度 = {20, 50}},
                         .找 = [this](const QString& 代號, const QString& 名稱) {
                             return 產品資料::速查(連線字串(), 代號, 名稱);
                         },
                         .改查詢 = {{產品資料::產品代號, 0}, {產品資料::產品名稱, 1}},
                         .列 = 12,
                         .跨行 = 4});
    txt代號 = SSFrame1->txt簡稱;
    txt名稱 = SSFrame1->txt電話;
    scmd代號查詢 = SSFrame1->scmd簡稱查詢;
    scmd名稱查詢 = SSFrame1->scmd電話查詢;
}

// ---- The query page ---------------------------------------------------------------------

void frm產品基本資料::建立查詢頁() {
    宣告查詢(產品資料::查詢(成本隱藏()));
    auto* p = pic查詢明細表;
    // Above and below zero exclude each other.
    chk庫存大於零 = 加入查詢篩選(QStringLiteral("chk庫存大於零"), QStringLiteral("庫存 > 0"), false,
                                 [this](bool 勾) {
                                     if (勾) chk庫存小於零->setChecked(false);
                                 });
    chk庫存小於零 = 加入查詢篩選(QStringLiteral("chk庫存小於零"), QStringLiteral("庫存 < 0"), false,
                                 [this](bool 勾) {
                                     if (勾) chk庫存大於零->setChecked(false);
                                 });
    chk低於安全量 = 加入查詢篩選(QStringLiteral("chk低於安全量"), QStringLiteral("低於安全量"), false);
    chk停用不列 = 加入查詢篩選(QStringLiteral("chk停用不列"), QStringLiteral("停用不列"), true);
    cbo儲位查詢 = new QComboBox(p);
    cbo儲位查詢->setObjectName(QStringLiteral("cbo儲位查詢"));
    cbo儲位查詢->setEditable(true);
    設定標記(cbo儲位查詢, QStringLiteral("-1"));
    cbo儲位查詢->hide();
    p->條件框額外區()->addWidget(cbo儲位查詢);
    宣告片語下拉({{cbo單位, QStringLiteral("A-單位")}, {cbo儲位查詢, QStringLiteral("F-儲位")}});
}

void frm產品基本資料::設定查詢條件(int 索引) {
    主檔表單::設定查詢條件(索引);
    const bool 儲位 = 索引 == 產品資料::儲位;
    pic查詢明細表->txt查詢內容[0]->setVisible(!儲位);
    cbo儲位查詢->setVisible(儲位);
}

void frm產品基本資料::開始查詢() {
    auto* p = pic查詢明細表;
    if (p->選擇() == 產品資料::儲位) {
        // The storage place comes from its combo box (no capitals forced on it).
        放入原文(p->txt查詢內容[0], cbo儲位查詢->currentText());
    }
    主檔表單::開始查詢();
}

void frm產品基本資料::查詢額外條件(查詢條件& w) {
    產品資料::加入篩選({chk庫存大於零->isChecked(), chk庫存小於零->isChecked(),
                        chk低於安全量->isChecked(), chk停用不列->isChecked()},
                       w);
}

// ---- The print page ---------------------------------------------------------------------

void frm產品基本資料::建立列印頁() {
    列印宣告 宣告 = 篩選列印宣告(3);
    宣告.範圍長度 = 15;
    宣告.交付 = [this](列印交付& x) {
        const 產品報表::條件 c = 列印條件();
        x.參數[0] = c.篩選.名稱.trimmed();
        x.參數[1] = x.參數[0];
        x.參數[4] = c.篩選.起始代號.trimmed();
        x.參數[5] = 產品資料::結束代號補足(c.篩選.結束代號);
        g().g報表選擇 = c.報表 == 產品報表::庫存表 ? 1 : 2;
    };
    宣告.資料 = [this](const 列印交付&) {
        const 產品報表::條件 c = 列印條件();
        return c.報表 == 產品報表::BOM明細表 ? 產品資料::BOM選擇(c.篩選)
                                             : 產品資料::產品選擇(c.篩選);
    };
    宣告.輸出 = [this](const 列印交付& x) {
        const 產品報表::條件 c = 列印條件();
        if (x.方式 == QStringLiteral("轉Excel"))
            顯示註冊表單(QStringLiteral("frm產品轉Excel"), QStringLiteral("產品轉Excel"), this);
        else
            產品報表::輸出(c, x.方式 == QStringLiteral("預覽列印"), this);
    };
    宣告列印(宣告);

    auto* p = pic列印;
    p->txt列印範圍[2]->setMaxLength(50);
    auto* 區 = new QWidget(p);
    auto* 版 = new QGridLayout(區);
    報表框_ = new 報表選擇框({QStringLiteral("庫存表"), QStringLiteral("盤點表"),
                              QStringLiteral("BOM明細表"), QStringLiteral("產品圖")},
                             3, 區);
    報表框_->選擇時 = [this](int i) { 選擇報表(i); };
    sopt選擇報表 = 報表框_->選項;
    sopt選擇報表[0]->setChecked(true);
    版->addWidget(報表框_, 0, 0, 1, 2);
    版->addWidget(
        new QLabel(QStringLiteral("產品代號: 起 ～ 迄 (上方)；產品名稱: (上方第三格)"), 區), 1, 0,
        1, 2);
    schk選 = new QCheckBox(QStringLiteral("選項"), 區);
    schk選->setObjectName(QStringLiteral("schk選"));
    版->addWidget(schk選, 2, 0);
    pic選 = new QWidget(區);
    pic選->setObjectName(QStringLiteral("pic選"));
    auto* 選版 = new QVBoxLayout(pic選);
    auto 選項 = [&](QCheckBox*& c, const char* 名稱, const char* 標題) {
        c = new QCheckBox(QString::fromUtf8(標題), pic選);
        c->setObjectName(QString::fromUtf8(名稱));
        選版->addWidget(c);
    };
    選項(schk庫存, "schk庫存", "零以下(含零)不印");
    選項(schk停用, "schk停用", "停用不印");
    選項(schk安全存量, "schk安全存量", "印低於安全存量");
    選項(chk列印儲位, "chk列印儲位", "列印儲位");
    pic選->hide();
    chk列印儲位->hide();
    版->addWidget(pic選, 3, 0, 1, 2);
    p->額外區()->addWidget(區);
    connect(schk選, &QCheckBox::clicked, this, [this](bool 勾) {
        pic選->setVisible(勾);
        chk列印儲位->setVisible(勾 && sopt選擇報表[0]->isChecked());
    });
    選擇報表(0);
}

產品報表::條件 frm產品基本資料::列印條件() const {
    產品報表::條件 c;
    if (報表框_->選擇() >= 0) c.報表 = 報表框_->選擇();
    c.篩選.起始代號 = pic列印->txt列印範圍[0]->text();
    c.篩選.結束代號 = pic列印->txt列印範圍[1]->text();
    c.篩選.名稱 = pic列印->txt列印範圍[2]->text();
    c.篩選.庫存大於零 = schk庫存->isChecked();
    c.篩選.低於安全存量 = schk安全存量->isChecked();
    c.篩選.停用不印 = schk停用->isChecked();
    c.列印儲位 = chk列印儲位->isChecked();
    return c;
}

void frm產品基本資料::選擇報表(int 索引) {
    auto* p = pic列印;
    報表框_->選擇報表(索引);
    chk列印儲位->hide();
    const bool 單一 = 索引 >= 2;
    // The stock-take export is the only one there is: no export of a BOM list
    // or a picture sheet.
    p->ssc轉Excel檔->setVisible(!單一);
    if (單一) {
        p->txt列印範圍[0]->setText(目前鍵());
        p->txt列印範圍[1]->setText(目前鍵());
    } else {
        p->txt列印範圍[0]->clear();
        // The open upper end stays in small letters (above every code).
        放入原文(p->txt列印範圍[1], QString(15, QLatin1Char('z')));
        chk列印儲位->setVisible(索引 == 0 && schk選->isChecked());
    }
}

void frm產品基本資料::準備列印面板() {
    主檔表單::準備列印面板();
    if (報表框_->選擇() >= 0) 選擇報表(報表框_->選擇());
}

// ---- Record steps ------------------------------------------------------------------------

void frm產品基本資料::新增記錄() {
    重設查詢條件 = true;
    持有清單_.clear();
    顯示名稱_.clear();
    g().g產品代號.clear();
    g().g產品名稱.clear();
    lne牌價->hide();
    lne調價記錄->hide();
    主檔表單::新增記錄();
    清除圖片();
    cbo單位->setEditText({});
    txtBOM->setText(QStringLiteral("N"));
    if (成本隱藏()) {
        隱藏成本_ = QStringLiteral("0");
        txt成本價格->setText(遮蔽);
        唯讀欄位(txt成本價格);
    }
    更新標記();
}

void frm產品基本資料::修改記錄() {
    重設查詢條件 = true;
    主檔表單::修改記錄();
}

std::optional<記錄> frm產品基本資料::讀取記錄(const QString& 鍵) {
    顯示_ = 產品資料::讀取(連線字串(), 鍵);
    if (!顯示_) return std::nullopt;
    return 顯示_->資料;
}

int frm產品基本資料::顯示記錄(const QString& 鍵) {
    持有清單_.clear();
    顯示名稱_.clear();
    g().g產品代號.clear();
    g().g產品名稱.clear();
    lne牌價->hide();
    lne調價記錄->hide();
    顯示_.reset();
    const int 狀態 = 主檔表單::顯示記錄(鍵);
    if (狀態 != 0 || !顯示_) return 9;
    const auto* r = &*顯示_;
    cbo單位->setEditText(r->資料.value(QStringLiteral("單位")).toString());
    唯讀欄位(txt產品代號);
    唯讀欄位(txt庫存數量);
    持有清單_ = r->持有清單;
    持有清單_.isEmpty() ? 可編輯欄位(txt產品名稱) : 唯讀欄位(txt產品名稱);
    if (成本隱藏()) {
        隱藏成本_ = txt成本價格->text();
        txt成本價格->setText(遮蔽);
        唯讀欄位(txt成本價格);
    } else {
        可編輯欄位(txt成本價格);
    }
    圖片_ = r->圖片;
    顯示圖片();
    lne牌價->setVisible(r->有牌價);
    lne調價記錄->setVisible(r->有調價記錄);
    顯示名稱_ = txt產品名稱->text().trimmed();
    g().g產品代號 = 目前鍵();
    g().g產品名稱 = 顯示名稱_;
    更新標記();
    txt建檔日期->setFocus();
    全選文字(txt建檔日期);
    return 0;
}

void frm產品基本資料::儲存記錄() { 儲存資料(false); }

void frm產品基本資料::儲存資料(bool 複製) {
    if (產品僅可查詢(this)) return;
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
    if (!卡().檢查必填(this, QStringLiteral("錯誤"))) return;
    if (!檢查日期欄位(QStringLiteral("txt建檔日期"), QStringLiteral("「建檔日期」日期輸入錯誤!")))
        return;
    const bool 新增 = 目前模式() == 模式::新增;
    if (!複製 && !新增 && !記錄訊息::確定更新(this)) return;
    產品資料::儲存要求 要求;
    要求.種類 = 複製 ? 產品資料::儲存種類::複製
                     : (新增 ? 產品資料::儲存種類::新增 : 產品資料::儲存種類::修改);
    要求.畫面 = 卡().讀入();
    要求.畫面[QStringLiteral("單位")] = cbo單位->currentText();
    要求.原代號 = 目前鍵();
    要求.代號已釋放 = !新增 && !已鎖定(txt產品代號);
    要求.顯示名稱 = 顯示名稱_;
    要求.使用中 = !持有清單_.isEmpty();
    if (成本隱藏()) 要求.隱藏成本 = 隱藏成本_;
    要求.新代號 = g().g傳回單號;
    要求.新日期 = g().g傳回日期;
    要求.圖片 = 圖片_;
    QString 代號;
    if (!試行(
            新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"),
            [&] { 代號 = 產品資料::儲存(連線字串(), 要求); }, 重複訊息))
        return;
    if (複製)
        提示訊息(QStringLiteral("資料複製完畢!"), QStringLiteral("資料更新"), this);
    else
        新增 ? 記錄訊息::儲存完畢(this) : 記錄訊息::更新完畢(this);
    載入游標();
    標準開啟(代號);
}

void frm產品基本資料::刪除記錄() {
    if (產品僅可查詢(this)) return;
    主檔表單::刪除記錄();
}

