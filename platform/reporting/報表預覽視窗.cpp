/*
 * Shows one page at a time and has the layout make further pages when they are needed. 產生至 is the
 * one place that starts or continues the layout run; the timer's slices, page turning, the jump to
 * the last page and printing all go through it. 移至頁 and 設定縮放 change the shared page number and
 * zoom and then resize the canvas, which reads both back from the window when it paints. Once 產生完畢
 * is true, by a finished run or by 中斷_, the timer stops and the page count is final.
 */
#include "platform/reporting/報表預覽視窗.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <exception>
#include <limits>

#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表輸出.h"

namespace {

// Draws the current page on white paper at the preview's zoom.
class 頁面畫布 : public QWidget {
  public:
    頁面畫布(報表預覽視窗* 視窗, 報表版面& 版面) : QWidget(視窗), 視窗_(視窗), 版面_(版面) {
        setObjectName(QStringLiteral("預覽頁面"));
        setAutoFillBackground(false);
    }

    // A twip is 1/1440 inch. At zoom 1.0 and 96 dpi a width of 12240 twips comes to about 816
    // pixels.
    double 每緹像素() const { return 視窗_->縮放() * logicalDpiX() / 1440.0; }

    // The size stored with the shown page comes first, since it may differ from the layout's
    // current one; the layout's size serves only until that page exists.
    QSize 頁面像素() const {
        報表文件* 文件 = 版面_.文件();
        QSize 緹 = 版面_.頁面().頁面大小();
        if (文件 && 文件->頁數() >= 視窗_->目前頁())
            緹 = 文件->頁(視窗_->目前頁() - 1).設定.頁面大小();
        return QSize(qCeil(緹.width() * 每緹像素()), qCeil(緹.height() * 每緹像素()));
    }

    // Must follow each change of page or zoom: the size is fixed, and the scroll area takes its
    // range from it. The margin of 16 on both sides adds 32 pixels each way.
    void 更新大小() {
        const QSize 大小 = 頁面像素() + QSize(2 * 邊距, 2 * 邊距);
        setFixedSize(大小);
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), palette().color(QPalette::Dark));
        const QRect 紙(QPoint(邊距, 邊距), 頁面像素());
        // The shadow goes first, 3 pixels off, so that the white sheet covers all but its right
        // and bottom rim.
        p.fillRect(紙.translated(3, 3), Qt::darkGray);
        p.fillRect(紙, Qt::white);
        報表文件* 文件 = 版面_.文件();
        // With no such page yet, the sheet stays blank.
        if (!文件 || 文件->頁數() < 視窗_->目前頁()) return;
        // Keeps items that reach past the paper's edge off the grey surround.
        p.setClipRect(紙);
        繪製報表頁(p, 文件->頁(視窗_->目前頁() - 1), *文件, 每緹像素(), 紙.topLeft());
    }

  private:
    static constexpr int 邊距 = 16;
    報表預覽視窗* 視窗_;
    報表版面& 版面_;
};

}  // namespace

QSize 報表預覽視窗::開啟大小() const {
    const QSize 想要(900, 700);
    QScreen* 螢幕 = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!螢幕) return 想要;
    // The frame is not known before the window shows: room for a title bar
    // and thin borders, so that the whole window fits the free area.
    const int 邊 = 4;
    const int 標題 = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    const QSize 可用 = 螢幕->availableGeometry().size() - QSize(2 * 邊, 標題 + 2 * 邊);
    // With 1366 x 728 free and a title bar of 24, 1358 x 696 remains, and the window opens at 900
    // x 696. The lower bound of 1 x 1 keeps a tiny screen from giving a negative size.
    return 想要.boundedTo(可用.expandedTo(QSize(1, 1)));
}

報表預覽視窗::報表預覽視窗(報表版面& 版面, QWidget* 父) : QDialog(父), 版面_(版面) {
    setObjectName(QStringLiteral("報表預覽視窗"));
    const QString 標題 = 版面.報表標題();
    setWindowTitle(標題.isEmpty() ? QStringLiteral("預覽列印") : 標題);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(開啟大小());

    auto* 工具列 = new QToolBar(this);
    auto 動作 = [&](const QString& 名稱, const QString& 文字, auto 處理) {
        QAction* a = 工具列->addAction(文字);
        a->setObjectName(名稱);
        connect(a, &QAction::triggered, this, 處理);
        return a;
    };
    動作(QStringLiteral("act列印"), QStringLiteral("列印"), [this] { 列印(); });
    工具列->addSeparator();
    動作(QStringLiteral("act第一頁"), QStringLiteral("第一頁"), [this] { 移至頁(1); });
    動作(QStringLiteral("act上一頁"), QStringLiteral("上一頁"), [this] { 移至頁(目前頁_ - 1); });
    動作(QStringLiteral("act下一頁"), QStringLiteral("下一頁"), [this] { 移至頁(目前頁_ + 1); });
    動作(QStringLiteral("act最後一頁"), QStringLiteral("最後一頁"), [this] {
        // The largest int asks for every page, so the count read next is the last page's number.
        產生至(std::numeric_limits<int>::max());
        移至頁(已產生頁數());
    });
    lbl頁次_ = new QLabel(this);
    lbl頁次_->setObjectName(QStringLiteral("lbl頁次"));
    工具列->addWidget(lbl頁次_);
    工具列->addSeparator();
    cbo縮放_ = new QComboBox(this);
    cbo縮放_->setObjectName(QStringLiteral("cbo縮放"));
    for (int 百分比 : {50, 75, 100, 125, 150, 200})
        cbo縮放_->addItem(QStringLiteral("%1%").arg(百分比), 百分比 / 100.0);
    // Picks 100%. This comes before the connect because 設定縮放 would use the canvas, which does not
    // exist yet.
    cbo縮放_->setCurrentIndex(2);
    connect(cbo縮放_, &QComboBox::currentIndexChanged, this,
            [this](int i) { 設定縮放(cbo縮放_->itemData(i).toDouble()); });
    工具列->addWidget(cbo縮放_);
    工具列->addSeparator();
    動作(QStringLiteral("act關閉"), QStringLiteral("關閉"), [this] { accept(); });

    捲動區_ = new QScrollArea(this);
    捲動區_->setAlignment(Qt::AlignHCenter);
    畫布_ = new 頁面畫布(this, 版面_);
    捲動區_->setWidget(畫布_);

    auto* 版 = new QVBoxLayout(this);
    版->setContentsMargins(0, 0, 0, 0);
    版->setSpacing(0);
    版->addWidget(工具列);
    版->addWidget(捲動區_, 1);

    // The first pages now; the rest while the window is open.
    計時器_ = new QTimer(this);
    // An interval of 0 fires whenever the event loop has nothing else waiting, so input is handled
    // between slices.
    計時器_->setInterval(0);
    connect(計時器_, &QTimer::timeout, this, [this] { 產生一段(); });
    // The timer, canvas and label must exist by now: 產生至 may stop the timer, and 更新狀態 uses the
    // other two.
    產生至(1);
    if (!產生完畢()) 計時器_->start();
    static_cast<頁面畫布*>(畫布_)->更新大小();
    更新狀態();
}

int 報表預覽視窗::已產生頁數() const { return 版面_.文件() ? 版面_.文件()->頁數() : 0; }

bool 報表預覽視窗::產生完畢() const { return 中斷_ || 版面_.已執行完畢(); }

// 頁數 is a total counted from the first page, not a number of pages to add. A call after the end
// does nothing.
void 報表預覽視窗::產生至(int 頁數) {
    if (產生完畢()) return;
    // A handler that fails (a database error while it reads) ends the run here:
    // nothing may leave the window's event loop. The pages made so far stay, and
    // the reason is kept as the document's error for the caller to show.
    try {
        if (!版面_.文件()) 版面_.開始執行();
        版面_.繼續執行(頁數);
    } catch (const std::exception& 錯誤) {
        中斷_ = true;
        計時器_->stop();
        if (版面_.文件()) 版面_.文件()->設定錯誤(QString::fromUtf8(錯誤.what()));
    }
    if (產生完畢()) 計時器_->stop();
}

void 報表預覽視窗::產生一段() {
    // From 1 page the slices aim at 26, then 51, and so on.
    產生至(已產生頁數() + 每次產生頁數);
    更新狀態();
}

void 報表預覽視窗::更新狀態() {
    // The trailing "…" marks a count that is still growing.
    const QString 總數 = 產生完畢() ? QString::number(已產生頁數())
                                    : QString::number(已產生頁數()) + QStringLiteral("…");
    lbl頁次_->setText(QStringLiteral(" 第 %1 頁 / 共 %2 頁 ").arg(目前頁_).arg(總數));
    if (產生完畢()) 畫布_->update();  // the page count is final now
}

void 報表預覽視窗::移至頁(int 頁碼) {
    if (頁碼 > 已產生頁數()) 產生至(頁碼);
    // Going back from page 1 asks for 0 and stays on 1; going past the end lands on the last page.
    // The inner qMax keeps the upper limit at 1 when there are no pages, as qBound needs a limit
    // not below the lower one.
    目前頁_ = qBound(1, 頁碼, qMax(1, 已產生頁數()));
    static_cast<頁面畫布*>(畫布_)->更新大小();
    更新狀態();
}

void 報表預覽視窗::設定縮放(double 比例) {
    縮放_ = qBound(0.1, 比例, 8.0);
    static_cast<頁面畫布*>(畫布_)->更新大小();
}

void 報表預覽視窗::列印() {
    // No slice may run while the print dialog has its own event loop.
    計時器_->stop();
    產生至(std::numeric_limits<int>::max());
    // A run that broke off is not printed, as its pages are incomplete.
    if (!中斷_) {
        try {
            報表輸出::列印(版面_, true, this);
        } catch (const std::exception& 錯誤) {
            版面_.文件()->設定錯誤(QString::fromUtf8(錯誤.what()));
        }
    }
    更新狀態();
}

void 報表預覽視窗::keyPressEvent(QKeyEvent* 事件) {
    switch (事件->key()) {
        case Qt::Key_PageDown:
            移至頁(目前頁_ + 1);
            return;
        case Qt::Key_PageUp:
            移至頁(目前頁_ - 1);
            return;
        case Qt::Key_Home:
            移至頁(1);
            return;
        case Qt::Key_End:
            產生至(std::numeric_limits<int>::max());
            移至頁(已產生頁數());
            return;
        default:
            break;
    }
    // Other keys keep the dialog's own handling, such as Escape to close.
    QDialog::keyPressEvent(事件);
}
