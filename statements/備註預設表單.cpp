#include "statements/備註預設表單.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

#include "platform/forms/欄位工具.h"
#include "platform/reporting/字型對應.h"
#include "statements/廠商應付明細.h"

備註預設表單::備註預設表單(const QString& 物件名稱, const QString& 標題, const QString& 表,
                           QWidget* 父)
    : 設定表單(父) {
    setObjectName(物件名稱);
    setWindowTitle(標題);
    setWindowFlags(Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    setFont(對應字型(QStringLiteral("新細明體"), 12));
    資料表 = 備註預設::資料表(表);
    讀取錯誤標題 = QStringLiteral("錯誤");
    儲存錯誤標題 = QStringLiteral("錯誤");
    完畢訊息.clear();
    Toolbar1->hide();
    宣告卡片({{.名稱 = "txt備註",
               .種類 = 欄位種類::多行文字,
               .欄 = "備註",
               .Enter = Enter動作::無,
               .成員 = 綁定(txt備註)}});
    txt備註->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txt備註->setLineWrapMode(QPlainTextEdit::NoWrap);
    scmd確定 = new QPushButton(QStringLiteral(" 確 定     "), pic基本資料);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    scmd取消 = new QPushButton(QStringLiteral(" 取 消     "), pic基本資料);
    scmd取消->setObjectName(QStringLiteral("scmd取消"));
    auto* 鈕 = new QHBoxLayout;
    鈕->addStretch();
    for (QPushButton* b : {scmd確定, scmd取消}) {
        b->setAutoDefault(false);
        b->setFixedSize(1395 / 15, 645 / 15);
        鈕->addWidget(b);
    }
    卡().版面()->addLayout(鈕, 卡().版面()->rowCount(), 0, 1, -1);
    卡().版面()->setColumnStretch(1, 1);
    // 確定 saves and closes; a failed save has said so under "錯誤", the
    // stored row is as it was and the window stays with the typed remark, so
    // that a busy database loses nothing.
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存()) close();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { close(); });
    setFixedSize(9360 / 15, 4365 / 15);
    畫面置中(this);
    清除畫面(this);
}

std::optional<記錄> 備註預設表單::讀取資料(const QString& 連線字串) {
    auto 列 = 設定表單::讀取資料(連線字串);
    if (列) 列->insert(QStringLiteral("備註"), 備註預設::去除空白(列->value("備註").toString()));
    return 列;
}

void 備註預設表單::已載入(const std::optional<記錄>&) { txt備註->document()->setModified(false); }

void 備註預設表單::組成記錄(記錄& r) {
    r.insert(QStringLiteral("備註"), 備註預設::去除空白(txt備註->toPlainText()));
}

void 備註預設表單::已儲存(const 記錄&) { txt備註->document()->setModified(false); }

bool 備註預設表單::event(QEvent* e) {
    // Coming back to the window shows the stored remark again, but never
    // over typing that is not saved yet.
    if (e->type() == QEvent::WindowActivate) {
        if (已啟動_ && !txt備註->document()->isModified()) 載入();
        已啟動_ = true;
    }
    return 設定表單::event(e);
}

bool 備註預設表單::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() != Qt::Key_Escape) return false;
    return 設定表單::預覽按鍵(控制項, k);
}
