// The quotation form's line grid beyond the slip kit's shared rules (cuts,
// the row-above refusal, a repeated 序, the unit phrases, F9, edits from the
// cell's text, Delete kept off the keys): rounding and amounts, the product
// look-up with the pick-list when nothing matches, numbering of the current
// line, and the stock and cost of the line.

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <cmath>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "quotations/frm報價作業系統.h"
#include "sales/銷貨查詢.h"

namespace {

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }

}  // namespace

void frm報價作業系統::建立報價明細規則() {
    auto* 版 = 表頭_.版面();
    auto* 鈕列 = new QHBoxLayout;
    版->addLayout(鈕列, 6, 6, 1, 2);
    建立明細按鈕(鈕列, QStringLiteral("刪明細"), QStringLiteral("刪明細"), QStringLiteral("全產品"),
                 QStringLiteral("查所有產品資料(F9)"));
    // The current line's stock and cost price, of a fixed width.
    auto* 價格視窗 = 加入表頭面板(QStringLiteral("pic價格視窗"), 8, 6, 4);
    lbl庫存數 = 加入標示值(價格視窗, QStringLiteral("庫存數:"), QStringLiteral("lbl庫存數"), 10);
    lbl成本價 = 加入標示值(價格視窗, QStringLiteral("成本價:"), QStringLiteral("lbl成本價"), 10);
    static_cast<QBoxLayout*>(價格視窗->layout())->addStretch(1);
    cmd刪除->setEnabled(false);
    cmd輔助->setEnabled(false);
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 明細編輯結束(e); });
    fml明細->內容變更.連接(this, [this] {
        if (!載入中()) 明細重算();
    });
}

QString frm報價作業系統::挑選片語(const QString& 類別) {
    return 開啟片語輔助視窗(類別, this).value(1).toString().trimmed();
}

void frm報價作業系統::產品挑選(const QString& 鍵) {
    const 多選結果 r = 開啟產品輔助視窗(鍵, {}, {}, this);
    if (r.已確認) 附加產品(r.列);
}

void frm報價作業系統::明細編輯結束(編輯結束事件& e) {
    // A refused entry (the kit's repeated 序) keeps the cell; a cut one is
    // written as cut, without a look-up.
    if (e.取消) return;
    const int 列 = e.列, 欄 = e.欄;
    const QString 標題 = fml明細->欄標題(欄);
    auto 寫 = [&](const char* 標題欄, const QString& 文字) {
        fml明細->設定文字(列, fml明細->尋找欄(QString::fromUtf8(標題欄)), 文字);
    };
    auto 格 = [&](const char* 標題欄) {
        return val(fml明細->文字(列, fml明細->尋找欄(QString::fromUtf8(標題欄))));
    };
    const QString t = e.文字.trimmed();
    if (明細已截取() || t.isEmpty()) {
        // As typed.
    } else if (標題 == QStringLiteral("序")) {
        fml明細->設定文字(列, 欄, 數(四捨五入(val(t), 1)));
    } else if (標題 == QStringLiteral("產品代號")) {
        銷貨產品 p;
        bool 找到 = false;
        連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
                 [&](資料庫連線& cn) { 找到 = 銷貨查詢::產品(cn, t, false, &p); });
        if (!找到) {
            // Not an active product: the pick-list once the edit has ended;
            // without a choice the cell is edited again with the text.
            e.取消 = true;
            QTimer::singleShot(0, this, [this, 列, 欄, t] {
                const 多選結果 r = 開啟產品輔助視窗(t, {}, {}, this);
                if (r.已確認) {
                    附加產品(r.列);
                    return;
                }
                fml明細->設定作用中儲存格(列, 欄);
                if (fml明細->開始編輯()) fml明細->編輯框()->setText(t);
            });
            return;
        }
        寫("產品代號", p.產品代號.trimmed());
        寫("產品名稱", p.產品名稱.trimmed());
        寫("單位", p.單位.trimmed());
        寫("單價", 數(p.建議售價));
        寫("成本價格", 數(p.成本價格));
    } else if (標題 == QStringLiteral("數量") || 標題 == QStringLiteral("單價")) {
        fml明細->設定文字(列, 欄, 數(四捨五入(val(t), 標題 == QStringLiteral("數量") ? 2 : 4)));
        寫("金額", 數(四捨五入(格("數量") * 格("單價"), 0)));
    } else if (標題 == QStringLiteral("金額")) {
        fml明細->設定文字(列, 欄, 數(四捨五入(val(t), 0)));
    }
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
}

void frm報價作業系統::明細游標已移動() {
    const int 列 = fml明細->目前列();
    if (列 < 1) return;
    銷貨產品 p;
    const QString 代號 = fml明細->文字(列, fml明細->尋找欄(QStringLiteral("產品代號"))).trimmed();
    連線試行(g().g連線字串, QStringLiteral("依產品代號取得產品資料錯誤"), this,
             [&](資料庫連線& cn) {
                 if (代號.isEmpty() || !銷貨查詢::產品(cn, 代號, true, &p)) p = {};
             });
    lbl庫存數->setText(數(p.庫存數量));
    lbl成本價->setText(數(val(fml明細->文字(列, fml明細->尋找欄(QStringLiteral("成本價格"))))));
}

void frm報價作業系統::明細重算() {
    const int 列 = fml明細->目前列();
    const int 序欄 = fml明細->尋找欄(QStringLiteral("序"));
    if (m明細筆數 != 0 && 列 >= 1 && 列 <= m明細筆數 &&
        fml明細->文字(列, 序欄).trimmed().isEmpty()) {
        double 序 = 列 == 1 ? 1 : val(fml明細->文字(列 - 1, 序欄)) + 1;
        auto 已用 = [&](double n) {
            for (int r = 1; r <= m明細筆數; ++r)
                if (r != 列 && !fml明細->文字(r, 序欄).trimmed().isEmpty() &&
                    fml明細->數值(r, 序欄) == n)
                    return true;
            return false;
        };
        while (已用(序)) 序 += 1;
        載入([&] { fml明細->設定文字(列, 序欄, 數(序)); });
    }
    重算合計();
}

void frm報價作業系統::附加產品(const QVector<QVector<QVariant>>& 列) {
    const int 序欄 = fml明細->尋找欄(QStringLiteral("序"));
    double 最高 = 0;
    for (int r = 1; r <= m明細筆數; ++r) 最高 = std::max(最高, fml明細->數值(r, 序欄));
    試算表格::批次 批(*fml明細);
    for (int i = 0; i < 列.size() && i <= 1000; ++i) {
        const auto& p = 列[i];
        const QString 代號 = p.value(1).toString().trimmed();
        if (代號.isEmpty() || m明細筆數 + 1 >= fml明細->列數()) break;
        const int r = ++m明細筆數;
        最高 = std::floor(最高) + 1;
        auto 寫 = [&](const char* 標題, const QString& 文字) {
            fml明細->設定文字(r, fml明細->尋找欄(QString::fromUtf8(標題)), 文字);
        };
        寫("序", 數(最高));
        寫("產品代號", 代號);
        寫("產品名稱", p.value(2).toString().trimmed());
        寫("單位", p.value(7).toString().trimmed());
        寫("單價", 數(val(p.value(4).toString())));
        寫("成本價格", 數(val(p.value(3).toString())));
    }
    設定明細按鈕();
}
