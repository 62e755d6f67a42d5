#include "invoices/frm發票列印作業_邊界設定.h"

#include <QFormLayout>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include "invoices/發票資料.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"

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
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), e));
        return e;
    };
    txt上邊界 = 數字框("txt上邊界");
    txt左邊界 = 數字框("txt左邊界");
    版->addRow(QStringLiteral("上邊界:"), txt上邊界);
    版->addRow(QStringLiteral("左邊界:"), txt左邊界);
    const struct {
        const char *名稱, *標題;
    } 選項[] = {{"opt作業系統(0)", "Win 2000"}, {"opt作業系統(1)", "Win XP"}};
    for (int i = 0; i < 2; ++i) {
        opt作業系統[i] = new QRadioButton(QString::fromUtf8(選項[i].標題), 框);
        opt作業系統[i]->setObjectName(QString::fromUtf8(選項[i].名稱));
        版->addRow(i == 0 ? QStringLiteral("作業系統:") : QString(), opt作業系統[i]);
    }
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 儲存(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
}

void frm發票列印作業_邊界設定::首次啟動() {
    // A failed read is said and the boxes stay empty.
    發票資料::發票設定值 s;
    連線試行(發票資料::目前環境().連線字串, QStringLiteral("錯誤"), this,
             [&](資料庫連線& cn) { s = 發票資料::讀取設定(cn); });
    txt上邊界->setText(s.上邊界);
    txt左邊界->setText(s.左邊界);
    opt作業系統[s.作業系統 == QStringLiteral("2") ? 1 : 0]->setChecked(true);
}

void frm發票列印作業_邊界設定::儲存() {
    發票資料::發票設定值 s;
    s.上邊界 = txt上邊界->text().trimmed().isEmpty() ? QStringLiteral("400") : txt上邊界->text().trimmed();
    s.左邊界 = txt左邊界->text().trimmed().isEmpty() ? QStringLiteral("0") : txt左邊界->text().trimmed();
    s.作業系統 = opt作業系統[1]->isChecked() ? QStringLiteral("2") : QStringLiteral("1");
    if (!資料庫試行(QStringLiteral("儲存錯誤"), this,
                    [&] { 發票資料::儲存設定(發票資料::目前環境(), s); }))
        return;
    確認結束();
}
