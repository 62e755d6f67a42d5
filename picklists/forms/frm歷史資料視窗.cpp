/*
 * Loads one customer's past lines by one of two routes. The modes for the latest lines fill this
 * session's work-table rows and read them back; the modes for the full history clear those rows
 * and bind a query instead. The mode is fixed from the hand-over area at construction and the
 * customer is read at first activation, so the caller sets both beforehand.
 */
#include "picklists/forms/frm歷史資料視窗.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "picklists/挑選清單查詢.h"
#include "picklists/歷史資料暫存.h"
#include "platform/forms/訊息.h"
#include "core/表單交接.h"

namespace {
const QString 填入訊息 = QStringLiteral("篩選資料中，請稍候!");

挑選視窗::宣告 歷史宣告() {
    挑選視窗::宣告 d;
    d.表單名稱 = QStringLiteral("frm歷史資料視窗");
    d.標題 = QStringLiteral("歷史資料視窗");
    d.寬度twips = 8760;
    // A width of 0 hides a column (indexes 5 and 8 here) but keeps its place, so the indexes of
    // the alignments below count it too.
    d.欄寬 = {400, 900, 1400, 3150, 700, 0, 700, 700, 0};
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    d.欄對齊 = {{0, Qt::AlignCenter}, {4, 右}, {6, 右}, {7, 右}};
    d.勾選模式 = true;
    return d;
}

QString 模式狀態文字(frm歷史資料視窗::模式 m) {
    using M = frm歷史資料視窗::模式;
    switch (m) {
        case M::報價:
            return QStringLiteral("查同產品報價尾筆資料!");
        case M::全部:
            return QStringLiteral("查銷貨歷史資料!");
        case M::全部報價:
            return QStringLiteral("查報價歷史資料!");
        // Takes in 銷貨 and 其他 alike: an unknown mode shows the sales text over its empty list.
        default:
            return QStringLiteral("查同產品銷貨尾筆資料");
    }
}
}  // namespace

// The match is exact: a text with a blank around it falls to 其他 and so to an empty list.
frm歷史資料視窗::模式 frm歷史資料視窗::模式自文字(const QString& 視窗模式) {
    if (視窗模式 == QStringLiteral("銷貨")) return 模式::銷貨;
    if (視窗模式 == QStringLiteral("報價")) return 模式::報價;
    if (視窗模式 == QStringLiteral("全部")) return 模式::全部;
    if (視窗模式 == QStringLiteral("全部報價")) return 模式::全部報價;
    return 模式::其他;
}

frm歷史資料視窗::frm歷史資料視窗(QWidget* 父視窗)
    : 挑選視窗(歷史宣告(), 父視窗), 模式_(模式自文字(交接區().g視窗模式)) {
    Label2 = new QLabel(QStringLiteral("客戶："), SSPanel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    lbl客戶 = new QLabel(SSPanel1);
    lbl客戶->setObjectName(QStringLiteral("lbl客戶"));
    scmd離開 = new QPushButton(QStringLiteral("離開"), SSPanel1);
    scmd離開->setObjectName(QStringLiteral("scmd離開"));
    scmd離開->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label2);
    上->addWidget(lbl客戶, 1);
    上->addWidget(scmd離開);
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });

    // The return area starts as 1001 rows of 31 empty values with the flag down, so that an
    // earlier picker's rows are not taken for this one's after a cancel.
    交接區().gPickRows = QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    交接區().gPickConfirmed = false;
}

void frm歷史資料視窗::首次啟動() {
    lbl客戶->setText((交接區().g客戶廠商代號 + QStringLiteral("  ") + 交接區().g客戶廠商名稱).trimmed());
    設定狀態文字(填入訊息);
    取得所有銷貨資料(交接區().g客戶廠商代號);
    // Set after the load, because the progress texts write to the same status line.
    設定狀態文字(模式狀態文字(模式_));
}

void frm歷史資料視窗::取得所有銷貨資料(const QString& 客戶代號) {
    const QString 階段 = 登入識別();
    // Every line of the customer's history is read in batches as the grid
    // scrolls: the session's work-table rows are cleared first.
    if (模式_ == 模式::全部 || 模式_ == 模式::全部報價) {
        const QString 錯誤標題 = QStringLiteral("取得所有銷貨資料錯誤");
        try {
            資料庫連線 cn(g().g連線字串);
            歷史資料暫存::清除(cn, 階段);
        } catch (const 資料庫錯誤& e) {
            顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, 錯誤標題, this);
            // When the clearing fails, its message is the only one: no list is loaded after it.
            return;
        }
        載入清單(模式_ == 模式::全部 ? 挑選清單::銷貨歷史清單查詢(客戶代號)
                                     : 挑選清單::報價歷史清單查詢(客戶代號),
                 錯誤標題);
        return;
    }
    // The lambda holds 階段 and 客戶代號 by reference, so it may run only while this call is active;
    // kept for a later read it would need copies.
    載入清單(
        [&](資料庫連線& cn) {
            auto 進度 = [this](int 已完成, int 總數) {
                const QString t = 歷史資料暫存::進度文字(填入訊息, 已完成, 總數);
                // An empty progress text leaves the last one standing.
                if (!t.isEmpty()) 設定狀態文字(t);
            };
            switch (模式_) {
                case 模式::銷貨:
                    歷史資料暫存::填入歷史資料暫存(cn, 階段, 歷史資料暫存::銷貨最末筆來源(客戶代號),
                                                   進度);
                    return 歷史資料暫存::讀取(cn, 階段, QStringLiteral("銷貨日期"));
                case 模式::報價:
                    歷史資料暫存::填入歷史資料暫存(cn, 階段, 歷史資料暫存::報價最末筆來源(客戶代號),
                                                   進度);
                    return 歷史資料暫存::讀取(cn, 階段, QStringLiteral("報價日期"));
                // The two full modes have returned above, so only 其他 gets here; naming them keeps
                // the switch complete without a default.
                case 模式::全部:
                case 模式::全部報價:
                case 模式::其他:
                    break;
            }
            // Cleared first, so that the read finds no row of an earlier fill and the list comes
            // out empty.
            歷史資料暫存::清除(cn, 階段);
            return 歷史資料暫存::讀取(cn, 階段, QStringLiteral("報價日期"));
        },
        QStringLiteral("取得所有銷貨資料錯誤"));
}
