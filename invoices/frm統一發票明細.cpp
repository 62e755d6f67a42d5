/*
 * Takes a period and an optional start number, typed or picked, and turns them into the usage
 * statement. 輸出 pads the period, has 建立用量 build the rows, adds the company's header and hands both
 * to the report, which previews or prints. The pick-list is reached through shared state: the
 * filters go out in g(), and the chosen row comes back in 交接區().gPickRow.
 */
#include "invoices/frm統一發票明細.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "invoices/rpt統一發票明細.h"
#include "invoices/發票資料.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm統一發票明細);

frm統一發票明細::frm統一發票明細(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm統一發票明細"));
    setWindowTitle(QStringLiteral("統一發票明細"));
    // Closing deletes the dialog, so it must live on the heap and no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 框 = new QFrame(this);
    框->setObjectName(QStringLiteral("Label21"));
    auto* 版 = new QFormLayout(框);
    txt發票月份 = new QLineEdit(框);
    txt發票月份->setObjectName(QStringLiteral("txt發票月份"));
    txt發票月份->setMaxLength(7);
    txt發票月份->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txt發票月份));
    txt發票號碼 = new QLineEdit(框);
    txt發票號碼->setObjectName(QStringLiteral("txt發票號碼"));
    txt發票號碼->setMaxLength(10);
    scmd發票號碼 = new QToolButton(框);
    scmd發票號碼->setObjectName(QStringLiteral("scmd發票號碼"));
    scmd發票號碼->setText(QStringLiteral("..."));
    auto* 號 = new QHBoxLayout;
    號->addWidget(txt發票號碼);
    號->addWidget(scmd發票號碼);
    版->addRow(QStringLiteral("發票月份:"), txt發票月份);
    版->addRow(QStringLiteral("發票號碼:"), 號);
    ssc列印 = 建立按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"));
    ssc預覽列印 = 建立按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"));
    ssc回前畫面_列印 = 建立按鈕(QStringLiteral("ssc回前畫面_列印"), QStringLiteral("離　　開"));
    框與按鈕版面(框, {ssc列印, ssc預覽列印, ssc回前畫面_列印});
    隨改清除(txt發票月份, {txt發票號碼});
    connect(txt發票月份, &QLineEdit::editingFinished, this, [this] {
        QString t = txt發票月份->text();
        補零日期字串(t, 7);
        if (t != txt發票月份->text()) {
            // Writing the padded period back counts as a change and would empty the number through
            // 隨改清除. Padding does not choose another period, so the number is kept aside and put
            // back after it.
            const QString 號 = txt發票號碼->text();
            txt發票月份->setText(t);
            txt發票號碼->setText(號);
        }
    });
    connect(txt發票號碼, &QLineEdit::textEdited, this, [this](const QString& t) {
        // setText does not emit textEdited, so this does not call itself; it also moves the cursor
        // to the end, hence only when a letter really changes.
        if (t != t.toUpper()) txt發票號碼->setText(t.toUpper());
    });
    connect(scmd發票號碼, &QToolButton::clicked, this, [this] { 挑選期別(); });
    connect(ssc列印, &QPushButton::clicked, this, [this] { 輸出(false); });
    connect(ssc預覽列印, &QPushButton::clicked, this, [this] { 輸出(true); });
    connect(ssc回前畫面_列印, &QPushButton::clicked, this, [this] { close(); });
    安裝按鍵預覽();
}

void frm統一發票明細::首次啟動() {
    txt發票月份->setText(目前發票期別());
    txt發票月份->setFocus();
}

bool frm統一發票明細::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm統一發票明細::挑選期別() {
    g().g列印參數1 = txt發票月份->text().trimmed();
    g().g列印參數2 = txt發票號碼->text().trimmed();
    // Cleared first, so that a row left from an earlier pick is not taken for a choice when the
    // window closes without one.
    交接區().gPickRow.fill(QVariant());
    顯示註冊表單(QStringLiteral("frm發票月份輔助視窗"), QStringLiteral("發票月份輔助視窗"), this);
    const auto& r = 交接區().gPickRow;
    if (r.value(0).toString().trimmed().isEmpty()) return;
    // The period goes in before the number, because changing the period empties the number box.
    txt發票月份->setText(r.value(0).toString().trimmed());
    txt發票號碼->setText(r.value(1).toString().trimmed());
}

int frm統一發票明細::輸出(bool 預覽) {
    QString 期 = txt發票月份->text();
    // Padded here as well, since 輸出 is public and can run without the box having finished its
    // editing.
    補零日期字串(期, 7);
    if (期 != txt發票月份->text()) {
        const QString 號 = txt發票號碼->text();
        txt發票月份->setText(期);
        txt發票號碼->setText(號);
    }
    發票資料::用量結果 r;
    try {
        // The busy cursor's scope ends with the try block, before the error or no-data message
        // opens.
        忙碌游標 忙;
        r = 發票資料::建立用量(發票資料::目前環境(), 期, txt發票號碼->text());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("查詢錯誤"), this);
        return 9;
    }
    if (r.狀態 == 1) {
        提示訊息(QStringLiteral("查無任何符合資料!"), QStringLiteral("訊息"), this);
        return 1;
    }
    用量抬頭 抬頭;
    抬頭.印表日期 = 系統時鐘::今天();
    // Without a company row the header still prints, with these three fields left as they were
    // constructed.
    if (const auto c = 公司資料::讀取(g().g連線字串)) {
        抬頭.公司名稱 = c->公司名稱;
        抬頭.統一編號 = c->統一編號;
        抬頭.稅籍編號 = c->稅藉編號;
    }
    QVector<QVector<QVariant>> 列;
    for (const auto& u : r.列)
        列.push_back({u.發票號碼, u.發票月份, u.統一編號, u.作廢, u.課稅別, u.稅額, u.合計, u.總計,
                      u.建檔日期});
    rpt統一發票明細 v(抬頭, r.本別);
    v.載入();
    v.取得欲列印陣列資料(列印陣列::由列建立(列));
    if (預覽)
        v.預覽(this);
    else
        v.列印(false, this);
    return 0;
}
