/*
 * Gives the cheque slip lists their common frame: page setup, group heading, ruled columns and
 * value formatting. A derived constructor calls 加入抬頭 first and 加入欄 after it. The statement passed
 * in is kept until ActiveReport_Initialize() builds the data source from it.
 */
#include "cheques/rpt票據單清單.h"

#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
}  // namespace

const QString 票據單清單::日期格式 = QStringLiteral("###/##/##");
const QString 票據單清單::金額格式 = QStringLiteral("#,##0");

票據單清單::票據單清單(const QString& 名稱, const QString& 標題, QString 連線字串, 語法 語法,
                       QString 公司名稱)
    : 公司名稱_(std::move(公司名稱)), 連線字串_(std::move(連線字串)), 語法_(std::move(語法)) {
    setObjectName(名稱);
    文件標題 = 標題;
    預設字型 = {明體, 10};
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    // The headings live in the group header, so the page header and footer take no room.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
}

報表區段* 票據單清單::加入抬頭(const QString& 群組欄, int 右界, int 表名左, int 表名寬) {
    列印寬度 = 右界;
    報表區段* 首 = 新增群組(群組欄);
    首->高度 = 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 右界 - 90, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl表名 = 首->新增標籤(QStringLiteral("lbl表名"), 文件標題, 表名左, 540, 表名寬, 540);
    lbl表名->字型 = {楷體, 18};
    lbl表名->對齊 = 水平對齊::置中;
    首->新增線條(QStringLiteral("Line1"), 90, 1800, 右界, 1800);
    return 首;
}

void 票據單清單::加入欄(const QVector<欄定義>& 欄們, int 右界,
                        const std::function<報表欄位*(const 欄定義&)>& 欄位) {
    // This is the header of the group made by 加入抬頭, which must have run before.
    報表區段* 首 = 群組首(1);
    Detail->高度 = 465;
    int n = 0;
    for (const 欄定義& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), c.標題, c.左, 1860, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 2160, c.左 + c.寬, 2160);
        // Set after the callback, so the column's alignment overrides one chosen there; the
        // heading above stays centred regardless.
        if (auto* f = 欄位(c)) {
            f->對齊 = c.對齊;
            f->自動換行 = false;
        }
    }
    Detail->新增線條(QStringLiteral("Line明細"), 90, 450, 右界, 450);
}

QString 票據單清單::格式化(const QString& 值, const QString& 格式) {
    if (格式.isEmpty()) return 值;
    // Tested before the conversion, so a blank amount prints as nothing instead of as a number.
    if (值.trimmed().isEmpty()) return {};
    // The date goes in as a whole number, whose digits the pattern splits: 1130705 becomes
    // 113/07/05.
    if (格式 == 日期格式) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

void 票據單清單::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}
