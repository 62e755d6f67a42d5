// Lines a slip fills from a list rather than by typing (the cheques of a
// bank), the row of buttons under the grid, a satellite toolbar on a row of
// its own, moves by the number of a neighbour, and boxes made editable or
// read-only together.

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/附屬工具列區.h"

QHBoxLayout* 單據表單::建立明細按鈕列(const QVector<明細列按鈕>& 前, const QString& 刪除標題,
                                      const QString& 刪除名稱, const QString& 輔助名稱) {
    return 建立明細按鈕列(前, 明細按鈕宣告{.刪除標題 = 刪除標題, .輔助標題 = QStringLiteral("輔助(F9)"),
                                         .刪除名稱 = 刪除名稱, .輔助名稱 = 輔助名稱});
}

void 單據表單::取代明細(const QVector<QStringList>& 列) {
    載入([&] {
        表格_->設定列數(0);
        表格_->設定列數(qMax(1, int(列.size())));
        陣列轉表格(列);
    });
    m明細筆數 = 列.size();
    表格_->設定作用中儲存格(1, 1);
    設定明細按鈕();
    顯示明細筆數();
}

void 單據表單::收攏明細(int 列) {
    const int 筆數 = qMax(1, m明細筆數);
    表格_->設定列數(筆數);
    if (列 > 筆數) 表格_->設定作用中儲存格(筆數, 表格_->目前欄());
    設定明細按鈕();
    顯示明細筆數();
}

void 單據表單::顯示明細筆數() {
    if (QLabel* p = 狀態面板(2)) p->setText(QString::number(m明細筆數));
}

附屬工具列組* 單據表單::加入下列工具列(const QString& 名稱, const QVector<附屬按鈕定義>& 按鈕,
                                       std::function<void(const QString& 鍵)> 按下) {
    auto* 組 = new 附屬工具列組({{名稱, 按鈕}}, this);
    組->按下 = std::move(按下);
    放在工具列下一列(this, 組);
    return 組;
}

單據移動宣告 單據表單::鄰近單號移動(
    const QString& 最新錯誤標題, std::function<QString(資料庫連線&)> 最新,
    std::function<QString(資料庫連線&, const QString& 方向, const QString& 從)> 鄰近,
    bool 兩端照常) {
    return {
        .最新錯誤標題 = 最新錯誤標題,
        .最新 = std::move(最新),
        .移動 =
            [鄰近 = std::move(鄰近), 兩端照常](資料庫連線& cn, const QString& 方向, QString* 單號) {
                const QString 目標 = 鄰近(cn, 方向, *單號);
                if (目標.isEmpty())
                    return 兩端照常 && (方向 == QStringLiteral("第一筆") ||
                                        方向 == QStringLiteral("最末筆"))
                               ? 0
                               : 1;
                *單號 = 目標;
                return 0;
            },
    };
}

void 單據表單::設定欄位可編輯(const QList<QWidget*>& 欄位, bool 可) {
    for (QWidget* w : 欄位) 可 ? 可編輯欄位(w) : 唯讀欄位(w);
}
