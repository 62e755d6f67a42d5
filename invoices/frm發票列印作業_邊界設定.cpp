#include "invoices/frm發票列印作業_邊界設定.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm發票列印作業_邊界設定);

frm發票列印作業_邊界設定::frm發票列印作業_邊界設定(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm發票列印作業_邊界設定"));
    setWindowTitle(QStringLiteral("邊界設定"));
    auto* 框 = new QFrame(this);
    auto* 版 = new QFormLayout(框);
    auto 數字框 = [&](const char* 名稱) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QString::fromUtf8(名稱));
        e->setMaxLength(8);
        安裝按鍵過濾(e, 1);
        安裝選取全文(e);
        return e;
    };
    txt上 = 數字框("txt上");
    txt左 = 數字框("txt左");
    版->addRow(QStringLiteral("上:"), txt上);
    版->addRow(QStringLiteral("左:"), txt左);
    const struct {
        const char *名稱, *標題;
    } 選項[] = {{"opt作業系統(0)", "Win 2000"}, {"opt作業系統(1)", "Win XP"}};
    for (int i = 0; i < 2; ++i) {
        opt作業系統[i] = new QRadioButton(QString::fromUtf8(選項[i].標題), 框);
        opt作業系統[i]->setObjectName(QString::fromUtf8(選項[i].名稱));
        版->addRow(i == 0 ? QStringLiteral("作業系統:") : QString(), opt作業系統[i]);
    }
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
}

void frm發票列印作業_邊界設定::首次啟動() { 取得資料(); }

bool frm發票列印作業_邊界設定::取得資料() {
    opt作業系統[0]->setChecked(true);
    // The defaults stand in the boxes for a row that holds none; after a
    // failed read the dialog keeps what it has.
    發票資料::發票設定值 s;
    已讀取_ = 連線試行(發票資料::目前環境().連線字串, QStringLiteral("取得資料錯誤"), this,
                       [&](資料庫連線& cn) { s = 發票資料::讀取設定(cn); });
    txt上->setText(s.上邊界);
    txt左->setText(s.左邊界);
    if (s.作業系統 == QStringLiteral("2")) opt作業系統[1]->setChecked(true);
    return 已讀取_;
}

bool frm發票列印作業_邊界設定::儲存資料() {
    if (!已讀取_) {
        錯誤訊息(單列設定::讀取失敗訊息(), QStringLiteral("儲存資料錯誤"), this);
        return false;
    }
    // No value is checked beyond the key filter: an empty margin is stored
    // empty (the print and the next opening read it as the default).
    發票資料::發票設定值 s;
    s.上邊界 = txt上->text().trimmed();
    s.左邊界 = txt左->text().trimmed();
    s.作業系統 = opt作業系統[1]->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    return 資料庫試行(QStringLiteral("儲存資料錯誤"), this,
                      [&] { 發票資料::儲存設定(發票資料::目前環境(), s); });
}

void frm發票列印作業_邊界設定::確定() {
    // A store that failed, or was refused after a failed read, is said and
    // the dialog closes, the old row kept.
    儲存資料() ? 確認結束() : 取消結束();
}

bool frm發票列印作業_邊界設定::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // Esc leaves as 取消 does: nothing is stored.
    if (k->key() == Qt::Key_Escape && k->modifiers() == Qt::NoModifier) {
        取消結束();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}
