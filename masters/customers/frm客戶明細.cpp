#include "masters/customers/frm客戶明細.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

namespace {
QPushButton* 按鈕(const QString& 名稱, const QString& 標題, QWidget* 父) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(名稱);
    b->setAutoDefault(false);
    return b;
}
}  // namespace

客戶清單視窗::客戶清單視窗(客戶明細::清單 種類, const QVector<欄設定>& 欄, const QString& 刪除鈕名,
                           const QString& 超長訊息格式, bool 超長仍接受, QFrame* 標記, QWidget* 父)
    : QDialog(父),
      種類_(種類),
      欄_(欄),
      超長訊息_(超長訊息格式),
      超長仍接受_(超長仍接受),
      標記_(標記),
      客戶代號_(g().g主檔代號.trimmed()) {
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->setFont(QFont(QStringLiteral("新細明體"), 10));
    const QStringList& 標題 = 客戶明細::欄位(種類);
    fml明細->設定欄標題(標題);
    for (int i = 0; i < 欄.size(); ++i) fml明細->設定欄寬字元(i + 1, 欄[i].寬);
    scmd確定 = 按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "), this);
    scmd取消 = 按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "), this);
    刪除鈕 = 按鈕(刪除鈕名, QStringLiteral("明細刪除"), this);
    auto* 版面 = new QGridLayout(this);
    auto* SSFrame1 = new QFrame(this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setFrameShape(QFrame::Panel);
    SSFrame1->setFrameShadow(QFrame::Raised);
    auto* 框版 = new QGridLayout(SSFrame1);
    框版->addWidget(fml明細, 0, 0);
    版面->addWidget(SSFrame1, 0, 0, 1, 4);
    版面->addWidget(刪除鈕, 1, 0);
    版面->setColumnStretch(1, 1);
    版面->addWidget(scmd確定, 1, 2);
    版面->addWidget(scmd取消, 1, 3);
    resize(種類 == 客戶明細::清單::明細 ? 980 : 560, 460);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    畫面置中(this);

    fml明細->按鍵.連接(this, [this](按鍵事件& e) {
        if (檢查上一列(*fml明細)) return;
        e.按鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
    });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        // F2 edits only where typing would be allowed.
        if (e.按鍵 == Qt::Key_F2 && !檢查上一列(*fml明細)) e.按鍵 = 0;
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 編輯結束(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存資料()) accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    connect(刪除鈕, &QPushButton::clicked, this, [this] { 刪除明細(); });
}

void 客戶清單視窗::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void 客戶清單視窗::keyPressEvent(QKeyEvent* e) {
    // Enter presses no default button (the grid moves on by itself).
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void 客戶清單視窗::更新按鈕() { 設定按鈕狀態(列數_, *fml明細, 刪除鈕); }

void 客戶清單視窗::顯示資料() {
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        表格陣列 陣列;
        for (const QStringList& r : 客戶明細::讀取(g().g連線字串, 種類_, 客戶代號_)) {
            QVector<QVariant> 列;
            for (const QString& v : r) 列 << v;
            陣列.append(列);
        }
        if (!陣列.isEmpty()) {
            列數_ = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    更新按鈕();
}

void 客戶清單視窗::編輯結束(編輯結束事件& e) {
    if (e.欄 >= 1 && e.欄 <= 欄_.size()) {
        const int 上限 = 欄_[e.欄 - 1].位元組;
        if (Big5::位元組數(e.文字) > 上限) {
            const QString 截 = 截取字串(e.文字, 上限);
            if (超長仍接受_) {
                e.文字 = 截;
            } else {
                // The cell keeps the cut text, but the edit is not taken as a line.
                fml明細->設定文字(e.列, e.欄, 截);
                e.取消 = true;
            }
            顯示訊息(超長訊息_.arg(上限), 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("訊息"),
                     this);
        }
    }
    fml明細->setFocus();
    if (!e.取消) 更新列數(列數_, *fml明細);
    更新按鈕();
}

void 客戶清單視窗::刪除明細() {
    if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
    刪除表格列(*fml明細, 0);
    --列數_;
    更新按鈕();
    fml明細->setFocus();
}

bool 客戶清單視窗::儲存資料() {
    QVector<QStringList> 列;
    for (int r = 1; r <= 列數_; ++r) {
        QStringList 值;
        for (int c = 1; c <= 欄_.size(); ++c) 值 << fml明細->文字(r, c);
        列.append(值);
    }
    int 筆數 = 0;
    try {
        忙碌游標 忙碌;
        筆數 = 客戶明細::儲存(g().g連線字串, 種類_, 客戶代號_, 列);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    if (標記_) 標記_->setVisible(筆數 > 0);
    return true;
}

frm客戶明細::frm客戶明細(QFrame* 標記, QWidget* 父視窗)
    : 客戶清單視窗(客戶明細::清單::明細,
                   {{16, 20}, {50, 80}, {18, 20}, {18, 20}, {18, 20}, {40, 50}},
                   QStringLiteral("scmd刪除"), QStringLiteral("最多只可輸入%1個字元!"), false, 標記,
                   父視窗) {
    setObjectName(QStringLiteral("frm客戶明細"));
    setWindowTitle(QStringLiteral("明細"));
    scmd刪除 = 刪除鈕;
}
