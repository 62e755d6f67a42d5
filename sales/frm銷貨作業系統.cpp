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
#include "menu/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "slips/傳票過帳.h"

註冊功能表單類別(frm銷貨作業系統);
註冊功能表單類別(frm銷貨作業系統1);

namespace {

QString 數(double v) { return 資料庫::數字文字(v); }

int 序過濾(int k) { return 按鍵過濾(k, 3); }
int 數字過濾(int k) { return 按鍵過濾(k, 1); }

銷貨作業環境 環境() {
    銷貨作業環境 e;
    e.連線字串 = g().g連線字串;
    e.依日編號 = g().g設定1 == QLatin1String("1");
    e.不產生傳票 = g().g設定8 == QLatin1String("1");
    e.元件扣庫存 = g().g設定11 == QLatin1String("1");
    e.使用者 = g().g使用者;
    e.時刻 = 系統時鐘::現在();
    return e;
}

bool 細部位置(int n) {
    const QString& s = g().g銷貨作業細部;
    return s.size() >= n && s[n - 1] == QLatin1Char('1');
}

}  // namespace

frm銷貨作業系統::frm銷貨作業系統(QWidget* 父) : 單據表單(父) {
    setWindowTitle(QStringLiteral("銷貨作業系統"));
    離開詢問 = QStringLiteral("確定離開銷貨作業系統嗎？");
    關閉詢問 = QStringLiteral("確定離開銷貨作業系統？");
    顯示錯誤文字 = QStringLiteral("依銷貨單號顯示資料發生錯誤!");
    單據名稱 = QStringLiteral("銷貨");
    加入工具鈕(QStringLiteral("下單號"), QStringLiteral("下單號"), QStringLiteral("下單號"),
               QStringLiteral("last"), true);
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
    QVector<明細欄位> 明細欄{
        {.標題 = "序",
         .寬 = 5,
         .格式 = "0.0",
         .位元組 = 10,
         .對齊 = 右,
         .過濾 = 序過濾,
         .捨入 = true,
         .重複訊息 = "序號重複, 請重新輸入!"},
        {.標題 = "產品代號",
         .寬 = 18,
         .位元組 = 15,
         .過濾 = 轉大寫,
         .F9 = [this](int) { 產品挑選(fml明細->作用中文字().trimmed()); }},
        {.標題 = "產品名稱", .寬 = 38, .位元組 = 50},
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
        {.標題 = "成本價", .寬 = 10, .格式 = "0.0000", .位元組 = 10, .對齊 = 右, .捨入 = true},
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
        auto* l = new QLabel(pic表頭);
        l->setObjectName(QString::fromUtf8(名));
        表頭_.版面()->addWidget(l, 列, 行);
        return l;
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
    // Beside the totals: the cost and the gross margin (hidden from a user
    // who may not see costs); the received amount of a slip with receipts.
    auto 面板 = [this](const char* 名, int 列, int 行, int 跨) {
        auto* w = new QWidget(pic表頭);
        w->setObjectName(QString::fromUtf8(名));
        auto* 版 = new QHBoxLayout(w);
        版->setContentsMargins(0, 0, 0, 0);
        表頭_.版面()->addWidget(w, 列, 行, 1, 跨);
        return w;
    };
    auto 面板標籤 = [](QWidget* w, const char* 標, const char* 名) {
        if (*標) w->layout()->addWidget(new QLabel(QString::fromUtf8(標), w));
        auto* l = new QLabel(w);
        l->setObjectName(QString::fromUtf8(名));
        w->layout()->addWidget(l);
        return l;
    };
    lbl成本 = 標籤("lbl成本", 8, 6);
    pic收款紀錄 = 面板("pic收款紀錄", 7, 6, 3);
    lbl已收金額 = 面板標籤(pic收款紀錄, "", "lbl已收金額");
    pic收款紀錄->hide();
    // The pick buttons beside the customer, the salesperson and the driver.
    auto 挑選鈕 = [this](const char* 名, const char* 提示, QLabel* 旁, int 列, int 行) {
        auto* b = new QToolButton(pic表頭);
        b->setObjectName(QString::fromUtf8(名));
        b->setText(QStringLiteral("..."));
        b->setToolTip(QString::fromUtf8(提示));
        b->setFocusPolicy(Qt::NoFocus);
        auto* 格 = new QWidget(pic表頭);
        auto* 版 = new QHBoxLayout(格);
        版->setContentsMargins(0, 0, 0, 0);
        版->addWidget(b);
        if (旁) 版->addWidget(旁, 1);
        表頭_.版面()->addWidget(格, 列, 行);
        return b;
    };
    scmd客戶代號 = 挑選鈕("scmd客戶代號", "客戶視窗", lbl客戶簡稱, 1, 2);
    scmd業務代號 = 挑選鈕("scmd業務代號", "員工視窗", lbl業務名稱, 4, 2);
    scmd司機代號 = 挑選鈕("scmd司機代號", "員工視窗", nullptr, 4, 8);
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
    for (auto [標, 成員, 名] : {std::tuple{"庫存數:", &lbl庫存數, "lbl庫存數"},
                                std::tuple{"成本價:", &lbl成本價, "lbl成本價"}}) {
        鈕列->addWidget(new QLabel(QString::fromUtf8(標), pic基本資料));
        *成員 = new QLabel(pic基本資料);
        (*成員)->setObjectName(QString::fromUtf8(名));
        (*成員)->setMinimumWidth(60);
        鈕列->addWidget(*成員);
    }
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
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        const QString 標 = fml明細->欄標題(e.欄);
        if (標 == QStringLiteral("產品代號") || 標 == QStringLiteral("產品名稱"))
            e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) {
        if (e.取消) return;
        // The look-ups may open a pick-list: they run once the grid has
        // stored the entry.
        const int 列 = e.列, 欄 = e.欄;
        const bool 已截取 = 明細已截取();
        const QString 原文字 = fml明細->文字(列, 欄);
        QMetaObject::invokeMethod(
            this, [this, 列, 欄, 已截取, 原文字] { 明細編輯結束(列, 欄, 已截取, 原文字); },
            Qt::QueuedConnection);
    });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        const int 欄 = fml明細->目前欄(), 列 = fml明細->目前列();
        if (e.按鍵 == Qt::Key_Return || e.按鍵 == Qt::Key_Enter) {
            // Enter on an empty cell stays; in the product column it opens
            // the product pick-list.
            if (!fml明細->作用中文字().trimmed().isEmpty()) return;
            e.按鍵 = 0;
            if (欄 == 2 && fml明細->可輸入()) {
                fml明細->取消編輯();
                產品挑選({});
            }
        } else if (e.按鍵 == Qt::Key_Delete && !fml明細->編輯中()) {
            if (欄 == 1 || 欄 == 2 || (欄 == 3 && !fml明細->文字(列, 2).isEmpty()) ||
                (欄 == 8 && !可改成本價()))
                e.按鍵 = 0;
        } else if (e.按鍵 == Qt::Key_F2) {
            e.按鍵 = 0;
        }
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
        lbl成本->hide();
        lbl成本價->hide();
    }
    建立周邊();
    審單複製鈕停用();
}

bool frm銷貨作業系統::可改成本價() const {
    return g().g設定3 == QLatin1String("1") && !(細部位置(12) && !g().是管理者());
}

QString frm銷貨作業系統::限定業務員() const { return 細部位置(8) ? g().g業務員代號 : QString(); }

void frm銷貨作業系統::首次載入() {
    // The Enter steps of these boxes run before Enter moves on.
    按Enter時(txt異動日期, [this] {
        if (txt請款年月->isReadOnly()) return;
        QString 日 = txt異動日期->text();
        補零日期字串(日, 7);
        txt異動日期->setText(日);
        if (檢查日期(日) == 9) {
            顯示訊息(QStringLiteral("「銷貨日期」日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("錯誤"), this);
            txt異動日期->setFocus();
            return;
        }
        txt請款年月->setText(取得請款年月(g().g結帳日, 日));
    });
    // The customer, the salesperson and the driver: typed (code or name) or
    // chosen in their pick-lists.
    設定對象查找(
        this, {.代號 = txt客戶代號,
               .挑選鈕 = scmd客戶代號,
               .查詢 = [this](const QString& 鍵) { return 查詢客戶(鍵); },
               .挑選 =
                   [this](const QString& 鍵) {
                       return 開啟客戶輔助視窗(鍵, 細部位置(8), this).value(0).toString().trimmed();
                   },
               .填入 =
                   [this](const QString& 代號) {
                       // A slip with receipts keeps its customer.
                       if (資料庫::val(m已收金額) != 0) return;
                       if (代號.isEmpty() || !依客戶代號填入(代號, true)) 填入客戶({});
                   },
               .下一欄 = txt聯絡電話,
               .未選填入 = true});
    for (const bool 司機 : {false, true}) {
        QLineEdit* 框 = 司機 ? txt司機 : txt業務代號;
        設定對象查找(this, {.代號 = 框,
                            .挑選鈕 = 司機 ? scmd司機代號 : scmd業務代號,
                            .查詢 = [this](const QString& 鍵) { return 查詢業務(鍵); },
                            .挑選 =
                                [this, 司機](const QString& 鍵) {
                                    return 開啟業務輔助視窗(鍵, 司機, !司機 && 細部位置(8), this)
                                        .value(0)
                                        .toString()
                                        .trimmed();
                                },
                            .填入 = [this, 司機](const QString& 代號) { 填入員工(代號, 司機); },
                            .空白不查 = true,
                            .未選填入 = true,
                            .按鈕全部 = !司機,
                            .按鈕下一欄 = 司機 ? static_cast<QWidget*>(txt業務代號) : cbo送貨地址});
    }
    取得所有片語資料(g().g連線字串);
    新增記錄();
}

void frm銷貨作業系統::取得經驗傳承(const QString& 客戶代號, const QString& 顯示) {
    txt經驗傳承->clear();
    try {
        資料庫連線 cn(g().g連線字串);
        txt經驗傳承->setPlainText(銷貨查詢::經驗傳承(cn, 客戶代號));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得經驗傳承錯誤"), this);
        return;
    }
    if (!顯示.isEmpty()) picMEMO->show();
}

void frm銷貨作業系統::儲存經驗傳承(const QString& 客戶代號) {
    bool 有 = false;
    try {
        資料庫連線 cn(g().g連線字串);
        有 = 銷貨查詢::儲存經驗傳承(cn, 客戶代號, txt經驗傳承->toPlainText());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存經驗傳承錯誤"), this);
        return;
    }
    備忘儲存結果(有, QStringLiteral("查無此客戶, MEMO資料未儲存!"), this);
}

QString frm銷貨作業系統::查詢客戶(const QString& 鍵) {
    銷貨客戶 c;
    try {
        資料庫連線 cn(g().g連線字串);
        銷貨查詢::客戶(cn, 鍵, false, 限定業務員(), &c);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依客戶代號取得客戶資料錯誤"), this);
    }
    return c.客戶代號;
}

QString frm銷貨作業系統::查詢業務(const QString& 鍵) {
    QString 代號, 名稱;
    try {
        資料庫連線 cn(g().g連線字串);
        銷貨查詢::業務(cn, 鍵, 限定業務員(), &代號, &名稱);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依業務代號取得業務資料錯誤"), this);
    }
    return 代號;
}

void frm銷貨作業系統::填入員工(const QString& 代號, bool 司機) {
    QString 名稱;
    if (!代號.isEmpty()) try {
            資料庫連線 cn(g().g連線字串);
            名稱 = 銷貨查詢::業務名稱(cn, 代號, false);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依業務代號取得業務資料錯誤"), this);
        }
    if (司機) {
        txt司機->setText(名稱);
        txt司機代號->setText(代號);
    } else {
        txt業務代號->setText(代號);
        lbl業務名稱->setText(名稱);
    }
}

void frm銷貨作業系統::新單據() {
    cbo單別->setCurrentText(QStringLiteral("銷貨"));
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    cbo請款->setCurrentText(QStringLiteral("N"));
    txt異動日期->setText(今日民國日期());
    按鈕(QStringLiteral("下單號"))->setEnabled(true);
    客戶審單複製鈕啟用();
    審單複製鈕停用();
    lbl庫存數->clear();
    lbl成本價->clear();
    收款鎖定(0);
    固定業務員();
    m原單別.clear();
    m已收金額.clear();
    txt經驗傳承->clear();
    picMEMO->hide();
    lbl客戶簡稱->clear();
    lbl業務名稱->clear();
    lbl成本->clear();
    lbl已請款->hide();
    if (細部位置(8) && !g().g業務員代號.isEmpty()) {
        txt業務代號->setText(g().g業務員代號);
        lbl業務名稱->setText(g().g使用者);
    }
    if (!g().g轉銷貨客戶代號.isEmpty()) {
        const QString 代號 = g().g轉銷貨客戶代號;
        g().g轉銷貨客戶代號.clear();
        依客戶代號填入(代號, false);
    }
    cbo單別->setFocus();
}

bool frm銷貨作業系統::依客戶代號填入(const QString& 代號, bool 含停用) {
    銷貨客戶 c;
    try {
        資料庫連線 cn(g().g連線字串);
        if (!銷貨查詢::客戶(cn, 代號, 含停用, 限定業務員(), &c)) return false;
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依客戶代號取得客戶資料錯誤"), this);
        return false;
    }
    填入客戶(c);
    return true;
}

void frm銷貨作業系統::填入客戶(const 銷貨客戶& c) {
    txt客戶代號->setText(c.客戶代號);
    lbl客戶簡稱->setText(c.客戶簡稱);
    txt聯絡電話->setText(c.聯絡電話);
    txt傳真號碼->setText(c.傳真號碼);
    txt聯絡人->setText(c.聯絡人);
    if (!c.稅率別.isEmpty()) cbo稅率別->setCurrentText(c.稅率別);
    txt業務代號->setText(c.業務員代號);
    lbl業務名稱->setText(c.業務員名稱);
    g().g發票稅率 = c.發票稅率;
    g().g結帳日 = c.結帳日;
    txt請款年月->setText(取得請款年月(c.結帳日, txt異動日期->text()));
    cbo送貨地址->clear();
    if (!c.客戶代號.isEmpty()) {
        cbo送貨地址->addItem((c.郵遞區號 + QLatin1Char(' ') + c.通訊地址).trimmed());
        cbo送貨地址->addItems(c.送貨地址);
        cbo送貨地址->setCurrentIndex(0);
    }
    if (!c.銷貨備註.isEmpty()) txt備註->setText(c.銷貨備註);
    chk月結發票->setChecked(資料庫::val(c.月結發票) != 0);
    chk不開發票->setChecked(資料庫::val(c.不開發票) != 0);
    txt客戶產品->setText(c.客戶產品);
    if (!c.客戶代號.isEmpty()) 取得經驗傳承(c.客戶代號, {});
}

QString frm銷貨作業系統::最新單號(bool* 錯誤) {
    try {
        資料庫連線 cn(g().g連線字串);
        return 銷貨資料::最新單號(cn, 限定業務員());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有銷貨單號錯誤"), this);
        *錯誤 = true;
        return {};
    }
}

int frm銷貨作業系統::移動單號(移動方向 方向, QString* 單號) {
    static const char* 名[] = {"第一筆", "上一筆", "下一筆", "最末筆"};
    try {
        資料庫連線 cn(g().g連線字串);
        return 銷貨資料::移動(cn, QString::fromUtf8(名[int(方向)]), 限定業務員(), 單號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("移動資料錯誤"), this);
        return 9;
    }
}

void frm銷貨作業系統::修改記錄() {
    客戶審單複製鈕啟用();
    m目前單號.clear();
    單據表單::修改記錄();
    if (m目前單號.isEmpty()) 客戶審單複製鈕停用();
}

int frm銷貨作業系統::顯示單據(const QString& 單號) {
    客戶審單複製鈕啟用();
    picMEMO->hide();
    銷貨單 單;
    銷貨客戶 客戶;
    QString 業務名稱, 傳票ID;
    try {
        資料庫連線 cn(g().g連線字串);
        if (!銷貨資料::讀取(cn, 單號, &單)) return 9;
        清除畫面();
        const 銷貨表頭& h = 單.表頭;
        if (銷貨查詢::客戶(cn, h.客戶代號, true, {}, &客戶)) {
            g().g發票稅率 = 客戶.發票稅率;
            g().g結帳日 = 客戶.結帳日;
            客戶.經驗傳承 = 銷貨查詢::經驗傳承(cn, 客戶.客戶代號);
        }
        業務名稱 = 銷貨查詢::業務名稱(cn, h.業務員代號.trimmed(), false);
        傳票ID = 傳票過帳::讀取ID(cn, h.單別.trimmed() + 單號);
        m顯示影像 = 銷貨資料::影像(單);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依銷貨單號顯示資料錯誤"), this);
        return 9;
    }
    const 銷貨表頭& h = 單.表頭;
    cbo單別->setCurrentText(h.單別.trimmed());
    txt銷貨單號->setText(h.銷貨單號);
    txt異動日期->setText(h.異動日期);
    txt下單號碼->setText(h.下單號碼);
    txt客戶代號->setText(h.客戶代號);
    cbo稅率別->setCurrentText(h.稅率別.trimmed());
    txt聯絡電話->setText(h.聯絡電話);
    txt傳真號碼->setText(h.傳真號碼);
    txt聯絡人->setText(h.聯絡人);
    if (!客戶.客戶代號.isEmpty()) {
        lbl客戶簡稱->setText(客戶.客戶簡稱);
        chk月結發票->setChecked(資料庫::val(客戶.月結發票) != 0);
        chk不開發票->setChecked(資料庫::val(客戶.不開發票) != 0);
        txt客戶產品->setText(客戶.客戶產品);
        cbo送貨地址->addItem((客戶.郵遞區號 + QLatin1Char(' ') + 客戶.通訊地址).trimmed());
        cbo送貨地址->addItems(客戶.送貨地址);
        txt經驗傳承->setPlainText(客戶.經驗傳承);
    }
    cbo送貨地址->setCurrentText(h.送貨地址);
    txt業務代號->setText(h.業務員代號);
    lbl業務名稱->setText(業務名稱);
    txt司機->setText(h.司機);
    txt司機代號->setText(h.司機代號);
    txt備註->setText(h.備註);
    txt請款年月->setText(h.請款年月);
    txt發票號碼->setText(h.發票號碼);
    cbo請款->setCurrentText(h.請款.trimmed());
    txt報價單號->setText(h.報價單號);
    txt審單->setText(h.審單);
    chk回簽->setChecked(h.回簽.trimmed() == QLatin1String("1"));
    txt回簽日期->setText(h.回簽日期);
    // The stored totals stand.
    txt合計->setText(數(h.合計));
    txt稅額->setText(數(h.稅額));
    txt總計->setText(數(h.總計));
    lbl成本->setText(數(h.成本));
    txt傳票單號->setText(傳票ID);
    陣列轉表格(單.明細);
    m明細筆數 = 單.明細.size();
    m原明細 = 單.明細;
    m原單別 = h.單別.trimmed();
    m原單號 = 單號;
    m已收金額 = 單.已收金額;
    收款鎖定(資料庫::val(單.已收金額));
    for (QLineEdit* t : {txt合計, txt稅額, txt總計})
        if (g().g設定4 == QLatin1String("1")) 唯讀欄位(t);
    固定業務員();
    明細選取變更();
    txt異動日期->setFocus();
    全選文字(txt異動日期);
    return 0;
}

// A slip with receipts keeps its kind, customer, billing month and tax kind
// (and its number: 可修改單號); the receipt panel shows the amount.
void frm銷貨作業系統::收款鎖定(double 已收金額) {
    const bool 已收 = 已收金額 != 0;
    for (QWidget* w : {static_cast<QWidget*>(cbo單別), static_cast<QWidget*>(txt客戶代號),
                       static_cast<QWidget*>(txt請款年月), static_cast<QWidget*>(cbo稅率別),
                       static_cast<QWidget*>(scmd客戶代號)})
        w->setEnabled(!已收);
    lbl已收金額->setText(QStringLiteral("已收: ") +
                         QLocale(QLocale::English).toString(已收金額, 'f', 0));
    pic收款紀錄->setVisible(已收);
}

// Under 設定5 the salesperson of a slip is not changed.
void frm銷貨作業系統::固定業務員() {
    if (g().g設定5 != QLatin1String("1")) return;
    唯讀欄位(txt業務代號);
    scmd業務代號->setEnabled(false);
}

bool frm銷貨作業系統::依銷貨單號顯示資料(const QString& 單號) { return 依單號顯示(單號.trimmed()); }

void frm銷貨作業系統::更新顯示影像() {
    try {
        資料庫連線 cn(g().g連線字串);
        m顯示影像 = 銷貨資料::影像(cn, m目前單號);
    } catch (const 資料庫錯誤&) {
    }
}

void frm銷貨作業系統::明細編輯結束(int 列, int 欄, bool 已截取, const QString& 原文字) {
    if (列 < 1) return;
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    bool 取消 = false;
    if (!已截取) try {
            資料庫連線 cn(g().g連線字串);
            銷貨產品 p;
            if (欄 == 2 && !代號.isEmpty()) {
                if (銷貨查詢::產品(cn, 代號, false, &p)) {
                    加入產品(列, p);
                } else {
                    const auto 挑 = 開啟產品輔助視窗(
                        代號,
                        txt客戶產品->text().trimmed() == QLatin1String("V") ? QStringLiteral("-9")
                                                                            : QString(),
                        txt客戶代號->text().trimmed(), this);
                    if (挑.已確認)
                        加入挑選產品(挑.列);
                    else
                        取消 = true;
                }
            } else if (欄 == 4) {
                if (!代號.isEmpty()) {
                    依客戶產品與數量取得成本價格(txt客戶代號->text(), 代號, fml明細->數值(列, 4));
                    if (g().g查詢單價 > 0) fml明細->設定數值(列, 6, g().g查詢單價);
                }
                fml明細->設定數值(列, 7, std::round(fml明細->數值(列, 4) * fml明細->數值(列, 6)));
                // No stock warnings on a return slip: it brings stock back.
                if (!代號.isEmpty() && g().g設定7 != QLatin1String("1") &&
                    m作業模式() == 模式::新增 && 銷貨資料::是銷貨(cbo單別->currentText()))
                    for (const QString& m : 銷貨查詢::庫存警告(cn, 代號, fml明細->數值(列, 4)))
                        警告訊息(m, QStringLiteral("警告"), this);
            } else if (欄 == 6) {
                if (銷貨查詢::產品(cn, 代號, true, &p) && p.成本價格 != 0 &&
                    p.成本價格 > fml明細->數值(列, 6)) {
                    計算合計金額();
                    警告訊息(QStringLiteral("單價 < 成本價：") + 數(p.成本價格),
                             QStringLiteral("警告"), this);
                }
                fml明細->設定數值(列, 7, std::round(fml明細->數值(列, 4) * fml明細->數值(列, 6)));
            }
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        }
    if (取消) {
        // A product that matched nothing and was not picked: the cell keeps
        // what it held.
        載入([&] { fml明細->設定文字(列, 欄, 原文字); });
    } else {
        if (m明細筆數 < 列) m明細筆數 = 列;
        設定明細按鈕();
    }
    計算合計金額();
}

void frm銷貨作業系統::依客戶代號與產品代號取得成本價格(const QString& 客戶代號,
                                                       const QString& 產品代號) {
    g().g查詢單價 = -1;
    try {
        忙碌游標 忙;
        資料庫連線 cn(g().g連線字串);
        g().g查詢單價 = 銷貨查詢::產品單價(cn, 客戶代號, 產品代號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依客戶代號與產品代號取得成本價格錯誤"), this);
    }
}

void frm銷貨作業系統::依客戶產品與數量取得成本價格(const QString& 客戶代號, const QString& 產品代號,
                                                   double 數量) {
    g().g查詢單價 = -1;
    try {
        忙碌游標 忙;
        資料庫連線 cn(g().g連線字串);
        g().g查詢單價 =
            銷貨查詢::數量單價(cn, 客戶代號, 產品代號, 數量, g().g設定9 == QLatin1String("1"));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依客戶產品與數量取得成本價格錯誤"), this);
    }
}

void frm銷貨作業系統::產品挑選(const QString& 鍵) {
    const auto 挑 = 開啟產品輔助視窗(
        鍵, txt客戶產品->text().trimmed() == QLatin1String("V") ? QStringLiteral("-9") : QString(),
        txt客戶代號->text().trimmed(), this);
    if (!挑.已確認) return;
    加入挑選產品(挑.列);
    計算合計金額();
}

void frm銷貨作業系統::加入產品(int 列, const 銷貨產品& p) {
    double 單價 = p.建議售價;
    if (g().g設定9 != QLatin1String("1")) {
        依客戶代號與產品代號取得成本價格(txt客戶代號->text(), p.產品代號);
        if (g().g查詢單價 >= 0) 單價 = g().g查詢單價;
    }
    fml明細->設定文字(列, 2, p.產品代號);
    fml明細->設定文字(列, 3, p.產品名稱);
    fml明細->設定文字(列, 5, p.單位);
    fml明細->設定數值(列, 6, 單價);
    fml明細->設定數值(列, 8, p.成本價格);
}

void frm銷貨作業系統::加入挑選產品(const QVector<QVector<QVariant>>& 挑選) {
    // The picked products follow the last line, numbered on from the
    // highest line number.
    double 最大 = 0;
    for (int r = 1; r <= m明細筆數; ++r) 最大 = std::max(最大, fml明細->數值(r, 1));
    for (const auto& r : 挑選) {
        const QString 代號 = r.value(1).toString().trimmed();
        if (代號.isEmpty()) break;
        const int 列 = ++m明細筆數;
        最大 = std::floor(最大) + 1;
        double 單價 = 資料庫::val(r.value(4).toString());
        if (g().g設定9 != QLatin1String("1")) {
            依客戶代號與產品代號取得成本價格(txt客戶代號->text(), 代號);
            if (g().g查詢單價 >= 0) 單價 = g().g查詢單價;
        }
        fml明細->設定數值(列, 1, 最大);
        fml明細->設定文字(列, 2, 代號);
        fml明細->設定文字(列, 3, r.value(2).toString().trimmed());
        fml明細->設定文字(列, 5, r.value(7).toString().trimmed());
        fml明細->設定數值(列, 6, 單價);
        fml明細->設定數值(列, 8, 資料庫::val(r.value(3).toString()));
    }
}

void frm銷貨作業系統::明細選取變更() {
    顯示片語選單();
    設定明細按鈕();
    明細游標已移動();
}

void frm銷貨作業系統::明細游標已移動() {
    const int 列 = fml明細->目前列();
    const QString 代號 = fml明細->文字(列, 2).trimmed();
    設定按鈕(QStringLiteral("查單價"),
             !代號.isEmpty() || !fml明細->文字(列, 3).trimmed().isEmpty());
    lbl庫存數->clear();
    lbl成本價->clear();
    設定按鈕(QStringLiteral("scmdBOM"), false);
    if (!代號.isEmpty()) {
        try {
            資料庫連線 cn(g().g連線字串);
            銷貨產品 p;
            if (銷貨查詢::產品(cn, 代號, true, &p)) {
                lbl庫存數->setText(數(p.庫存數量));
                設定按鈕(QStringLiteral("scmdBOM"), p.BOM == QLatin1String("Y"));
            }
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        }
        lbl成本價->setText(數(fml明細->數值(列, 8)));
    }
}

void frm銷貨作業系統::明細已變更(int, int) { 計算合計金額(); }

QString frm銷貨作業系統::挑選片語(const QString& 類別) {
    return 開啟片語輔助視窗(類別, this).value(1).toString().trimmed();
}

bool frm銷貨作業系統::可修改單號() const { return 資料庫::val(m已收金額) == 0; }

QString frm銷貨作業系統::開啟拒絕(const QString& 單號) {
    if (!細部位置(8)) return {};
    銷貨單 單;
    try {
        資料庫連線 cn(g().g連線字串);
        if (!銷貨資料::讀取(cn, 單號.trimmed(), &單)) return {};
    } catch (const 資料庫錯誤&) {
        return {};  // the display reports the failure
    }
    if (單.表頭.業務員代號.trimmed() == g().g業務員代號) return {};
    return QStringLiteral("您的權限只可以查看自己業務員的銷貨單!");
}

// The buttons switched by name: the periphery lays some of them out.
void frm銷貨作業系統::設定按鈕(const QString& 名稱, bool 可) {
    for (QWidget* w : findChildren<QWidget*>(名稱)) w->setEnabled(可);
    for (QAction* a : findChildren<QAction*>(名稱))
        if (a->parent() != Toolbar1) a->setEnabled(可);
}

void frm銷貨作業系統::客戶審單複製鈕啟用() {
    for (const char* n : {"scmd客戶代號", "scmd審單", "scmd複製", "審單", "複製"})
        設定按鈕(QString::fromUtf8(n), true);
}

void frm銷貨作業系統::審單複製鈕停用() {
    for (const char* n : {"scmd審單", "scmd複製", "審單", "複製"})
        設定按鈕(QString::fromUtf8(n), false);
}

void frm銷貨作業系統::客戶審單複製鈕停用() {
    for (const char* n : {"scmd客戶代號", "scmd審單", "scmd複製", "審單", "複製"})
        設定按鈕(QString::fromUtf8(n), false);
}

void frm銷貨作業系統::計算合計金額() {
    載入([&] {
        // A current line without a number gets the next free one.
        const int 目前 = fml明細->目前列();
        if (m明細筆數 > 0 && 目前 >= 1 && 目前 <= m明細筆數 &&
            fml明細->文字(目前, 1).trimmed().isEmpty()) {
            double 候選 = 目前 == 1 ? 1 : fml明細->數值(目前 - 1, 1) + 1;
            while (fml明細->搜尋(數(候選), 1, 1, fml明細->最後使用列()) > 0) 候選 += 1;
            fml明細->設定數值(目前, 1, 候選);
        }
        const bool 重算小計 = g().g設定4 == QLatin1String("1");
        for (int r = 1; r <= m明細筆數; ++r) {
            const double 數量 = fml明細->數值(r, 4);
            if (重算小計) fml明細->設定數值(r, 7, std::round(數量 * fml明細->數值(r, 6)));
            fml明細->設定數值(r, 9, std::round(數量 * fml明細->數值(r, 8)));
        }
    });
    const auto t =
        銷貨資料::計算合計(表格轉陣列(m明細筆數), cbo稅率別->currentText(), g().g發票稅率);
    const QSignalBlocker b1(txt合計), b2(txt稅額), b3(txt總計);
    txt合計->setText(數(t.合計));
    txt稅額->setText(數(t.稅額));
    txt總計->setText(數(t.總計));
    lbl成本->setText(數(t.成本));
}

void frm銷貨作業系統::儲存銷貨資料(const QString& 種類) {
    const bool 複製 = 種類 == QStringLiteral("複製");
    const bool 修改 = !複製 && m作業模式() == 模式::修改;
    const auto 動作 = 複製 ? 銷貨資料::銷貨動作::複製
                           : (m作業模式() == 模式::新增 ? 銷貨資料::銷貨動作::儲存新增
                                                        : 銷貨資料::銷貨動作::儲存修改);
    const QString 拒絕 = 銷貨資料::權限訊息(g().是管理者(), g().g銷貨作業細部, 動作);
    if (!拒絕.isEmpty()) {
        警告訊息(拒絕, QStringLiteral("警告"), this);
        return;
    }
    fml明細->完成編輯();
    if (g().g設定4 == QLatin1String("1")) {
        // The amounts are the lines' own: the customer's tax rate again first.
        try {
            資料庫連線 cn(g().g連線字串);
            銷貨客戶 c;
            if (銷貨查詢::客戶(cn, txt客戶代號->text().trimmed(), true, {}, &c))
                g().g發票稅率 = c.發票稅率;
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("依客戶代號取得客戶資料錯誤"), this);
        }
        計算合計金額();
    }
    txt異動日期->setText(補零民國日期(txt異動日期->text()));
    txt回簽日期->setText(補零民國日期(txt回簽日期->text()));
    QString 月 = txt請款年月->text();
    補零日期字串(月, 5);
    txt請款年月->setText(月);
    if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
    if (txt司機代號->text().isEmpty()) txt司機->clear();
    const bool 通過 = 通過檢查(
        {{修改 && txt銷貨單號->text().trimmed().isEmpty(),
          QStringLiteral("「銷貨單號」欄位不可為空白!"), true, txt銷貨單號},
         {lbl客戶簡稱->text().trimmed().isEmpty() || txt異動日期->text().trimmed().isEmpty(),
          QStringLiteral("「客戶」、「銷貨日期」欄位不可為空白!"), true, txt客戶代號},
         {檢查日期(txt異動日期->text()) == 9, QStringLiteral("「銷貨日期」日期輸入錯誤!"), false,
          txt異動日期},
         {檢查日期(txt回簽日期->text()) == 9, QStringLiteral("「回簽日期」日期輸入錯誤!"), false,
          txt回簽日期},
         {!txt請款年月->text().trimmed().isEmpty() && 檢查日期(txt請款年月->text() + "01") == 9,
          QStringLiteral("「請款年月」日期輸入錯誤!"), false, txt請款年月}},
        this);
    if (!通過) return;
    if (修改 && !詢問訊息(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"), this))
        return;

    銷貨儲存要求 q;
    q.種類 = 複製 ? 銷貨儲存種類::複製 : (修改 ? 銷貨儲存種類::修改 : 銷貨儲存種類::新增);
    q.目前單號 = m目前單號;
    q.顯示影像 = m顯示影像;
    銷貨表頭& h = q.表頭;
    h.銷貨單號 = 複製 ? g().g傳回單號 : txt銷貨單號->text();
    h.異動日期 = 複製 ? g().g傳回日期 : txt異動日期->text();
    h.單別 = cbo單別->currentText();
    h.下單號碼 = txt下單號碼->text();
    h.客戶代號 = txt客戶代號->text();
    h.稅率別 = cbo稅率別->currentText();
    h.聯絡電話 = txt聯絡電話->text();
    h.傳真號碼 = txt傳真號碼->text();
    h.聯絡人 = txt聯絡人->text();
    h.送貨地址 = cbo送貨地址->currentText();
    h.業務員代號 = txt業務代號->text();
    h.司機代號 = txt司機代號->text();
    h.司機 = txt司機->text();
    h.備註 = txt備註->text();
    h.成本 = 資料庫::val(lbl成本->text());
    h.合計 = 資料庫::val(txt合計->text());
    h.稅額 = 資料庫::val(txt稅額->text());
    h.總計 = 資料庫::val(txt總計->text());
    h.請款年月 = 複製 ? 取得請款年月(g().g結帳日, g().g傳回日期) : txt請款年月->text();
    h.發票號碼 = txt發票號碼->text();
    h.請款 = cbo請款->currentText();
    h.報價單號 = txt報價單號->text();
    h.審單 = txt審單->text();
    h.回簽 = chk回簽->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    h.回簽日期 = txt回簽日期->text();
    q.明細 = 表格轉陣列(m明細筆數);
    const QString 標題 =
        m作業模式() == 模式::新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    const QString 完成 = 複製 ? QStringLiteral("資料複製完畢!")
                              : (m作業模式() == 模式::新增 ? QStringLiteral("資料儲存完畢!")
                                                           : QStringLiteral("資料更新完畢!"));
    const auto r = 銷貨資料::儲存(環境(), q, 標題);
    if (!r.成功) {
        錯誤訊息(r.訊息, r.標題, this);
        return;
    }
    提示訊息(完成, QStringLiteral("資料更新"), this);
    依單號顯示(r.單號, false);
}

void frm銷貨作業系統::刪除銷貨單(const QString& 單號) {
    const QString 拒絕 =
        銷貨資料::權限訊息(g().是管理者(), g().g銷貨作業細部, 銷貨資料::銷貨動作::刪除);
    if (!拒絕.isEmpty()) {
        警告訊息(拒絕, QStringLiteral("警告"), this);
        return;
    }
    if (資料庫::val(m已收金額) != 0) {
        警告訊息(銷貨資料::收款訊息, QStringLiteral("警告"), this);
        return;
    }
    if (!詢問訊息(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"), this)) return;
    const auto r = 銷貨資料::刪除(環境(), 單號, m顯示影像);
    if (!r.成功) {
        顯示單據失敗(r.訊息, r.標題, this);
        return;
    }
    提示訊息(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"), this);
    執行按鈕(QStringLiteral("edit"));
}

void frm銷貨作業系統::其他工具鈕(const QString& 鍵) { 周邊工具鈕(鍵); }
