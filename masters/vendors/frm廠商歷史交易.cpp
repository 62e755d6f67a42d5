/*
 * Supplies the vendor's part of the shared history window: captions, the vendor line and the list
 * query. It depends on 交接區(), so the caller must set g視窗模式, g客戶廠商代號 and g客戶廠商名稱 before
 * constructing the window; the mode is fixed then, while the vendor is read again on each load.
 */
#include "masters/vendors/frm廠商歷史交易.h"

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表格工具.h"
#include "masters/vendors/廠商歷史.h"
#include "platform/database/資料庫.h"
#include "platform/grid/清單表格.h"
#include "core/表單交接.h"

namespace {
歷史交易宣告 宣告(bool 近期) {
    return {.物件名稱 = QStringLiteral("frm廠商歷史交易"),
            .標題 = QStringLiteral("廠商歷史交易") +
                    (近期 ? QStringLiteral("-近期交易") : QStringLiteral("-歷史交易")),
            .對象標籤 = QStringLiteral("廠商："),
            .對象欄位 = QStringLiteral("lbl廠商"),
            .預設排序 = 0,
            .讀取錯誤標題 = QStringLiteral("取得所有進貨資料錯誤"),
            .完成訊息 =
                近期 ? QStringLiteral("查同產品採購尾筆資料") : QStringLiteral("查採購歷史資料!")};
}
}  // namespace

frm廠商歷史交易::frm廠商歷史交易(QWidget* 父視窗)
    : 歷史交易視窗(宣告(交接區().g視窗模式 != QStringLiteral("全部")), 父視窗),
      近期_(交接區().g視窗模式 != QStringLiteral("全部")) {
    lbl廠商 = 對象;
    套用表格顏色(*MSHFlexGrid1);
}

QString frm廠商歷史交易::對象文字() const {
    return 交接區().g客戶廠商代號.trimmed() + QStringLiteral("  ") + 交接區().g客戶廠商名稱.trimmed();
}

資料集 frm廠商歷史交易::讀取(const QString& 篩選, int 排序) {
    // A negative 排序 means price order; other values are cast directly, so the sort options must
    // follow the order of the enum.
    const auto 次序 = 排序 < 0 ? 廠商歷史::排序::單價 : static_cast<廠商歷史::排序>(排序);
    return 近期_ ? 廠商歷史::近期交易(g().g連線字串, 登入識別(), 交接區().g客戶廠商代號, 篩選, 次序)
                 : 廠商歷史::全部交易(g().g連線字串, 交接區().g客戶廠商代號, 篩選, 次序);
}
