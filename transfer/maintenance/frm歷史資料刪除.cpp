#include "transfer/maintenance/frm歷史資料刪除.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <exception>
#include <memory>
#include <thread>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "core/進度視窗.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "transfer/maintenance/維護執行.h"


frm歷史資料刪除::frm歷史資料刪除(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm歷史資料刪除"));
    setWindowTitle(QStringLiteral("歷史資料刪除"));
    setModal(true);
    txt年月 = new QLineEdit(this);
    txt年月->setObjectName(QStringLiteral("txt年月"));
    txt年月->setMaxLength(5);
    安裝按鍵過濾(txt年月, 1);
    安裝選取全文(txt年月);
    離開欄位時(txt年月, [this] { 補零(); });
    scmd開始 = new QPushButton(QStringLiteral("確定刪除"), this);
    scmd開始->setObjectName(QStringLiteral("scmd開始"));
    scmd離開 = new QPushButton(QStringLiteral("回前畫面"), this);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    scmd離開->setAutoDefault(false);
    scmd開始->setAutoDefault(false);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(QStringLiteral("執行資料刪除前請先確認其他電腦已經退出軟體!"));
    // Wide enough for the whole warning on the status bar.
    setMinimumWidth(StatusBar1->fontMetrics().horizontalAdvance(StatusBar1->currentMessage()) + 40);

    auto* 格 = new QGridLayout;
    格->addWidget(new QLabel(QStringLiteral("將刪除所填年月之前的歷史資料檔案"), this), 0, 0, 1, 3);
    格->addWidget(new QLabel(QStringLiteral("年　月:"), this), 1, 0);
    格->addWidget(txt年月, 1, 1);
    格->addWidget(new QLabel(QStringLiteral("(含此月份)"), this), 1, 2);
    auto* 警告 = new QLabel(QStringLiteral("注意：執行下面動作將永遠刪除資料。"), this);
    警告->setStyleSheet(QStringLiteral("color: red"));
    格->addWidget(警告, 2, 0, 1, 3);
    auto* 鈕排 = new QHBoxLayout;
    鈕排->addWidget(scmd開始);
    鈕排->addWidget(scmd離開);
    auto* 排 = new QVBoxLayout(this);
    排->addLayout(格);
    排->addLayout(鈕排);
    排->addWidget(StatusBar1);

    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void frm歷史資料刪除::補零() {
    QString s = txt年月->text();
    補零日期字串(s, 5);
    if (s != txt年月->text()) txt年月->setText(s);
}

void frm歷史資料刪除::開始() {
    補零();
    const QString 年月 = txt年月->text().trimmed();
    auto 退回 = [this](const QString& 內容) {
        顯示訊息(內容, 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("錯誤"), this);
        txt年月->setFocus();
        txt年月->selectAll();
    };
    if (年月.isEmpty()) return 退回(QStringLiteral("「年月」不可為空白!"));
    if (年月.size() != 5 || 檢查日期(年月 + QStringLiteral("01")) == 9)
        return 退回(QStringLiteral("「年月」日期輸入錯誤!"));

    scmd開始->setEnabled(false);
    scmd離開->setEnabled(false);
    [&] {
        // The documents a run would delete: the kept sets are built once for
        // both questions, on a connection held between them; the last
        // question counts again on them, as another station may have saved
        // old documents while the first was open. The run itself builds its
        // own under its write lock.
        QString 第一問, 再數;
        try {
            資料庫連線 cn(g().g連線字串);
            std::unique_ptr<維護::歷史留存集> 集;
            {
                忙碌游標 忙;
                集 = std::make_unique<維護::歷史留存集>(cn, 年月);
                第一問 = 維護::歷史刪除第一問(年月, 維護::計算歷史刪除筆數(cn, *集));
            }
            // OK and Cancel, Cancel pressed by Enter.
            if (!問(第一問)) return;
            {
                忙碌游標 忙;
                再數 = 維護::歷史刪除第一問(年月, 維護::計算歷史刪除筆數(cn, *集));
            }
        } catch (const 資料庫錯誤& e) {
            顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("資料刪除錯誤"), this);
            return;
        }
        if (!問(維護::歷史刪除第二問(年月) + 再數.mid(再數.indexOf(QLatin1Char('\n'))))) return;
        if (!確認其他電腦(this, QStringLiteral("資料刪除錯誤"))) return;
        QString 時間戳;
        const 維護::安全執行結果 r = 執行刪除(年月, &時間戳);
        if (!r.成功) {
            顯示訊息(r.訊息, 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("資料刪除錯誤"), this);
            return;
        }
        if (刪除完成) 刪除完成(時間戳);
        顯示訊息(QStringLiteral("資料刪除完畢！"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("訊息"), this);
    }();
    scmd開始->setEnabled(true);
    scmd離開->setEnabled(true);
}

bool frm歷史資料刪除::問(const QString& 內容) {
    return 顯示訊息(內容, 訊息按鈕::確定取消, 訊息圖示::詢問, QStringLiteral("詢問"), this, 1) ==
           訊息回答::確定;
}

// The backup and the run (安全執行) on a thread of their own, while this one
// keeps the progress window painted and rising: 1 when the copy is made,
// then the run's steps.
維護::安全執行結果 frm歷史資料刪除::執行刪除(const QString& 年月, QString* 時間戳) {
    // The backup's copy is the first step, then the run's.
    進度視窗 視窗(QStringLiteral("進度歷史資料刪除"), QStringLiteral("歷史資料刪除"),
                 QStringLiteral("資料刪除中，請稍候!"), this);
    const int 總數 = 維護::刪除步數() + 1;
    視窗.顯示進度(0, 總數);
    視窗.show();
    忙碌游標 忙;
    QEventLoop 迴圈;
    QPointer<進度視窗> 目標(&視窗);
    const QString 連線字串 = g().g連線字串, 資料夾 = g().g程式資料夾;
    維護::安全執行結果 r;
    std::thread 工作([&] {
        try {
            r = 維護::安全執行(連線字串, 資料夾, QStringLiteral("刪除"), [&](資料庫連線& cn) {
                *時間戳 = 維護::刪除歷史資料(cn, 年月, [&](int 已完成, int) {
                    QMetaObject::invokeMethod(
                        &迴圈,
                        [目標, 已完成, 總數] {
                            if (目標) 目標->顯示進度(已完成 + 1, 總數);
                        },
                        Qt::QueuedConnection);
                });
            });
        } catch (const std::exception& e) {
            r.成功 = false;
            r.訊息 = QString::fromUtf8(e.what()) + QLatin1Char('\n') + 維護::未變更;
        }
        QMetaObject::invokeMethod(&迴圈, &QEventLoop::quit, Qt::QueuedConnection);
    });
    迴圈.exec();
    工作.join();
    return r;
}
