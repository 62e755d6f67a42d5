#include "masters/vendors/frm廠商產品資料.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/vendors/廠商產品.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

namespace {
const QString 代號欄 = QStringLiteral("產品代號");
const QString 名稱欄 = QStringLiteral("產品名稱");
const QString 成本欄 = QStringLiteral("成本價");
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

frm廠商產品資料::frm廠商產品資料(QLineEdit* 廠商產品, QWidget* 父視窗)
    : QDialog(父視窗), 廠商產品_(廠商產品), 廠商代號_(g().g主檔代號.trimmed()) {
    setObjectName(QStringLiteral("frm廠商產品資料"));
    setWindowTitle(QStringLiteral("廠商牌價資料"));
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->setFont(QFont(QStringLiteral("新細明體"), 12));
    fml明細->設定欄標題({代號欄, 名稱欄, 成本欄, 日期欄});
    fml明細->設定欄寬字元(1, 18);
    fml明細->設定欄寬字元(2, 40);
    fml明細->設定欄寬字元(3, 10.6);
    fml明細->設定欄寬字元(4, 10);
    fml明細->設定欄格式(3, QStringLiteral("0.0000"));
    fml明細->設定欄對齊(3, Qt::AlignRight | Qt::AlignVCenter);
    fml明細->設定欄對齊(4, Qt::AlignCenter);
    fml明細->設定欄鎖定(2, true);
    scmd確定 = 按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"), this);
    scmd取消 = 按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"), this);
    scmd刪除 = 按鈕(QStringLiteral("scmd刪除"), QStringLiteral("明細刪除"), this);
    scmd輔助 = 按鈕(QStringLiteral("scmd輔助"), QStringLiteral("輔助(F9)"), this);
    auto* 版面 = new QGridLayout(this);
    版面->addWidget(fml明細, 0, 0, 1, 5);
    版面->addWidget(scmd輔助, 1, 0);
    版面->addWidget(scmd刪除, 1, 1);
    版面->setColumnStretch(2, 1);
    版面->addWidget(scmd確定, 1, 3);
    版面->addWidget(scmd取消, 1, 4);
    resize(900, 520);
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

void frm廠商產品資料::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void frm廠商產品資料::keyPressEvent(QKeyEvent* e) {
    // Enter presses no default button (the grid moves on by itself).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString frm廠商產品資料::欄名() const { return fml明細->欄標題(fml明細->目前欄()); }

void frm廠商產品資料::更新按鈕() {
    scmd輔助->setEnabled(欄名() == 代號欄);
    設定按鈕狀態(列數_, *fml明細, scmd刪除);
}

void frm廠商產品資料::顯示資料() {
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        const auto 列 = 廠商產品::讀取(g().g連線字串, 廠商代號_);
        表格陣列 陣列;
        for (const auto& r : 列) 陣列.append({r.產品代號, r.產品名稱, r.成本價, r.建檔日期});
        if (!陣列.isEmpty()) {
            列數_ = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
            更新列數(列數_, *fml明細);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    更新按鈕();
}

void frm廠商產品資料::按鍵(int& 鍵) {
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
            鍵 = 0;  // a listed product is deleted, not retyped
    } else if (欄 == 成本欄) {
        鍵 = 按鍵過濾(鍵, 3);
    } else if (欄 == 日期欄) {
        鍵 = 按鍵過濾(鍵, 1);
    } else if (!換欄鍵) {
        鍵 = 0;
    }
}

void frm廠商產品資料::附加產品(const QString& 代號, const QString& 名稱, const QString& 產品成本) {
    填入列(++列數_, 代號, 名稱, 產品成本);
}

void frm廠商產品資料::填入列(int 列, const QString& 代號, const QString& 名稱,
                             const QString& 產品成本) {
    double 單價 = -1;
    try {
        單價 = 廠商產品::依廠商代號與產品代號取得成本價格(g().g連線字串, 廠商代號_, 代號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依廠商代號與產品代號取得成本價格錯誤"), this);
    }
    g().g查詢單價 = 單價;
    fml明細->設定文字(列, 1, 代號);
    fml明細->設定文字(列, 2, 名稱);
    fml明細->設定文字(列, 3, 廠商產品::建議成本(單價, 產品成本));
    fml明細->設定文字(列, 4, 今日民國日期());
}

bool frm廠商產品資料::開啟產品輔助視窗(const QString& 篩選) {
    // No one-vendor restriction here: any active product may be listed.
    const 多選結果 r = ::開啟產品輔助視窗(篩選, QString(), QString(), this);
    if (!r.已確認) return false;
    for (const auto& 列 : r.列) {
        const QString 代號 = 列.value(1).toString().trimmed();
        if (代號.isEmpty()) break;
        附加產品(代號, 列.value(2).toString().trimmed(), 列.value(3).toString());
    }
    return true;
}

void frm廠商產品資料::輔助() {
    if (!檢查上一列(*fml明細) || 欄名() != 代號欄) return;
    開啟產品輔助視窗(QString());
    更新按鈕();
}

void frm廠商產品資料::編輯結束(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    if (欄 == 代號欄) {
        if (Big5::位元組數(e.文字) > 15) {
            e.文字 = 截取字串(e.文字, 15);
            驚嘆訊息(QStringLiteral("最多只可輸入15個字!"), this);
        } else if (!e.文字.trimmed().isEmpty()) {
            std::optional<QStringList> 產品;
            try {
                忙碌游標 忙碌;
                產品 = 廠商產品::依產品代號取得產品資料(g().g連線字串, e.文字);
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
            }
            if (產品) {
                填入列(e.列, (*產品)[1].trimmed(), (*產品)[2].trimmed(), (*產品)[3]);
            } else {
                // The typed text goes unless a chosen product landed in its cell.
                const int 起列 = 列數_ + 1;
                const bool 已選 = 開啟產品輔助視窗(e.文字);
                if (!已選 || e.列 < 起列 || e.列 > 列數_) e.取消 = true;
            }
        }
    } else if (欄 == 成本欄) {
        if (Big5::位元組數(e.文字) > 10) {
            e.文字 = 截取字串(e.文字, 10);
            驚嘆訊息(QStringLiteral("最多只可輸入10個字!"), this);
        } else {
            e.文字 = 廠商產品::整理成本價(e.文字);
        }
    } else if (欄 == 日期欄) {
        QString 日期 = e.文字;
        補零日期字串(日期, 7);
        if (檢查日期(日期) != 0) {
            顯示訊息(QStringLiteral("建檔日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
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

void frm廠商產品資料::刪除明細() {
    if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
    刪除表格列(*fml明細, 0);
    --列數_;
    更新按鈕();
    fml明細->setFocus();
}

bool frm廠商產品資料::儲存資料() {
    QVector<廠商產品::產品列> 列;
    for (int r = 1; r <= 列數_; ++r)
        列.append(
            {fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3), fml明細->文字(r, 4)});
    bool 有產品 = false;
    try {
        忙碌游標 忙碌;
        有產品 = 廠商產品::儲存(g().g連線字串, 廠商代號_, 列);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.種類() == 錯誤種類::重複鍵 ? QStringLiteral("產品代號重複!") : e.訊息(),
                 QStringLiteral("儲存錯誤"), this);
        return false;
    }
    if (廠商產品_) 廠商產品_->setText(有產品 ? QStringLiteral("V") : QString());
    return true;
}
