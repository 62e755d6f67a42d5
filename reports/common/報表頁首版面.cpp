/*
 * Builds the heading band that report layouts share, places their captions, fields, rules and
 * footers, and connects a layout to the statement it prints. The constructor creates the repeating
 * group and either fills in the family's heading or hands over to the configured one; derived
 * layouts then add their own parts through the helpers. A bound statement is merely stored until
 * ActiveReport_Initialize picks a row source for it, so binding has to come before loading. The
 * functions that load a layout step to its first row and ask the source for its error text, which
 * tells an empty result from a failed one.
 */
#include "reports/common/報表頁首版面.h"

#include <algorithm>
#include <cmath>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/formats/十進位.h"
#include "platform/formats/輸出格式.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "reports/common/分頁工作表.h"
#include "reports/common/逐筆資料來源.h"

QString 金額文字(double 值) { return 格式化輸出(QVariant(值), QStringLiteral("#,##0")); }

QString 數量文字(double 值) {
    // A whole quantity (nearly every one) is its digits grouped, as the
    // general path gives it, without the text made and read back.
    if (std::fabs(值) < 1e15 && std::trunc(值) == 值) {
        // Negative zero compares equal to 0 too, so it prints without a sign.
        if (值 == 0) return QStringLiteral("0");
        // The sign comes off before grouping and goes back afterwards, so 加千分位 gets digits alone:
        // -1234567 becomes "1234567", "1,234,567", then "-1,234,567". The 1e15 bound above keeps
        // the cast within qint64.
        const QString 位 = 加千分位(QString::number(static_cast<qint64>(std::fabs(值))));
        return 值 < 0 ? u'-' + 位 : 位;
    }
    // Fractions, magnitudes from 1e15 up, infinities and NaN end here; a NaN fails the comparison
    // above, so it never reaches the integer cast.
    return 數字格式化(資料庫::數字文字(值));
}

QString 分行品名(const QString& 名稱, int 位元組, int 字數) {
    const QString t = 名稱.trimmed();
    // The limit counts Big5 bytes but the cut counts characters. With 34 and 17, a name of 17
    // Chinese characters (34 bytes) stays whole, while one of 20 (40 bytes) becomes 17 characters,
    // a blank and the other 3.
    if (Big5::位元組數(t) <= 位元組) return t;
    return t.left(字數) + u' ' + t.mid(字數);
}

報表頁首版面::報表頁首版面(版面表頭宣告 宣告) : 宣告_(std::move(宣告)) {
    // The parameter has been moved from by now; read the member 宣告_ from here on.
    文件標題 = 宣告_.標題;
    頁面().方向 = 宣告_.橫向 ? 紙張方向::橫式 : 紙張方向::直式;
    // The order is top, bottom, left, right. Orientation and margins are set before anything calls
    // 寬度(), which is computed from the page.
    頁面().設定邊界(400, 宣告_.橫向 ? 500 : 1000, 400, 200);
    表頭 = 新增群組();
    表頭->重複 = 重複方式::每頁;
    if (宣告_.配置) {
        加入配置表頭(*宣告_.配置);
        return;
    }
    表頭->高度 = 1550;
    const int w = 寬度();
    txt公司名稱 = 表頭->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, w, 450);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 18, true};
    txt公司名稱->對齊 = 水平對齊::置中;
    txt公司名稱->設定文字(宣告_.公司名稱.trimmed());
    lbl標題 = 表頭->新增標籤(QStringLiteral("lbl標題"), 宣告_.標題, 0, 450, w, 400);
    lbl標題->字型 = {QStringLiteral("標楷體"), 16, true};
    lbl標題->對齊 = 水平對齊::置中;
    txt日期範圍 = 表頭->新增欄位(QStringLiteral("txt日期範圍"), 0, 900, w / 2, 300);
    txt日期範圍->設定文字(日期範圍文字(宣告_.日期標籤, 宣告_.起日, 宣告_.末日));
    txt頁次 = 表頭->新增欄位(QStringLiteral("txt頁次"), w - 2400, 600, 2400, 300);
    txt頁次->特殊 = 特殊欄位::頁碼;
    txt頁次->輸出格式 = QStringLiteral("頁次：0");
    txt印表日期 = 表頭->新增欄位(QStringLiteral("txt印表日期"), w - 2400, 900, 2400, 300);
    txt印表日期->設定文字(QStringLiteral("印表日期：") + 今日日期斜線());
    auto* 線 = 表頭->新增線條(QStringLiteral("lin表頭"), 0, 1530, w, 1530);
    線->線寬 = 15;
}

void 報表頁首版面::加入配置表頭(const 表頭配置& c) {
    表頭->高度 = c.高度;
    欄標題上_ = c.欄標題上;
    // The content starts at 90, so the default width of 10980 ends at 11070; the company line and
    // the heading's rules share these two ends.
    const int 右端 = 90 + c.內容寬;
    const QString 公司 = 宣告_.公司名稱.trimmed();
    txt公司名稱 = 表頭->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, c.內容寬, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), c.公司字級};
    txt公司名稱->對齊 = 水平對齊::置中;
    if (c.標題接公司) {
        txt公司名稱->設定文字(公司 + u' ' + 宣告_.標題);
    } else {
        txt公司名稱->設定文字(公司);
        lbl標題 = 表頭->新增標籤(QStringLiteral("lbl標題"), 宣告_.標題, c.標題左, c.標題上,
                                 c.標題寬, 540);
        lbl標題->字型 = {QStringLiteral("標楷體"), c.標題字級};
        lbl標題->對齊 = 水平對齊::置中;
    }
    auto 字 = [&](報表文字* t) {
        t->字型 = {QStringLiteral("新細明體"), c.字級};
        t->自動換行 = false;
    };
    auto 標 = [&](const QString& 名, const QString& 文字, int 左, int 上, int 寬) {
        報表標籤* l = 表頭->新增標籤(名, 文字, 左, 上, 寬, 300);
        字(l);
        return l;
    };
    auto 值 = [&](const QString& 名, int 左, int 上, int 寬) {
        報表欄位* f = 表頭->新增欄位(名, 左, 上, 寬, 300);
        字(f);
        return f;
    };
    // The label's box fills the gap up to its value: by default 10260 - 9270 = 990.
    標(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), c.頁次左, c.頁次上,
       c.頁次值左 - c.頁次左);
    // The values take the line to the edge of the paper's print width.
    const int 值右 = std::max(右端, 寬度());
    txt頁次 = 值(QStringLiteral("txt頁次"), c.頁次值左, c.頁次上, 值右 - c.頁次值左);
    txt頁次->特殊 = 特殊欄位::頁碼;
    if (c.日期列) {
        lbl日期 =
            標(QStringLiteral("lbl日期"), 宣告_.日期標籤, c.日期標籤左, c.日期上, c.日期標籤寬);
        txt日期_起 = 值(QStringLiteral("txt日期_起"), c.起日左, c.日期上, c.日期寬);
        報表標籤* 至 =
            標(QStringLiteral("lbl至"), QStringLiteral("～"), c.至左, c.日期上, c.末日左 - c.至左);
        至->對齊 = 水平對齊::置中;
        txt日期_末 = 值(QStringLiteral("txt日期_末"), c.末日左, c.日期上, c.日期寬);
        // Comes after the four controls exist, because it overrides the size that 字 gave each of
        // them on creation.
        if (c.日期字級 > 0)
            for (報表文字* t :
                 std::initializer_list<報表文字*>{lbl日期, txt日期_起, 至, txt日期_末})
                t->字型.大小 = c.日期字級;
        if (c.日期遮罩) {
            txt日期_起->設定文字(民國日期遮罩(宣告_.起日.trimmed()));
            txt日期_末->設定文字(民國日期遮罩(宣告_.末日.trimmed()));
            if (c.日期置中) txt日期_起->對齊 = txt日期_末->對齊 = 水平對齊::置中;
        } else {
            // Unmasked dates are centred whatever 日期置中 says; that flag counts for masked dates
            // alone.
            txt日期_起->設定文字(宣告_.起日.trimmed());
            txt日期_末->設定文字(宣告_.末日.trimmed());
            txt日期_起->對齊 = txt日期_末->對齊 = 水平對齊::置中;
        }
    }
    標(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), c.印表左, c.印表上,
       c.印表值左 - c.印表左);
    txt印表日期 = 值(QStringLiteral("txt印表日期"), c.印表值左, c.印表上, 值右 - c.印表值左);
    txt印表日期->設定文字(c.印表民國 ? 民國日期遮罩(今日民國日期()) : 今日日期斜線());
    for (int i = 0; i < c.橫線.size(); ++i)
        表頭->新增線條(QStringLiteral("lin表頭%1").arg(i + 1), 90, c.橫線[i], 右端, c.橫線[i]);
}

void 報表頁首版面::繫結陳述(QString 連線字串, 語法 查詢) {
    繫結連線_ = std::move(連線字串);
    繫結查詢_ = std::move(查詢);
    已繫結_ = true;
}

void 報表頁首版面::繫結陳述(QString 連線字串, 彙總陳述 陳述) {
    // Taken before 陳述 is moved into the member on the next line. The plain statement is kept for
    // grouped reports as well, since it forms the key under which a source read ahead is looked
    // up.
    繫結查詢_ = 陳述.查詢語法();
    繫結彙總_ = std::move(陳述);
    繫結連線_ = std::move(連線字串);
    已繫結_ = true;
}

void 報表頁首版面::ActiveReport_Initialize() {
    if (!已繫結_) return;
    // A source already opened for the same connection and statement is taken over, which saves
    // running the query again. Otherwise the grouped case is tested first, because 繫結查詢_ is filled
    // in both cases and cannot tell them apart.
    if (std::unique_ptr<報表資料來源> 已讀 = 預讀首筆::取出(預讀首筆::鍵(繫結連線_, 繫結查詢_)))
        設定資料來源(std::move(已讀));
    else if (繫結彙總_)
        設定資料來源(彙總資料來源(繫結連線_, *繫結彙總_));
    else
        設定資料來源(std::make_unique<逐筆資料來源>(繫結連線_, 繫結查詢_));
}

int 報表頁首版面::寬度() const { return 頁面().可用寬度(); }

double 報表頁首版面::欄位數值(const QString& 欄名) const {
    const QVariant v = 欄位值(欄名);
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return 資料庫::數值(v);
    return 資料庫::val(欄位文字(欄名));
}

void 報表頁首版面::加入欄標題(const QVector<版面欄標題>& 欄) {
    const 表頭配置* 配置 = 宣告_.配置 ? &*宣告_.配置 : nullptr;
    for (const 版面欄標題& c : 欄) {
        // Without a configuration the line is 1200: captions 300 high end at 1500, just above the
        // heading's rule at 1530.
        auto* l = 表頭->新增標籤(c.名稱, c.標題, c.左, 欄標題上_, c.寬, 300);
        if (!配置) {
            l->對齊 = c.對齊;
            l->字型.粗體 = true;
            continue;
        }
        // Under a configured heading the caption's own 對齊 is ignored.
        l->對齊 = 水平對齊::置中;
        l->自動換行 = false;
        l->字型 = {QStringLiteral("新細明體"), 配置->字級};
        if (配置->欄底線 > 0)
            表頭->新增線條(QStringLiteral("lin") + c.名稱, c.左, 配置->欄底線, c.左 + c.寬,
                           配置->欄底線);
    }
}

報表欄位* 報表頁首版面::欄位(報表區段* 區段, const QString& 名稱, int 左, int 寬,
                             const QString& 資料欄, 水平對齊 對齊, const QString& 格式, int 上) {
    auto* f = 區段->新增欄位(名稱, 左, 上, 寬, 列高, 資料欄);
    f->對齊 = 對齊;
    f->輸出格式 = 格式;
    f->自動換行 = false;
    return f;
}

報表標籤* 報表頁首版面::標籤(報表區段* 區段, const QString& 名稱, const QString& 文字, int 左,
                             int 寬, int 上) {
    auto* l = 區段->新增標籤(名稱, 文字, 左, 上, 寬, 列高);
    l->自動換行 = false;
    return l;
}

int 報表頁首版面::內容右端() const { return 宣告_.配置 ? 90 + 宣告_.配置->內容寬 : 寬度(); }

頁尾控制項 報表頁首版面::加入頁尾(報表區段* 區段, const 頁尾宣告& d) {
    頁尾控制項 r;
    區段->高度 = d.高度;
    auto 字 = [&](報表文字* t) {
        if (d.字型) t->字型 = *d.字型;
        return t;
    };
    // 字 returns the base type; the cast back holds because 標籤 has just created a label.
    if (!d.標籤.isEmpty())
        r.標籤 = static_cast<報表標籤*>(字(標籤(區段, d.標籤名, d.標籤, d.標籤左, d.標籤寬, d.上)));
    if (!d.計數單位.isEmpty()) {
        // "共：", the count centred in its box, the unit: three texts apart.
        constexpr int 共寬 = 540, 數寬 = 720, 單位寬 = 360;
        字(標籤(區段, QStringLiteral("lbl共"), QStringLiteral("共："), d.計數左, 共寬, d.上));
        // The three boxes adjoin: from 計數左 = 1000 they span 1000 to 1540, 1540 to 2260 and 2260 to
        // 2620. The count is bound to no column, so the layout has to set its text.
        r.筆數 = 欄位(區段, QStringLiteral("txt筆數"), d.計數左 + 共寬, 數寬, {}, 水平對齊::置中,
                      {}, d.上);
        字(r.筆數);
        字(標籤(區段, QStringLiteral("lbl計數單位"), d.計數單位, d.計數左 + 共寬 + 數寬, 單位寬,
                d.上));
    }
    for (const 頁尾數字& n : d.數字) {
        if (!n.標題.isEmpty()) {
            // mid(3) drops the "txt" prefix, so txt金額 gets the caption lbl金額. A caption 900 wide
            // for a field at 8000 starts at 7100.
            auto* l = 標籤(區段, QStringLiteral("lbl") + n.名稱.mid(3), n.標題, n.左 - n.標題寬,
                           n.標題寬, d.上);
            l->可見 = n.可見;
            字(l);
        }
        報表欄位* f = 欄位(區段, n.名稱, n.左, n.寬, {}, n.對齊, {}, d.上);
        f->可見 = n.可見;
        字(f);
        // Figures are returned in the order declared, hidden ones included, so a caller can pick
        // them by position.
        r.數字.append(f);
    }
    if (!d.線名.isEmpty())
        區段->新增線條(d.線名, d.線左 < 0 ? (宣告_.配置 ? 90 : 0) : d.線左, d.線上, 內容右端(),
                       d.線上);
    return r;
}

void 報表頁首版面::橫線(報表區段* 區段, const QString& 名稱, int 上) {
    // Under a layout's own heading, across its content as the heading's rules.
    if (宣告_.配置) {
        區段->新增線條(名稱, 90, 上, 90 + 宣告_.配置->內容寬, 上);
        return;
    }
    區段->新增線條(名稱, 0, 上, 寬度(), 上);
}

namespace {
// What ended a layout's rows early: its streamed source's error, if any.
QString 來源錯誤(const 報表版面& 版面) { return 串流來源錯誤(版面.資料來源()); }
}  // namespace

bool 報表頁首版面::預讀首筆(QString* 錯誤) {
    // Loading comes first, since it is the loaded layout that is stepped. On success 錯誤 is left
    // untouched, and it may be null.
    載入();
    if (移至第一筆()) return true;
    if (錯誤) *錯誤 = 來源錯誤(*this);
    return false;
}

QString 報表頁首版面::讀取錯誤() const { return 來源錯誤(*this); }

void 輸出繫結版面(報表版面& 版面, bool 預覽, QWidget* 父) {
    版面.載入();
    // Stepping to the first row before any output keeps an empty or failed statement from printing
    // a bare heading.
    if (!版面.移至第一筆()) {
        if (const QString 錯誤 = 來源錯誤(版面); 錯誤.isEmpty())
            顯示訊息(QStringLiteral("查無任何資料!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("訊息"), 父);
        else
            顯示訊息(錯誤, 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("印表錯誤"), 父);
        return;
    }
    輸出版面(版面, 預覽, 父);
    // Rows cut short by an error are not a whole report: say so.
    if (const QString 錯誤 = 來源錯誤(版面); !錯誤.isEmpty())
        顯示訊息(錯誤, 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("印表錯誤"), 父);
}
