/*
 * Builds a whole quotation page in code from one row of a settings table and fills it print row by
 * print row. The closing block lives in the same Detail band as the item cells; 套用設定 switches it
 * on for a page's last row and off for the others. 填入明細 writes the heading and item fields, while
 * 填入單據值 and 填入續頁 write the same three total boxes, with figures or with continuation marks.
 * Company data, pictures and promotion text come from the session at fill time.
 */
#include "quotationprint/rpt報價單.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"

namespace {

// The fields are name, rows a page, A4 and remark column. The first entry is also the fallback of
// 設定之, so its position matters. A layout keeps only a reference to its entry, which works because
// this table lives as long as the program.
const rpt報價單::設定 版面們[] = {
    {"rpt報價單", 13, false, false},
    {"rpt報價單_備註", 13, false, true},
    {"rpt報價單1", 10, true, false},
    {"rpt報價單1_備註", 10, true, true},
};

// A column heading and the cells under it: left and width.
struct 欄位置 {
    const char* 標題;
    int 左, 寬;
};

// Rounds to a whole number with thousands separators; the final 0 in the mask makes zero print as
// "0" and not as a blank.
QString 整數千分位(const QString& 文字) {
    return 格式化輸出(資料庫::val(文字), QStringLiteral("###,###,##0"));
}

}  // namespace

const rpt報價單::設定& rpt報價單::設定之(const QString& 名稱) {
    for (const 設定& s : 版面們)
        if (名稱 == QString::fromUtf8(s.名稱)) return s;
    return 版面們[0];
}

std::unique_ptr<rpt報價單> rpt報價單::建立(const QString& 名稱) {
    for (const 設定& s : 版面們)
        if (名稱 == QString::fromUtf8(s.名稱)) return std::make_unique<rpt報價單>(s);
    return nullptr;
}

// Cuts by position: three characters of year, two of month, two of day, so "1120305" gives 112, 3
// and 5. A two-digit year needs its leading zero: "0990305" gives 99, 3 and 5, while "990305"
// would be cut into 990, 30 and 5.
QString rpt報價單::日期文字(const QString& 日期) {
    const QString d = 日期.trimmed();
    auto 數 = [](const QString& s) { return QString::number(qlonglong(資料庫::val(s))); };
    return 數(d.left(3)) + QStringLiteral(" 年 ") + 數(d.mid(3, 2)) + QStringLiteral(" 月 ") +
           數(d.mid(5, 2)) + QStringLiteral(" 日");
}

rpt報價單::rpt報價單(const 設定& 設) : 補頁明細版面(欄單號), 設_(設) {
    setObjectName(QString::fromUtf8(設.名稱));
    文件標題 = QStringLiteral("報價單");
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10830;
    // The row count, not the A4 flag, selects the taller geometry below; in the table the two go
    // together.
    const bool 十行 = 設.每頁列數 == 10;

    // ---- The heading band ------------------------------------------------
    報表區段* 首 = PageHeader;
    首->高度 = 3885;
    // Wrapping is off for whatever these two helpers create; a field that needs several lines must
    // switch it on afterwards.
    auto 欄位 = [](報表區段* 區, const char* 名, int 左, int 上, int 寬, int 高, double 字,
                   水平對齊 對齊 = 水平對齊::靠左) {
        報表欄位* f = 區->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 高);
        f->字型.大小 = 字;
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    auto 標籤 = [](報表區段* 區, const char* 名, const QString& 字樣, int 左, int 上, int 寬, int 高,
                   double 字, 水平對齊 對齊 = 水平對齊::靠左) {
        報表標籤* l = 區->新增標籤(QString::fromUtf8(名), 字樣, 左, 上, 寬, 高);
        l->字型.大小 = 字;
        l->對齊 = 對齊;
        l->自動換行 = false;
        return l;
    };
    Image1 = 首->新增圖片(QStringLiteral("Image1"), 90, 0, 1365, 870);
    fld公司名稱 = 欄位(首, "fld公司名稱", 90, 0, 10710, 540, 20, 水平對齊::置中);
    fld公司名稱->字型.名稱 = QStringLiteral("標楷體");
    fld地址 = 欄位(首, "fld地址", 90, 540, 10710, 270, 11, 水平對齊::置中);
    首->新增方框(QStringLiteral("Shape1"), 4410, 900, 2070, 540);
    報表標籤* 標題 = 標籤(首, "Label1", QStringLiteral("報 價 單"), 4410, 945, 2070, 540, 18,
                          水平對齊::置中);
    標題->字型.名稱 = QStringLiteral("標楷體");
    標籤(首, "Label2", QStringLiteral("報價單號："), 90, 1680, 1620, 345, 14);
    fld報價單號 = 欄位(首, "fld報價單號", 1530, 1680, 2430, 345, 14);
    fld促銷資訊 = 欄位(首, "fld促銷資訊", 2970, 1755, 5670, 270, 11);
    fld報價日期 = 欄位(首, "fld報價日期", 6840, 1680, 3870, 345, 14, 水平對齊::靠右);

    // The customer box: three lines of two labelled values.
    for (int y : {2070, 2520, 2970, 3420})
        首->新增線條(QStringLiteral("LineH%1").arg(y), 90, y, 10800, y);
    for (int x : {1350, 5490, 6750})
        首->新增線條(QStringLiteral("LineV%1").arg(x), x, 2070, x, 3420);
    // The outer edges run past the customer box to 3885, the full height of the band, so they also
    // enclose the column headings and meet the side lines of the first row below.
    首->新增線條(QStringLiteral("LineL"), 90, 2070, 90, 3885);
    首->新增線條(QStringLiteral("LineR"), 10800, 2070, 10800, 3885);
    const int 標上[] = {2160, 2610, 3060};
    const int 十行標上[] = {2175, 2625, 3075};
    const char* 左標[] = {"客戶名稱", "聯絡電話", "業  務  員"};
    const char* 右標[] = {"聯  絡  人", "傳真電話", "E - MAIL"};
    // Addresses of the members, so the loop can assign them. The value, name and label arrays are
    // matched by index and must keep the same order.
    報表欄位** 左值[] = {&fld客戶名稱, &fld聯絡電話, &fld業務員};
    報表欄位** 右值[] = {&fld聯絡人, &fld傳真電話, &fldEMAIL};
    const char* 左值名[] = {"fld客戶名稱", "fld聯絡電話", "fld業務員"};
    const char* 右值名[] = {"fld聯絡人", "fld傳真電話", "fldEMAIL"};
    for (int i = 0; i < 3; ++i) {
        // In the 10-row layouts the first line has its label at 2175 but its value at 2160; on the
        // second, both are at 2625.
        const int 標 = 十行 ? 十行標上[i] : 標上[i];
        // The 10-row layouts set the values of the second and third lines
        // at the labels' tops, all 345 high.
        const int 值上 = 十行 && i > 0 ? 十行標上[i] : 標上[i];
        const int 高 = 十行 ? 345 : 360;
        標籤(首, QStringLiteral("LabelL%1").arg(i).toUtf8().constData(),
             QString::fromUtf8(左標[i]), 90, 標, 1260, 高, 12, 水平對齊::置中);
        標籤(首, QStringLiteral("LabelR%1").arg(i).toUtf8().constData(),
             QString::fromUtf8(右標[i]), 5490, 標, 1260, 高, 12, 水平對齊::置中);
        *左值[i] = 欄位(首, 左值名[i], 1440, 值上, 4050, 高, 14);
        *右值[i] = 欄位(首, 右值名[i], 6840, 值上, 3960, 高, 14);
    }

    // Column headings, each underlined over its own width.
    const 欄位置 無備註[] = {{"產  品  代  號", 180, 1710},
                             {"產　　　品　　　名　　　稱", 1935, 4680},
                             {"數　量", 6660, 1080},
                             {"單位", 7785, 630},
                             {"單　價", 8460, 1080},
                             {"金　額", 9585, 1125}};
    const 欄位置 有備註[] = {{"產品代號", 180, 1440},       {"產　　品　　名　　稱", 1665, 3780},
                             {"數  量", 5490, 900},         {"單位", 6435, 540},
                             {"單  價", 7020, 900},         {"金  額", 7965, 900},
                             {"備　　註", 8910, 1800}};
    // Both tables keep the first six columns in the same order, because the cells below pick them
    // by index 0 to 5; the remark is added as a seventh.
    const 欄位置* 欄們 = 設.印備註 ? 有備註 : 無備註;
    // The pointer carries no length, so these counts must follow the tables when a column is added
    // or removed.
    const int 欄數 = 設.印備註 ? 7 : 6;
    for (int i = 0; i < 欄數; ++i) {
        const 欄位置& c = 欄們[i];
        標籤(首, QStringLiteral("LabelH%1").arg(i).toUtf8().constData(),
             QString::fromUtf8(c.標題), c.左, 3510, c.寬, 360, 12, 水平對齊::置中);
        首->新增線條(QStringLiteral("LineH%1_").arg(i), c.左, 3870, c.左 + c.寬, 3870);
    }

    // ---- One band per print row --------------------------------------------
    報表區段* 明 = Detail;
    // The row figures depend on each other: a tall cell runs from 45 to 585, where its underline
    // lies, inside a band of 600; a short one ends at 375, with the underline at 405 and the band
    // at 430.
    const int 列高 = 十行 ? 600 : 430;
    // The last row's band must hold the closing block, whose lowest line is at 5940, or 6120 after
    // the shift of the 10-row layouts. Page height follows from it: 12 × 430 + 6030 = 11190 for 13
    // rows, 9 × 600 + 6210 = 11610 for 10 rows, each plus the heading's 3885.
    const int 頁末高 = 十行 ? 6210 : 6030;
    const int 格上 = 十行 ? 45 : 60;
    const int 格高 = 十行 ? 540 : 315;
    const int 底線 = 十行 ? 585 : 405;
    明->高度 = 列高;
    建立高度標記(列高, 頁末高);
    // Takes left and width from the heading table, so a cell stays under its heading when the
    // table changes.
    auto 格 = [&](const char* 名, int i, 水平對齊 對齊) {
        報表欄位* f = 明->新增欄位(QString::fromUtf8(名), 欄們[i].左, 格上, 欄們[i].寬, 格高);
        f->字型.大小 = 11;
        f->對齊 = 對齊;
        f->自動換行 = 十行;  // two lines in the taller rows
        return f;
    };
    fld代號 = 格("fld代號", 0, 水平對齊::靠左);
    fld內容 = 格("fld內容", 1, 水平對齊::靠左);
    fld數量 = 格("fld數量", 2, 水平對齊::靠右);
    fld單位 = 格("fld單位", 3, 水平對齊::靠左);
    fld單價 = 格("fld單價", 4, 水平對齊::靠右);
    fld金額 = 格("fld金額", 5, 水平對齊::靠右);
    if (設.印備註) {
        fld明細備註 = 格("fld明細備註", 6, 水平對齊::靠左);
        // Wider than its heading's 1800: from 8910 it reaches 10800, the right edge of the frame.
        fld明細備註->寬 = 1890;
    }
    明->新增線條(QStringLiteral("LineDL"), 90, 0, 90, 列高);
    明->新增線條(QStringLiteral("LineDR"), 10800, 0, 10800, 列高);
    // Kept as a member because it is hidden on a page's last row, where LineR1 of the closing
    // block rules off the items instead.
    底線_ = 明->新增線條(QStringLiteral("LineD"), 90, 底線, 10800, 底線);

    // ---- The closing block under the last row of a page ----------------------
    const int 下移 = 十行 ? 180 : 0;
    // Adds the shift and enters the line in 結尾_, as the next two helpers do for labels and fields.
    // The shift of 180 puts LineR1 at 630 instead of 450, clear of tall cells ending at 585. A
    // control left out of 結尾_ would print on every row.
    auto 線 = [&](const QString& 名, int x1, int y1, int x2, int y2) {
        結尾_ << 明->新增線條(名, x1, y1 + 下移, x2, y2 + 下移);
    };
    auto 結標 = [&](const QString& 名, const QString& 字樣, int 左, int 上, int 寬, int 高, double 字,
                    bool 粗, 水平對齊 對齊) {
        報表標籤* l = 明->新增標籤(名, 字樣, 左, 上 + 下移, 寬, 高);
        l->字型.大小 = 字;
        l->字型.粗體 = 粗;
        l->對齊 = 對齊;
        l->自動換行 = false;
        結尾_ << l;
        return l;
    };
    auto 結欄 = [&](const char* 名, int 左, int 上, int 寬, int 高, double 字, bool 粗,
                    水平對齊 對齊) {
        報表欄位* f = 明->新增欄位(QString::fromUtf8(名), 左, 上 + 下移, 寬, 高);
        f->字型.大小 = 字;
        f->字型.粗體 = 粗;
        f->對齊 = 對齊;
        f->自動換行 = false;
        結尾_ << f;
        return f;
    };
    線(QStringLiteral("LineR1"), 90, 450, 10800, 450);
    線(QStringLiteral("LineR2"), 90, 0, 90, 3960);
    線(QStringLiteral("LineR3"), 10800, 0, 10800, 3960);
    結標(QStringLiteral("Label備註"), 十行 ? QStringLiteral("備        註：") : QStringLiteral("備註："),
         180, 540, 1260, 360, 12, false, 水平對齊::靠左);
    // Either way the box ends at 10800; its height of 2520 from 540 brings it down to 3060, where
    // the totals begin.
    fld備註 = 結欄("fld備註", 十行 ? 1440 : 900, 540, 十行 ? 9360 : 9900, 2520, 12, false,
                   水平對齊::靠左);
    fld備註->自動換行 = true;
    線(QStringLiteral("LineT1"), 90, 3060, 10800, 3060);
    線(QStringLiteral("LineT2"), 90, 3960, 10800, 3960);
    // Splits the right-hand part into the amount (3060 to 3510) and the tax (3510 to 3960); the
    // total to its left uses the full height.
    線(QStringLiteral("LineT3"), 7830, 3510, 10800, 3510);
    線(QStringLiteral("LineT4"), 7830, 3060, 7830, 3960);
    線(QStringLiteral("LineT5"), 8550, 3060, 8550, 3960);
    結標(QStringLiteral("Label總金額"), QStringLiteral("總金額："), 180, 3330, 1230, 360, 14, true,
         水平對齊::靠左);
    fld總金額 = 結欄("fld總金額", 1350, 3285, 6480, 420, 18, true, 水平對齊::靠左);
    結標(QStringLiteral("Label金額"), QStringLiteral("金額"), 7830, 3150, 720, 270, 12, true,
         水平對齊::置中);
    結標(QStringLiteral("Label金額NT"), QStringLiteral("NT$"), 8640, 3150, 630, 270, 12, true,
         水平對齊::靠左);
    fld合計 = 結欄("fld合計", 9180, 3120, 1530, 360, 14, true, 水平對齊::靠右);
    結標(QStringLiteral("Label稅額"), QStringLiteral("稅額"), 7830, 3585, 720, 270, 12, true,
         水平對齊::置中);
    結標(QStringLiteral("Label稅額NT"), QStringLiteral("NT$"), 8640, 3585, 630, 270, 12, true,
         水平對齊::靠左);
    fld稅額 = 結欄("fld稅額", 9180, 3555, 1530, 375, 14, true, 水平對齊::靠右);
    線(QStringLiteral("LineS1"), 90, 4140, 10800, 4140);
    線(QStringLiteral("LineS2"), 90, 5940, 10800, 5940);
    // Makes four compartments: a caption strip 540 wide and a signing space for the company, then
    // the same for the customer.
    for (int x : {90, 630, 5400, 5940, 10800})
        線(QStringLiteral("LineS%1").arg(x), x, 4140, x, 5940);
    const QString 公司字[] = {QStringLiteral("公"), QStringLiteral("司"), QStringLiteral("簽"),
                              QStringLiteral("章")};
    const QString 客戶字[] = {QStringLiteral("客"), QStringLiteral("戶"), QStringLiteral("簽"),
                              QStringLiteral("章")};
    // One label per character, 360 apart, which stacks each caption vertically.
    const int 字上[] = {4320, 4680, 5040, 5400};
    for (int i = 0; i < 4; ++i) {
        結標(QStringLiteral("Label公司%1").arg(i), 公司字[i], 90, 字上[i], 540, 360, 14, true,
             水平對齊::置中);
        結標(QStringLiteral("Label客戶%1").arg(i), 客戶字[i], 5400, 字上[i], 540, 360, 14, true,
             水平對齊::置中);
    }
    // Fits inside the company's signing space: 1440 to 4410 across, and 4185 to 5895 down before
    // the shift.
    Image2 = 明->新增圖片(QStringLiteral("Image2"), 1440, 4185 + 下移, 2970, 1710);
    結尾_ << Image2;
}

void rpt報價單::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    // The 13-row layouts leave the paper setting as it is.
    if (設_.A4) 頁面().紙張 = 紙張代碼::A4;
    頁面().設定邊界(400, 0, 400, 200);
    // Done at every start and not in the constructor, so that a repeated run of the same object
    // begins afresh.
    重設走訪();
}

void rpt報價單::套用設定(bool 頁末) {
    const auto& s = g();
    // Both outcomes act on the control, since it is reused from row to row and would otherwise
    // keep an earlier picture; the seal below works the same way.
    if (s.g列印商標)
        Image1->載入圖片(s.g商標檔案);
    else
        Image1->清除圖片();
    if (s.g列印公司章)
        Image2->載入圖片(s.g公司章檔案);
    else
        Image2->清除圖片();
    fld促銷資訊->設定文字(s.g促銷資訊.isEmpty() ? QString()
                                                  : QStringLiteral("促銷資訊：") + s.g促銷資訊);
    // "1" gives 11, "2" gives 10, and any other text, an empty one included, gives 9.
    fld促銷資訊->字型.大小 = s.g促銷資訊字體大小 == QStringLiteral("1")   ? 11
                             : s.g促銷資訊字體大小 == QStringLiteral("2") ? 10
                                                                          : 9;
    // The underline and the closing block exclude each other: exactly one of them shows on a row.
    底線_->可見 = !頁末;
    for (報表控制項* c : 結尾_) c->可見 = 頁末;
}

// Heading fields are written from row r as well, so the heading follows the quotation of the row
// being filled.
void rpt報價單::填入明細(int r) {
    const auto& s = g();
    fld公司名稱->設定文字(s.g公司名稱);
    fld地址->設定文字(s.g公司地址 + QStringLiteral("  TEL：") + s.g公司電話 +
                      QStringLiteral("  FAX：") + s.g公司傳真);
    fld報價單號->設定文字(值(欄單號, r));
    fld報價日期->設定文字(日期文字(值(欄日期, r)));
    fld客戶名稱->設定文字(值(欄客戶全銜, r));
    // Trimming removes the two joining spaces when the name or the mobile number is missing.
    fld聯絡人->設定文字((值(欄聯絡人, r) + QStringLiteral("  ") + 值(欄行動電話, r)).trimmed());
    fld聯絡電話->設定文字(值(欄聯絡電話, r));
    fld傳真電話->設定文字(值(欄傳真, r));
    fld業務員->設定文字((值(欄業務員, r) + QStringLiteral("  ") + 值(欄業務行動電話, r)).trimmed());
    fldEMAIL->設定文字(值(欄EMAIL, r));
    fld代號->設定文字(值(欄代號, r));
    fld內容->設定文字(值(欄內容, r));
    fld數量->設定文字(數字格式化(值(欄數量, r)));
    fld單位->設定文字(值(欄單位, r));
    fld單價->設定文字(數字格式化(值(欄單價, r)));
    fld金額->設定文字(數字格式化(值(欄金額, r)));
    // Null in the layouts without a remark column.
    if (fld明細備註) fld明細備註->設定文字(值(欄明細備註, r));
    fld備註->設定文字(值(欄備註, r));
}

// Whole amounts only: a total of 12600 prints as "NT$ 12,600 元整".
void rpt報價單::填入單據值(int r) {
    fld合計->設定文字(整數千分位(值(欄合計, r)));
    fld稅額->設定文字(整數千分位(值(欄稅額, r)));
    fld總金額->設定文字(QStringLiteral("NT$ ") + 整數千分位(值(欄總計, r)) + QStringLiteral(" 元整"));
}

// All three boxes must be overwritten here, or a continued page would keep the text written for an
// earlier one.
void rpt報價單::填入續頁(int) {
    fld合計->設定文字(QStringLiteral("*********"));
    fld稅額->設定文字(QStringLiteral("*********"));
    fld總金額->設定文字(QStringLiteral("接  下  頁"));
}
