// The sales slip form's periphery: Toolbar2 and Toolbar3, the side buttons,
// the field events of the header and the enabling of the approval, copy and
// invoice buttons by mode (the actions they run: _附屬動作).

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "core/frm說明.h"
#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/system/系統.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨周邊.h"
#include "sales/銷貨查詢.h"
#include "core/表單交接.h"

namespace {

QString 數字文字(double v) { return 資料庫::數字文字(v); }

// Hides the memo panel whenever Toolbar1 starts a command (the toolbar is
// disabled for the command's duration, before the command runs).
class 工具列監看 : public QObject {
  public:
    工具列監看(QWidget* 工具列, QWidget* 備忘) : QObject(工具列), 備忘_(備忘) {
        工具列->installEventFilter(this);
    }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange && !static_cast<QWidget*>(o)->isEnabled())
            備忘_->hide();
        return false;
    }

  private:
    QWidget* 備忘_;
};

}  // namespace

void frm銷貨作業系統::建立周邊() {
    加入工具鈕(QStringLiteral("發簡訊"), QStringLiteral("發簡訊"), QStringLiteral("發簡訊"),
               QStringLiteral("save"));
    new 工具列監看(Toolbar1, picMEMO);

    附屬工具列 = new 附屬工具列組(
        {{QStringLiteral("Toolbar2"),
          {{QStringLiteral("查歷史"), QStringLiteral("查歷史"), QStringLiteral("查銷貨歷史資料")},
           {QStringLiteral("查尾筆"), QStringLiteral("查尾筆"), QStringLiteral("查銷貨尾筆資料")},
           {QStringLiteral("查報價"), QStringLiteral("查報價"), QStringLiteral("查報價尾筆資料")},
           {QStringLiteral("查單價"), QStringLiteral("查單價"), QStringLiteral("查單價")}}},
         {QStringLiteral("Toolbar3"),
          {{QStringLiteral("審單"), QStringLiteral("審單"), QStringLiteral("審單")},
           {QStringLiteral("記錄"), QStringLiteral("記錄"), QStringLiteral("記錄")},
           {QStringLiteral("複製"), QStringLiteral("複製"), QStringLiteral("複製")},
           {QStringLiteral("客戶"), QStringLiteral("客戶"), QStringLiteral("客戶管理系統")},
           {QStringLiteral("產品"), QStringLiteral("產品"), QStringLiteral("產品基本資料")},
           {QStringLiteral("速查"), QStringLiteral("速查"), QStringLiteral("速查")}}}},
        pic基本資料);
    Toolbar2 = 附屬工具列->工具列(QStringLiteral("Toolbar2"));
    Toolbar3 = 附屬工具列->工具列(QStringLiteral("Toolbar3"));
    附屬工具列->按下 = [this](const QString& 鍵) { 附屬動作(鍵); };
    static_cast<QVBoxLayout*>(pic基本資料->layout())->insertWidget(0, 附屬工具列);

    auto 標籤 = [this](const char* 名, int 列, int 行) {
        return 加入表頭標籤(QString::fromUtf8(名), 列, 行);
    };
    lbl審單 = 標籤("lbl審單", 0, 9);
    lbl審單->setText(QStringLiteral(" 已審單 "));
    lbl審單->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    QObject::connect(Timer1, &QTimer::timeout, this, [this] { 發票號碼輪詢(); });

    建立側邊按鈕();
    建立查詢面板();
    建立列印面板();
    安裝欄位事件();
    啟用審單複製(false);
}

void frm銷貨作業系統::建立側邊按鈕() {
    auto* 格 = new QGridLayout;
    int n = 0;
    auto 鈕 = [&](const char* 名, const char* 標題, const char* 提示) {
        auto* b = new QPushButton(QString::fromUtf8(標題), pic基本資料);
        b->setObjectName(QString::fromUtf8(名));
        if (*提示) b->setToolTip(QString::fromUtf8(提示));
        b->setAutoDefault(false);
        格->addWidget(b, n / 10, n % 10);
        ++n;
        return b;
    };
    scmd多址 = 鈕("scmd多址", "多址", "");
    scmd客戶 = 鈕("scmd客戶", "客戶", "客戶管理系統");
    scmd產品 = 鈕("scmd產品", "產品", "產品基本資料");
    scmdBOM = 鈕("scmdBOM", "BOM", "");
    scmd查尾筆 = 鈕("scmd查尾筆", "查尾筆", "查同產品銷貨尾筆資料");
    scmd查報價 = 鈕("scmd查報價", "查報價", "查同產品報價尾筆資料");
    scmd查歷史 = 鈕("scmd查歷史", "銷貨史", "查銷貨歷史資料");
    scmd查單價 = 鈕("scmd查單價", "查單價", "查同產品歷史交易單價");
    scmd記錄 = 鈕("scmd記錄", "記錄", "");
    scmd速查 = 鈕("scmd速查", "速查", "");
    scmd傳票 = 鈕("scmd傳票", "傳票", "傳票輸入作業");
    scmd審單 = 鈕("scmd審單", "審單", "審單");
    scmd複製 = 鈕("scmd複製", "複製", "複製");
    scmd傳真 = 鈕("scmd傳真", "傳真", "傳真號碼");
    scmd經驗 = 鈕("scmd經驗", "經驗", "");
    scmd說明 = 鈕("scmd說明", "說明", "");
    scmd發票 = 鈕("scmd發票", "發票", "發票列印作業");
    scmd發票號碼 = 鈕("scmd發票號碼", "末筆", "末筆發票號碼");
    static_cast<QVBoxLayout*>(pic基本資料->layout())->addLayout(格);

    // The eight buttons that run a toolbar key's action, and the two of
    // approval and copy.
    const std::pair<QPushButton*, const char*> 同鍵[] = {
        {scmd查尾筆, "查尾筆"}, {scmd查報價, "查報價"}, {scmd查歷史, "查歷史"},
        {scmd查單價, "查單價"}, {scmd記錄, "記錄"},     {scmd客戶, "客戶"},
        {scmd產品, "產品"},     {scmd速查, "速查"},     {scmd審單, "審單"},
        {scmd複製, "複製"},
    };
    for (const auto& [b, 鍵] : 同鍵) {
        const QString k = QString::fromUtf8(鍵);
        QObject::connect(b, &QPushButton::clicked, this, [this, k] { 附屬動作(k); });
    }
    QObject::connect(scmd多址, &QPushButton::clicked, this, [this] {
        const 挑選結果 r = 開啟客戶明細輔助視窗(txt客戶代號->text().trimmed(), this);
        auto 欄 = [&](int i) { return r.value(i).toString().trimmed(); };
        if (!欄(1).isEmpty()) cbo送貨地址->setCurrentText(欄(1));
        if (!欄(2).isEmpty()) txt聯絡電話->setText(欄(2));
        if (!欄(3).isEmpty()) txt傳真號碼->setText(欄(3));
        if (!欄(0).isEmpty()) txt聯絡人->setText(欄(0));
        txt發票號碼->setFocus();
    });
    QObject::connect(scmdBOM, &QPushButton::clicked, this, [this] {
        const int 列 = fml明細->目前列();
        交接區().g產品代號 = fml明細->文字(列, 2).trimmed();
        交接區().g產品名稱 = fml明細->文字(列, 3).trimmed();
        顯示註冊表單(QStringLiteral("frm產品明細資料"), QStringLiteral("產品明細資料"), this);
    });
    scmdBOM->setVisible(g().g設定11 == QStringLiteral("1"));
    scmdBOM->setEnabled(false);
    fml明細->選取變更.連接(this, [this] {
        const QString 代號 = fml明細->文字(fml明細->目前列(), 2).trimmed();
        bool 有BOM = false;
        if (!代號.isEmpty()) try {
                資料庫連線 cn(g().g連線字串);
                銷貨產品 p;
                有BOM = 銷貨查詢::產品(cn, 代號, true, &p) &&
                        cn.單值(QStringLiteral("SELECT BOM FROM 產品資料 WHERE 產品代號 = ?"),
                                {p.產品代號})
                                .toString()
                                .trimmed() == QStringLiteral("Y");
            } catch (const 資料庫錯誤&) {
            }
        scmdBOM->setEnabled(有BOM);
    });
    QObject::connect(scmd傳票, &QPushButton::clicked, this, [this] {
        if (!權限允許(g().g會計細部)) return;
        QString 編號;
        if (!m目前單號.isEmpty() &&
            !連線試行(g().g連線字串, QStringLiteral("錯誤"), this,
                      [&](資料庫連線& cn) { 編號 = 銷貨周邊::傳票單號(cn, m原單別, m目前單號); }))
            return;
        開啟主檔視窗(QStringLiteral("frm傳票輸入作業"), QStringLiteral("傳票輸入作業"), 編號, this);
    });
    QObject::connect(scmd傳真, &QPushButton::clicked, this, [this] {
        QString 傳真 = txt傳真號碼->text().trimmed(), 聯絡人 = txt聯絡人->text().trimmed();
        g().g列印參數5 = 傳真;
        g().g列印參數6 = 聯絡人;
        if (!開啟傳真號碼(傳真, 聯絡人, this)) return;
        txt傳真號碼->setText(傳真);
        txt聯絡人->setText(聯絡人);
    });
    QObject::connect(scmd經驗, &QPushButton::clicked, this, [this] {
        取得經驗傳承(txt客戶代號->text().trimmed(), QStringLiteral("顯示"));
    });
    QObject::connect(scmd說明, &QPushButton::clicked, this, [this] { frm說明(this).exec(); });
    scmd說明->setVisible(g().g設定9 != QStringLiteral("1"));
    QObject::connect(scmd發票, &QPushButton::clicked, this, [this] { 轉發票(); });
    QObject::connect(scmd發票號碼, &QPushButton::clicked, this, [this] { 取得前次發票號碼(); });
}

void frm銷貨作業系統::安裝欄位事件() {
    QObject::connect(txt審單, &QLineEdit::textChanged, this, [this](const QString& t) {
        lbl審單->setVisible(t.trimmed() == QStringLiteral("V"));
    });
    QObject::connect(txt客戶產品, &QLineEdit::textChanged, this, [](const QString& t) {
        交接區().g產品視窗範圍 = t.trimmed() == QStringLiteral("V") ? QStringLiteral("-9") : QString();
    });
    // Typing an amount: the tax on top of it at the customer's rate, the
    // total, the margin. The totals of the lines write these boxes in their
    // own order without these handlers.
    QObject::connect(txt合計, &QLineEdit::textChanged, this, [this] {
        const double 合計 = 資料庫::val(txt合計->text());
        // Under 零稅, and an older slip's 免稅, a typed amount carries no tax.
        const QString 稅別 = cbo稅率別->currentText().trimmed();
        const double 稅率 = 稅別 == QStringLiteral("零稅") || 稅別 == QStringLiteral("免稅")
                                ? 0
                                : 交接區().g發票稅率;
        txt稅額->setText(數字文字(四捨五入(稅率 * 合計 / 100, 0)));
        txt總計->setText(數字文字(四捨五入(資料庫::val(txt稅額->text()) + 合計, 0)));
        更新毛利();
    });
    QObject::connect(txt稅額, &QLineEdit::textChanged, this, [this] {
        txt總計->setText(
            數字文字(四捨五入(資料庫::val(txt稅額->text()) + 資料庫::val(txt合計->text()), 0)));
    });
    // The lines' totals change the cost and the amount: the margin follows
    // once they are written.
    auto 稍後更新毛利 = [this] {
        QMetaObject::invokeMethod(
            this, [this] { 更新毛利(); }, Qt::QueuedConnection);
    };
    fml明細->內容變更.連接(this, 稍後更新毛利);
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, 稍後更新毛利);
    QObject::connect(txt發票號碼, &QLineEdit::textChanged, this, [this](const QString& t) {
        Timer1->stop();
        scmd發票號碼->setEnabled(t.trimmed().isEmpty());
    });
    for (QLineEdit* t : {txt合計, txt稅額, txt總計}) {
        安裝選取全文(t);
        安裝按鍵過濾(t, 3);
    }
    安裝選取全文(txt下單號碼);
    // (The code boxes take capitals as code fields.)
    安裝轉大寫(txt發票號碼);
    安裝按鍵過濾(txt異動日期, 1);
}

void frm銷貨作業系統::更新毛利() {
    const double 合計 = 資料庫::val(txt合計->text());
    const double 毛利 = 合計 - 資料庫::val(lbl成本->text());
    lbl毛利->setText(數字文字(毛利));
    lbl毛利率->setText(合計 == 0 ? QStringLiteral("0") : 數字文字(四捨五入(毛利 / 合計 * 100, 2)));
}

void frm銷貨作業系統::啟用審單複製(bool 啟用) {
    設定具名按鈕({"scmd審單", "scmd複製", "審單", "複製"}, 啟用);
}

void frm銷貨作業系統::模式變更(const QString& 模式) {
    if (模式 == 模式::新增 || 模式 == 模式::修改) {
        // A new slip (and 修改 until a slip is shown) has nothing to approve,
        // copy, invoice or poll.
        Timer1->stop();
        啟用審單複製(false);
        scmd發票->setEnabled(false);
        scmdBOM->setEnabled(false);
    }
    // Back in 新增 from the query or print panel the order number is open
    // again (a new slip's own start enables it as well).
    if (模式 == 模式::新增)
        if (QAction* a = 按鈕(QStringLiteral("下單號"))) a->setEnabled(true);
}

int frm銷貨作業系統::顯示記錄(const QString& 鍵) {
    Timer1->stop();
    const int r = 單據表單::顯示記錄(鍵);
    if (r == 0) {
        啟用審單複製(true);
        scmd發票->setEnabled(true);
        lbl審單->setVisible(txt審單->text().trimmed() == QStringLiteral("V"));
        scmd發票號碼->setEnabled(txt發票號碼->text().trimmed().isEmpty());
        更新毛利();
    }
    return r;
}
