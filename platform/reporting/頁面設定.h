#pragma once
// Paper, orientation and margins of a report page. All lengths are twips
// (1440 to the inch, 20 to the point).

#include <QPageLayout>
#include <QPageSize>
#include <QSize>

// Paper-size codes as the printer settings number them (the numbers layouts and
// settings tables keep, e.g. the half sheet recorded in the delivery-note settings).
namespace 紙張代碼 {
inline constexpr int Letter = 1;
inline constexpr int A4 = 9;
inline constexpr int A5 = 11;
inline constexpr int B5 = 13;
inline constexpr int 信封DL = 27;
inline constexpr int 信封長3號 = 73;  // Japanese envelope Chou #3, 120 x 235 mm
inline constexpr int 自訂 = 256;      // a user-defined size: width and height given
}  // namespace 紙張代碼

enum class 紙張方向 { 直式, 橫式 };

// The half sheet of 8.5 x 5.5 inches used by slips, invoices and statements.
inline constexpr int 半張紙寬 = 12240;
inline constexpr int 半張紙高 = 7920;

struct 頁面設定 {
    int 紙張 = 紙張代碼::A4;
    int 紙寬 = 0;  // paper width and height for a custom size (as the size is
    int 紙高 = 0;  // named, before the orientation turns it)
    紙張方向 方向 = 紙張方向::直式;
    int 上邊界 = 1440;
    int 下邊界 = 1440;
    int 左邊界 = 1440;
    int 右邊界 = 1440;
    int 位移X = 0;  // printer offsets added to every position (preprinted forms)
    int 位移Y = 0;

    // Sets a custom paper size in twips (code 256 or a printer's own code).
    void 設定自訂紙張(int 寬, int 高, int 代碼 = 紙張代碼::自訂);
    void 設定邊界(int 上, int 下, int 左, int 右);

    // The size of the page as printed (orientation applied), in twips. A custom size
    // is taken as given for portrait (the half sheet is wider than high) and turned
    // for landscape; a named size is portrait-shaped and turned for landscape.
    QSize 頁面大小() const;
    // Width and height of the area inside the margins.
    int 可用寬度() const;
    int 可用高度() const;
    QPageLayout 轉為版面() const;

    bool operator==(const 頁面設定&) const = default;
};

// The size in twips (portrait shape) of a paper code; custom codes and codes that are
// not known use 寬 x 高 when both are given, else A4.
QSize 紙張代碼大小(int 代碼, int 寬 = 0, int 高 = 0);

// Twips and other units.
inline constexpr double 每英吋緹數 = 1440.0;
inline constexpr double 緹轉點(int 緹) { return 緹 / 20.0; }
inline constexpr int 點轉緹(double 點) {
    return static_cast<int>(點 * 20.0 + (點 >= 0 ? 0.5 : -0.5));
}
inline constexpr int 公釐轉緹(double 公釐) { return static_cast<int>(公釐 * 1440.0 / 25.4 + 0.5); }
