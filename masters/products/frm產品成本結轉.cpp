/*
 * Two dialogs over the 產品成本 functions: one rolls the cost of a single product on request, the
 * other runs the whole batch once it is on screen. The single window takes its product code from
 * the shared 交接區() at construction, loads stock and log through 顯示資料, and 執行 then relies on the
 * stock figure that load left in 庫存_. The outcome goes back to the opener through gPickConfirmed,
 * cleared on opening and set only when a cost was written. The batch window takes no input:
 * showEvent queues the run and closes the window behind it.
 */
#include "masters/products/frm產品成本結轉.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/products/產品成本.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "masters/products/產品權限.h"
#include "core/表單交接.h"

註冊功能表單類別(frm產品成本結轉_整批);

namespace {
// The log's moment: today's ROC date, "-", the time.
QString 記錄時間() {
    return 今日民國日期() + QLatin1Char('-') +
           系統時鐘::現在().toString(QStringLiteral("HH:mm:ss"));
}
}  // namespace

frm產品成本結轉::frm產品成本結轉(QWidget* 父視窗) : 核心對話框(父視窗), 代號_(交接區().g主檔代號.trimmed()) {
    setObjectName(QStringLiteral("frm產品成本結轉"));
    setWindowTitle(QStringLiteral("成本結轉"));
    交接區().gPickConfirmed = false;
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄標題({QStringLiteral("人員"), QStringLiteral("時間(年月日-時:分:秒)"),
                         QStringLiteral("結轉單價")});
    fml明細->設定欄寬字元(1, 12);
    fml明細->設定欄寬字元(2, 20);
    fml明細->設定欄寬字元(3, 12);
    for (int c = 1; c <= 3; ++c) fml明細->設定欄鎖定(c, true);
    // The logged prices are costs.
    if (受限制(g(), g().g產品管理細部, 8)) fml明細->設定欄寬字元(3, 0);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    scmd成本結轉 = 建立按鈕(QStringLiteral("scmd成本結轉"), QStringLiteral("執行成本結轉 "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 離 開"));
    框與按鈕版面(fml明細, {scmd成本結轉, scmd取消});
    resize(520, 360);
    畫面置中(this);
    connect(scmd成本結轉, &QPushButton::clicked, this, [this] { 執行(); });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}

void frm產品成本結轉::顯示資料() {
    // Zero first, so that a failed read leaves 執行 refusing to run instead of working from an older
    // figure.
    庫存_ = 0;
    try {
        忙碌游標 忙碌;
        庫存_ = 產品成本::庫存數量(g().g連線字串, 代號_);
        表格陣列 列;
        for (const auto& r : 產品成本::讀取記錄(g().g連線字串, 代號_))
            列.append({r.人員, r.時間, r.單價});
        if (!列.isEmpty()) {
            int 筆數 = 列.size();
            陣列填入表格(*fml明細, 列);
            更新列數(筆數, *fml明細);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    fml明細->setFocus();
}

void frm產品成本結轉::執行() {
    if (產品僅可查詢(this)) return;
    // This is the stock read when the window loaded, not a fresh count. A stock of 0.5 passes; 0
    // and negatives stop here.
    if (庫存_ <= 0) {
        錯誤訊息(QStringLiteral("「庫存數量」小於或等於「0」, 無法執行成本結轉!"),
                 QStringLiteral("錯誤"), this);
        return;
    }
    if (!詢問訊息(QStringLiteral("確定執行成本結轉?"), QStringLiteral("詢問"), this)) return;
    bool 已結轉 = false;
    try {
        忙碌游標 忙碌;
        已結轉 = 產品成本::結轉一項(g().g連線字串, 代號_, g().g使用者, 記錄時間());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        // No accept() here: after a failed write the window stays open and the user can try again.
        return;
    }
    if (已結轉) {
        顯示訊息(QStringLiteral("成本結轉完畢!"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("成本結轉"), this);
        交接區().gPickConfirmed = true;
    } else {
        顯示訊息(QStringLiteral("成本無需結轉!"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("成本結轉"), this);
    }
    accept();
}

frm產品成本結轉_整批::frm產品成本結轉_整批(QWidget* 父視窗) : QDialog(父視窗) {
    setObjectName(QStringLiteral("frm產品成本結轉_整批"));
    setWindowTitle(QStringLiteral("產品成本結轉"));
    // The window frees itself on close, so it must be created with new and not on the stack.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 版 = new QVBoxLayout(this);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblFile = new QLabel(QStringLiteral("產品成本結轉中...請稍待片刻..."), this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 1);
    版->addWidget(Picture1);
    版->addWidget(lblFile);
    版->addWidget(ProgressBar1);
    resize(420, 140);
    畫面置中(this);
}

void frm產品成本結轉_整批::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Qt sends a show event again when a hidden window reappears; the flag keeps that from
    // starting a second run.
    if (已執行_) return;
    已執行_ = true;
    // The zero timer lets the show event finish first; the run then blocks the event loop until it
    // ends.
    QTimer::singleShot(0, this, [this] {
        整批成本結轉();
        close();
    });
}

void frm產品成本結轉_整批::整批成本結轉() {
    qint64 筆數 = 0;
    try {
        忙碌游標 忙碌;
        // Wide counters: any number of products.
        筆數 = 產品成本::整批結轉(
            g().g連線字串, g().g使用者, 記錄時間(), [this](qint64 目前, qint64 總數) {
                ProgressBar1->setRange(0, 1000);
                // Progress in thousandths: 250 of 2000 products gives 250 * 1000 / 2000 = 125. The
                // product is taken in 64 bits, and qMax avoids a division by zero when the total
                // is 0.
                ProgressBar1->setValue(int(目前 * 1000 / qMax<qint64>(總數, 1)));
                // repaint() draws at once; update() would wait for the event loop, which the run
                // is holding.
                ProgressBar1->repaint();
            });
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("產品成本結轉錯誤"), this);
        // Skips only the success message; the close() queued in showEvent still follows.
        return;
    }
    顯示訊息(QStringLiteral("結轉完畢，共 %1 筆產品成本結轉!!").arg(筆數), 訊息按鈕::確定,
             訊息圖示::資訊, QStringLiteral("訊息"), this);
}
