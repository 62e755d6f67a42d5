// The purchase slip form's line grid: a product typed or picked with its
// proposed price, the price warning, the amounts, the line numbers and the
// totals, the current line's stock and cost, the product's description.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <cmath>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/訊息.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"
#include "core/表單交接.h"

using namespace 進貨表單;

void frm進貨作業系統1::建立明細事件() {
    fml明細->點選.連接(this, [this](int 列, int 欄) {
        設定明細按鈕();
        if (欄 != 欄說明 || 列 < 1 || 列 > m明細筆數) return;
        const QString 代號 = fml明細->文字(列, 欄代號).trimmed();
        if (代號.isEmpty()) return;
        進貨產品 p;
        資料庫連線 cn(g().g連線字串);
        if (進貨查詢::產品(cn, 代號, true, &p) && !p.產品說明.trimmed().isEmpty())
            txt備註->setPlainText(p.產品說明);
        else
            提示訊息(QStringLiteral("此產品沒有說明資料!"), QStringLiteral("訊息"), this);
    });
}

QString frm進貨作業系統1::挑選片語(const QString& 類別) {
    return 開啟片語輔助視窗(類別, this).value(1).toString().trimmed();
}

void frm進貨作業系統1::明細游標已移動() { 顯示產品(fml明細->目前列()); }

void frm進貨作業系統1::明細已變更(int, int) { 明細重算(); }

void frm進貨作業系統1::寫入產品(資料庫連線& cn, int 列, const QString& 代號) {
    進貨產品 p;
    if (!進貨查詢::產品(cn, 代號, true, &p)) return;
    // The vendor's agreed price or the last price paid, else the cost price.
    const double 單價 = 進貨資料::建議單價(cn, txt廠商代號->text().trimmed(), p.產品代號);
    載入([&] {
        fml明細->設定文字(列, 欄代號, p.產品代號);
        fml明細->設定文字(列, 欄名稱, p.產品名稱);
        fml明細->設定文字(列, 欄單位, p.單位);
        fml明細->設定數值(列, 欄單價, 單價);
        fml明細->設定數值(列, 欄成本價格, p.成本價格);
    });
}

bool frm進貨作業系統1::填入產品(int 列, const QString& 代號或名稱) {
    資料庫連線 cn(g().g連線字串);
    進貨產品 p;
    if (!進貨查詢::產品(cn, 代號或名稱, false, &p)) return false;
    寫入產品(cn, 列, p.產品代號);
    m已編輯 = true;
    return true;
}

bool frm進貨作業系統1::產品挑選(const QString& 鍵) {
    交接區().g客戶廠商代號 = txt廠商代號->text().trimmed();
    const auto r = 開啟產品輔助視窗(鍵, 交接區().g產品視窗範圍, 交接區().g客戶廠商代號, this);
    if (!r.已確認) return false;
    // The chosen products follow the last line, numbered on from the whole
    // part of the highest line number.
    資料庫連線 cn(g().g連線字串);
    double 最高 = 0;
    for (int 列 = 1; 列 <= m明細筆數; ++列) 最高 = std::max(最高, fml明細->數值(列, 欄序));
    for (int i = 0; i < r.列.size() && i <= 1000; ++i) {
        const QString 代號 = r.列[i].value(1).toString().trimmed();
        if (代號.isEmpty() || m明細筆數 + 1 > fml明細->列數()) break;
        const int 列 = ++m明細筆數;
        最高 = std::floor(最高) + 1;
        載入([&] { fml明細->設定數值(列, 欄序, 最高); });
        寫入產品(cn, 列, 代號);
    }
    m已編輯 = true;
    設定明細按鈕();
    明細重算();
    顯示產品(fml明細->目前列());
    return true;
}

void frm進貨作業系統1::明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) {
    if (列 < 1) return;
    // A cut entry is kept as cut, without a look-up.
    if (已截取) {
    } else if (欄 == 欄代號) {
        const QString 文字 = fml明細->文字(列, 欄代號).trimmed();
        if (!文字.isEmpty() && !填入產品(列, 文字)) {
            // Not an active product: the typed text is not kept; the
            // products picked instead follow the last line. Without a
            // choice the row is no new line.
            載入([&] { fml明細->設定文字(列, 欄, 原文字); });
            if (!產品挑選(文字)) {
                明細重算();
                return;
            }
        }
    } else if (欄 == 欄數量) {
        const double 數量 = fml明細->數值(列, 欄數量);
        載入([&] {
            fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(數量 * fml明細->數值(列, 欄單價)));
            fml明細->設定數值(列, 欄成本, 進貨資料::整數金額(數量 * fml明細->數值(列, 欄成本價格)));
        });
    } else if (欄 == 欄單價) {
        const double 單價 = fml明細->數值(列, 欄單價);
        const QString 代號 = fml明細->文字(列, 欄代號).trimmed();
        進貨產品 p;
        if (!代號.isEmpty()) {
            資料庫連線 cn(g().g連線字串);
            if (!進貨查詢::產品(cn, 代號, true, &p)) p = {};
        }
        // The totals are brought up to date before the warning; the line's
        // amount follows the new price after it.
        if (p.成本價格 != 0 && p.成本價格 < 單價) {
            明細重算();
            警告訊息(QStringLiteral("單價 > 成本價：") + 數(p.成本價格), QStringLiteral("警告"),
                     this);
        }
        載入([&] {
            fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(fml明細->數值(列, 欄數量) * 單價));
        });
    }
    if (m明細筆數 < 列) m明細筆數 = 列;
    設定明細按鈕();
    明細重算();
}

void frm進貨作業系統1::明細重算() {
    const int 列 = fml明細->目前列();
    if (列 >= 1 && 列 <= m明細筆數 && fml明細->文字(列, 欄序).trimmed().isEmpty()) {
        double 序 = 列 > 1 ? fml明細->數值(列 - 1, 欄序) : 0;
        QSet<double> 已用;
        for (int r = 1; r <= m明細筆數; ++r) 已用.insert(fml明細->數值(r, 欄序));
        do 序 += 1;
        while (已用.contains(序));
        載入([&] { fml明細->設定數值(列, 欄序, 序); });
    }
    重算合計();
}

void frm進貨作業系統1::重算合計() {
    QVector<進貨明細列> 明細 = 表格轉明細(進貨明細欄(), m明細筆數);
    const bool 設定4 = g().g設定4 == QLatin1String("1");
    const auto t = 進貨資料::重算合計(明細, cbo稅率別->currentText(), 交接區().g發票稅率, 設定4);
    載入([&] {
        if (設定4)
            for (int r = 0; r < 明細.size(); ++r)
                fml明細->設定數值(r + 1, 欄小計, val(明細[r].小計));
        txt成本->setText(數(t.成本));
        if (!t.有效) return;
        txt合計->setText(數(t.合計));
        txt稅額->setText(數(t.稅額));
        txt總計->setText(數(t.總計));
    });
}

void frm進貨作業系統1::顯示產品(int 列) {
    lbl庫存數->clear();
    lbl成本價->clear();
    const QString 代號 = 列 >= 1 ? fml明細->文字(列, 欄代號).trimmed() : QString();
    if (代號.isEmpty()) return;
    進貨產品 p;
    try {
        資料庫連線 cn(g().g連線字串);
        進貨查詢::產品(cn, 代號, true, &p);
    } catch (const 資料庫錯誤&) {
    }
    lbl庫存數->setText(數(p.庫存數量));
    lbl成本價->setText(數(p.成本價格));
}
