#include "stock/frm產品進銷分析轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "stock/庫存報表.h"

frm產品進銷分析轉Excel::frm產品進銷分析轉Excel(QString 工作階段, 進銷分析抬頭 抬頭, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm產品進銷分析轉Excel"), QStringLiteral("產品進銷分析轉Excel"),
                    QStringLiteral("將產品進銷分析轉成Excel檔格式"),
                    QStringLiteral("產品進銷分析表-") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      工作階段_(std::move(工作階段)),
      抬頭_(std::move(抬頭)) {}

void frm產品進銷分析轉Excel::產生Excel報表(const QString& 路徑) {
    匯出資料(
        路徑,
        [this] {
            資料庫連線 cn(g().g連線字串);
            return 庫存報表::讀取進銷分析(cn, 工作階段_);
        },
        [&](const 資料集& 列, QString* 錯誤) {
            return 寫入進銷分析活頁簿(列, 抬頭_, 路徑, 錯誤);
        });
}
