#include "core/登入畫面.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include "core/修復資料庫.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/登入檢查.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "版本.h"
#include "core/表單交接.h"

namespace {

登入畫面::主選單開啟器& 開啟器() {
    static 登入畫面::主選單開啟器 f;
    return f;
}

bool 是Enter(QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    return (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
}

}  // namespace

// ---- the two small controls ----------------------------------------------------

void 登入熱區::enterEvent(QEnterEvent* e) {
    QLabel::enterEvent(e);
    if (滑鼠移過) 滑鼠移過();
}

void 登入熱區::mouseMoveEvent(QMouseEvent* e) {
    QLabel::mouseMoveEvent(e);
    if (滑鼠移過) 滑鼠移過();
}

void 登入圖片鈕::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) 按下中_ = true;
    QLabel::mousePressEvent(e);
}

void 登入圖片鈕::mouseReleaseEvent(QMouseEvent* e) {
    const bool 點擊 =
        按下中_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    按下中_ = false;
    QLabel::mouseReleaseEvent(e);
    if (點擊 && 按下) 按下();
}

// ---- the form ---------------------------------------------------------------------

void 登入畫面::設定主選單開啟器(主選單開啟器 f) { 開啟器() = std::move(f); }

登入畫面::登入畫面(const QString& 名稱, double 比例, QSize 大小) {
    setObjectName(名稱);
    setAttribute(Qt::WA_DeleteOnClose);
    // The program's end is decided here (結束程式), not by the last window closing.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("登入畫面"));
    setFixedSize(大小);
    版面_.比例 = 比例;
    版面_.大小 = 大小;

    auto 字 = [&](int 像素, bool 粗 = false) {
        QFont f(QStringLiteral("Noto Sans CJK TC"));
        f.setPixelSize(版面_.字級(像素));
        f.setBold(粗);
        return f;
    };

    pic登入畫面 = new QLabel(this);
    pic登入畫面->setObjectName(QStringLiteral("pic登入畫面"));
    pic登入畫面->setGeometry(rect());
    pic登入畫面->setPixmap(登入圖片::背景(版面_));

    Label4 = new QLabel(QStringLiteral("請輸入名稱："), this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(版面_.名稱標籤());
    Label4->setFont(字(17, true));
    Label4->setStyleSheet(QStringLiteral("color: #12355B; background: transparent;"));

    cbo名稱 = new QComboBox(this);
    cbo名稱->setObjectName(QStringLiteral("cbo名稱"));
    cbo名稱->setEditable(true);
    // The name typed is the name checked: no completion from the list (Qt's
    // default one completes inline and ignores case, so "test" became
    // "tester" and "admin" "Admin"). Without a completer, leaving the box
    // only selects an item of exactly the typed text.
    cbo名稱->setCompleter(nullptr);
    cbo名稱->setInsertPolicy(QComboBox::NoInsert);
    cbo名稱->setGeometry(版面_.名稱欄());
    cbo名稱->setFont(字(16));

    Label3 = new QLabel(QStringLiteral("請輸入密碼："), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(版面_.密碼標籤());
    Label3->setFont(字(17, true));
    Label3->setStyleSheet(Label4->styleSheet());

    txt密碼 = new QLineEdit(this);
    txt密碼->setObjectName(QStringLiteral("txt密碼"));
    txt密碼->setEchoMode(QLineEdit::Password);
    txt密碼->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    txt密碼->setMaxLength(20);
    txt密碼->setGeometry(版面_.密碼欄());
    txt密碼->setFont(字(16));

    Label1 = new 登入熱區(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(版面_.確認鈕());
    Label1->setAttribute(Qt::WA_TranslucentBackground);
    Label1->setMouseTracking(true);

    Picture1 = new 登入圖片鈕(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(版面_.確認鈕());
    Picture1->setPixmap(登入圖片::確認按鈕(版面_.確認鈕().size()));
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->hide();

    Label2 = new 登入熱區(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(版面_.離開鈕());
    Label2->setAttribute(Qt::WA_TranslucentBackground);
    Label2->setMouseTracking(true);

    Picture2 = new 登入圖片鈕(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(版面_.離開鈕());
    Picture2->setPixmap(登入圖片::離開按鈕(版面_.離開鈕().size()));
    Picture2->setCursor(Qt::PointingHandCursor);
    Picture2->hide();

    lblVER = new QLabel(this);
    lblVER->setObjectName(QStringLiteral("lblVER"));
    lblVER->setGeometry(版面_.版本());
    lblVER->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblVER->setFont(字(13));
    lblVER->setStyleSheet(QStringLiteral("color: #4A5A6E; background: transparent;"));

    lbl系統人數 = new QLabel(this);
    lbl系統人數->setObjectName(QStringLiteral("lbl系統人數"));
    lbl系統人數->setGeometry(版面_.橫幅());
    lbl系統人數->setAlignment(Qt::AlignCenter);
    lbl系統人數->setFont(字(15, true));
    lbl系統人數->setStyleSheet(QStringLiteral("color: rgb(0, 68, 255); background: transparent;"));

    setTabOrder(cbo名稱, txt密碼);
    for (QWidget* w : {static_cast<QWidget*>(pic登入畫面), static_cast<QWidget*>(Label4),
                       static_cast<QWidget*>(Label3), static_cast<QWidget*>(Label1),
                       static_cast<QWidget*>(Picture1), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Picture2), static_cast<QWidget*>(lblVER),
                       static_cast<QWidget*>(lbl系統人數)})
        w->setFocusPolicy(Qt::NoFocus);

    // Enter: the password box confirms, every other field moves on.
    txt密碼->installEventFilter(this);
    cbo名稱->installEventFilter(this);
    if (cbo名稱->lineEdit()) cbo名稱->lineEdit()->installEventFilter(this);
    安裝選取全文(txt密碼);

    Label1->滑鼠移過 = [this] {
        Picture1->show();
        Picture2->hide();
    };
    Label2->滑鼠移過 = [this] {
        Picture2->show();
        Picture1->hide();
    };
    Picture1->按下 = [this] { 確認(); };
    Picture2->按下 = [this] { 結束(); };
    結束程式 = [] { QCoreApplication::quit(); };

    // Load
    畫面置中(this);
    清除畫面(this);
    lblVER->setText(QStringLiteral("Tallyforge3_W  v%1.%2.%3")
                        .arg(TALLYFORGE_VERSION_MAJOR)
                        .arg(TALLYFORGE_VERSION_MINOR)
                        .arg(TALLYFORGE_VERSION_REVISION));
    lbl系統人數->setText(QStringLiteral("多人連線‧單一資料庫‧進銷存帳務一次到位"));
    嘗試次數_ = 0;
}

登入畫面::~登入畫面() {
    if (交接區().g目前表單 == this) 交接區().g目前表單 = nullptr;
}

void 登入畫面::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (已啟動_) return;
    已啟動_ = true;
    取得登入名單();
    txt密碼->setFocus();
}

void 登入畫面::closeEvent(QCloseEvent* e) {
    // Closed from outside (the window's close box): the program ends with it.
    if (!已結束_) {
        已結束_ = true;
        if (結束程式) 結束程式();
    }
    if (交接區().g目前表單 == this) 交接區().g目前表單 = nullptr;
    e->accept();
}

bool 登入畫面::eventFilter(QObject* o, QEvent* e) {
    if (是Enter(e)) {
        if (o == txt密碼) {
            確認();
            return true;
        }
        if (o == cbo名稱 || (cbo名稱 && o == cbo名稱->lineEdit())) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void 登入畫面::取得登入名單() {
    忙碌游標 忙;
    QCoreApplication::processEvents();
    const 登入名單 名單 = 讀取登入名單(g());
    cbo名稱->addItems(名單.使用者);
    if (!名單.使用者.isEmpty()) cbo名稱->setCurrentIndex(0);
    if (名單.有上次使用者) cbo名稱->setEditText(名單.上次使用者);
}

int 登入畫面::修復資料庫() {
    忙碌游標 忙;
    return ::修復資料庫(g());
}

int 登入畫面::檢查() {
    忙碌游標 忙;
    return 檢查使用者密碼(cbo名稱->currentText(), txt密碼->text(), g());
}

void 登入畫面::確認() {
    ++嘗試次數_;
    int 答覆 = 檢查();
    if (答覆 == 登入_一般錯誤) {
        if (修復資料庫() != 0) return;
        答覆 = 檢查();  // not another attempt
    }
    依答覆處理(答覆);
}

void 登入畫面::依答覆處理(int 答覆) {
    const QString 標題 = QStringLiteral("登入錯誤");
    switch (答覆) {
        case 登入_接受: {
            const int 登記 = 處理登入人數(true, g());
            儲存登入記錄(g());
            if (登記 != 0) return;
            已結束_ = true;
            QWidget* 主選單 = 開啟器() ? 開啟器()() : nullptr;
            交接區().g目前表單 = 主選單;
            close();
            return;
        }
        case 登入_無此使用者:
            if (嘗試次數_ == 3) {
                提示訊息(QStringLiteral("已錯誤三次, 跳離!"), 標題, this);
                結束();
                return;
            }
            提示訊息(QStringLiteral("無此使用者, 請重新輸入!"), 標題, this);
            cbo名稱->setFocus();
            return;
        case 登入_密碼錯誤:
            if (嘗試次數_ == 3) {
                提示訊息(QStringLiteral("密碼己錯誤三次, 跳離!"), 標題, this);
                結束();
                return;
            }
            提示訊息(QStringLiteral("密碼錯誤, 請再試一次!"), 標題, this);
            cbo名稱->setFocus();
            return;
        default:
            return;
    }
}

void 登入畫面::結束() {
    if (!已結束_) {
        已結束_ = true;
        if (結束程式) 結束程式();
    }
    close();
}
