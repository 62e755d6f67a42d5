/*
 * Builds a read-only, two-column grid and fills it once the window is first activated. The
 * constructor only leaves one blank formatted row; 首次啟動 then calls 顯示資料, which reads the slip
 * named by 交接區().g單據種類 and 交接區().g單據號碼. Both values must therefore be set before the window is
 * shown.
 */
#include "core/frm記錄.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/異動記錄.h"
#include "core/表格工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/表格尺寸.h"
#include "platform/grid/試算表格.h"
#include "core/表單交接.h"

frm記錄::frm記錄(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm記錄"));
    setWindowTitle(QStringLiteral("記錄"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    fml明細 = new 試算表格(Frame1);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄標題({QStringLiteral("人員"), QStringLiteral("時間(年月日-時:分:秒)")});
    fml明細->設定欄寬Twips(1, 1800);
    fml明細->設定欄寬Twips(2, 3000);
    fml明細->設定可輸入(false);
    auto* 框版面 = new QVBoxLayout(Frame1);
    框版面->addWidget(fml明細);

    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("離開"));
    框與按鈕版面(Frame1, {scmd取消});
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });

    resize(twips轉像素(6000, this), twips轉像素(4200, this, Qt::Vertical));
    // Centred across, and 2750 twips below the top of the screen.
    畫面置中(this);
    if (QScreen* s = screen()) move(x(), s->geometry().y() + twips轉像素(2750, this, Qt::Vertical));

    清除畫面(this);
    // Redrawing stays off while the grid is emptied and formatted, and must be switched on again
    // or later changes would not be painted.
    fml明細->設定重繪(false);
    fml明細->設定列數(1);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    fml明細->設定重繪(true);
    安裝按鍵預覽();
}

void frm記錄::首次啟動() { 顯示資料(); }

void frm記錄::顯示資料() {
    記錄筆數_ = 0;
    QVector<異動記錄::記錄列> 列;
    {
        忙碌游標 游標;
        try {
            // On a database error the count stays 0 and the grid keeps what it already held.
            列 = 異動記錄::讀取(g().g連線字串, 交接區().g單據種類, 交接區().g單據號碼);
        } catch (const 資料庫錯誤& e) {
            錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
            return;
        }
    }
    if (!列.isEmpty()) {
        // The count is a qint16, so it is capped before the cast: 40000 entries would give 32767
        // rows, taken from the front of the list.
        記錄筆數_ = static_cast<qint16>(qMin<qsizetype>(列.size(), 32767));
        表格陣列 陣列;
        陣列.reserve(記錄筆數_);
        for (int i = 0; i < 記錄筆數_; ++i) 陣列.append({列[i].人員, 列[i].時間});
        陣列填入表格(*fml明細, 陣列);
        fml明細->設定列數(記錄筆數_);
        設定表格格式(400, *fml明細);
    }
    fml明細->setFocus();
    // The cursor on the newest entry: the first cell for one row (or none);
    // otherwise the time of the last row, where the cursor ends after moving
    // down from the row before it.
    const int 目標列 = 記錄筆數_ < 2 ? 1 : 記錄筆數_;
    // Five entries give row 5, column 2.
    const int 目標欄 = 記錄筆數_ < 2 ? 1 : 2;
    fml明細->設定作用中儲存格(目標列, 目標欄);
    fml明細->捲動至(目標列, 目標欄);
}
