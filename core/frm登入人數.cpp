/*
 * Lists the rows of SYSUSER, one line per session, ordered by date and time. The first showing
 * sets the headers and runs the query; later showings of the same form do not read again. Closing
 * destroys the form, so fresh data takes a new one.
 */
#include "core/frm登入人數.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <optional>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

frm登入人數::frm登入人數(QWidget* 父視窗) : QWidget(父視窗, Qt::Window) {
    setObjectName(QStringLiteral("frm登入人數"));
    setWindowTitle(QStringLiteral("登入人數"));
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ListView1 = new QTreeWidget(Frame1);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setRootIsDecorated(false);
    ListView1->setColumnCount(0);
    ListView1->setHeaderHidden(false);
    ListView1->setAllColumnsShowFocus(true);
    auto* 框內 = new QVBoxLayout(Frame1);
    框內->addWidget(ListView1);
    auto* 版面 = new QVBoxLayout(this);
    版面->addWidget(Frame1);
    resize(560, 360);

    安裝畫面Enter換欄(this);
    畫面置中(this);
    清除畫面(this);
}

void frm登入人數::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Held in an optional so that the busy pointer can be ended before the error box opens, not
    // only at the end of the method.
    std::optional<忙碌游標> 忙(std::in_place);
    QCoreApplication::processEvents();
    setEnabled(false);
    if (!已啟動_) {
        // Set before the read, so a failed read is not repeated at the next showing.
        已啟動_ = true;
        ListView1->setHeaderLabels({QStringLiteral("登入日期"), QStringLiteral("登入時間"),
                                    QStringLiteral("使用者名稱"), QStringLiteral("電腦名稱")});
        // 900, 1300, 1500 and 3500 twips.
        const int 寬[] = {60, 87, 100, 233};
        // At 15 twips a pixel, 1300 gives 86.7, rounded to 87, and 3500 gives 233.
        for (int i = 0; i < 4; ++i) ListView1->setColumnWidth(i, 寬[i]);
        if (const auto 錯誤 = 填入清單()) {
            // Read under the normal pointer; the lines read so far stay.
            忙.reset();
            錯誤訊息(*錯誤, QStringLiteral("取得所有登入資料錯誤"), this);
        }
    }
    setEnabled(true);
}

// Database errors come back as text instead of leaving as exceptions, so showEvent always gets to
// enable the form again.
std::optional<QString> frm登入人數::填入清單() {
    try {
        資料庫連線 cn(g().g連線字串);
        資料集 rs = cn.查詢(
            QStringLiteral("SELECT IDATE, ITIME, \"USER\", ID FROM SYSUSER ORDER BY IDATE, ITIME"));
        for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
            QStringList 欄;
            // The column order of the SELECT is also the order of the headers; change them
            // together.
            for (int i = 0; i < 4; ++i) 欄 << rs.文字(i).trimmed();
            ListView1->addTopLevelItem(new QTreeWidgetItem(欄));
        }
    } catch (const 資料庫錯誤& e) {
        return e.訊息();
    }
    return std::nullopt;
}

void frm登入人數::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}
