// The stock adjustment forms' line grid: the line buttons, the product
// look-up and pick-list, the quantity rounded to two decimals, the stock of
// the current line.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "stock/frm出庫調整管理.h"
#include "core/表單交接.h"

using namespace 庫存調整;

namespace {
enum 明細欄 { 代號欄 = 1, 名稱欄 = 2, 數量欄 = 3 };
}  // namespace

void 庫存調整表單::建立明細() {
    QHBoxLayout* 下 = 建立明細按鈕列({}, 明細按鈕宣告{.刪除標題 = QStringLiteral("明細刪除"),
                                                      .輔助標題 = QStringLiteral("輔助(F9)")});
    pic價格視窗 = new QWidget(pic基本資料);
    pic價格視窗->setObjectName(QStringLiteral("pic價格視窗"));
    auto* 價 = new QHBoxLayout(pic價格視窗);
    Label5 = new QLabel(QStringLiteral("庫存數:"), pic價格視窗);
    Label5->setObjectName(QStringLiteral("Label5"));
    lbl庫存數 = new QLabel(pic價格視窗);
    lbl庫存數->setObjectName(QStringLiteral("lbl庫存數"));
    價->addWidget(Label5);
    價->addWidget(lbl庫存數);
    下->addWidget(pic價格視窗);

    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        // F2 or a double-click in a row below an empty one (typing there is
        // refused by the grid's own rule).
        if (e.列 > 1 && e.列 > m明細筆數 + 1) {
            e.取消 = true;
            警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
        }
    });
    fml明細->編輯結束.連接(this,
                           [this](編輯結束事件& e) { 明細編輯結束(e.列, e.欄, e.文字, e.取消); });
}

int 庫存調整表單::代號按鍵(int 按鍵) {
    // A new line's code, or any code while a slip is added, is typed in
    // upper case; the product of a saved line is kept: only Enter and Tab.
    const QChar 大寫 = QChar(按鍵).toUpper();
    if (!fml明細) return 大寫.unicode();  // the kit asks while the grid is made
    const int 列 = fml明細->目前列();
    if (fml明細->文字(列, 代號欄).trimmed().isEmpty() || 目前模式() == 模式::新增)
        return 大寫.unicode();
    return 按鍵 == 13 || 按鍵 == 9 ? 按鍵 : 0;
}

void 庫存調整表單::明細編輯結束(int 列, int 欄, QString& 文字, bool& 取消) {
    // An entry cut to the column's limit is neither looked up nor formatted.
    if (明細已截取()) {
        更新列數();
        return;
    }
    if (欄 == 代號欄) {
        // In a change of a saved slip the product of a line stays.
        if (目前模式() != 模式::新增 && 列 <= m明細筆數 &&
            !fml明細->文字(列, 代號欄).trimmed().isEmpty() &&
            文字.trimmed() != fml明細->文字(列, 代號欄).trimmed()) {
            取消 = true;
            return;
        }
        // An emptied code is looked up too: the pick-list of every product.
        if (!產品代號輸入(列, 文字)) 取消 = true;
        return;
    }
    if (欄 == 數量欄) {
        文字 = 文字.trimmed().isEmpty()
                   ? QStringLiteral("0")
                   : 資料庫::數字文字(資料庫::val(QString::number(資料庫::val(文字), 'f', 2)));
    }
    更新列數();
}

bool 庫存調整表單::產品代號輸入(int 列, const QString& 文字) {
    try {
        資料庫連線 cn(g().g連線字串);
        if (auto p = 查詢產品(cn, 文字, false)) {
            fml明細->設定文字(列, 代號欄, p->代號);
            fml明細->設定文字(列, 名稱欄, p->名稱);
            更新列數();
            顯示庫存(列);
            return true;
        }
    } catch (const 資料庫錯誤& e) {
        // Said, then on as for a product not found.
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
    }
    // Not found: the pick-list, its products appended below the last line;
    // the typed text is dropped.
    附加挑選產品(文字.trimmed());
    return false;
}

void 庫存調整表單::附加挑選產品(const QString& 鍵) {
    const 多選結果 r = 開啟產品輔助視窗(鍵, 交接區().g產品視窗範圍, QString(), this);
    if (!r.已確認) return;
    for (const auto& 列 : r.列) {
        const int 新列 = m明細筆數 + 1;
        fml明細->設定文字(新列, 代號欄, 列.value(1).toString().trimmed());
        fml明細->設定文字(新列, 名稱欄, 列.value(2).toString().trimmed());
        m明細筆數 = 新列;
    }
    設定明細按鈕();
}

void 庫存調整表單::更新列數() {
    const int 列 = fml明細->目前列();
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
}

void 庫存調整表單::顯示庫存(int 列) {
    const QString 代號 = fml明細->文字(列, 代號欄).trimmed();
    if (代號.isEmpty()) {
        lbl庫存數->clear();
        return;
    }
    try {
        資料庫連線 cn(g().g連線字串);
        lbl庫存數->setText(產品庫存(cn, 代號));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        lbl庫存數->setText(QStringLiteral("0"));
    }
}
