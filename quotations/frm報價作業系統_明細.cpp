// The quotation form's line grid: its rules by column title (keys, the
// lengths cut in Big5 bytes, rounding, the product look-up with the
// pick-list when nothing matches, unique line numbers, the unit list and F9)
// and the buttons and figures beside it.

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <cmath>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "quotations/frm報價作業系統.h"
#include "sales/銷貨查詢.h"

namespace {

QString 數(double v) { return 資料庫::數字文字(v); }
double val(const QString& s) { return 資料庫::val(s); }
double 捨入(double v, int 位) {
    const double f = std::pow(10.0, 位);
    return std::round(v * f) / f;
}

// The longest entry of a column in Big5 bytes (0: none).
int 長度上限(const QString& 標題) {
    static const QHash<QString, int> 上限{
        {QStringLiteral("序"), 10},       {QStringLiteral("產品代號"), 15},
        {QStringLiteral("產品名稱"), 50}, {QStringLiteral("規格"), 20},
        {QStringLiteral("單位"), 4},      {QStringLiteral("數量"), 10},
        {QStringLiteral("單價"), 10},     {QStringLiteral("金額"), 10},
        {QStringLiteral("備註"), 50}};
    return 上限.value(標題);
}

}  // namespace

void frm報價作業系統::建立明細規則() {
    auto* 版 = 表頭_.版面();
    cmd刪除 = new QPushButton(QStringLiteral("刪明細"), pic表頭);
    cmd刪除->setObjectName(QStringLiteral("cmd刪除"));
    cmd輔助 = new QPushButton(QStringLiteral("全產品"), pic表頭);
    cmd輔助->setObjectName(QStringLiteral("cmd輔助"));
    cmd輔助->setToolTip(QStringLiteral("查所有產品資料(F9)"));
    版->addWidget(cmd刪除, 6, 6);
    版->addWidget(cmd輔助, 6, 7);
    auto 標籤 = [&](const char* 名, const char* 標, int 行) {
        版->addWidget(new QLabel(QString::fromUtf8(標), pic表頭), 8, 行, Qt::AlignRight);
        auto* l = new QLabel(pic表頭);
        l->setObjectName(QString::fromUtf8(名));
        版->addWidget(l, 8, 行 + 1);
        return l;
    };
    lbl庫存數 = 標籤("lbl庫存數", "庫存數:", 6);
    lbl成本價 = 標籤("lbl成本價", "成本價:", 8);
    cmd刪除->setEnabled(false);
    cmd輔助->setEnabled(false);
    QObject::connect(cmd刪除, &QPushButton::clicked, this, [this] {
        const int 列 = fml明細->目前列();
        if (列 < 1 || 列 > m明細筆數) return;
        fml明細->刪除列(列);
        --m明細筆數;
        設定按鈕狀態();
        fml明細->setFocus();
    });
    QObject::connect(cmd輔助, &QPushButton::clicked, this, [this] {
        fml明細->setFocus();
        明細F9();
    });
    fml明細->按鍵.連接(this, [this](按鍵事件& e) {
        // Typing (not Enter or Esc, which move on or abandon) in a row below
        // an empty one is refused.
        if (e.按鍵 == 0 || e.按鍵 == 13 || e.按鍵 == 27 || 列開啟(fml明細->目前列())) return;
        e.按鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
    });
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        static const QStringList 文字欄{QStringLiteral("產品代號"), QStringLiteral("產品名稱"),
                                        QStringLiteral("規格"), QStringLiteral("備註")};
        if (文字欄.contains(fml明細->欄標題(e.欄))) e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 明細編輯結束(e); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) { 明細按鍵(e); });
    fml明細->選取變更.連接(this, [this] { 明細選取變更(); });
    fml明細->內容變更.連接(this, [this] {
        if (!載入中()) 明細重算();
    });
    fml明細->下拉選單變更.連接(this, [this](int 識別碼) {
        auto* 清單 = fml明細->下拉選單物件(識別碼);
        if (!清單 || 清單->currentIndex() == -1) return;
        const int 列 = fml明細->目前列();
        fml明細->設定文字(列, fml明細->目前欄(), 清單->currentText());
        更新列數(列);
        設定按鈕狀態();
    });
}

bool frm報價作業系統::列開啟(int 列) const {
    if (列 <= 1) return true;
    for (int 欄 = 1; 欄 <= fml明細->欄數(); ++欄)
        if (!fml明細->文字(列 - 1, 欄).trimmed().isEmpty()) return true;
    return false;
}

void frm報價作業系統::更新列數(int 列) {
    if (m明細筆數 < 列) m明細筆數 = 列;
}

void frm報價作業系統::設定按鈕狀態() {
    const int 列 = fml明細->目前列();
    cmd刪除->setEnabled(列 >= 1 && 列 <= m明細筆數);
}

void frm報價作業系統::明細編輯結束(編輯結束事件& e) {
    const int 列 = e.列, 欄 = e.欄;
    const QString 標題 = fml明細->欄標題(欄);
    const int 上限 = 長度上限(標題);
    auto 寫 = [&](const QString& 標題欄, const QString& 文字) {
        fml明細->設定文字(列, fml明細->尋找欄(標題欄), 文字);
    };
    // The row's 金額 after its 數量 or 單價 changed.
    auto 金額 = [&] {
        寫(QStringLiteral("金額"), 數(std::round(val(fml明細->文字(列, fml明細->尋找欄(QStringLiteral("數量")))) *
                                                 val(fml明細->文字(列, fml明細->尋找欄(QStringLiteral("單價")))))));
    };
    if (上限 > 0 && Big5::位元組數(e.文字) > 上限) {
        fml明細->設定文字(列, 欄, Big5::截取(e.文字, 上限));
        const QString 訊息 = QStringLiteral("最多只可輸入%1個字!").arg(上限);
        QTimer::singleShot(0, this, [this, 訊息] { 警告訊息(訊息, QStringLiteral("訊息"), this); });
    } else if (標題 == QStringLiteral("序")) {
        const QString t = e.文字.trimmed();
        if (!t.isEmpty()) {
            const double 序 = 捨入(val(t), 1);
            for (int r = 1; r <= std::max(m明細筆數, 列); ++r)
                if (!fml明細->文字(r, 欄).trimmed().isEmpty() && fml明細->數值(r, 欄) == val(t)) {
                    // The cell stays in editing with what was typed.
                    e.取消 = true;
                    QTimer::singleShot(0, this, [this, 列, 欄, t] {
                        警告訊息(QStringLiteral("序號重複, 請重新輸入!"), QStringLiteral("警告"),
                                 this);
                        fml明細->設定作用中儲存格(列, 欄);
                        if (fml明細->開始編輯()) fml明細->編輯框()->setText(t);
                    });
                    return;
                }
            fml明細->設定文字(列, 欄, 數(序));
        }
    } else if (標題 == QStringLiteral("產品代號")) {
        const QString t = e.文字.trimmed();
        銷貨產品 p;
        bool 找到 = t.isEmpty();
        if (!t.isEmpty()) {
            try {
                資料庫連線 cn(g().g連線字串);
                找到 = 銷貨查詢::產品(cn, t, false, &p);
            } catch (const 資料庫錯誤& x) {
                錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
            }
        }
        if (t.isEmpty()) {
            fml明細->設定文字(列, 欄, {});
        } else if (找到) {
            寫(QStringLiteral("產品代號"), p.產品代號.trimmed());
            寫(QStringLiteral("產品名稱"), p.產品名稱.trimmed());
            寫(QStringLiteral("單位"), p.單位.trimmed());
            寫(QStringLiteral("單價"), 數(p.建議售價));
            寫(QStringLiteral("成本價格"), 數(p.成本價格));
        } else {
            // Not an active product: the pick-list, after the edit has ended.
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
    } else if (標題 == QStringLiteral("數量") || 標題 == QStringLiteral("單價")) {
        fml明細->設定文字(列, 欄, 數(捨入(val(e.文字), 標題 == QStringLiteral("數量") ? 2 : 4)));
        金額();
    } else if (標題 == QStringLiteral("金額")) {
        fml明細->設定文字(列, 欄, 數(std::round(val(e.文字))));
    } else if (上限 > 0) {
        fml明細->設定文字(列, 欄, e.文字);
    } else {
        return;
    }
    更新列數(列);
    設定按鈕狀態();
}

void frm報價作業系統::明細按鍵(按下鍵事件& e) {
    const QString 標題 = fml明細->欄標題(fml明細->目前欄());
    if (e.按鍵 == Qt::Key_F9) {
        e.按鍵 = 0;
        QTimer::singleShot(0, this, [this] { 明細F9(); });
    } else if (e.按鍵 == Qt::Key_Delete && !fml明細->編輯中()) {
        const int 列 = fml明細->目前列();
        if (標題 == QStringLiteral("序") || 標題 == QStringLiteral("產品代號") ||
            (標題 == QStringLiteral("產品名稱") &&
             !fml明細->文字(列, fml明細->尋找欄(QStringLiteral("產品代號"))).trimmed().isEmpty()))
            e.按鍵 = 0;
    }
}

void frm報價作業系統::明細F9() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    const int 列 = fml明細->目前列(), 欄 = fml明細->目前欄();
    if (列 < 1 || !列開啟(列)) return;
    const QString 標題 = fml明細->欄標題(欄);
    if (標題 == QStringLiteral("產品代號")) {
        const 多選結果 r = 開啟產品輔助視窗(fml明細->文字(列, 欄), {}, {}, this);
        if (r.已確認) 附加產品(r.列);
    } else if (標題 == QStringLiteral("單位")) {
        const 挑選結果 r = 開啟片語輔助視窗(QStringLiteral("A-單位"), this);
        const QString 單位 = r.value(1).toString().trimmed();
        if (單位.isEmpty()) return;
        fml明細->設定文字(列, 欄, 單位);
        更新列數(列);
        設定按鈕狀態();
        fml明細->設定作用中儲存格(列, 欄 + 1);
    }
}

void frm報價作業系統::明細選取變更() {
    fml明細->隱藏下拉選單();
    const int 列 = fml明細->目前列(), 欄 = fml明細->目前欄();
    if (列 < 1) return;
    銷貨產品 p;
    const QString 代號 = fml明細->文字(列, fml明細->尋找欄(QStringLiteral("產品代號"))).trimmed();
    try {
        資料庫連線 cn(g().g連線字串);
        if (代號.isEmpty() || !銷貨查詢::產品(cn, 代號, true, &p)) p = {};
    } catch (const 資料庫錯誤& x) {
        錯誤訊息(x.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
    }
    lbl庫存數->setText(數(p.庫存數量));
    lbl成本價->setText(數(val(fml明細->文字(列, fml明細->尋找欄(QStringLiteral("成本價格"))))));
    cmd輔助->setEnabled(false);
    if (列開啟(列)) {
        const QString 標題 = fml明細->欄標題(欄);
        if (標題 == QStringLiteral("產品代號")) {
            cmd輔助->setEnabled(true);
        } else if (標題 == QStringLiteral("單位") && 列 <= 16350) {
            if (m明細代號 == 0) m明細代號 = fml明細->建立下拉選單物件(QStringLiteral("fml明細"));
            auto* 清單 = fml明細->下拉選單物件(m明細代號);
            const QString 目前 = fml明細->文字(列, 欄);
            const QSignalBlocker 擋(清單);
            清單->clear();
            清單->addItem(目前);
            for (const QString& u : m片語陣列)
                if (u != 目前) 清單->addItem(u);
            清單->setCurrentIndex(0);
            fml明細->放置下拉選單(m明細代號, 列, 欄, 欄, 10);
        }
    }
    設定按鈕狀態();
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
        if (代號.isEmpty()) break;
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
}
