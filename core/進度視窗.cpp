/*
 * Builds a modal dialog whose bar runs busy until the first accepted report, then redraws bar and
 * figure together from each accepted pair of counts.
 */
#include "core/進度視窗.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

進度視窗::進度視窗(const QString& 物件名, const QString& 標題, const QString& 文字, QWidget* 父)
    : QDialog(父) {
    setObjectName(物件名);
    setWindowTitle(標題);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* 版面 = new QVBoxLayout(this);
    auto* 訊息 = new QLabel(文字, this);
    訊息->setObjectName(QStringLiteral("lbl訊息"));
    進度_ = new QProgressBar(this);
    進度_->setObjectName(QStringLiteral("bar進度"));
    進度_->setRange(0, 0);
    進度_->setTextVisible(false);
    筆數_ = new QLabel(this);
    筆數_->setObjectName(QStringLiteral("lbl進度"));
    筆數_->setAlignment(Qt::AlignRight);
    版面->addWidget(訊息);
    版面->addWidget(進度_);
    版面->addWidget(筆數_);
    setMinimumWidth(320);
}

void 進度視窗::顯示進度(qint64 已完成, qint64 總數) {
    // The shown count starts at -1, so a first report of 0 passes; an equal count passes too, so a
    // changed total is redrawn.
    if (總數 <= 0 || 已完成 < 已顯示_) return;
    已顯示_ = 已完成;
    // The bar in thousandths, as a count may pass what an int holds.
    進度_->setRange(0, 1000);
    // Multiplied before dividing, in 64 bits: 1 of 3 gives 333, not 0.
    進度_->setValue(static_cast<int>(已完成 * 1000 / 總數));
    const QLocale 英(QLocale::English);
    筆數_->setText(QStringLiteral("%1 / %2").arg(英.toString(已完成), 英.toString(總數)));
}

// This refuses a close() called from code as well.
void 進度視窗::closeEvent(QCloseEvent* e) { e->ignore(); }
