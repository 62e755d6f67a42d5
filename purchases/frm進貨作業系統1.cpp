#include "purchases/frm進貨作業系統1.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "menu/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"
#include "slips/傳票過帳.h"

註冊功能表單類別(frm進貨作業系統1);
註冊功能表單類別(frm進貨作業系統);

namespace {

// Grid columns (1-based).
enum {
    欄序 = 1,
    欄代號,
    欄名稱,
    欄數量,
    欄單位,
    欄單價,
    欄小計,
    欄成本價格,
    欄成本,
    欄備註,
    欄單號,
    欄說明
};

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }

int 數字過濾(int k) { return (k >= '0' && k <= '9') || k == 8 || k == 13 ? k : 0; }
int 大寫過濾(int k) { return k >= 'a' && k <= 'z' ? k - 32 : k; }

進貨作業環境 環境() {
    進貨作業環境 e;
    e.連線字串 = g().g連線字串;
    e.依日編號 = g().g設定1 == QLatin1String("1");
    e.不產生傳票 = g().g設定8 == QLatin1String("1");
    e.使用者 = g().g使用者;
    e.時刻 = 系統時鐘::現在();
    return e;
}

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
    auto 欄 = [](const char* 名, K 種, const char* 標, int 列, int 行, auto 成員) {
        卡片欄位 f;
        f.名稱 = QString::fromUtf8(名);
        f.種類 = 種;
        f.標籤 = QString::fromUtf8(標);
        f.列 = 列;
        f.行 = 行;
        f.成員 = 成員;
        return f;
    };
    QVector<卡片欄位> 表頭欄位{
        欄("txt進貨單號", K::代號, "採購單號:", 0, 0, 綁定(txt進貨單號)),
        欄("txt異動日期", K::民國日期, "採購日期:", 0, 1, 綁定(txt異動日期)),
        欄("txt帳款確認", K::民國日期, "入庫確認:", 0, 2, 綁定(txt帳款確認)),
        欄("txt發票號碼", K::文字, "發票號碼:", 0, 3, 綁定(txt發票號碼)),
        欄("txt廠商代號", K::代號, "廠商代號:", 1, 0, 綁定(txt廠商代號)),
        欄("cbo稅率別", K::下拉, "稅 率 別:", 1, 2, 綁定(cbo稅率別)),
        欄("txt報價單號", K::文字, "報價單號:", 1, 3, 綁定(txt報價單號)),
        欄("txt聯絡電話", K::文字, "聯絡電話:", 2, 0, 綁定(txt聯絡電話)),
        欄("txt傳真號碼", K::文字, "傳真號碼:", 2, 1, 綁定(txt傳真號碼)),
        欄("txt廠商產品", K::文字, "廠商產品:", 2, 2, 綁定(txt廠商產品)),
        欄("txt傳票單號", K::文字, "傳票單號:", 2, 3, 綁定(txt傳票單號)),
        欄("txt申購人員代號", K::代號, "申購人員:", 3, 0, 綁定(txt申購人員代號)),
        欄("txt採購人員代號", K::代號, "採購人員:", 3, 1, 綁定(txt採購人員代號)),
        欄("txt備註", K::多行文字, "備　　註:", 4, 0, 綁定(txt備註)),
        欄("txt合計", K::數字, "合　　計:", 5, 1, 綁定(txt合計)),
        欄("txt稅額", K::數字, "稅　　額:", 5, 2, 綁定(txt稅額)),
        欄("txt總計", K::數字, "總　　計:", 5, 3, 綁定(txt總計)),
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
    卡片欄位 成本欄 = 欄("txt成本", K::數字, "", 5, 0, 綁定(txt成本));
    成本欄.控制項 = txt成本;
    成本欄.唯讀 = true;
    表頭欄位.append(成本欄);
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const QVector<明細欄位> 明細欄{
        {.標題 = "序", .寬 = 4, .格式 = "0.0", .對齊 = 右},
        {.標題 = "產品代號", .寬 = 16, .位元組 = 15, .過濾 = 大寫過濾},
        {.標題 = "產品名稱", .寬 = 38, .位元組 = 50},
        {.標題 = "數量", .寬 = 10, .格式 = "0.00", .對齊 = 右},
        {.標題 = "單位", .寬 = 6, .位元組 = 4},
        {.標題 = "單價", .寬 = 10, .格式 = "0.0000", .對齊 = 右},
        {.標題 = "小計", .寬 = 10, .格式 = "0", .對齊 = 右, .過濾 = 數字過濾},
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
    auto 標籤 = [this](const char* 名) {
        auto* l = new QLabel(pic表頭);
        l->setObjectName(QString::fromUtf8(名));
        return l;
    };
    auto 鈕 = [this](const char* 名, const char* 標題) {
        auto* b = new QPushButton(QString::fromUtf8(標題), pic表頭);
        b->setObjectName(QString::fromUtf8(名));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    lbl廠商簡稱 = 標籤("lbl廠商簡稱");
    lbl申購人員 = 標籤("lbl申購人員");
    lbl採購人員 = 標籤("lbl採購人員");
    scmd廠商代號 = 鈕("scmd廠商代號", "…");
    cmd日期 = 鈕("cmd日期", "今日");
    版->addWidget(scmd廠商代號, 1, 2);
    版->addWidget(lbl廠商簡稱, 1, 3);
    版->addWidget(cmd日期, 0, 9);
    版->addWidget(lbl申購人員, 3, 4);
    版->addWidget(lbl採購人員, 3, 5);
    // Payments panel, memo panel, the current line's product box.
    pic付款紀錄 = 框(pic表頭, "pic付款紀錄");
    lbl已付金額 = new QLabel(pic付款紀錄);
    lbl已付金額->setObjectName(QStringLiteral("lbl已付金額"));
    (new QHBoxLayout(pic付款紀錄))->addWidget(lbl已付金額);
    版->addWidget(pic付款紀錄, 3, 6, 1, 2);
    picMEMO = 框(pic表頭, "picMEMO");
    auto* 備忘版 = new QHBoxLayout(picMEMO);
    txt特別注意 = new QPlainTextEdit(picMEMO);
    txt特別注意->setObjectName(QStringLiteral("txt特別注意"));
    txt特別注意->setMaximumHeight(60);
    cmd儲存特別注意 = new QPushButton(QStringLiteral("儲存"), picMEMO);
    cmd儲存特別注意->setObjectName(QStringLiteral("cmd儲存特別注意"));
    備忘版->addWidget(txt特別注意, 1);
    備忘版->addWidget(cmd儲存特別注意);
    版->addWidget(picMEMO, 4, 8, 1, 2);
    auto* 產品框 = 框(pic表頭, "pic產品");
    auto* 產品版 = new QHBoxLayout(產品框);
    lbl庫存數 = new QLabel(產品框);
    lbl庫存數->setObjectName(QStringLiteral("lbl庫存數"));
    lbl成本價 = new QLabel(產品框);
    lbl成本價->setObjectName(QStringLiteral("lbl成本價"));
    產品版->addWidget(new QLabel(QStringLiteral("庫存數:"), 產品框));
    產品版->addWidget(lbl庫存數);
    產品版->addWidget(new QLabel(QStringLiteral("成本價:"), 產品框));
    產品版->addWidget(lbl成本價);
    版->addWidget(產品框, 5, 8, 1, 2);
    pic付款紀錄->hide();
    picMEMO->hide();

    // ---- Header events ----
    QObject::connect(txt廠商代號, &QLineEdit::textEdited, this, [this] {
        lbl廠商簡稱->clear();
        txt廠商產品->clear();
        txt特別注意->clear();
    });
    QObject::connect(txt廠商代號, &QLineEdit::editingFinished, this, [this] {
        if (載入中() || !txt廠商代號->isModified()) return;
        txt廠商代號->setModified(false);
        廠商Enter();
    });
    QObject::connect(scmd廠商代號, &QPushButton::clicked, this, [this] {
        const auto r = 開啟廠商輔助視窗(txt廠商代號->text().trimmed(), this);
        if (r.isEmpty() || r[0].toString().trimmed().isEmpty()) return;
        依廠商代號填入(r[0].toString().trimmed(), true);
        txt申購人員代號->setFocus();
    });
    QObject::connect(txt廠商產品, &QLineEdit::textChanged, this, [this](const QString& t) {
        g().g產品視窗範圍 = t.trimmed() == QLatin1String("V") ? QStringLiteral("-8") : QString();
    });
    QObject::connect(txt特別注意, &QPlainTextEdit::textChanged, this, [this] {
        picMEMO->setVisible(!txt特別注意->toPlainText().trimmed().isEmpty());
    });
    QObject::connect(cmd儲存特別注意, &QPushButton::clicked, this, [this] {
        try {
            資料庫連線 cn(g().g連線字串);
            if (進貨資料::儲存特別注意(cn, txt廠商代號->text(), txt特別注意->toPlainText()))
                提示訊息(QStringLiteral("MEMO資料儲存完畢!"), QStringLiteral("資料更新"), this);
            else
                警告訊息(QStringLiteral("查無此廠商, MEMO資料未儲存!"), QStringLiteral("警告"),
                         this);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("儲存特別注意錯誤"), this);
        }
    });
    for (auto [代號, 名稱] :
         {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        QObject::connect(代號, &QLineEdit::textEdited, 名稱, &QLabel::clear);
        QObject::connect(代號, &QLineEdit::editingFinished, this, [this, 代號, 名稱] {
            if (載入中() || !代號->isModified()) return;
            代號->setModified(false);
            人員查找(代號, 名稱, true);
        });
    }
    QObject::connect(cmd日期, &QPushButton::clicked, this, [this] {
        if (txt帳款確認->isEnabled() && !txt帳款確認->isReadOnly())
            txt帳款確認->setText(今日民國日期());
    });
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, [this] {
        if (!載入中()) 重算合計();
    });
    // A typed 合計 gives its tax and total, a typed 稅額 the total.
    QObject::connect(txt合計, &QLineEdit::textEdited, this, [this] {
        const double 合計 = val(txt合計->text());
        const double 稅額 = cbo稅率別->currentText() == QStringLiteral("零稅")
                                ? 0
                                : 進貨資料::整數金額(合計 * g().g發票稅率 / 100);
        txt稅額->setText(數(稅額));
        txt總計->setText(數(合計 + 稅額));
    });
    QObject::connect(txt稅額, &QLineEdit::textEdited, this,
                     [this] { txt總計->setText(數(val(txt合計->text()) + val(txt稅額->text()))); });

    // ---- Grid events ----
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) {
        const int 列 = e.列, 欄 = e.欄;
        QMetaObject::invokeMethod(
            this, [this, 列, 欄] { 明細編輯結束(列, 欄); }, Qt::QueuedConnection);
    });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_F2) {
            e.按鍵 = 0;
            return;
        }
        const int 列 = fml明細->目前列();
        if ((e.按鍵 == Qt::Key_Return || e.按鍵 == Qt::Key_Enter) && fml明細->目前欄() == 欄代號 &&
            !fml明細->編輯中() && fml明細->文字(列, 欄代號).trimmed().isEmpty()) {
            e.按鍵 = 0;
            QMetaObject::invokeMethod(
                this, [this, 列] { 填入產品(列, {}); }, Qt::QueuedConnection);
        }
    });
    fml明細->選取變更.連接(this, [this] { 顯示產品(fml明細->目前列()); });
    fml明細->點選.連接(this, [this](int 列, int 欄) {
        if (欄 != 欄說明 || 列 < 1) return;
        const QString 代號 = fml明細->文字(列, 欄代號).trimmed();
        if (代號.isEmpty()) return;
        進貨產品 p;
        資料庫連線 cn(g().g連線字串);
        if (進貨查詢::產品(cn, 代號, true, &p) && !p.產品說明.trimmed().isEmpty())
            txt備註->setPlainText(p.產品說明);
        else
            提示訊息(QStringLiteral("此產品沒有說明資料!"), QStringLiteral("訊息"), this);
    });
    if (隱藏成本()) {
        pic成本->hide();
        lbl成本價->hide();
        fml明細->設定欄隱藏(欄單價, true);
        fml明細->設定欄隱藏(欄小計, true);
    }
    建立週邊();
}

void frm進貨作業系統1::首次載入() {
    try {
        資料庫連線 cn(g().g連線字串);
        m片語陣列 = 進貨查詢::片語(cn);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有片語資料錯誤"), this);
    }
    新增記錄();
}

void frm進貨作業系統1::新單據() {
    g().g發票稅率 = 0;
    g().g產品視窗範圍.clear();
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
    txt廠商代號->setFocus();
}

bool frm進貨作業系統1::依廠商代號填入(const QString& 代號, bool 含停用) {
    進貨廠商 v;
    try {
        資料庫連線 cn(g().g連線字串);
        if (!進貨查詢::廠商(cn, 代號, 含停用, &v)) return false;
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依廠商代號取得廠商資料錯誤"), this);
        return false;
    }
    txt廠商代號->setText(v.廠商代號);
    lbl廠商簡稱->setText(v.廠商簡稱);
    txt聯絡電話->setText(v.聯絡電話);
    txt傳真號碼->setText(v.傳真號碼);
    txt廠商產品->setText(v.廠商產品);
    txt特別注意->setPlainText(v.特別注意);
    g().g發票稅率 = v.發票稅率;
    if (!v.稅率別.isEmpty()) cbo稅率別->setCurrentText(v.稅率別);
    重算合計();
    return true;
}

void frm進貨作業系統1::廠商Enter() {
    if (pic付款紀錄->isVisible()) return;
    const QString 鍵 = txt廠商代號->text().trimmed();
    if (鍵.isEmpty()) {
        lbl廠商簡稱->clear();
        return;
    }
    if (依廠商代號填入(鍵, false)) return;
    const auto r = 開啟廠商輔助視窗(鍵, this);
    if (!r.isEmpty() && !r[0].toString().trimmed().isEmpty())
        依廠商代號填入(r[0].toString().trimmed(), true);
}

void frm進貨作業系統1::人員查找(QLineEdit* 代號, QLabel* 名稱, bool 開啟清單) {
    const QString 鍵 = 代號->text().trimmed();
    if (鍵.isEmpty()) {
        名稱->clear();
        return;
    }
    QString 碼, 名;
    資料庫連線 cn(g().g連線字串);
    if (!進貨查詢::人員(cn, 鍵, &碼, &名) && 開啟清單) {
        const auto r = 開啟業務輔助視窗(鍵, false, false, this);
        if (!r.isEmpty() && !r[0].toString().trimmed().isEmpty()) {
            碼 = r[0].toString().trimmed();
            名 = r.size() > 1 ? r[1].toString().trimmed() : QString();
        }
    }
    if (碼.isEmpty()) return;
    代號->setText(碼);
    名稱->setText(名);
}

// ---- Grid ----

void frm進貨作業系統1::填入產品(int 列, const QString& 代號或名稱) {
    if (列 < 1) return;
    QStringList 代號們;
    資料庫連線 cn(g().g連線字串);
    進貨產品 p;
    if (!代號或名稱.isEmpty() && 進貨查詢::產品(cn, 代號或名稱, false, &p)) {
        代號們 << p.產品代號;
    } else {
        g().g客戶廠商代號 = txt廠商代號->text().trimmed();
        const auto r = 開啟產品輔助視窗(代號或名稱, g().g產品視窗範圍, g().g客戶廠商代號, this);
        if (r.已確認)
            for (const auto& 行 : r.列)
                if (行.size() > 1 && !行[1].toString().trimmed().isEmpty())
                    代號們 << 行[1].toString().trimmed();
        if (代號們.isEmpty()) return;
    }
    const QString 廠商 = txt廠商代號->text().trimmed();
    載入([&] {
        int r = 列;
        for (const QString& 碼 : 代號們) {
            if (!進貨查詢::產品(cn, 碼, true, &p)) continue;
            const double 單價 = 進貨資料::建議單價(cn, 廠商, p.產品代號);
            fml明細->設定文字(r, 欄代號, p.產品代號);
            fml明細->設定文字(r, 欄名稱, p.產品名稱);
            fml明細->設定文字(r, 欄單位, p.單位);
            fml明細->設定數值(r, 欄單價, 單價);
            fml明細->設定數值(r, 欄成本價格, p.成本價格);
            if (fml明細->文字(r, 欄數量).isEmpty()) fml明細->設定數值(r, 欄數量, 1);
            const double 數量 = fml明細->數值(r, 欄數量);
            fml明細->設定數值(r, 欄小計, 進貨資料::整數金額(數量 * 單價));
            fml明細->設定數值(r, 欄成本, 進貨資料::整數金額(數量 * p.成本價格));
            m明細筆數 = std::max(m明細筆數, r);
            fml明細->設定作用中儲存格(r, 欄序);
            明細重算();
            ++r;
        }
    });
    m已編輯 = true;
    重算合計();
    顯示產品(列);
}

void frm進貨作業系統1::明細編輯結束(int 列, int 欄) {
    if (列 < 1) return;
    if (欄 == 欄代號) {
        const QString 文字 = fml明細->文字(列, 欄代號).trimmed();
        if (!文字.isEmpty()) 填入產品(列, 文字);
    } else if (欄 == 欄數量 || 欄 == 欄單價) {
        const double 單價 = fml明細->數值(列, 欄單價);
        const double 成本價 = fml明細->數值(列, 欄成本價格);
        if (欄 == 欄單價 && 成本價 != 0 && 成本價 < 單價)
            提示訊息(QStringLiteral("單價 > 成本價：") + 數(成本價), QStringLiteral("警告"), this);
        載入([&] {
            const double 數量 = fml明細->數值(列, 欄數量);
            fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(數量 * 單價));
            if (欄 == 欄數量) fml明細->設定數值(列, 欄成本, 進貨資料::整數金額(數量 * 成本價));
        });
    } else if (欄 == 欄小計) {
        載入([&] { fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(fml明細->數值(列, 欄小計))); });
    }
    if (!fml明細->文字(列, 欄代號).trimmed().isEmpty() || !fml明細->文字(列, 欄數量).isEmpty())
        m明細筆數 = std::max(m明細筆數, 列);
    明細重算();
}

void frm進貨作業系統1::明細重算() {
    const int 列 = fml明細->目前列();
    if (列 >= 1 && 列 <= m明細筆數 && fml明細->文字(列, 欄序).trimmed().isEmpty()) {
        double 序 = 列 > 1 ? fml明細->數值(列 - 1, 欄序) : 0;
        QSet<double> 已用;
        for (int r = 1; r <= m明細筆數; ++r) 已用.insert(fml明細->數值(r, 欄序));
        do 序 += 1;
        while (已用.contains(序));
        載入([&] { fml明細->設定數值(列, 欄序, 序); });
    }
    重算合計();
}

void frm進貨作業系統1::重算合計() {
    QVector<進貨明細列> 明細 = 表格轉陣列(m明細筆數);
    const bool 設定4 = g().g設定4 == QLatin1String("1");
    const auto t = 進貨資料::重算合計(明細, cbo稅率別->currentText(), g().g發票稅率, 設定4);
    載入([&] {
        if (設定4)
            for (int r = 0; r < 明細.size(); ++r)
                fml明細->設定數值(r + 1, 欄小計, val(明細[r][進貨欄::小計]));
        txt成本->setText(數(t.成本));
        if (!t.有效) return;
        txt合計->setText(數(t.合計));
        txt稅額->setText(數(t.稅額));
        txt總計->setText(數(t.總計));
    });
}

void frm進貨作業系統1::顯示產品(int 列) {
    lbl庫存數->clear();
    lbl成本價->clear();
    const QString 代號 = 列 >= 1 ? fml明細->文字(列, 欄代號).trimmed() : QString();
    if (代號.isEmpty()) return;
    進貨產品 p;
    try {
        資料庫連線 cn(g().g連線字串);
        進貨查詢::產品(cn, 代號, true, &p);
    } catch (const 資料庫錯誤&) {
    }
    lbl庫存數->setText(數(p.庫存數量));
    lbl成本價->setText(數(p.成本價格));
}

// ---- Slip steps ----

QString frm進貨作業系統1::最新單號(bool* 錯誤) {
    try {
        資料庫連線 cn(g().g連線字串);
        return 進貨資料::最新單號(cn);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有進貨單號錯誤"), this);
        *錯誤 = true;
        return {};
    }
}

int frm進貨作業系統1::移動單號(移動方向 方向, QString* 單號) {
    static const char* 名[] = {"第一筆", "上一筆", "下一筆", "最末筆"};
    try {
        資料庫連線 cn(g().g連線字串);
        return 進貨資料::移動(cn, QString::fromUtf8(名[int(方向)]), m異動日期, 單號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("移動資料錯誤"), this);
        return 9;
    }
}

int frm進貨作業系統1::顯示單據(const QString& 單號) {
    進貨單 單;
    進貨廠商 v;
    QString 傳票ID;
    try {
        資料庫連線 cn(g().g連線字串);
        清除畫面();
        if (!進貨資料::讀取(cn, 單號, &單) || !進貨查詢::廠商(cn, 單.表頭.廠商代號, true, &v)) {
            txt廠商代號->clear();
            return 9;
        }
        傳票ID = 傳票過帳::讀取ID(cn, QStringLiteral("進") + 單號);
        m顯示影像 = 進貨資料::戳記(cn, 單號);
    } catch (const 資料庫錯誤&) {
        return 9;
    }
    新單據();
    const 進貨表頭& h = 單.表頭;
    txt廠商代號->setText(v.廠商代號);
    lbl廠商簡稱->setText(v.廠商簡稱);
    g().g發票稅率 = v.發票稅率;
    txt廠商產品->setText(v.廠商產品);
    txt特別注意->setPlainText(v.特別注意);
    txt進貨單號->setText(h.進貨單號.trimmed());
    唯讀欄位(txt進貨單號);
    txt異動日期->setText(h.異動日期.trimmed());
    txt聯絡電話->setText(h.聯絡電話.trimmed());
    txt傳真號碼->setText(h.傳真號碼.trimmed());
    txt申購人員代號->setText(h.申購人員代號.trimmed());
    lbl申購人員->setText(h.申購人員.trimmed());
    txt採購人員代號->setText(h.採購人員代號.trimmed());
    lbl採購人員->setText(h.採購人員.trimmed());
    txt發票號碼->setText(h.發票號碼.trimmed());
    txt帳款確認->setText(h.帳款確認.trimmed());
    cbo稅率別->setCurrentText(h.稅率別.trimmed());
    txt備註->setPlainText(h.備註.trimmed());
    txt成本->setText(數(h.成本));
    txt合計->setText(數(h.合計));
    txt稅額->setText(數(h.稅額));
    txt總計->setText(數(h.總計));
    lbl已付金額->setText(QStringLiteral("已付金額: ") +
                         (單.已付金額.trimmed().isEmpty()
                              ? QString()
                              : 數字格式化(數(std::round(val(單.已付金額))))));
    txt報價單號->setText(h.報價單號.trimmed());
    txt傳票單號->setText(傳票ID);
    // A paid slip keeps its vendor, receipt date and tax kind.
    付款鎖定 = val(單.已付金額) != 0;
    pic付款紀錄->setVisible(付款鎖定);
    for (QWidget* w : {static_cast<QWidget*>(txt廠商代號), static_cast<QWidget*>(txt帳款確認),
                       static_cast<QWidget*>(cbo稅率別)})
        w->setEnabled(!付款鎖定);
    scmd廠商代號->setEnabled(!付款鎖定);
    txt進貨單號->setEnabled(!付款鎖定);
    陣列轉表格(單.明細);
    m明細筆數 = 單.明細.size();
    m原明細 = 單.明細;
    m原帳款確認 = h.帳款確認.trimmed();
    m異動日期 = h.異動日期;
    m原單號 = 單號;
    顯示產品(單.明細.isEmpty() ? 0 : 1);
    txt異動日期->setFocus();
    txt異動日期->selectAll();
    return 0;
}

bool frm進貨作業系統1::依進貨單號顯示資料(const QString& 單號) {
    m目前單號 = 單號;
    return 依單號顯示(單號);
}

void frm進貨作業系統1::儲存進貨資料(const QString& 種類) {
    const bool 複製 = 種類 == QStringLiteral("複製");
    const bool 新增 = m作業模式() == 模式::新增;
    const bool 修改 = !複製 && !新增;
    fml明細->完成編輯();
    if (g().g設定4 == QLatin1String("1")) {
        進貨廠商 v;
        try {
            資料庫連線 cn(g().g連線字串);
            if (進貨查詢::廠商(cn, txt廠商代號->text(), true, &v)) g().g發票稅率 = v.發票稅率;
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依廠商代號取得廠商資料錯誤"), this);
            return;
        }
        重算合計();
    }
    txt異動日期->setText(補零民國日期(txt異動日期->text()));
    txt帳款確認->setText(補零民國日期(txt帳款確認->text()));
    if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
    // A staff code left by Tab is looked up now: a valid one keeps its name,
    // an unknown one is refused.
    for (auto [代號, 名稱] :
         {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        名稱->clear();
        人員查找(代號, 名稱, false);
    }
    auto 無人員 = [](QLineEdit* 代號, QLabel* 名稱) {
        return !代號->text().trimmed().isEmpty() && 名稱->text().trimmed().isEmpty();
    };
    if (!通過檢查(
            {{無人員(txt申購人員代號, lbl申購人員), QStringLiteral("查無此申購人員代號!"), false,
              txt申購人員代號},
             {無人員(txt採購人員代號, lbl採購人員), QStringLiteral("查無此採購人員代號!"), false,
              txt採購人員代號},
             {修改 && txt進貨單號->text().trimmed().isEmpty(),
              QStringLiteral("「採購單號」欄位不可為空白!"), true, txt進貨單號},
             {lbl廠商簡稱->text().trimmed().isEmpty() || txt異動日期->text().trimmed().isEmpty(),
              QStringLiteral("「廠商」、「採購日期」欄位不可為空白!"), true, txt廠商代號},
             {檢查日期(txt異動日期->text()) == 9, QStringLiteral("「採購日期」日期輸入錯誤!"),
              false, txt異動日期},
             {檢查日期(txt帳款確認->text()) == 9, QStringLiteral("「入帳確認」日期輸入錯誤!"),
              false, txt帳款確認}},
            this))
        return;
    if (修改 && !詢問訊息(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"), this))
        return;

    進貨儲存要求 q;
    q.種類 = 複製 ? 進貨儲存種類::複製 : (修改 ? 進貨儲存種類::修改 : 進貨儲存種類::新增);
    q.目前單號 = m目前單號;
    q.顯示戳記 = m顯示影像;
    進貨表頭& h = q.表頭;
    h.進貨單號 = 複製 ? g().g傳回單號 : txt進貨單號->text();
    h.異動日期 = 複製 ? g().g傳回日期 : txt異動日期->text();
    h.廠商代號 = txt廠商代號->text();
    h.聯絡電話 = txt聯絡電話->text();
    h.傳真號碼 = txt傳真號碼->text();
    h.申購人員代號 = txt申購人員代號->text();
    h.申購人員 = lbl申購人員->text();
    h.採購人員代號 = txt採購人員代號->text();
    h.採購人員 = lbl採購人員->text();
    h.發票號碼 = txt發票號碼->text();
    h.帳款確認 = txt帳款確認->text();
    h.稅率別 = cbo稅率別->currentText();
    h.備註 = txt備註->toPlainText();
    h.成本 = val(txt成本->text());
    h.合計 = val(txt合計->text());
    h.稅額 = val(txt稅額->text());
    h.總計 = val(txt總計->text());
    h.報價單號 = txt報價單號->text();
    try {
        資料庫連線 cn(g().g連線字串);
        進貨廠商 v;
        if (進貨查詢::廠商(cn, h.廠商代號, true, &v))
            h.請款年月 = 取得請款年月(v.結帳日, h.帳款確認.trimmed());
    } catch (const 資料庫錯誤&) {
    }
    q.明細 = 表格轉陣列(m明細筆數);
    for (auto& 列 : q.明細) 列 = 列.mid(0, 進貨欄::欄數);
    const QString 標題 = 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    const auto r = 進貨資料::儲存(環境(), q, 標題);
    if (!r.成功) {
        顯示單據失敗(r.訊息, r.標題, this);
        return;
    }
    提示訊息(複製 ? QStringLiteral("資料複製完畢!")
                  : (新增 ? QStringLiteral("資料儲存完畢!") : QStringLiteral("資料更新完畢!")),
             QStringLiteral("資料更新"), this);
    依進貨單號顯示資料(r.單號);
}

void frm進貨作業系統1::刪除進貨單(const QString& 單號) {
    if (!進貨資料::可刪除(g().是管理者(), g().g進貨作業細部)) {
        警告訊息(進貨資料::權限訊息, QStringLiteral("警告"), this);
        return;
    }
    if (付款鎖定) {
        警告訊息(進貨資料::付款訊息, QStringLiteral("警告"), this);
        return;
    }
    if (!詢問訊息(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"), this)) return;
    const auto r = 進貨資料::刪除(環境(), 單號, m顯示影像);
    if (!r.成功) {
        顯示單據失敗(r.訊息, r.標題, this);
        return;
    }
    提示訊息(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"), this);
    執行按鈕(QStringLiteral("edit"));
}
