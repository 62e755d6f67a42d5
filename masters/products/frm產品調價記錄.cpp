#include "masters/products/frm產品調價記錄.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/products/frm產品輔助視窗_牌價.h"
#include "masters/products/產品牌價.h"
#include "masters/products/詢價記錄.h"
#include "masters/vendors/frm廠商管理系統.h"
#include "menu/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/對話按鈕.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "masters/products/產品權限.h"

註冊功能表單類別(frm產品調價記錄);
註冊功能表單類別(frm廠商詢價記錄);

namespace {
const QString 日期欄 = QStringLiteral("詢價日期");
const QString 數量欄 = QStringLiteral("數量");
const QString 單價欄 = QStringLiteral("單價");
const QString 人員欄 = QStringLiteral("詢價人員");
const QString 備註欄 = QStringLiteral("備註");

}  // namespace

frm廠商詢價記錄::frm廠商詢價記錄(QWidget* 父視窗)
    : 詢價表格視窗(
          false,
          [] {
              auto* v = dynamic_cast<frm廠商管理系統*>(
                  主選單::開啟中功能表單(QStringLiteral("frm廠商管理系統")));
              return v ? v->lne詢價記錄 : nullptr;
          }(),
          父視窗) {}

詢價表格視窗::詢價表格視窗(bool 產品, QFrame* 標記, QWidget* 父視窗)
    : QDialog(父視窗), 產品_(產品), 標記_(標記), 擁有者_(g().g主檔代號) {
    setObjectName(產品 ? QStringLiteral("frm產品調價記錄") : QStringLiteral("frm廠商詢價記錄"));
    setWindowTitle(產品 ? QStringLiteral("產品採購詢價記錄") : QStringLiteral("廠商詢價記錄"));
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->setFont(QFont(QStringLiteral("新細明體"), 12));
    fml明細->設定欄標題({產品 ? QStringLiteral("廠商代號") : QStringLiteral("產品代號"),
                         產品 ? QStringLiteral("廠商名稱") : QStringLiteral("產品名稱"), 日期欄,
                         數量欄, 單價欄, QStringLiteral("調價人員代號"), 人員欄, 備註欄});
    const double 產品寬[] = {9, 13, 10, 10, 10, 12, 10, 25};
    const double 廠商寬[] = {16, 38, 8, 8, 8, 12, 8, 30};
    for (int c = 1; c <= 8; ++c) fml明細->設定欄寬字元(c, (產品 ? 產品寬 : 廠商寬)[c - 1]);
    fml明細->設定欄對齊(3, Qt::AlignCenter);
    fml明細->設定欄對齊(4, Qt::AlignRight | Qt::AlignVCenter);
    fml明細->設定欄對齊(5, Qt::AlignRight | Qt::AlignVCenter);
    fml明細->設定欄隱藏(6, true);
    if (受限制(g(), g().g產品管理細部, 8)) fml明細->設定欄隱藏(5, true);
    scmd確定 = 對話按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"), this);
    scmd取消 = 對話按鈕(QStringLiteral("scmd取消"),
                    產品 ? QStringLiteral("取 消") : QStringLiteral("離 開"), this);
    scmd刪除 = 對話按鈕(QStringLiteral("scmd刪除"), QStringLiteral("明細刪除"), this);
    scmd輔助 = 對話按鈕(QStringLiteral("scmd輔助"), QStringLiteral("輔助(F9)"), this);
    auto* 版面 = new QGridLayout(this);
    版面->addWidget(fml明細, 0, 0, 1, 5);
    版面->addWidget(scmd輔助, 1, 0);
    版面->addWidget(scmd刪除, 1, 1);
    版面->setColumnStretch(2, 1);
    版面->addWidget(scmd確定, 1, 3);
    版面->addWidget(scmd取消, 1, 4);
    resize(960, 480);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    畫面置中(this);

    fml明細->按鍵.連接(this, [this](按鍵事件& e) { 按鍵(e.按鍵); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_F9) {
            e.按鍵 = 0;
            輔助();
        } else if (e.按鍵 == Qt::Key_Delete && 檢查上一列(*fml明細)) {
            const int 列 = fml明細->目前列();
            const int 欄 = fml明細->目前欄();
            if (欄 == 1 || (產品_ && 欄 == 2)) {
                fml明細->設定文字(列, 2, {});
                if (產品_) fml明細->設定文字(列, 1, {});
            } else if (fml明細->欄標題(欄) == 人員欄) {
                fml明細->設定文字(列, 6, {});
            }
        }
    });
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        if (fml明細->欄標題(e.欄) == 備註欄) e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 編輯結束(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存資料()) accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    connect(scmd刪除, &QPushButton::clicked, this, [this] {
        if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
        刪除表格列(*fml明細, 0);
        --列數_;
        更新按鈕();
        fml明細->setFocus();
    });
    connect(scmd輔助, &QPushButton::clicked, this, [this] {
        fml明細->setFocus();
        輔助();
    });
}

void 詢價表格視窗::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void 詢價表格視窗::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString 詢價表格視窗::欄名() const { return fml明細->欄標題(fml明細->目前欄()); }

void 詢價表格視窗::更新按鈕() {
    const int 欄 = fml明細->目前欄();
    scmd輔助->setEnabled(欄 == 1 || (產品_ && 欄 == 2) || 欄名() == 人員欄);
    設定按鈕狀態(列數_, *fml明細, scmd刪除);
}

void 詢價表格視窗::顯示資料() {
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        const auto 列表 = 產品_ ? 詢價記錄::讀取調價(g().g連線字串, 擁有者_)
                                : 詢價記錄::讀取詢價(g().g連線字串, 擁有者_);
        表格陣列 陣列;
        for (const auto& r : 列表)
            陣列.append({r.鍵, r.名稱, r.日期, r.數量, r.單價, r.人員代號, r.人員, r.備註});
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

void 詢價表格視窗::按鍵(int& 鍵) {
    if (!檢查上一列(*fml明細)) {
        鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
        return;
    }
    const QString 欄 = 欄名();
    if (fml明細->目前欄() == 1 || 欄 == 人員欄)
        鍵 = 轉大寫(鍵);
    else if (欄 == 日期欄)
        鍵 = 按鍵過濾(鍵, 1);
    else if (欄 == 數量欄 || 欄 == 單價欄)
        鍵 = 按鍵過濾(鍵, 3);
}

void 詢價表格視窗::填入人員(int 列, const QStringList& 人員) {
    fml明細->設定文字(列, 6, 人員.value(0).trimmed());
    fml明細->設定文字(列, 7, 人員.value(1).trimmed());
}

bool 詢價表格視窗::加入產品(const QString& 鍵) {
    QStringList 已選 = {QString()};
    for (int r = 1; r <= 列數_; ++r) 已選 << fml明細->文字(r, 1).trimmed();
    g().g已選代號 = 已選;
    g().gPickKey = 鍵;
    {
        frm產品輔助視窗_牌價 w(this);
        w.exec();
    }
    if (!g().gPickConfirmed) return false;
    for (const auto& 列 : g().gPickRows) {
        const QString 代號 = 列.value(1).toString().trimmed();
        if (代號.isEmpty()) break;
        const int r = ++列數_;
        fml明細->設定文字(r, 1, 代號);
        fml明細->設定文字(r, 2, 列.value(2).toString().trimmed());
        fml明細->設定文字(r, 3, 今日民國日期());
        fml明細->設定文字(r, 5, 列.value(3).toString().trimmed());
    }
    return true;
}

void 詢價表格視窗::輔助() {
    if (!檢查上一列(*fml明細)) return;
    if (fml明細->編輯中()) fml明細->完成編輯();
    const int 列 = fml明細->目前列();
    const int 欄 = fml明細->目前欄();
    if (!產品_ && 欄 == 1) {
        加入產品(QString());
        更新按鈕();
        return;
    }
    挑選結果 r;
    if (產品_ && (欄 == 1 || 欄 == 2)) {
        r = 開啟廠商輔助視窗(fml明細->文字(列, 欄), this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        fml明細->設定文字(列, 1, r.value(0).toString().trimmed());
        fml明細->設定文字(列, 2, r.value(1).toString().trimmed());
    } else if (欄名() == 人員欄) {
        r = 開啟業務輔助視窗(fml明細->文字(列, 欄), false, false, this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        填入人員(列, {r.value(0).toString(), r.value(1).toString()});
    } else {
        return;
    }
    更新列數(列數_, *fml明細);
    更新按鈕();
    fml明細->設定作用中儲存格(列, 欄 + 1);
}

void 詢價表格視窗::編輯結束(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    const auto 過長 = [&](int 上限, const QString& 訊息) {
        if (Big5::位元組數(e.文字) <= 上限) return false;
        e.文字 = 截取字串(e.文字, 上限);
        警告訊息(訊息, QStringLiteral("訊息"), this);
        return true;
    };
    const QString& 連線 = g().g連線字串;
    if (產品_ && (e.欄 == 1 || e.欄 == 2)) {
        if (!過長(20, QStringLiteral("最多只可輸入20個字!"))) {
            std::optional<QStringList> 廠商;
            try {
                廠商 = 詢價記錄::查詢廠商(連線, e.文字.trimmed());
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依廠商代號取得廠商資料錯誤"), this);
            }
            if (!廠商) {
                const 挑選結果 r = 開啟廠商輔助視窗(e.文字, this);
                if (!r.value(0).toString().trimmed().isEmpty())
                    廠商 = QStringList{r.value(0).toString().trimmed(),
                                       r.value(1).toString().trimmed()};
            }
            if (廠商) {
                fml明細->設定文字(e.列, 1, 廠商->value(0));
                fml明細->設定文字(e.列, 2, 廠商->value(1));
                e.文字 = 廠商->value(e.欄 - 1);
            } else {
                e.文字 = fml明細->文字(e.列, e.欄);
            }
        }
    } else if (!產品_ && e.欄 == 1) {
        if (!過長(15, QStringLiteral("最多只可輸入15個字!"))) {
            std::optional<QStringList> 產品;
            try {
                產品 = 詢價記錄::查詢產品(連線, e.文字);
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
            }
            if (產品) {
                fml明細->設定文字(e.列, 2, 產品->value(1));
                fml明細->設定文字(e.列, 3, 今日民國日期());
                fml明細->設定文字(e.列, 5, 資料庫::數字文字(資料庫::val(產品->value(2))));
                e.文字 = 產品->value(0);
            } else {
                // The picker's products go below the counted rows; the edited
                // row keeps its text unless it was the first row below them.
                const int 起列 = 列數_ + 1;
                const bool 已選 = 加入產品(e.文字);
                if (!已選) e.取消 = true;
                e.文字 = fml明細->文字(e.列, 1);
                if (e.列 > 起列 || !已選) e.取消 = true;
            }
        }
    } else if (!產品_ && e.欄 == 2) {
        e.取消 = true;
    } else if (欄 == 日期欄) {
        QString 日期 = e.文字;
        補零日期字串(日期, 7);
        if (!日期.trimmed().isEmpty() && 檢查日期(日期) != 0) {
            顯示訊息(QStringLiteral("詢價日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("日期輸入錯誤"), this);
            e.文字 = fml明細->文字(e.列, e.欄);
        } else {
            e.文字 = 日期;
        }
    } else if (欄 == 數量欄 || 欄 == 單價欄) {
        if (過長(10, QStringLiteral("最多只可輸入10個字元!")))
            e.取消 = true;
        else
            e.文字 = 產品牌價::整理數字(e.文字, 欄 == 數量欄 ? 2 : 3);
    } else if (欄 == 人員欄) {
        if (!過長(20, QStringLiteral("最多只可輸入20個字!"))) {
            std::optional<QStringList> 人員;
            try {
                人員 = 詢價記錄::查詢業務(連線, e.文字.trimmed());
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依業務代號取得業務資料錯誤"), this);
            }
            if (!人員) {
                const 挑選結果 r = 開啟業務輔助視窗(e.文字, false, false, this);
                if (!r.value(0).toString().trimmed().isEmpty())
                    人員 = QStringList{r.value(0).toString(), r.value(1).toString()};
            }
            if (人員) 填入人員(e.列, *人員);
            e.文字 = fml明細->文字(e.列, 7);
        }
    } else if (欄 == 備註欄) {
        if (過長(50, QStringLiteral("最多只可輸入50個字元!"))) e.取消 = true;
    } else {
        e.取消 = true;
    }
    fml明細->setFocus();
    if (!e.取消) 更新列數(列數_, *fml明細);
    更新按鈕();
}

bool 詢價表格視窗::儲存資料() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    if (產品僅可查詢(this)) return false;
    QVector<詢價記錄::列> 列表;
    for (int r = 1; r <= 列數_; ++r)
        列表.append({fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3),
                     fml明細->文字(r, 4), fml明細->文字(r, 5), fml明細->文字(r, 6),
                     fml明細->文字(r, 7), fml明細->文字(r, 8)});
    try {
        忙碌游標 忙碌;
        產品_ ? 詢價記錄::儲存調價(g().g連線字串, 擁有者_, 列表)
              : 詢價記錄::儲存詢價(g().g連線字串, 擁有者_, 列表);
    } catch (const 資料庫錯誤& e) {
        const QString 重複 = 產品_ ? QStringLiteral("廠商重複!") : QStringLiteral("產品重複!");
        錯誤訊息(e.種類() == 錯誤種類::重複鍵 ? 重複 : e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    if (標記_) 標記_->setVisible(列數_ != 0);
    return true;
}
