// The purchase slip form's header: the vendor and staff boxes with their
// look-ups and pick-lists, the memo, the receipt date's button, the tax kind
// and the typed totals.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <tuple>

#include "core/表單交接.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/訊息.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"

using namespace 進貨表單;

// Qt emits textEdited for typing only, while textChanged and currentTextChanged also follow values
// set by code. That difference decides which of these handlers run when 依廠商代號填入 fills the boxes.
void frm進貨作業系統1::建立表頭事件() {
    // Only typing clears these, so setting the code with setText keeps the vendor's details.
    // Telephone and fax stay until another vendor is filled in.
    QObject::connect(txt廠商代號, &QLineEdit::textEdited, this, [this] {
        lbl廠商簡稱->clear();
        txt廠商產品->clear();
        txt特別注意->clear();
    });
    // The vendor and the staff: typed (code or name) and looked up when the
    // box is left, else chosen in their pick-lists.
    設定對象查找(this, {.代號 = txt廠商代號,
                        .挑選鈕 = scmd廠商代號,
                        .查詢 = [this](const QString& 鍵) { return 查詢廠商(鍵); },
                        .挑選 =
                            [this](const QString& 鍵) {
                                return 開啟廠商輔助視窗(鍵, this).value(0).toString().trimmed();
                            },
                        .填入 = [this](const QString& 代號) { 依廠商代號填入(代號, true); },
                        .空白不查 = true,
                        .按鈕下一欄 = txt申購人員代號,
                        .離開時查 = true});
    // A staff pick button lists every member and leaves the focus in the box
    // it filled.
    for (auto [代號, 名稱, 鈕] : {std::tuple{txt申購人員代號, lbl申購人員, scmd申購人員},
                                  {txt採購人員代號, lbl採購人員, scmd採購人員}}) {
        QObject::connect(代號, &QLineEdit::textEdited, 名稱, &QLabel::clear);
        設定對象查找(this, {.代號 = 代號,
                            .挑選鈕 = 鈕,
                            .查詢 = [this](const QString& 鍵) { return 查詢人員(鍵); },
                            .挑選 =
                                [this](const QString& 鍵) {
                                    return 開啟業務輔助視窗(鍵, false, false, this)
                                        .value(0)
                                        .toString()
                                        .trimmed();
                                },
                            .填入 =
                                [this, 代號, 名稱](const QString& 碼) {
                                    // Only the code is handed over, so the name is read again
                                    // here. If none is found, the code is still entered and the
                                    // name label is left empty.
                                    QString 名;
                                    查詢人員(碼, &名);
                                    代號->setText(碼);
                                    名稱->setText(名);
                                },
                            .空白不查 = true,
                            .按鈕全部 = true,
                            .按鈕下一欄 = 代號,
                            .離開時查 = true});
    }
    // textChanged makes the range follow a vendor filled in by code too. "V" or " V " gives "-8";
    // other text, a small v included, gives an empty range.
    QObject::connect(txt廠商產品, &QLineEdit::textChanged, this, [this](const QString& t) {
        交接區().g產品視窗範圍 = t.trimmed() == QLatin1String("V") ? QStringLiteral("-8") : QString();
    });
    QObject::connect(cmd日期, &QPushButton::clicked, this, [this] {
        if (txt帳款確認->isEnabled() && !txt帳款確認->isReadOnly())
            txt帳款確認->setText(今日民國日期());
    });
    // Setting the tax kind from code also lands here, so the guard keeps a load in progress from
    // recalculating the totals.
    QObject::connect(cbo稅率別, &QComboBox::currentTextChanged, this, [this] {
        if (!載入中()) 重算合計();
    });
    // A typed 合計 gives its tax and total, a typed 稅額 the total.
    QObject::connect(txt合計, &QLineEdit::textEdited, this, [this] {
        // With a rate of 5, a typed 1000 gives a tax of 50 and a total of 1050; under 零稅 the tax
        // is 0 and the total 1000. The setText calls emit no textEdited, so the tax handler below
        // does not run in turn.
        const double 合計 = val(txt合計->text());
        const double 稅額 = cbo稅率別->currentText() == QStringLiteral("零稅")
                                ? 0
                                : 進貨資料::整數金額(合計 * 交接區().g發票稅率 / 100);
        txt稅額->setText(數(稅額));
        txt總計->setText(數(合計 + 稅額));
    });
    // A typed tax is taken as it stands, whatever the rate or tax kind, until the totals are next
    // worked out.
    QObject::connect(txt稅額, &QLineEdit::textEdited, this,
                     [this] { txt總計->setText(數(val(txt合計->text()) + val(txt稅額->text()))); });
}

void frm進貨作業系統1::儲存特別注意() {
    連線試行(g().g連線字串, QStringLiteral("儲存特別注意錯誤"), this, [&](資料庫連線& cn) {
        if (進貨資料::儲存特別注意(cn, txt廠商代號->text(), txt特別注意->toPlainText()))
            提示訊息(QStringLiteral("MEMO資料儲存完畢!"), QStringLiteral("資料更新"), this);
        else
            警告訊息(QStringLiteral("查無此廠商, MEMO資料未儲存!"), QStringLiteral("警告"), this);
    });
}

// Returns false, with the boxes untouched, both when the read fails and when no vendor matches.
// 含停用 is passed on to the query; the pick-list's fill passes true, whereas 查詢廠商 passes false.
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
    // The handler of a typed 合計 reads this shared rate, so the vendor's rate applies from here on.
    交接區().g發票稅率 = v.發票稅率;
    if (!v.稅率別.isEmpty()) cbo稅率別->setCurrentText(v.稅率別);
    // Called outright because the combo box emits nothing when the vendor has no tax kind or the
    // same one is already selected.
    重算合計();
    return true;
}

// Turns a typed code or name into the stored vendor code. An empty result stands for no match as
// well as for a failed read.
QString frm進貨作業系統1::查詢廠商(const QString& 鍵) {
    進貨廠商 v;
    bool 有 = false;
    連線試行(g().g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
             [&](資料庫連線& cn) { 有 = 進貨查詢::廠商(cn, 鍵, false, &v); });
    return 有 ? v.廠商代號 : QString();
}

// 名稱 may be null when only the code is wanted. Otherwise it is overwritten even when nobody is
// found, which empties the caller's name.
QString frm進貨作業系統1::查詢人員(const QString& 鍵, QString* 名稱) {
    QString 碼, 名;
    連線試行(g().g連線字串, QStringLiteral("依業務代號取得業務資料錯誤"), this,
             [&](資料庫連線& cn) { 進貨查詢::人員(cn, 鍵, &碼, &名); });
    if (名稱) *名稱 = 名;
    return 碼;
}
