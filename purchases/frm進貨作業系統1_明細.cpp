// The purchase slip form's line grid: a product typed or picked with its
// proposed price, the price warning, the amounts, the line numbers and the
// totals, the current line's stock and cost, the product's description.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/訊息.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"

using namespace 進貨表單;

void frm進貨作業系統1::建立明細事件() {
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) {
        const int 列 = e.列, 欄 = e.欄;
        const bool 已截取 = 明細已截取();
        QMetaObject::invokeMethod(
            this, [this, 列, 欄, 已截取] { 明細編輯結束(列, 欄, 已截取); }, Qt::QueuedConnection);
    });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_F2) {
            e.按鍵 = 0;
            return;
        }
        const int 列 = fml明細->目前列();
        if ((e.按鍵 == Qt::Key_Return || e.按鍵 == Qt::Key_Enter) && fml明細->目前欄() == 欄代號 &&
            !fml明細->編輯中() && fml明細->文字(列, 欄代號).trimmed().isEmpty()) {
            e.按鍵 = 0;
            QMetaObject::invokeMethod(
                this, [this, 列] { 填入產品(列, {}); }, Qt::QueuedConnection);
        }
    });
    fml明細->選取變更.連接(this, [this] { 顯示產品(fml明細->目前列()); });
    fml明細->點選.連接(this, [this](int 列, int 欄) {
        if (欄 != 欄說明 || 列 < 1) return;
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

void frm進貨作業系統1::填入產品(int 列, const QString& 代號或名稱) {
    if (列 < 1) return;
    QStringList 代號們;
    資料庫連線 cn(g().g連線字串);
    進貨產品 p;
    if (!代號或名稱.isEmpty() && 進貨查詢::產品(cn, 代號或名稱, false, &p)) {
        代號們 << p.產品代號;
    } else {
        g().g客戶廠商代號 = txt廠商代號->text().trimmed();
        const auto r = 開啟產品輔助視窗(代號或名稱, g().g產品視窗範圍, g().g客戶廠商代號, this);
        if (r.已確認)
            for (const auto& 行 : r.列)
                if (行.size() > 1 && !行[1].toString().trimmed().isEmpty())
                    代號們 << 行[1].toString().trimmed();
        if (代號們.isEmpty()) return;
    }
    const QString 廠商 = txt廠商代號->text().trimmed();
    載入([&] {
        int r = 列;
        for (const QString& 碼 : 代號們) {
            if (!進貨查詢::產品(cn, 碼, true, &p)) continue;
            const double 單價 = 進貨資料::建議單價(cn, 廠商, p.產品代號);
            fml明細->設定文字(r, 欄代號, p.產品代號);
            fml明細->設定文字(r, 欄名稱, p.產品名稱);
            fml明細->設定文字(r, 欄單位, p.單位);
            fml明細->設定數值(r, 欄單價, 單價);
            fml明細->設定數值(r, 欄成本價格, p.成本價格);
            if (fml明細->文字(r, 欄數量).isEmpty()) fml明細->設定數值(r, 欄數量, 1);
            const double 數量 = fml明細->數值(r, 欄數量);
            fml明細->設定數值(r, 欄小計, 進貨資料::整數金額(數量 * 單價));
            fml明細->設定數值(r, 欄成本, 進貨資料::整數金額(數量 * p.成本價格));
            m明細筆數 = std::max(m明細筆數, r);
            fml明細->設定作用中儲存格(r, 欄序);
            明細重算();
            ++r;
        }
    });
    m已編輯 = true;
    重算合計();
    顯示產品(列);
}

void frm進貨作業系統1::明細編輯結束(int 列, int 欄, bool 已截取) {
    if (列 < 1) return;
    if (欄 == 欄代號) {
        // A code cut to the column's limit is not looked up.
        const QString 文字 = fml明細->文字(列, 欄代號).trimmed();
        if (!文字.isEmpty() && !已截取) 填入產品(列, 文字);
    } else if (欄 == 欄數量 || 欄 == 欄單價) {
        const double 單價 = fml明細->數值(列, 欄單價);
        const double 成本價 = fml明細->數值(列, 欄成本價格);
        if (欄 == 欄單價 && 成本價 != 0 && 成本價 < 單價)
            提示訊息(QStringLiteral("單價 > 成本價：") + 數(成本價), QStringLiteral("警告"), this);
        載入([&] {
            const double 數量 = fml明細->數值(列, 欄數量);
            fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(數量 * 單價));
            if (欄 == 欄數量) fml明細->設定數值(列, 欄成本, 進貨資料::整數金額(數量 * 成本價));
        });
    } else if (欄 == 欄小計) {
        載入([&] { fml明細->設定數值(列, 欄小計, 進貨資料::整數金額(fml明細->數值(列, 欄小計))); });
    }
    if (!fml明細->文字(列, 欄代號).trimmed().isEmpty() || !fml明細->文字(列, 欄數量).isEmpty())
        m明細筆數 = std::max(m明細筆數, 列);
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
    QVector<進貨明細列> 明細 = 表格轉陣列(m明細筆數);
    const bool 設定4 = g().g設定4 == QLatin1String("1");
    const auto t = 進貨資料::重算合計(明細, cbo稅率別->currentText(), g().g發票稅率, 設定4);
    載入([&] {
        if (設定4)
            for (int r = 0; r < 明細.size(); ++r)
                fml明細->設定數值(r + 1, 欄小計, val(明細[r][進貨欄::小計]));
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
