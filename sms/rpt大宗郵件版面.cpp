/*
 * Prints the address rows of one session as envelopes or as labels. The base class supplies the
 * query and turns margin texts into numbers. 信封版面 puts each row in a group header with a page of
 * its own, while 標籤版面 puts each row in the detail band. The constructors fix positions and fonts,
 * the report start sets paper and margins, and the format methods add the contact line for each
 * row.
 */
#include "sms/rpt大宗郵件版面.h"

#include "platform/reporting/報表查詢來源.h"

namespace {
// On Windows a leading @ selects the font with its glyphs turned for vertical writing.
const QString 直書字型 = QStringLiteral("@新細明體");
const QString 橫書字型 = QStringLiteral("新細明體");
}  // namespace

void 大宗郵件版面::ActiveReport_Initialize() {
    // The same sort as in the posting list, so envelopes and labels come out in the order of its
    // numbers. Change both together.
    const QString 排序 = 值_.報表選擇 == 1 ? QStringLiteral(" ORDER BY 序")
                                           : QStringLiteral(" ORDER BY 通訊地址, 客戶代號, 序");
    設定資料來源(std::make_unique<查詢資料來源>(
        值_.連線字串, QStringLiteral("SELECT * FROM 大宗郵件 WHERE 工作階段 = ?") + 排序,
        QVariantList{值_.工作階段}));
}

// Drops decimals and takes 0 for unreadable text: " 400 " gives 400, "12.9" gives 12, and an empty
// string gives 0.
int 大宗郵件版面::邊界(const QString& 文字) {
    bool 可 = false;
    const float v = 文字.trimmed().toFloat(&可);
    return 可 ? int(v) : 0;
}

信封版面::信封版面(方向 向, 大宗郵件資料::列印值 值) : 大宗郵件版面(std::move(值)), 向_(向) {
    const bool 直 = 向 == 方向::直式;
    文件標題 = 直 ? QStringLiteral("直式信封") : QStringLiteral("橫式信封");
    列印寬度 = 11475;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    Detail->高度 = 0;
    // One envelope per row, whatever the code.
    報表區段* 首 = 新增群組(QStringLiteral("序"));
    群組尾(1)->高度 = 0;
    首->高度 = 直 ? 4485 : 4815;
    auto 欄 = [&](const char* 名稱, int 左, int 上, int 寬, int 高, double 大小,
                 const QString& 資料欄 = {}) {
        報表欄位* f = 首->新增欄位(QString::fromUtf8(名稱), 左, 上, 寬, 高, 資料欄);
        f->字型 = {.名稱 = 直 ? 直書字型 : 橫書字型, .大小 = 大小};
        return f;
    };
    if (直) {
        txt通訊地址 = 欄("txt通訊地址", 2340, 630, 8820, 810, 18, QStringLiteral("通訊地址"));
        txt客戶全銜 = 欄("txt客戶全銜", 2790, 2250, 8370, 540, 22, QStringLiteral("客戶全銜"));
        txt聯絡人 = 欄("txt聯絡人", 4950, 2970, 6210, 540, 18);
    } else {
        // The four heading lines start at 270, 630, 990 and 1350. The temporary byte array lives
        // until the statement ends, so the pointer is still valid inside 欄.
        for (int i = 0; i < 4; ++i)
            txt備註[i] = 欄(QStringLiteral("txt備註%1").arg(i + 1).toUtf8().constData(), 2070,
                            270 + 360 * i, 9090, 360, 16);
        txt通訊地址 = 欄("txt通訊地址", 2070, 2250, 9090, 810, 18, QStringLiteral("通訊地址"));
        txt客戶全銜 = 欄("txt客戶全銜", 3150, 3240, 8010, 540, 22, QStringLiteral("客戶全銜"));
        txt聯絡人 = 欄("txt聯絡人", 5310, 3960, 5850, 540, 18);
    }
}

void 信封版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::橫式;
    頁面().紙張 = 向_ == 方向::直式 ? 紙張代碼::信封長3號 : 紙張代碼::信封DL;
    頁面().設定邊界(邊界(值_.上邊界), 500, 邊界(值_.左邊界), 200);
}

void 信封版面::GroupHeader1_Format() {
    // The heading fields are created only for the horizontal envelope, so the vertical one must
    // not touch them. value(i) gives an empty line when fewer than four are supplied.
    if (向_ == 方向::橫式)
        for (int i = 0; i < 4; ++i) txt備註[i]->設定文字(值_.抬頭.value(i));
    const QString 聯絡人 = 欄位文字(QStringLiteral("聯絡人"));
    txt聯絡人->設定文字(聯絡人.isEmpty() ? QString()
                                          : 聯絡人 + QStringLiteral("  先生／小姐　啟"));
    // Each envelope on its own page, no page after the last.
    群組首(1)->換頁 = 資料結束() ? 換頁方式::無 : 換頁方式::之後;
}

標籤版面::標籤版面(bool 直印, 紙種 紙, 大宗郵件資料::列印值 值)
    : 大宗郵件版面(std::move(值)), 紙_(紙) {
    文件標題 = 直印 ? QStringLiteral("直式標籤") : QStringLiteral("橫式標籤");
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    int 左 = 450, 寬 = 5850;
    // Tops of the address, the name and the contact. 單張 and A4 share these; 四模 replaces all three.
    int 上[3] = {90, 630, 990};
    switch (紙) {
        case 紙種::單張:
            Detail->高度 = 1425;
            列印寬度 = 6375;
            break;
        case 紙種::四模:
            Detail->高度 = 2150;
            列印寬度 = 直印 ? 6450 : 6435;
            左 = 255;
            寬 = 6135;
            上[0] = 360;
            上[1] = 900;
            上[2] = 1305;
            break;
        case 紙種::A4:
            Detail->高度 = 1620;
            // With two equal columns each gets about 5677 of 11355, and the fields end at 270 +
            // 5220 = 5490, within their own column.
            Detail->欄數 = 2;
            列印寬度 = 11355;
            左 = 270;
            寬 = 5220;
            break;
    }
    auto 欄 = [&](const char* 名稱, int 上緣, int 高, const QString& 資料欄 = {}) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名稱), 左, 上緣, 寬, 高, 資料欄);
        f->字型 = {.名稱 = 直印 ? 直書字型 : 橫書字型, .大小 = 12};
        return f;
    };
    txt通訊地址 = 欄("txt通訊地址", 上[0], 540, QStringLiteral("通訊地址"));
    txt客戶全銜 = 欄("txt客戶全銜", 上[1], 360, QStringLiteral("客戶全銜"));
    txt聯絡人 = 欄("txt聯絡人", 上[2], 360);
}

void 標籤版面::設定紙張() {
    // A4 uses a standard paper code, so no custom size may replace it.
    if (紙_ == 紙種::A4) return;
    頁面().設定自訂紙張(7800, 紙_ == 紙種::單張 ? 2150 : 8660, 100);
}

void 標籤版面::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    if (紙_ == 紙種::A4) {
        頁面().紙張 = 紙張代碼::A4;
        頁面().設定邊界(400, 0, 300, 200);
        return;
    }
    設定紙張();
    頁面().設定邊界(邊界(值_.上邊界), 0, 邊界(值_.左邊界), 0);
    // Lowers the height from the 2150 set in the constructor, so four labels take 8560 and not
    // 8600.
    if (紙_ == 紙種::四模) Detail->高度 = 2140;
}

// Sets the custom paper again while printing is under way; for A4 this does nothing.
void 標籤版面::ActiveReport_PrintProgress() { 設定紙張(); }

void 標籤版面::Detail_Format() {
    // Not trimmed: a contact of blanks also gets the suffix.
    const QVariant v = 欄位值(QStringLiteral("聯絡人"));
    // A null and an empty contact both leave the line blank, so the suffix never stands alone.
    const QString 聯絡人 = v.isNull() ? QString() : v.toString();
    txt聯絡人->設定文字(聯絡人.isEmpty() ? QString() : 聯絡人 + QStringLiteral("　收"));
}
