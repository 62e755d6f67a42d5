#include "masters/customers/frm客戶產品資料.h"

#include <QDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "menu/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

namespace {
const QString 代號欄 = QStringLiteral("產品代號");
const QString 名稱欄 = QStringLiteral("產品名稱");
const QString 起欄 = QStringLiteral("數量(起)");
const QString 迄欄 = QStringLiteral("數量(迄)");
const QString 售價欄 = QStringLiteral("售價");
const QString 日期欄 = QStringLiteral("建檔日期");

void 驚嘆訊息(const QString& 內容, QWidget* 父) {
    顯示訊息(內容, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("訊息"), 父);
}

QPushButton* 按鈕(const QString& 名稱, const QString& 標題, QWidget* 父) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

QStringList 開啟產品牌價視窗(const QString& 篩選, const QStringList& 已選, QWidget* 父視窗) {
    auto& s = g();
    s.gPickKey = 篩選;
    s.g已選代號 = QStringList{QString()} + 已選;
    s.gPickConfirmed = false;
    QVector<QVector<QVariant>> 列;
    const QString 名稱 = QStringLiteral("frm產品輔助視窗_牌價");
    if (主選單::已註冊功能表單(名稱)) {
        auto* d = qobject_cast<QDialog*>(主選單::取得或建立功能表單(名稱));
        if (!d) return {};
        d->exec();
        if (!s.gPickConfirmed) return {};
        列 = s.gPickRows;
    } else {
        // Until the product master offers its price-list picker: the
        // multi-select product pick-list (it does not leave listed codes out).
        const 多選結果 r = 開啟產品輔助視窗(篩選, QString(), QString(), 父視窗);
        if (!r.已確認) return {};
        列 = r.列;
    }
    QStringList 代號;
    for (const auto& r : 列) {
        const QString c = r.value(1).toString().trimmed();
        if (c.isEmpty()) break;
        代號 << c;
    }
    return 代號;
}

frm客戶產品資料::frm客戶產品資料(QLineEdit* 客戶產品, QWidget* 父視窗)
    : QDialog(父視窗), 客戶產品_(客戶產品), 客戶代號_(g().g主檔代號.trimmed()) {
    setObjectName(QStringLiteral("frm客戶產品資料"));
    setWindowTitle(QStringLiteral("客戶牌價資料"));
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->setFont(QFont(QStringLiteral("新細明體"), 10));
    fml明細->設定欄標題({代號欄, 名稱欄, 起欄, 迄欄, 售價欄, 日期欄});
    const double 寬[] = {18, 42.8, 11, 11, 11, 11};
    for (int i = 0; i < 6; ++i) fml明細->設定欄寬字元(i + 1, 寬[i]);
    fml明細->設定欄格式(3, QStringLiteral("0.000"));
    fml明細->設定欄格式(4, QStringLiteral("0.000"));
    fml明細->設定欄格式(5, QStringLiteral("0.0000"));
    for (int c : {3, 4, 5}) fml明細->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    fml明細->設定欄對齊(6, Qt::AlignCenter);
    fml明細->設定欄鎖定(2, true);
    scmd確定 = 按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "), this);
    scmd取消 = 按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "), this);
    scmd刪除 = 按鈕(QStringLiteral("scmd刪除"), QStringLiteral("明細刪除"), this);
    scmd輔助 = 按鈕(QStringLiteral("scmd輔助"), QStringLiteral("輔助(F9)"), this);
    auto* 版面 = new QGridLayout(this);
    版面->addWidget(fml明細, 0, 0, 1, 5);
    版面->addWidget(scmd輔助, 1, 0);
    版面->addWidget(scmd刪除, 1, 1);
    版面->setColumnStretch(2, 1);
    版面->addWidget(scmd確定, 1, 3);
    版面->addWidget(scmd取消, 1, 4);
    resize(980, 520);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    畫面置中(this);

    fml明細->按鍵.連接(this, [this](按鍵事件& e) { 按鍵(e.按鍵); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        const QString 欄 = 欄名();
        if (e.按鍵 == Qt::Key_F2) e.按鍵 = 0;
        if (e.按鍵 == Qt::Key_Delete && (欄 == 代號欄 || 欄 == 名稱欄)) e.按鍵 = 0;
        if (e.按鍵 == Qt::Key_F9) {
            e.按鍵 = 0;
            輔助();
        }
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 編輯結束(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存資料()) accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    connect(scmd刪除, &QPushButton::clicked, this, [this] { 刪除明細(); });
    connect(scmd輔助, &QPushButton::clicked, this, [this] {
        fml明細->setFocus();
        輔助();
    });
}

void frm客戶產品資料::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void frm客戶產品資料::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString frm客戶產品資料::欄名() const { return fml明細->欄標題(fml明細->目前欄()); }

void frm客戶產品資料::更新按鈕() {
    scmd輔助->setEnabled(欄名() == 代號欄);
    設定按鈕狀態(列數_, *fml明細, scmd刪除);
}

void frm客戶產品資料::顯示資料() {
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        表格陣列 陣列;
        for (const auto& r : 客戶產品::讀取(g().g連線字串, 客戶代號_))
            陣列.append({r.產品代號, r.產品名稱, r.數量1, r.數量2, r.售價, r.建檔日期});
        if (!陣列.isEmpty()) {
            列數_ = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    更新按鈕();
}

void frm客戶產品資料::按鍵(int& 鍵) {
    if (!檢查上一列(*fml明細)) {
        鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
        return;
    }
    const QString 欄 = 欄名();
    const bool 換欄鍵 = 鍵 == 13 || 鍵 == 9;
    if (欄 == 代號欄) {
        const bool 空格 = fml明細->文字(fml明細->目前列(), fml明細->目前欄()).trimmed().isEmpty();
        if (空格)
            鍵 = 轉大寫(鍵);
        else if (!換欄鍵)
            鍵 = 0;
    } else if (欄 == 起欄 || 欄 == 迄欄 || 欄 == 售價欄) {
        鍵 = 按鍵過濾(鍵, 3);
    } else if (欄 == 日期欄) {
        鍵 = 按鍵過濾(鍵, 1);
    } else if (!換欄鍵) {
        鍵 = 0;
    }
}

void frm客戶產品資料::依產品代號取得產品牌價資料(const QString& 代號) {
    QVector<客戶產品::價格列> 列;
    try {
        忙碌游標 忙碌;
        列 = 客戶產品::依產品代號取得產品牌價資料(g().g連線字串, 客戶代號_, 代號, 今日民國日期());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品牌價資料錯誤"), this);
        return;
    }
    for (const auto& r : 列) {
        const int n = ++列數_;
        const QString 值[] = {r.產品代號, r.產品名稱, r.數量1, r.數量2, r.售價, r.建檔日期};
        for (int c = 0; c < 6; ++c) fml明細->設定文字(n, c + 1, 值[c]);
    }
}

bool frm客戶產品資料::開啟產品視窗(const QString& 篩選) {
    QStringList 已選;
    for (int r = 1; r <= 列數_; ++r) 已選 << fml明細->文字(r, 1).trimmed();
    const QStringList 代號 = 開啟產品牌價視窗(篩選, 已選, this);
    for (const QString& c : 代號) 依產品代號取得產品牌價資料(c);
    return !代號.isEmpty();
}

void frm客戶產品資料::輔助() {
    if (!檢查上一列(*fml明細) || 欄名() != 代號欄) return;
    開啟產品視窗(QString());
    更新按鈕();
}

void frm客戶產品資料::編輯結束(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    if (欄 == 代號欄) {
        if (Big5::位元組數(e.文字) > 15) {
            e.文字 = 截取字串(e.文字, 15);
            驚嘆訊息(QStringLiteral("最多只可輸入15個字!"), this);
        } else if (!e.文字.trimmed().isEmpty()) {
            std::optional<QStringList> 產品;
            try {
                忙碌游標 忙碌;
                產品 = 客戶產品::依產品代號取得產品資料(g().g連線字串, e.文字);
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
            }
            // The product's lines go after the list; the first takes the typed
            // row when that is the row just below the list.
            const int 起列 = 列數_ + 1;
            bool 已加入;
            if (產品) {
                依產品代號取得產品牌價資料(產品->value(1));
                已加入 = 列數_ >= 起列;
            } else {
                已加入 = 開啟產品視窗(e.文字);
            }
            if (!已加入 || e.列 < 起列 || e.列 > 列數_) e.取消 = true;
        }
    } else if (欄 == 起欄 || 欄 == 迄欄 || 欄 == 售價欄) {
        if (Big5::位元組數(e.文字) > 10) {
            e.文字 = 截取字串(e.文字, 10);
            驚嘆訊息(QStringLiteral("最多只可輸入10個字!"), this);
        } else {
            e.文字 = 客戶產品::整理數字(e.文字, 欄 == 售價欄 ? 4 : 3);
        }
    } else if (欄 == 日期欄) {
        QString 日期 = e.文字;
        補零日期字串(日期, 7);
        if (檢查日期(日期) != 0) {
            // An impossible date is refused: the cell keeps what it held.
            顯示訊息(QStringLiteral("建檔日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
            e.取消 = true;
        } else if (Big5::位元組數(日期) > 7) {
            e.文字 = 截取字串(日期, 7);
            驚嘆訊息(QStringLiteral("最多只可輸入7個字元!"), this);
        } else {
            e.文字 = 日期;
        }
    }
    fml明細->setFocus();
    if (!e.取消) 更新列數(列數_, *fml明細);
    更新按鈕();
}

void frm客戶產品資料::刪除明細() {
    if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
    刪除表格列(*fml明細, 0);
    --列數_;
    更新按鈕();
    fml明細->setFocus();
}

bool frm客戶產品資料::儲存資料() {
    QVector<客戶產品::價格列> 列;
    for (int r = 1; r <= 列數_; ++r) {
        客戶產品::價格列 x{fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3),
                           fml明細->文字(r, 4), fml明細->文字(r, 5), fml明細->文字(r, 6)};
        // A line left entirely blank at the end is not stored.
        if (x.產品代號.trimmed().isEmpty() && x.數量1.trimmed().isEmpty() &&
            x.數量2.trimmed().isEmpty() && x.售價.trimmed().isEmpty() &&
            x.建檔日期.trimmed().isEmpty())
            continue;
        列.append(x);
    }
    bool 有 = false;
    try {
        忙碌游標 忙碌;
        有 = 客戶產品::儲存(g().g連線字串, 客戶代號_, 列);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    if (客戶產品_) 客戶產品_->setText(有 ? QStringLiteral("V") : QString());
    return true;
}
