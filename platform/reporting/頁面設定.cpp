#include "platform/reporting/頁面設定.h"

#include <QMarginsF>

QSize 紙張代碼大小(int 代碼, int 寬, int 高) {
    switch (代碼) {
        case 紙張代碼::Letter:
            return {12240, 15840};
        case 紙張代碼::A4:
            return {公釐轉緹(210), 公釐轉緹(297)};
        case 紙張代碼::A5:
            return {公釐轉緹(148), 公釐轉緹(210)};
        case 紙張代碼::B5:
            return {公釐轉緹(182), 公釐轉緹(257)};
        case 紙張代碼::信封DL:
            return {公釐轉緹(110), 公釐轉緹(220)};
        case 紙張代碼::信封長3號:
            return {公釐轉緹(120), 公釐轉緹(235)};
        default:
            break;
    }
    if (寬 > 0 && 高 > 0) return {寬, 高};
    return {公釐轉緹(210), 公釐轉緹(297)};
}

void 頁面設定::設定自訂紙張(int 寬, int 高, int 代碼) {
    紙張 = 代碼;
    紙寬 = 寬;
    紙高 = 高;
}

void 頁面設定::設定邊界(int 上, int 下, int 左, int 右) {
    上邊界 = 上;
    下邊界 = 下;
    左邊界 = 左;
    右邊界 = 右;
}

QSize 頁面設定::頁面大小() const {
    const QSize 大小 = 紙張代碼大小(紙張, 紙寬, 紙高);
    if (方向 == 紙張方向::橫式) {
        // Landscape puts the long side across.
        const int 長 = qMax(大小.width(), 大小.height());
        const int 短 = qMin(大小.width(), 大小.height());
        return {長, 短};
    }
    return 大小;
}

int 頁面設定::可用寬度() const { return qMax(0, 頁面大小().width() - 左邊界 - 右邊界); }

int 頁面設定::可用高度() const { return qMax(0, 頁面大小().height() - 上邊界 - 下邊界); }

namespace {

// The paper codes that name a paper the printers know by name.
QPageSize::PageSizeId 具名紙張(int 代碼) {
    switch (代碼) {
        case 紙張代碼::Letter:
            return QPageSize::Letter;
        case 紙張代碼::A4:
            return QPageSize::A4;
        case 紙張代碼::A5:
            return QPageSize::A5;
        case 紙張代碼::B5:
            return QPageSize::JisB5;
        case 紙張代碼::信封DL:
            return QPageSize::EnvelopeDL;
        case 紙張代碼::信封長3號:
            return QPageSize::EnvelopeChou3;
        default:
            return QPageSize::Custom;
    }
}

}  // namespace

QPageLayout 頁面設定::轉為版面() const {
    // A named paper goes to the printer under its name and turned for landscape,
    // so the printer takes it from its own tray and turns the page itself.
    if (const QPageSize::PageSizeId 名 = 具名紙張(紙張); 名 != QPageSize::Custom)
        return QPageLayout(QPageSize(名),
                           方向 == 紙張方向::橫式 ? QPageLayout::Landscape : QPageLayout::Portrait,
                           QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    const QSize 大小 = 頁面大小();
    // Another size is given exactly as printed, so the layout's orientation stays
    // portrait; a landscape report is already turned above.
    const QPageSize 紙(QSizeF(大小.width() / 20.0, 大小.height() / 20.0), QPageSize::Point,
                       QString(), QPageSize::ExactMatch);
    return QPageLayout(紙, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}
