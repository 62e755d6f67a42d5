#include "masters/excel/frm產品轉Excel.h"

#include <QApplication>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/products/frm產品基本資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/spreadsheet/Excel活頁簿.h"

註冊功能表單類別(frm產品轉Excel);

namespace {
bool 是盤點表() { return g().g報表選擇 != 1; }
}  // namespace

frm產品轉Excel::frm產品轉Excel(QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm產品轉Excel"), QStringLiteral("產品轉Excel"),
                    是盤點表() ? QStringLiteral("將盤點表轉成Excel檔格式")
                               : QStringLiteral("將庫存表轉成Excel檔格式"),
                    主檔活頁簿::庫存檔名(是盤點表(), 今日民國日期()), 父),
      盤點表_(是盤點表()) {
    Label2->setObjectName(QStringLiteral("lbl名稱"));
}

主檔活頁簿::庫存條件 frm產品轉Excel::目前條件() const {
    const 工作階段& s = g();
    主檔活頁簿::庫存條件 c;
    c.盤點表 = 盤點表_;
    c.成本隱藏 = 受限制(s, s.g產品管理細部, 8);
    const frm產品基本資料* 主檔 = nullptr;
    for (QWidget* w = parentWidget(); w && !主檔; w = w->parentWidget())
        主檔 = dynamic_cast<const frm產品基本資料*>(w);
    if (!主檔)
        主檔 = dynamic_cast<const frm產品基本資料*>(
            主選單::開啟中功能表單(QStringLiteral("frm產品基本資料")));
    // Opened by name the window has no parent: the product master on screen.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (!主檔 && w->isVisible()) 主檔 = dynamic_cast<const frm產品基本資料*>(w);
    if (主檔) {
        const 產品報表::條件 m = 主檔->列印條件();
        c.篩選 = m.篩選;
        c.列印儲位 = m.列印儲位;
    } else {
        c.篩選.起始代號 = s.g列印參數5;
        c.篩選.結束代號 = s.g列印參數6;
        c.篩選.名稱 = s.g列印參數1;
    }
    return c;
}

void frm產品轉Excel::產生Excel報表(const QString& 路徑) {
    const 主檔活頁簿::庫存條件 條件 = 目前條件();  // by value, once per run
    const 工作階段& s = g();
    匯出活頁簿(路徑, {}, [&](QString* 錯誤) {
        資料庫連線 cn(s.g連線字串);
        Excel活頁簿 簿;
        if (主檔活頁簿::填入產品庫存(cn, 條件, s.g公司名稱, 簿) == 0) return 匯出結果::無資料;
        return 簿.儲存(路徑, 錯誤) ? 匯出結果::成功 : 匯出結果::失敗;
    });
}
