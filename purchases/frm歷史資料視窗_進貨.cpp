/*
 * Sets up the history list for one vendor and loads it when the window is first activated. The
 * constructor takes the mode from the shared 交接區 and resets the pick result there; 首次啟動 then shows
 * the vendor and reads the list through the query of that mode, with the status text telling the
 * progress.
 */
#include "purchases/frm歷史資料視窗_進貨.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "purchases/進貨歷史.h"
#include "purchases/進貨清單.h"
#include "core/表單交接.h"

namespace {
const QString 填入訊息 = QStringLiteral("篩選資料中，請稍候!");

挑選視窗::宣告 歷史宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm歷史資料視窗_進貨");
    d.標題 = QStringLiteral("歷史資料視窗");
    d.寬度twips = 8760;
    const bool 隱藏 = 進貨清單::隱藏價格(g().g銷貨作業細部);
    // Hidden prices give columns 6 and 7 width 0 instead of dropping them, so the column numbers
    // used below stay the same.
    d.欄寬 = {400, 900, 1400, 3150, 700, 0, 隱藏 ? 0 : 700, 隱藏 ? 0 : 700, 0};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{0, Qt::AlignCenter}, {4, 右}, {6, 右}, {7, 右}};
    d.勾選模式 = true;
    return d;
}
}  // namespace

frm歷史資料視窗_進貨::frm歷史資料視窗_進貨(QWidget* 父視窗)
    : 挑選視窗(歷史宣告(), 父視窗), 模式_(交接區().g視窗模式) {
    Label2 = new QLabel(QStringLiteral("廠商："), SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lbl廠商 = new QLabel(SSPanel1);
    lbl廠商->setObjectName(QStringLiteral("lbl廠商"));
    scmd離開 = new QPushButton(QStringLiteral("離開"), SSPanel1);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    // An auto-default button in a dialog could take Enter, which ticks lines here.
    scmd離開->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label2);
    上->addWidget(lbl廠商, 1);
    上->addWidget(scmd離開);
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    // Cleared on opening, so leaving without a choice cannot pass on rows picked earlier.
    交接區().gPickRows = QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    交接區().gPickConfirmed = false;
}

void frm歷史資料視窗_進貨::首次啟動() {
    lbl廠商->setText((交接區().g客戶廠商代號 + QStringLiteral("  ") + 交接區().g客戶廠商名稱).trimmed());
    設定狀態文字(填入訊息);
    取得所有進貨資料();
    設定狀態文字(模式_ == QStringLiteral("全部")   ? QStringLiteral("查採購歷史資料!")
                 : 模式_ == QStringLiteral("詢價") ? QStringLiteral("查廠商詢價記錄!")
                                                   : QStringLiteral("查同產品採購尾筆資料!"));
}

void frm歷史資料視窗_進貨::取得所有進貨資料() {
    const QString 廠商 = 交接區().g客戶廠商代號.trimmed();
    載入清單(
        [&](資料庫連線& cn) {
            if (模式_ == QStringLiteral("全部")) return 進貨歷史::全部(cn, 廠商);
            if (模式_ == QStringLiteral("詢價")) return 進貨歷史::詢價(cn, 廠商);
            return 進貨歷史::尾筆(cn, 登入識別(), 廠商, [this](int 已完成, int 總數) {
                const QString t = 歷史資料暫存::進度文字(填入訊息, 已完成, 總數);
                // An empty progress text leaves the last status standing.
                if (!t.isEmpty()) 設定狀態文字(t);
            });
        },
        QStringLiteral("取得所有進貨資料錯誤"));
}
