/*
 * Asks for the number, date and vendor of a new purchase slip and passes them on through the
 * shared 交接區(). The constructor builds and wires the controls, and 首次啟動 then fills in the
 * proposals. The vendor code and the label beside it are set as a pair, by 查廠商 or by the pick
 * button, and 確定 takes a filled label as proof of a found vendor. The hand-off fields are written
 * just before the dialog ends: on OK all four, on cancel the flag alone.
 */
#include "quotations/frm轉進貨.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/單據側邊步驟.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "purchases/進貨資料.h"
#include "purchases/進貨查詢.h"

frm轉進貨::frm轉進貨(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm轉進貨"));
    setWindowTitle(QStringLiteral("轉採購"));
    auto* 框 = new QFrame(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 版 = new QGridLayout(框);
    auto 欄 = [&](const char* 名, const char* 標, int 列, int 長度) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QString::fromUtf8(名));
        e->setMaxLength(長度);
        auto* l = new QLabel(QString::fromUtf8(標), 框);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(列));
        版->addWidget(l, 列, 0, Qt::AlignRight);
        版->addWidget(e, 列, 1);
        return e;
    };
    txt單號 = 欄("txt單號", "新採購單號:", 0, 9);
    txt日期 = 欄("txt日期", "新採購日期:", 1, 7);
    txt廠商代號 = 欄("txt廠商代號", "廠商名稱:", 2, 10);
    for (QLineEdit* e : {txt單號, txt廠商代號}) {
        安裝轉大寫(e);
        安裝選取全文(e);
    }
    設為日期欄位(txt日期);
    scmd廠商代號 = new QPushButton(QStringLiteral("廠商視窗"), 框);
    scmd廠商代號->setObjectName(QStringLiteral("scmd廠商代號"));
    版->addWidget(scmd廠商代號, 2, 2);
    lbl廠商簡稱 = new QLabel(框);
    lbl廠商簡稱->setObjectName(QStringLiteral("lbl廠商簡稱"));
    // Room for the longest short name (20 bytes, ten Chinese characters)
    // from the start: a name that appears moves and narrows nothing.
    lbl廠商簡稱->setFixedWidth(lbl廠商簡稱->fontMetrics().horizontalAdvance(QString(10, QChar(0x570B))) + 4);
    版->addWidget(lbl廠商簡稱, 2, 3);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    setTabOrder(txt單號, txt日期);
    setTabOrder(txt日期, txt廠商代號);
    setTabOrder(txt廠商代號, scmd確定);
    setTabOrder(scmd確定, scmd取消);
    setTabOrder(scmd取消, scmd廠商代號);
    安裝按鍵預覽();
    // Editing the code has to drop the name, or 確定 would accept a changed code under the old
    // vendor's name.
    隨改清除(txt廠商代號, {lbl廠商簡稱});
    // Every active vendor, whatever the box holds; a cancelled pick changes
    // nothing.
    connect(scmd廠商代號, &QPushButton::clicked, this, [this] {
        const 挑選結果 r = 開啟廠商輔助視窗(QString(), this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        // The code goes in before the name, since the label is tied to changes of this box and
        // could be wiped by the reverse order.
        txt廠商代號->setText(r.value(0).toString().trimmed());
        lbl廠商簡稱->setText(r.value(1).toString().trimmed());
        txt廠商代號->setFocus();
    });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        交接區().g轉單確定 = false;
        取消結束();
    });
}

void frm轉進貨::首次啟動() {
    const bool 依日 = g().g設定1 == QLatin1String("1");
    // Today's prefix, never the date box's.
    建議單號 = 提議單號(
        g().g連線字串,
        [依日](資料庫連線& cn) {
            return 進貨資料::下一單號(cn, 進貨資料::前置({}, false, 依日, 系統時鐘::今天()), 依日);
        },
        QStringLiteral("取得進貨單號流水號錯誤"), QStringLiteral("訊息"), this);
    // 建議單號 keeps the proposal apart from the box, so an untouched number can be told from a typed
    // one; 報價資料 draws the former again when it posts.
    txt單號->setText(建議單號);
    txt日期->setText(日期轉民國日期(系統時鐘::今天()));
    txt廠商代號->setFocus();
}

bool frm轉進貨::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // Escape counts as handled here and does not reach the base class.
    if (k->key() == Qt::Key_Escape) return true;
    if (控制項 == txt廠商代號 && 是Enter(k)) {
        查廠商();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm轉進貨::查廠商() {
    const QString 鍵 = txt廠商代號->text().trimmed();
    // An empty box looks up nothing a vendor has, and the pick-list lists
    // them all.
    挑選結果 r;
    try {
        資料庫連線 cn(g().g連線字串);
        進貨廠商 v;
        if (!鍵.isEmpty() && 進貨查詢::廠商(cn, 鍵, true, &v)) r = {v.廠商代號, v.廠商簡稱};
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依廠商代號取得廠商資料錯誤"), this);
    }
    // An empty box, no match and a failed lookup all leave r empty and lead to the pick-list;
    // after a failure the message comes first.
    if (r.value(0).toString().isEmpty()) r = 開啟廠商輔助視窗(鍵, this);
    txt廠商代號->setText(r.value(0).toString().trimmed());
    lbl廠商簡稱->setText(r.value(1).toString().trimmed());
    scmd確定->setFocus();
}

bool frm轉進貨::確定() {
    auto 拒絕 = [this](const QString& 訊息, QLineEdit* 焦點) {
        錯誤訊息(訊息, QStringLiteral("錯誤"), this);
        焦點->setFocus();
        return false;
    };
    // A vendor counts as found only while the label names it.
    if (lbl廠商簡稱->text().trimmed().isEmpty()) {
        // Text typed without a lookup, or edited after one, is dropped here, so the user starts
        // again from an empty box.
        txt廠商代號->clear();
        return 拒絕(QStringLiteral("「廠商」欄位不可為空白!"), txt廠商代號);
    }
    if (txt單號->text().trimmed().isEmpty() || txt日期->text().trimmed().isEmpty())
        return 拒絕(QStringLiteral("「單號」、「日期」欄位不可為空白!"), txt單號);
    if (!檢查日期欄位(txt日期, QStringLiteral("「日期」輸入錯誤!"))) return false;
    // Seven characters are three for the ROC year and two each for month and day: 1130105 is 5
    // January 2024.
    if (txt日期->text().trimmed().size() != 7)
        return 拒絕(QStringLiteral("「日期」輸入錯誤!"), txt日期);
    交接區().g傳回單號 = txt單號->text().trimmed();
    交接區().g傳回日期 = txt日期->text().trimmed();
    交接區().g主檔代號 = txt廠商代號->text().trimmed();
    交接區().g轉單確定 = true;
    確認結束();
    return true;
}
