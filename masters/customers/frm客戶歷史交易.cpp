/*
 * Lists a customer's past transactions and hands the chosen line back through gPickRow. Mode,
 * customer and connection come from shared state, which must be set before the window is built. 讀取
 * and 分批讀取 pass the same mode, filter and order, so both describe the same list.
 */
#include "masters/customers/frm客戶歷史交易.h"

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "core/表格工具.h"
#include "platform/database/資料庫.h"
#include "platform/grid/清單表格.h"
#include "core/表單交接.h"

namespace {
歷史交易宣告 宣告(const QString& 模式) {
    using M = 客戶歷史::模式;
    const M m = 客戶歷史::模式自文字(模式);
    return {.物件名稱 = QStringLiteral("frm客戶歷史交易"),
            .標題 = QStringLiteral("客戶歷史交易") +
                    (模式 == QStringLiteral("末筆")   ? QStringLiteral("-近期交易")
                     : 模式 == QStringLiteral("報價") ? QStringLiteral("-查報價")
                                                      : QStringLiteral("-歷史交易")),
            .對象標籤 = QStringLiteral("客戶："),
            .對象欄位 = QStringLiteral("lbl客戶"),
            .預設排序 = -1,
            .讀取錯誤標題 = QStringLiteral("取得所有銷貨資料錯誤"),
            .完成訊息 = m == M::報價   ? QStringLiteral("查報價歷史資料!")
                        : m == M::全部 ? QStringLiteral("查銷貨歷史資料!")
                                       : QStringLiteral("查同產品銷貨尾筆資料")};
}
}  // namespace

frm客戶歷史交易::frm客戶歷史交易(QWidget* 父視窗)
    : 歷史交易視窗(宣告(交接區().g視窗模式), 父視窗), 模式_(客戶歷史::模式自文字(交接區().g視窗模式)) {
    lbl客戶 = 對象;
    套用表格顏色(*MSHFlexGrid1);
    // Starts with 51 null values, so closing without a choice leaves no line from an earlier pick.
    交接區().gPickRow = QVector<QVariant>(51);
}

QString frm客戶歷史交易::對象文字() const {
    return (交接區().g客戶廠商代號.trimmed() + QStringLiteral("  ") + 交接區().g客戶廠商名稱.trimmed())
        .trimmed();
}

namespace {
// No option chosen: unit-price order.
客戶歷史::排序 次序(int 排序) {
    // The bounds are tested before the cast because the window starts with order -1, which is no
    // valid choice.
    return 排序 < 0 || 排序 > 2 ? 客戶歷史::排序::單價 : static_cast<客戶歷史::排序>(排序);
}
}  // namespace

資料集 frm客戶歷史交易::讀取(const QString& 篩選, int 排序) {
    return 客戶歷史::讀取(g().g連線字串, 模式_, 登入識別(), 交接區().g客戶廠商代號, 篩選,
                          次序(排序));
}

std::optional<語法> frm客戶歷史交易::分批讀取(const QString& 篩選, int 排序, QString& 連線字串) {
    連線字串 = g().g連線字串;
    // This connection lives only while the statement is built; the caller gets the connection
    // string to read with.
    資料庫連線 cn(連線字串);
    return 客戶歷史::清單(cn, 模式_, 登入識別(), 交接區().g客戶廠商代號, 篩選, 次序(排序));
}

void frm客戶歷史交易::開啟列(int 列) {
    auto& row = 交接區().gPickRow;
    row = QVector<QVariant>(51);
    // Only the first 8 places are filled; the rest stay null.
    for (int c = 0; c < 8; ++c) row[c] = MSHFlexGrid1->文字(列, c);
    accept();
}
