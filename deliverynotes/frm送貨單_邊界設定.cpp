/*
 * A dialog that edits one settings row: two margins and a paper number. Opening it reads the row
 * into the boxes and the session's g半張紙; the buttons for the paper and for confirming all write
 * through 儲存資料, which stores the three values together and refuses until a read has succeeded. The
 * page set-up is reached through an interface, so the printer dialog can be replaced.
 */
#include "deliverynotes/frm送貨單_邊界設定.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>

#include "core/工作階段.h"
#include "deliverynotes/送貨單列印.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/頁面設定.h"

namespace {

// The printer's own page set-up dialog; the paper by its printer number.
class 印表機頁面設定 : public 半張紙設定介面 {
  public:
    std::optional<int> 設定紙張(QWidget* 父, int 紙張) override {
        QPrinter 印表機;
        if (紙張 > 0) {
            const QPageSize::PageSizeId id = QPageSize::id(紙張);
            // A number Qt has no paper for comes back as Custom, and the half sheet's own size is
            // used instead. Dividing by 20 turns twips into points: 1440 twips are 72 points, one
            // inch.
            印表機.setPageSize(id != QPageSize::Custom
                                  ? QPageSize(id)
                                  : QPageSize(QSizeF(半張紙寬 / 20.0, 半張紙高 / 20.0),
                                              QPageSize::Point, QString(), QPageSize::ExactMatch));
        }
        QPageSetupDialog 對話(&印表機, 父);
        if (對話.exec() != QDialog::Accepted) return std::nullopt;
        const int 代碼 = 印表機.pageLayout().pageSize().windowsId();
        // Qt gives 0 for a paper without a Windows number. Returning that 0 would make the next
        // opening start from the printer's default, so 自訂 stands in for it.
        return 代碼 > 0 ? 代碼 : 紙張代碼::自訂;
    }
};

半張紙設定介面& 目前頁面設定() {
    // Looked up on each call, so a replacement takes effect at once; what it returns is a
    // reference and must outlive the use made of it.
    if (frm送貨單_邊界設定::頁面設定) return frm送貨單_邊界設定::頁面設定();
    static 印表機頁面設定 預設;
    return 預設;
}

QLineEdit* 邊界框(QWidget* 父, const QString& 名稱) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名稱);
    t->setMaxLength(8);
    安裝選取全文(t);
    安裝按鍵過濾(t, 1);
    return t;
}

QPushButton* 按鈕(QWidget* 父, const QString& 名稱, const QString& 字) {
    auto* b = new QPushButton(字, 父);
    b->setObjectName(名稱);
    // In a QDialog, Enter in a text box would otherwise click an auto-default button.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

frm送貨單_邊界設定::frm送貨單_邊界設定(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm送貨單_邊界設定"));
    setWindowTitle(QStringLiteral("邊界設定"));
    auto* 版 = new QGridLayout(this);
    auto* 上標 = new QLabel(QStringLiteral("上:"), this);
    上標->setObjectName(QStringLiteral("lbl代號(0)"));
    auto* 左標 = new QLabel(QStringLiteral("左:"), this);
    左標->setObjectName(QStringLiteral("lbl代號(1)"));
    txt上 = 邊界框(this, QStringLiteral("txt上"));
    txt左 = 邊界框(this, QStringLiteral("txt左"));
    版->addWidget(上標, 0, 0);
    版->addWidget(txt上, 0, 1);
    版->addWidget(左標, 1, 0);
    版->addWidget(txt左, 1, 1);
    scmd設定半張紙 = 按鈕(this, QStringLiteral("scmd設定半張紙"), QStringLiteral("設定半張紙"));
    scmd清除 = 按鈕(this, QStringLiteral("scmd清除"), QStringLiteral("清除半張紙"));
    scmd確定 = 按鈕(this, QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 按鈕(this, QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    版->addWidget(scmd設定半張紙, 0, 2);
    版->addWidget(scmd清除, 1, 2);
    版->addWidget(scmd確定, 2, 1);
    版->addWidget(scmd取消, 2, 2);
    // A small picture beside the note; it does nothing.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(24, 24));
    Label1 = new QLabel(QStringLiteral("變更後必須下次進入軟體時才生效。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    版->addWidget(Image1, 3, 0);
    版->addWidget(Label1, 3, 1, 1, 2);
    setTabOrder(txt上, txt左);
    安裝Enter換欄(txt上);
    安裝Enter換欄(txt左);
    connect(scmd設定半張紙, &QPushButton::clicked, this, [this] { 設定半張紙(); });
    connect(scmd清除, &QPushButton::clicked, this, [this] { 清除半張紙(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });
    清除畫面(this);
    畫面置中(this);
    // Comes last because it fills the boxes created above.
    取得資料();
}

bool frm送貨單_邊界設定::取得資料() {
    bool 成功 = true;
    try {
        忙碌游標 忙;
        資料庫連線 cn(g().g連線字串);
        // No row without an exception still counts as a successful read: the boxes get 200, g半張紙
        // keeps its value and a first save is allowed.
        if (const auto 列 = 讀取單列(cn, 送貨單列印::邊界資料表())) {
            顯示全文(txt上, 列->value(QStringLiteral("上邊界")).toString().trimmed());
            顯示全文(txt左, 列->value(QStringLiteral("左邊界")).toString().trimmed());
            g().g半張紙 = 列->value(QStringLiteral("半張紙")).toString().trimmed();
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得資料錯誤"), this);
        成功 = false;
    }
    for (QLineEdit* t : {txt上, txt左})
        if (t->text().trimmed().isEmpty()) t->setText(QStringLiteral("200"));
    已讀取_ = 成功;
    return 成功;
}

// Every caller writes the whole row, margins included. With 300 typed in txt上, 清除半張紙 stores 300 as
// well as the empty paper, and 取消 afterwards does not take it back.
bool frm送貨單_邊界設定::儲存資料(const QString& 半張紙) {
    // After a failed read the boxes hold the defaults, not the stored row.
    if (!已讀取_) {
        錯誤訊息(單列設定::讀取失敗訊息(), QStringLiteral("儲存資料錯誤"), this);
        return false;
    }
    auto 邊界 = [](QLineEdit* t) {
        const QString v = t->text().trimmed();
        // Only a blank becomes 200; a typed 0 is stored as 0.
        return v.isEmpty() ? QStringLiteral("200") : v;
    };
    記錄 r;
    r.insert(QStringLiteral("上邊界"), 邊界(txt上));
    r.insert(QStringLiteral("左邊界"), 邊界(txt左));
    r.insert(QStringLiteral("半張紙"), 半張紙);
    try {
        忙碌游標 忙;
        儲存單列(g().g連線字串, 送貨單列印::邊界資料表(), r);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存資料錯誤"), this);
        return false;
    }
    // Set only after the write went through: 確定 sends g半張紙 back to the row, so an earlier
    // assignment would let a paper whose save failed be stored later.
    g().g半張紙 = 半張紙;
    return true;
}

void frm送貨單_邊界設定::設定半張紙() {
    // An empty or non-numeric text gives 0, which opens the set-up on the printer's own paper.
    const int 目前 = g().g半張紙.trimmed().toInt();
    const std::optional<int> 紙張 = 目前頁面設定().設定紙張(this, 目前);
    if (!紙張) return;
    儲存資料(QString::number(*紙張));
}

void frm送貨單_邊界設定::清除半張紙() {
    if (儲存資料(QString()))
        提示訊息(QStringLiteral("半張紙設定清除完畢!"), QStringLiteral("訊息"), this);
}

void frm送貨單_邊界設定::確定() {
    // Passes the recorded paper through unchanged, so confirming alters only the margins.
    if (儲存資料(g().g半張紙)) accept();
}

註冊功能表單類別(frm送貨單_邊界設定);
