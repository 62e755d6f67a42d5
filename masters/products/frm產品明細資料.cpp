#include "masters/products/frm產品明細資料.h"

#include <QAction>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <stdexcept>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/products/frm產品基本資料.h"
#include "masters/products/frm產品組合明細.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "masters/products/產品權限.h"
#include "menu/功能表單登錄.h"
#include "picklists/挑選清單查詢.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/離開儲存工具列.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm產品明細資料);

namespace {
const QString 代號欄 = QStringLiteral("子產品代號");
const QString 名稱欄 = QStringLiteral("子產品名稱");
const QString 用量欄 = QStringLiteral("使用量");
const QString 備註欄 = QStringLiteral("備註");
const QString 庫存欄 = QStringLiteral("庫存數量");
const QString 成本價欄 = QStringLiteral("成本價格");
const QString 成本欄 = QStringLiteral("成本");

bool 成本隱藏() {
    return 挑選清單::隱藏成本(g().g產品管理細部, g().g銷貨作業細部) && !g().是管理者();
}
}  // namespace

frm產品明細資料::frm產品明細資料(QWidget* 父視窗) : QDialog(父視窗), 代號_(g().g產品代號) {
    setObjectName(QStringLiteral("frm產品明細資料"));
    setWindowTitle(QStringLiteral("產品明細資料"));
    // 儲存 and F8 save and close.
    Toolbar1 = 建立離開儲存工具列(this, [this] { reject(); }, [this] {
        if (儲存產品明細(true)) accept();
    });
    lbl產品代號 = new QLabel(g().g產品代號 + QStringLiteral("  ") + g().g產品名稱, this);
    lbl產品代號->setObjectName(QStringLiteral("lbl產品代號"));
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄標題({代號欄, 名稱欄, 用量欄, 備註欄, 庫存欄, 成本價欄, 成本欄});
    const double 寬[] = {16, 30, 9, 15, 9, 10, 9};
    for (int c = 1; c <= 7; ++c) fml明細->設定欄寬字元(c, 寬[c - 1]);
    for (int c : {3, 5, 6, 7}) fml明細->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    fml明細->設定欄隱藏(6, true);
    const bool 隱藏 = 成本隱藏();
    fml明細->設定欄隱藏(7, 隱藏);
    cmd刪除 = 對話按鈕(QStringLiteral("cmd刪除"), QStringLiteral("明細刪除"), this);
    cmd輔助 = 對話按鈕(QStringLiteral("cmd輔助"), QStringLiteral("輔助(F9)"), this);
    scmd組成產品 = 對話按鈕(QStringLiteral("scmd組成產品"), QStringLiteral("組成產品"), this);
    lbl單位成本 = new QLabel(this);
    lbl單位成本->setObjectName(QStringLiteral("lbl單位成本"));
    auto* 成本標籤 = new QLabel(QStringLiteral("單位成本:"), this);
    成本標籤->setVisible(!隱藏);
    lbl單位成本->setVisible(!隱藏);
    auto* 版面 = new QGridLayout(this);
    版面->setMenuBar(Toolbar1);
    版面->addWidget(new QLabel(QStringLiteral("產品名稱:"), this), 0, 0);
    版面->addWidget(lbl產品代號, 0, 1, 1, 5);
    版面->addWidget(fml明細, 1, 0, 1, 6);
    版面->addWidget(cmd輔助, 2, 0);
    版面->addWidget(cmd刪除, 2, 1);
    版面->addWidget(scmd組成產品, 2, 2);
    版面->setColumnStretch(3, 1);
    版面->addWidget(成本標籤, 2, 4);
    版面->addWidget(lbl單位成本, 2, 5);
    resize(900, 520);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    畫面置中(this);

    fml明細->按鍵.連接(this, [this](按鍵事件& e) { 按鍵(e.按鍵); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        const QString 欄 = 欄名();
        if (e.按鍵 == Qt::Key_Delete &&
            (欄 == 代號欄 || 欄 == 名稱欄 || 欄 == 庫存欄 || 欄 == 成本欄))
            e.按鍵 = 0;
        if (e.按鍵 == Qt::Key_F9) {
            e.按鍵 = 0;
            輔助();
        }
    });
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        const QString 欄 = fml明細->欄標題(e.欄);
        if (欄 == 代號欄 || 欄 == 備註欄) e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 編輯結束(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    fml明細->內容變更.連接(this, [this] { 計算單位成本(); });
    connect(cmd刪除, &QPushButton::clicked, this, [this] {
        if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
        刪除表格列(*fml明細, 0);
        --列數_;
        計算單位成本();
        更新按鈕();
        fml明細->setFocus();
    });
    connect(cmd輔助, &QPushButton::clicked, this, [this] {
        fml明細->setFocus();
        輔助();
    });
    connect(scmd組成產品, &QPushButton::clicked, this, [this] {
        if (!儲存產品明細(false)) return;
        frm產品組合明細 d(this);
        d.exec();
        if (g().gPickConfirmed) 顯示產品明細();
    });
}

void frm產品明細資料::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示產品明細();
    scmd組成產品->setEnabled(列數_ > 0);
    fml明細->setFocus();
}

void frm產品明細資料::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);  // Esc closes unsaved
}

QString frm產品明細資料::欄名() const { return fml明細->欄標題(fml明細->目前欄()); }

void frm產品明細資料::更新按鈕() {
    cmd輔助->setEnabled(欄名() == 代號欄);
    設定按鈕狀態(列數_, *fml明細, cmd刪除);
}

void frm產品明細資料::顯示產品明細() {
    清除表格(*fml明細);
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        表格陣列 陣列;
        for (const auto& r : 產品明細::讀取(g().g連線字串, 代號_))
            陣列.append({r.子產品代號, r.子產品名稱, r.使用量, r.備註, r.庫存數量, r.成本價格});
        if (!陣列.isEmpty()) {
            列數_ = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
            更新列數(列數_, *fml明細);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("錯誤"), this);
    }
    計算單位成本();
    更新按鈕();
}

QVector<產品明細::明細列> frm產品明細資料::明細() const {
    QVector<產品明細::明細列> 列;
    for (int r = 1; r <= 列數_; ++r)
        列.append({fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3),
                   fml明細->文字(r, 4), fml明細->文字(r, 5), fml明細->文字(r, 6)});
    return 列;
}

void frm產品明細資料::計算單位成本() {
    // Its own writes into the cost column change the grid too.
    if (計算中_) return;
    計算中_ = true;
    const auto 列 = 明細();
    for (int r = 0; r < 列.size(); ++r)
        fml明細->設定文字(r + 1, 7, 資料庫::數字文字(產品明細::行成本(列[r])));
    lbl單位成本->setText(資料庫::數字文字(產品明細::單位成本(列)));
    計算中_ = false;
}

void frm產品明細資料::按鍵(int& 鍵) {
    if (!檢查上一列(*fml明細)) {
        鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
        return;
    }
    const QString 欄 = 欄名();
    if (欄 == 代號欄)
        鍵 = 轉大寫(鍵);
    else if (欄 == 用量欄)
        鍵 = 按鍵過濾(鍵, 1);
    else if (欄 != 備註欄 && 欄 != 成本價欄 && 鍵 != 13)
        鍵 = 0;
}

void frm產品明細資料::填入列(int 列, const QStringList& 產品) {
    fml明細->設定文字(列, 1, 產品.value(0).trimmed());
    fml明細->設定文字(列, 2, 產品.value(1).trimmed());
    fml明細->設定文字(列, 5, 產品.value(3).trimmed());
    fml明細->設定文字(列, 6, 產品.value(4).trimmed());
}

QStringList frm產品明細資料::開啟輔助視窗(const QString& 鍵) {
    g().g視窗模式 = QStringLiteral("BOM");
    g().gPickKey = 鍵;
    {
        frm產品輔助視窗_發票 w(this);
        w.exec();
    }
    g().g視窗模式.clear();
    if (g().gPickRow.value(0).toString().trimmed().isEmpty()) return {};
    QStringList r;
    for (int i = 0; i < 5; ++i) r << g().gPickRow.value(i).toString();
    return r;
}

QStringList frm產品明細資料::找產品(const QString& 文字) {
    std::optional<QStringList> 產品;
    try {
        忙碌游標 忙碌;
        產品 = 產品明細::查詢產品(g().g連線字串, 文字);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
    }
    return 產品 ? *產品 : 開啟輔助視窗(文字);
}

void frm產品明細資料::輔助() {
    if (!檢查上一列(*fml明細) || 欄名() != 代號欄) return;
    if (fml明細->編輯中()) fml明細->完成編輯();
    const int 列 = fml明細->目前列();
    const QStringList 產品 = 開啟輔助視窗(fml明細->文字(列, 1));
    if (產品.isEmpty()) return;
    填入列(列, 產品);
    更新列數(列數_, *fml明細);
    計算單位成本();
    更新按鈕();
    fml明細->設定作用中儲存格(列, 2);
}

void frm產品明細資料::編輯結束(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    const auto 截取 = [&](int 上限) {
        if (Big5::位元組數(e.文字) <= 上限) return false;
        e.文字 = 截取字串(e.文字, 上限);
        警告訊息(QStringLiteral("最多只可輸入%1個字!").arg(上限), QStringLiteral("訊息"), this);
        return true;
    };
    if (欄 == 代號欄) {
        if (!截取(15)) {
            const QStringList 產品 = 找產品(e.文字);
            if (產品.isEmpty()) {
                e.取消 = true;
            } else {
                填入列(e.列, 產品);
                e.文字 = 產品.value(0).trimmed();
            }
        }
    } else if (欄 == 用量欄) {
        if (!截取(10) && !e.文字.trimmed().isEmpty())
            e.文字 = 資料庫::數字文字(四捨五入(資料庫::val(e.文字), 0));
    } else if (欄 == 備註欄) {
        截取(50);
    } else {
        e.取消 = true;  // the other columns keep what they hold
    }
    fml明細->setFocus();
    if (!e.取消) 更新列數(列數_, *fml明細);
    更新按鈕();
}

bool frm產品明細資料::儲存產品明細(bool 顯示) {
    if (fml明細->編輯中()) fml明細->完成編輯();
    if (產品僅可查詢(this)) return false;
    const auto 列 = 明細();
    const int 自身 = 產品明細::自身列(代號_, 列);
    if (自身 >= 0) {
        錯誤訊息(QStringLiteral("第 %1 列的子產品就是此產品本身, 無法儲存!").arg(自身 + 1),
                 QStringLiteral("儲存錯誤"), this);
        return false;
    }
    QString 旗標;
    try {
        忙碌游標 忙碌;
        旗標 = 產品明細::儲存(g().g連線字串, 代號_, 列);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    // Committed: the product screen takes the flag when it shows this product.
    if (auto* f = dynamic_cast<frm產品基本資料*>(
            主選單::開啟中功能表單(QStringLiteral("frm產品基本資料"))))
        f->BOM已儲存(代號_, 旗標);
    if (auto* f = dynamic_cast<frm產品基本資料*>(parentWidget())) f->BOM已儲存(代號_, 旗標);
    if (顯示)
        顯示訊息(QStringLiteral("資料儲存完畢!"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("資料儲存"), this);
    return true;
}
