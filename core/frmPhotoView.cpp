/*
 * Loads one picture and lays it out in a grey frame, with two bars that scroll it and a menu that
 * zooms it. Sizes and positions are kept in twips and become whole pixels when a widget is placed.
 * Loading sets the natural size, zooming derives the current size from it, and 排列圖片 then places
 * the picture and decides which bars are enabled. The controls must be laid out before the
 * picture, because the frame's size is read back from picBack.
 */
#include "core/frmPhotoView.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <cmath>

#include "core/圖片尺寸.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"

using 圖片尺寸::每像素點數;


namespace {
// The frame sits 45 twips from the top left; the rest of the window holds
// the two bars (285 twips) and the margins.
constexpr int 邊距 = 45;
constexpr int 捲軸 = 285;
// What the window needs beyond the frame: 405 twips across and, below, 390 down. 排列控制項 subtracts
// these to size the frame.
constexpr int 寬餘 = 6315 - 5910;
constexpr int 高餘 = 5310 - 4920;
// Rounds down rather than towards zero, so an offset of minus half a pixel becomes -1, where a
// plain cast would give 0.
int 像素(double 點) { return static_cast<int>(std::floor(點 / 每像素點數)); }
}  // namespace

frmPhotoView::frmPhotoView(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPhotoView"));
    setWindowTitle(QStringLiteral("檢視圖片"));
    setSizeGripEnabled(false);
    // The window is still hidden, so Qt holds the resize event back until it is shown; by then the
    // child widgets that resizeEvent uses exist.
    resize(像素(6315), 像素(5310));
    setMinimumSize(像素(寬餘 + 600), 像素(高餘 + 600));

    picBack = new QFrame(this);
    picBack->setObjectName(QStringLiteral("picBack"));
    picBack->setFrameShape(QFrame::NoFrame);
    picBack->setAutoFillBackground(true);
    QPalette pal = picBack->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    picBack->setPalette(pal);

    imgShow = new QLabel(picBack);
    imgShow->setObjectName(QStringLiteral("imgShow"));
    imgShow->setScaledContents(true);

    picSrc = new QLabel(this);
    picSrc->setObjectName(QStringLiteral("picSrc"));
    picSrc->hide();

    fsbHorizontal = new QScrollBar(Qt::Vertical, this);
    fsbHorizontal->setObjectName(QStringLiteral("fsbHorizontal"));
    fsbVertical = new QScrollBar(Qt::Horizontal, this);
    fsbVertical->setObjectName(QStringLiteral("fsbVertical"));
    // The bars run from 0 to 100 whatever the picture's size; 捲動位置 turns that value into an offset
    // from the frame and picture sizes.
    for (QScrollBar* b : {fsbHorizontal, fsbVertical}) {
        b->setRange(0, 100);
        b->setSingleStep(1);
        b->setPageStep(10);
        connect(b, &QScrollBar::valueChanged, this, &frmPhotoView::捲動);
    }

    Pop = new QMenu(QStringLiteral("彈出功能表"), this);
    Pop->setObjectName(QStringLiteral("Pop"));
    const int 倍率[] = {25, 50, 75, 100, 125, 150, 175};
    for (int i = 0; i < 7; ++i) {
        QAction* a = Pop->addAction(QStringLiteral("%1%").arg(倍率[i]));
        a->setObjectName(QStringLiteral("mmuZoom"));
        a->setProperty("Index", i);
        // The handler runs long after the local array is gone, so it captures this copy of the
        // percentage.
        const int p = 倍率[i];
        connect(a, &QAction::triggered, this, [this, p] { 縮放圖片(p); });
        mmuZoom.append(a);
    }
    Pop->addSeparator()->setObjectName(QStringLiteral("bar"));
    mmuCustom = Pop->addAction(QStringLiteral("自訂"));
    mmuCustom->setObjectName(QStringLiteral("mmuCustom"));
    connect(mmuCustom, &QAction::triggered, this, [this] {
        bool ok = false;
        QString t = QInputDialog::getText(this, QStringLiteral("自訂倍率"),
                                          QStringLiteral("輸入圖片放大或縮小的倍率: "),
                                          QLineEdit::Normal, QStringLiteral("100"), &ok);
        自訂倍率(ok ? t : QString());
    });

    picZoom = new QToolButton(this);
    picZoom->setObjectName(QStringLiteral("picZoom"));
    picZoom->setText(QStringLiteral("±"));
    picZoom->setToolTip(QStringLiteral("縮放"));
    connect(picZoom, &QToolButton::clicked, this, [this] { Pop->popup(QCursor::pos()); });

    // exec loads and places the picture before the first resize event, so the frame needs its size
    // already here.
    排列控制項();
}

bool frmPhotoView::載入圖片() {
    圖片尺寸::載入結果 r = 圖片尺寸::載入圖片(mstrPictureName);
    if (!r.成功()) {
        QApplication::beep();
        顯示訊息(r.錯誤文字, 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("錯誤代碼:") + QString::number(r.錯誤代碼), this);
        已載入_ = false;
        return false;
    }
    圖片_ = r.圖片;
    picSrc->setPixmap(QPixmap::fromImage(圖片_));
    imgShow->setPixmap(QPixmap::fromImage(圖片_));
    const QSize n = 圖片尺寸::自然尺寸(圖片_);
    // A newly loaded picture starts at its natural size, whatever zoom was set before.
    W0_ = W_ = n.width();
    H0_ = H_ = n.height();
    已載入_ = true;
    排列圖片();
    return true;
}

int frmPhotoView::exec() {
    // Once 已載入_ is set the picture is kept, so a changed mstrPictureName takes effect only through
    // another call of 載入圖片.
    if (!已載入_ && !載入圖片()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void frmPhotoView::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Covers a viewer shown without exec. The rejection waits for the event loop, so the window is
    // not closed in the middle of its own show event.
    if (!已載入_ && !載入圖片()) QTimer::singleShot(0, this, &QDialog::reject);
}

void frmPhotoView::keyPressEvent(QKeyEvent* e) {
    // The close box is the only way out: Esc and Enter do nothing here.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

int frmPhotoView::框寬() const { return picBack->width() * 每像素點數; }
int frmPhotoView::框高() const { return picBack->height() * 每像素點數; }

void frmPhotoView::排列控制項() {
    const int 寬 = width() * 每像素點數;
    const int 高 = height() * 每像素點數;
    // With 寬 at 6315 the frame gets 5910 twips and the right-hand bar starts at 45 + 5910 = 5955.
    // The lower bound of 0 keeps a very small window from giving a negative size.
    const int fw = std::max(0, 寬 - 寬餘);
    const int fh = std::max(0, 高 - 高餘);
    picBack->setGeometry(像素(邊距), 像素(邊距), 像素(fw), 像素(fh));
    fsbHorizontal->setGeometry(像素(邊距 + fw), 像素(邊距), 像素(捲軸), 像素(fh));
    fsbVertical->setGeometry(像素(邊距), 像素(邊距 + fh), 像素(fw), 像素(捲軸));
    picZoom->setGeometry(像素(邊距 + fw + 40), 像素(邊距 + fh + 40), 像素(225), 像素(225));
}

void frmPhotoView::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    排列控制項();
    {
        // Without the blockers each setValue could run 捲動 with offsets for the old layout; 排列圖片
        // sets both offsets afresh below.
        const QSignalBlocker a(fsbHorizontal), b(fsbVertical);
        fsbHorizontal->setValue(0);
        fsbVertical->setValue(0);
    }
    排列圖片();
}

void frmPhotoView::排列圖片() {
    const 圖片檢視::排列 r = 圖片檢視::排列圖片(W_, H_, 框寬(), 框高());
    // The enabled state is more than looks: 捲動 reads it to decide which offset it may change.
    fsbHorizontal->setEnabled(r.垂直捲軸);
    fsbVertical->setEnabled(r.水平捲軸);
    左_ = r.左;
    上_ = r.上;
    imgShow->setGeometry(像素(左_), 像素(上_), 像素(W_), 像素(H_));
}

void frmPhotoView::捲動() {
    // fsbHorizontal moves the picture up and down, fsbVertical left and right. A direction whose
    // bar is disabled keeps the offset 排列圖片 gave it.
    if (fsbHorizontal->isEnabled()) 上_ = 圖片檢視::捲動位置(fsbHorizontal->value(), 框高(), H_);
    if (fsbVertical->isEnabled()) 左_ = 圖片檢視::捲動位置(fsbVertical->value(), 框寬(), W_);
    imgShow->move(像素(左_), 像素(上_));
}

QPoint frmPhotoView::圖片位置() const {
    return QPoint(static_cast<int>(std::floor(左_)), static_cast<int>(std::floor(上_)));
}

void frmPhotoView::縮放圖片(int 百分比) {
    // Always worked out from the natural size, so zooms do not compound: 50 followed by 100 brings
    // the natural size back.
    W_ = 圖片檢視::縮放尺寸(W0_, 百分比);
    H_ = 圖片檢視::縮放尺寸(H0_, 百分比);
    {
        const QSignalBlocker a(fsbHorizontal), b(fsbVertical);
        fsbHorizontal->setValue(0);
        fsbVertical->setValue(0);
    }
    排列圖片();
}

void frmPhotoView::自訂倍率(const QString& 回答) {
    std::optional<int> p = 圖片檢視::解析倍率(回答);
    // An answer that gives no percentage leaves the current zoom and scroll position as they are.
    if (!p) {
        QApplication::beep();
        顯示訊息(QStringLiteral("倍率必須介於 10 與 700 之間！"), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("顯示倍率"), this);
        return;
    }
    縮放圖片(*p);
}
