// The user-settings dialog's layout: the header, the rights grouped by module in columns, and the
// help shown over the header.

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <stdexcept>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/frm使用者設定.h"
#include "menu/使用者帳號.h"
#include "platform/database/資料庫.h"
#include "platform/forms/分欄排列.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/離開儲存工具列.h"
#include "platform/forms/面板色彩.h"

namespace {

// The module groups in the order they stand (by module index), column by
// column.
const QVector<QVector<int>> 分組 = {{0, 1, 2, 3}, {4, 5, 6, 10, 9}, {7, 8, 12, 11}};

const QColor 模組色{192, 0, 0};    // &H0000C0
const QColor 功能色{128, 0, 128};  // &H800080
const QColor 限制色{0, 64, 0};     // &H004000
const QColor 廠商色{128, 64, 0};   // &H004080

}  // namespace

void frm使用者設定::建立畫面() {
    auto* 外 = new QVBoxLayout(this);
    Toolbar1 = 建立離開儲存工具列(
        this, [this] { reject(); }, [this] { 儲存(); });
    外->addWidget(Toolbar1);

    auto* 表頭 = new QHBoxLayout;
    cbo使用者名稱 = new QComboBox(this);
    cbo使用者名稱->setObjectName(QStringLiteral("cbo使用者名稱"));
    cbo使用者名稱->setEditable(true);
    // The name typed is the name saved: no completion from the staff names
    // (Qt's default one completes inline, so "王" became "王小明"). Without
    // a completer, leaving the box only selects an item of exactly the
    // typed text.
    cbo使用者名稱->setCompleter(nullptr);
    cbo使用者名稱->setInsertPolicy(QComboBox::NoInsert);
    cbo使用者名稱->setMinimumWidth(160);
    txt密碼 = new QLineEdit(this);
    txt密碼->setObjectName(QStringLiteral("txt密碼"));
    txt確認密碼 = new QLineEdit(this);
    txt確認密碼->setObjectName(QStringLiteral("txt確認密碼"));
    for (QLineEdit* t : {txt密碼, txt確認密碼}) {
        t->setEchoMode(QLineEdit::Password);
        t->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
        t->setMaxLength(15);
    }
    txt管理者 = new QLineEdit(this);
    txt管理者->setObjectName(QStringLiteral("txt管理者"));
    txt管理者->setMaxLength(1);
    auto* lbl管理者 = new QLabel(QStringLiteral("管理者："), this);
    表頭->addWidget(new QLabel(QStringLiteral("使用者名稱："), this));
    表頭->addWidget(cbo使用者名稱);
    表頭->addWidget(new QLabel(QStringLiteral("密　　碼："), this));
    表頭->addWidget(txt密碼);
    表頭->addWidget(new QLabel(QStringLiteral("確認密碼："), this));
    表頭->addWidget(txt確認密碼);
    表頭->addWidget(lbl管理者);
    表頭->addWidget(txt管理者);
    lbl管理者->hide();
    txt管理者->hide();
    表頭->addStretch();
    外->addLayout(表頭);

    表頭版面_ = 表頭;

    // The explanation lies over the header row while it shows (顯示說明).
    pic1 = new QFrame(this);
    pic1->setObjectName(QStringLiteral("pic1"));
    pic1->setFrameStyle(QFrame::Box);
    pic1->setAutoFillBackground(true);
    auto* 說明版面 = new QHBoxLayout(pic1);
    lbl說明 = new QLabel(QStringLiteral("可新增、複製銷貨單，但不可修改、刪除銷貨單。"), pic1);
    lbl說明->setObjectName(QStringLiteral("lbl說明"));
    說明版面->addWidget(lbl說明);
    pic1->hide();

    fra權限設定 = new QFrame(this);
    fra權限設定->setObjectName(QStringLiteral("fra權限設定"));
    fra權限設定->setFrameStyle(QFrame::Box | QFrame::Sunken);
    auto* 帶 = new QVBoxLayout(fra權限設定);
    // The boxes cannot shrink: on a small screen the frame scrolls.
    // The scroll area asks for the frame's whole size, so that on a screen
    // large enough the editor shows every box without scrolling.
    權限捲動_ = new 全尺寸捲動區(this);
    權限捲動_->setObjectName(QStringLiteral("scr權限設定"));
    權限捲動_->setFrameShape(QFrame::NoFrame);
    權限捲動_->setWidgetResizable(true);
    外->addWidget(權限捲動_, 1);

    const auto& 模組 = 全部模組();
    模組核取.resize(模組.size());
    細部核取.resize(模組.size());
    for (int m = 0; m < 模組.size(); ++m) {
        auto* c = new QCheckBox(模組[m].核取標題, fra權限設定);
        c->setObjectName(QStringLiteral("chk") + 模組[m].權限欄());
        面板色彩::設定文字色(c, 模組色);
        模組核取[m] = c;
        connect(c, &QCheckBox::clicked, this, [this, m] { 模組點選(m); });
        for (int i = 0; i < 模組[m].位置.size(); ++i) {
            const 細部位置& d = 模組[m].位置[i];
            auto* b = new QCheckBox(QString::fromUtf8(d.標題), fra權限設定);
            b->setObjectName(QStringLiteral("chk%1(%2)").arg(模組[m].名稱).arg(i));
            if (d.限制) 設定標記(b, 標記);
            b->setVisible(d.顯示);
            細部核取[m].append(b);
        }
        // Colours: a function box with restrictions beside it shares their
        // green; the vendor pair of 基本資料 is brown.
        for (int i = 0; i < 模組[m].位置.size(); ++i) {
            const 細部位置& d = 模組[m].位置[i];
            QColor 色 = d.限制 ? 限制色 : 功能色;
            for (const 細部位置& r : 模組[m].位置)
                if (r.限制 && r.所屬功能 == i + 1) 色 = 限制色;
            if (模組[m].名稱 == QStringLiteral("基本資料") && (i == 1 || i == 9)) 色 = 廠商色;
            面板色彩::設定文字色(細部核取[m][i], 色);
        }
    }

    // One line apart: each box as high as its text (or its indicator), not as
    // high as the style's padding would make it, so that the rights fit a
    // screen of 1024 x 768.
    const int 行高 = qMax(fontMetrics().height(),
                          style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, this)) +
                     2;
    for (QCheckBox* b : fra權限設定->findChildren<QCheckBox*>()) b->setFixedHeight(行高);

    // The groups: the module box, then the visible function boxes one line
    // apart and indented, the restriction boxes to the right of the function
    // box they qualify.
    QVector<QGridLayout*> 組表;
    QVector<int> 組列數;
    for (const QVector<int>& 帶模組 : 分組) {
        for (int m : 帶模組) {
            auto* 組 = new QGridLayout;
            組->setVerticalSpacing(0);
            組->addWidget(模組核取[m], 0, 0, 1, 3);
            組->setColumnMinimumWidth(0, 16);
            int 列號 = 1;
            QHash<int, int> 功能列;
            for (int i = 0; i < 模組[m].位置.size(); ++i) {
                if (模組[m].位置[i].限制) continue;
                if (!模組[m].位置[i].顯示) {
                    組->addWidget(細部核取[m][i], 0, 3);
                    continue;
                }
                功能列[i + 1] = 列號;
                組->addWidget(細部核取[m][i], 列號++, 1);
            }
            QHash<int, int> 旁列;
            for (int i = 0; i < 模組[m].位置.size(); ++i) {
                const 細部位置& d = 模組[m].位置[i];
                if (!d.限制) continue;
                if (!d.顯示) {
                    組->addWidget(細部核取[m][i], 0, 3);
                    continue;
                }
                const int 起 = 功能列.value(d.所屬功能, 1);
                const int r = qMax(起, 旁列.value(0, 0));
                組->addWidget(細部核取[m][i], r, 2);
                旁列[0] = r + 1;
            }
            組表 << 組;
            組列數 << 列號;
        }
    }
    排列權限組(帶, 組表, 組列數);
    權限捲動_->setWidget(fra權限設定);

    // The explanation of 銷貨作業 "不可改" while the mouse moves over it; a
    // move over another 銷貨作業 box or over the frame's free area hides it
    // (moves over the other modules' boxes leave it as it is).
    for (int i = 0; i < 細部核取[0].size(); ++i) {
        QCheckBox* b = 細部核取[0][i];
        b->setMouseTracking(true);
        new 欄位事件監看(b, QEvent::MouseMove, [this, i] { 顯示說明(i == 8); });
    }
    fra權限設定->setMouseTracking(true);
    fra權限設定->installEventFilter(this);

    安裝畫面Enter換欄(this);
    安裝選取全文(txt密碼);
    安裝選取全文(txt確認密碼);
}

// The module groups stand in columns, in module order, as many columns as
// the screen is wide enough for (each column about as long as the others),
// so that the rights need no scrolling on a screen of 1024 x 768 or more and
// scroll only up and down on a smaller one.
void frm使用者設定::排列權限組(QBoxLayout* 帶, const QVector<QGridLayout*>& 組表,
                               const QVector<int>& 列數) {
    // The widest the frame may be: the window's largest client area less its
    // margins, the scroll area's frame and its vertical scroll bar.
    const QMargins 外距 = layout()->contentsMargins();
    const int 最寬 = 最大視窗大小(this).width() - 外距.left() - 外距.right() -
                     2 * 權限捲動_->frameWidth() -
                     權限捲動_->verticalScrollBar()->sizeHint().width();
    分欄排列(帶, fra權限設定, 組表, 列數, 最寬);
}

void frm使用者設定::顯示說明(bool 顯示) {
    if (!顯示) {
        pic1->hide();
        return;
    }
    const QRect 表頭 = 表頭版面_->geometry();
    const int 高 = qMax(表頭.height(), pic1->sizeHint().height());
    pic1->setGeometry(表頭.x(), 表頭.center().y() - 高 / 2, 表頭.width(), 高);
    pic1->raise();
    pic1->show();
}

bool frm使用者設定::eventFilter(QObject* 物件, QEvent* e) {
    // A move that reaches the frame from one of its boxes is not over the
    // frame's free area.
    if (物件 == fra權限設定 && e->type() == QEvent::MouseMove &&
        !fra權限設定->childAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        顯示說明(false);
    return QDialog::eventFilter(物件, e);
}
