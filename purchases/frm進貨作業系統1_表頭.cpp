// The purchase slip form's header: the vendor and staff boxes with their
// look-ups and pick-lists, the memo, the receipt date's button, the tax kind
// and the typed totals.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/訊息.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"
#include "core/表單交接.h"

using namespace 進貨表單;

void frm進貨作業系統1::建立表頭事件() {
    QObject::connect(txt廠商代號, &QLineEdit::textEdited, this, [this] {
        lbl廠商簡稱->clear();
        txt廠商產品->clear();
        txt特別注意->clear();
    });
    QObject::connect(txt廠商代號, &QLineEdit::editingFinished, this, [this] {
        if (載入中() || !txt廠商代號->isModified()) return;
        txt廠商代號->setModified(false);
        廠商Enter();
    });
    QObject::connect(scmd廠商代號, &QPushButton::clicked, this, [this] {
        const auto r = 開啟廠商輔助視窗(txt廠商代號->text().trimmed(), this);
        if (r.isEmpty() || r[0].toString().trimmed().isEmpty()) return;
        依廠商代號填入(r[0].toString().trimmed(), true);
        txt申購人員代號->setFocus();
    });
    QObject::connect(txt廠商產品, &QLineEdit::textChanged, this, [this](const QString& t) {
        交接區().g產品視窗範圍 = t.trimmed() == QLatin1String("V") ? QStringLiteral("-8") : QString();
    });
    QObject::connect(txt特別注意, &QPlainTextEdit::textChanged, this, [this] {
        picMEMO->setVisible(!txt特別注意->toPlainText().trimmed().isEmpty());
    });
    QObject::connect(cmd儲存特別注意, &QPushButton::clicked, this, [this] {
        連線試行(g().g連線字串, QStringLiteral("儲存特別注意錯誤"), this, [&](資料庫連線& cn) {
            if (進貨資料::儲存特別注意(cn, txt廠商代號->text(), txt特別注意->toPlainText()))
                提示訊息(QStringLiteral("MEMO資料儲存完畢!"), QStringLiteral("資料更新"), this);
            else
                警告訊息(QStringLiteral("查無此廠商, MEMO資料未儲存!"), QStringLiteral("警告"),
                         this);
        });
    });
    for (auto [代號, 名稱] :
         {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        QObject::connect(代號, &QLineEdit::textEdited, 名稱, &QLabel::clear);
        QObject::connect(代號, &QLineEdit::editingFinished, this, [this, 代號, 名稱] {
            if (載入中() || !代號->isModified()) return;
            代號->setModified(false);
            人員查找(代號, 名稱, true);
        });
    }
    QObject::connect(cmd日期, &QPushButton::clicked, this, [this] {
        if (txt帳款確認->isEnabled() && !txt帳款確認->isReadOnly())
            txt帳款確認->setText(今日民國日期());
    });
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, [this] {
        if (!載入中()) 重算合計();
    });
    // A typed 合計 gives its tax and total, a typed 稅額 the total.
    QObject::connect(txt合計, &QLineEdit::textEdited, this, [this] {
        const double 合計 = val(txt合計->text());
        const double 稅額 = cbo稅率別->currentText() == QStringLiteral("零稅")
                                ? 0
                                : 進貨資料::整數金額(合計 * 交接區().g發票稅率 / 100);
        txt稅額->setText(數(稅額));
        txt總計->setText(數(合計 + 稅額));
    });
    QObject::connect(txt稅額, &QLineEdit::textEdited, this,
                     [this] { txt總計->setText(數(val(txt合計->text()) + val(txt稅額->text()))); });
}

bool frm進貨作業系統1::依廠商代號填入(const QString& 代號, bool 含停用) {
    進貨廠商 v;
    bool 有 = false;
    if (!連線試行(g().g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
                  [&](資料庫連線& cn) { 有 = 進貨查詢::廠商(cn, 代號, 含停用, &v); }) ||
        !有)
        return false;
    txt廠商代號->setText(v.廠商代號);
    lbl廠商簡稱->setText(v.廠商簡稱);
    txt聯絡電話->setText(v.聯絡電話);
    txt傳真號碼->setText(v.傳真號碼);
    txt廠商產品->setText(v.廠商產品);
    txt特別注意->setPlainText(v.特別注意);
    交接區().g發票稅率 = v.發票稅率;
    if (!v.稅率別.isEmpty()) cbo稅率別->setCurrentText(v.稅率別);
    重算合計();
    return true;
}

void frm進貨作業系統1::廠商Enter() {
    if (pic付款紀錄->isVisible()) return;
    const QString 鍵 = txt廠商代號->text().trimmed();
    if (鍵.isEmpty()) {
        lbl廠商簡稱->clear();
        return;
    }
    if (依廠商代號填入(鍵, false)) return;
    const auto r = 開啟廠商輔助視窗(鍵, this);
    if (!r.isEmpty() && !r[0].toString().trimmed().isEmpty())
        依廠商代號填入(r[0].toString().trimmed(), true);
}

void frm進貨作業系統1::人員查找(QLineEdit* 代號, QLabel* 名稱, bool 開啟清單) {
    const QString 鍵 = 代號->text().trimmed();
    if (鍵.isEmpty()) {
        名稱->clear();
        return;
    }
    QString 碼, 名;
    資料庫連線 cn(g().g連線字串);
    if (!進貨查詢::人員(cn, 鍵, &碼, &名) && 開啟清單) {
        const auto r = 開啟業務輔助視窗(鍵, false, false, this);
        if (!r.isEmpty() && !r[0].toString().trimmed().isEmpty()) {
            碼 = r[0].toString().trimmed();
            名 = r.size() > 1 ? r[1].toString().trimmed() : QString();
        }
    }
    if (碼.isEmpty()) return;
    代號->setText(碼);
    名稱->setText(名);
}
