/*
 * Draws the footer of a slip and keeps its running count and total. 加入() is called for each detail
 * row and 填入() once at the group's end, which prints both figures and sets them back to zero, so
 * the next slip numbers its lines from 1.
 */
#include "cheques/rpt票據單尾.h"

#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表區段.h"

票據單尾::票據單尾(報表區段* 尾, const 設定& s) {
    尾->高度 = 960;
    尾->換頁 = 換頁方式::之後;
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 90, 1080, 300);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1170, 90, 540, 300);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("lbl筆"), QStringLiteral("筆"), 1710, 90, 300, 300);
    金額 = 尾->新增欄位(s.金額名稱, s.金額左, 60, s.金額寬, 360);
    金額->字型 = s.金額字型;
    金額->對齊 = 水平對齊::靠右;
    尾->新增線條(QStringLiteral("Line合計"), 90, 450, s.右界, 450);
    const struct {
        const char* 名;
        const char* 標題;
    } 簽[] = {{"lbl主管", "主管："}, {"lbl審核", "審核："}, {"lbl經辦", "經辦："}};
    // With 簽名左 at 180 the captions start at 180, 4140 and 8100, and the last signature line ends
    // at 10350.
    int 左 = s.簽名左;
    for (const auto& k : 簽) {
        尾->新增標籤(QString::fromUtf8(k.名), QString::fromUtf8(k.標題), 左, 630, 720, 270);
        尾->新增線條(QString::fromUtf8(k.名) + QStringLiteral("線"), 左 + 630, 900, 左 + 2250, 900);
        左 += 3960;
    }
}

int 票據單尾::加入(const QString& 支票金額) {
    合計_ += 資料庫::val(支票金額);
    return ++筆數_;
}

void 票據單尾::填入() {
    txt筆數->設定文字(QString::number(筆數_));
    金額->設定文字(格式化輸出(QVariant(合計_), QStringLiteral("#,##0")));
    // Cleared only after both texts are written.
    筆數_ = 0;
    合計_ = 0;
}
