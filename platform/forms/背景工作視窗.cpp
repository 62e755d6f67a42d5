/*
 * Runs the caller's work on a second thread while a local event loop keeps the program answering
 * behind a modal window. Texts and the end of the work come back as queued calls, so the widgets
 * are touched in the window's thread. A stop is only a request: the window stays until the work
 * returns, then the thread is joined, the window closed and a stored exception thrown again in the
 * caller.
 */
#include "platform/forms/背景工作視窗.h"

#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>
#include <thread>

namespace {

class 背景工作視窗 : public QDialog {
  public:
    背景工作視窗(QWidget* 上層, const QString& 標題, const QString& 說明, std::function<void()> 停止)
        : QDialog(上層), 停止_(std::move(停止)) {
        setObjectName(QStringLiteral("frm背景工作"));
        setWindowTitle(標題);
        setWindowModality(Qt::ApplicationModal);
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       (停止_ ? Qt::WindowCloseButtonHint : Qt::WindowType(0)));
        auto* 版面 = new QVBoxLayout(this);
        文字_ = new QLabel(說明, this);
        文字_->setObjectName(QStringLiteral("lbl訊息"));
        文字_->setWordWrap(true);
        auto* 進度 = new QProgressBar(this);
        進度->setObjectName(QStringLiteral("bar進度"));
        進度->setRange(0, 0);
        進度->setTextVisible(false);
        版面->addWidget(文字_);
        版面->addWidget(進度);
        if (停止_) {
            auto* 鈕列 = new QHBoxLayout;
            鈕_ = new QPushButton(QStringLiteral("停止"), this);
            鈕_->setObjectName(QStringLiteral("cmd停止"));
            鈕列->addStretch();
            鈕列->addWidget(鈕_);
            版面->addLayout(鈕列);
            connect(鈕_, &QPushButton::clicked, this, [this] { 要求停止(); });
        }
        setMinimumWidth(360);
    }

    void 設定說明(const QString& t) {
        if (!停止中_) 文字_->setText(t);
    }
    // The work has ended: the window may go.
    void 結束() {
        // Raised first, so that a close event from here on is let through instead of asking for a
        // stop.
        已結束_ = true;
        done(QDialog::Accepted);
    }

  protected:
    void reject() override { 要求停止(); }
    void closeEvent(QCloseEvent* e) override {
        if (已結束_) return QDialog::closeEvent(e);
        e->ignore();
        要求停止();
    }

  private:
    void 要求停止() {
        // 鈕_ exists only when 停止_ is set, so this test also guards its use below; 停止中_ makes a
        // second Esc or click do nothing.
        if (!停止_ || 停止中_) return;
        停止中_ = true;
        文字_->setText(QStringLiteral("正在停止，請稍候…"));
        鈕_->setEnabled(false);
        // Called in the window's thread while the work still runs, so what the two share must bear
        // that, as an atomic flag does.
        停止_();
    }

    std::function<void()> 停止_;
    QLabel* 文字_ = nullptr;
    QPushButton* 鈕_ = nullptr;
    bool 停止中_ = false;
    bool 已結束_ = false;
};

}  // namespace

void 背景執行(QWidget* 上層, const QString& 標題, const QString& 說明,
              const std::function<void(const 背景說明&)>& 工作, const std::function<void()>& 停止) {
    背景工作視窗 視窗(上層, 標題, 說明, 停止);
    QPointer<背景工作視窗> 指向(&視窗);
    const 背景說明 設定說明 = [指向](const QString& t) {
        QMetaObject::invokeMethod(
            指向.data(), [指向, t] { if (指向) 指向->設定說明(t); }, Qt::QueuedConnection);
    };
    QEventLoop 迴圈;
    std::exception_ptr 錯誤;
    視窗.show();
    std::thread 執行緒([&] {
        // An exception leaving the function of a std::thread would end the program, so it is
        // carried out in 錯誤.
        try {
            工作(設定說明);
        } catch (...) {
            錯誤 = std::current_exception();
        }
        // Queued, so work that ends before exec() starts still stops the loop: the call waits
        // until events are handled.
        QMetaObject::invokeMethod(&迴圈, &QEventLoop::quit, Qt::QueuedConnection);
    });
    迴圈.exec();
    // Only after the join may 錯誤 be read and the locals that the thread holds by reference go.
    執行緒.join();
    // Texts the work set at its end are dropped with the window.
    視窗.結束();
    if (錯誤) std::rethrow_exception(錯誤);
}
