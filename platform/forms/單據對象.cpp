/*
 * Wires the code box of a slip's party to its look-up and pick-list, and builds the tool window or
 * embedded row that edits a party's memo. 設定對象查找 builds one Enter step and hangs it on the box's
 * Enter or on leaving it, while the pick button goes straight to 挑選. 儲存前查找對象 covers a code that
 * was typed but never looked up, so the save calls it first.
 */
#include "platform/forms/單據對象.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/Enter事件.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

// 設定 is captured by value in the lambdas, so a caller's temporary may go away after the call; the
// widgets it points to must live on.
void 設定對象查找(QWidget* 表單, const 對象查找設定& 設定) {
    QLineEdit* 框 = 設定.代號;
    // textEdited comes from the user's typing and not from setText, so a 填入 that writes the code
    // into the box does not empty the name it has just shown.
    if (設定.名稱) QObject::connect(框, &QLineEdit::textEdited, 設定.名稱, &QLabel::clear);
    for (QWidget* w : 設定.打字清除)
        QObject::connect(框, &QLineEdit::textEdited, w, [w] { 設定控制項文字(w, {}); });
    auto Enter = [設定, 框] {
        if (框->isReadOnly() || !框->isEnabled()) return;
        const QString 鍵 = 框->text().trimmed();
        if (鍵.isEmpty() && 設定.空白不查) return;
        // Three outcomes: nullopt stops here without a pick-list, "" opens 挑選 with the typed text,
        // and a code goes straight to 填入.
        const std::optional<QString> 找到 = 設定.查找 ? 設定.查找(鍵) : 設定.查詢(鍵);
        if (!找到) return;
        QString 代號 = *找到;
        if (代號.isEmpty()) 代號 = 設定.挑選(鍵);
        if (!代號.isEmpty() || 設定.未選填入) 設定.填入(代號);
        if (代號.isEmpty() && 設定.未選留焦點) return;
        if (設定.下一欄) 設定.下一欄->setFocus();
        if (設定.Enter後) 設定.Enter後();
    };
    if (設定.離開時查) {
        QObject::connect(框, &QLineEdit::editingFinished, 表單, [Enter, 框] {
            if (!框->isModified()) return;
            // Cleared before the look-up, since a pick-list or 下一欄 taking the focus makes the box
            // emit editingFinished again; that second call finds the box unmodified and returns.
            框->setModified(false);
            Enter();
        });
    } else if (設定.下一欄) {
        停用Enter換欄(框);
        QObject::connect(框, &QLineEdit::returnPressed, 表單, Enter);
    } else {
        按Enter時(框, Enter);
    }
    if (!設定.挑選鈕) return;
    QObject::connect(設定.挑選鈕, &QAbstractButton::clicked, 表單, [設定, 框] {
        const QString 代號 = 設定.挑選(設定.按鈕全部 ? QString() : 框->text().trimmed());
        if (代號.isEmpty()) return;
        設定.填入(代號);
        if (設定.按鈕留焦點) return;
        if (QWidget* 下 = 設定.按鈕下一欄 ? 設定.按鈕下一欄 : 設定.下一欄) 下->setFocus();
    });
}

bool 儲存前查找對象(QLineEdit* 代號, QLabel* 名稱,
                    const std::function<bool(const QString&)>& 查找) {
    const QString 鍵 = 代號->text().trimmed();
    // A shown name counts as proof that the look-up ran, because typing empties it. An empty code
    // passes too, so whether a party is required stays the caller's check.
    if (!名稱->text().trimmed().isEmpty() || 鍵.isEmpty() || 代號->isReadOnly()) return true;
    return 查找(鍵);
}

備忘面板 建立備忘面板(單據表單* 表單, const 備忘面板設定& 設定, std::function<void()> 儲存) {
    備忘面板 p;
    // Qt::Tool makes the panel a window of its own though the form is its parent and deletes it;
    // the embedded one is a plain child of its container.
    p.面板 = 設定.嵌入 ? new QWidget(設定.嵌入) : new QWidget(表單, Qt::Tool);
    p.面板->setObjectName(設定.面板名稱);
    p.面板->setWindowTitle(設定.標題);
    p.文字 = new QPlainTextEdit(p.面板);
    p.文字->setObjectName(設定.文字名稱);
    停用Enter換欄(p.文字);
    p.儲存 = new QPushButton(QStringLiteral("儲存"), p.面板);
    p.儲存->setObjectName(設定.儲存名稱);
    p.離開 = new QPushButton(QStringLiteral("離開"), p.面板);
    p.離開->setObjectName(QStringLiteral("scmd離開MEMO"));
    if (設定.嵌入) {
        // One row within the header: a short box, then the buttons.
        auto* 版 = new QHBoxLayout(p.面板);
        p.文字->setMaximumHeight(60);
        版->addWidget(p.文字, 1);
        版->addWidget(p.儲存);
        版->addWidget(p.離開);
    } else {
        auto* 版 = new QVBoxLayout(p.面板);
        版->addWidget(p.文字);
        auto* 鈕列 = new QHBoxLayout;
        鈕列->addWidget(p.儲存);
        鈕列->addWidget(p.離開);
        版->addLayout(鈕列);
    }
    QObject::connect(p.儲存, &QPushButton::clicked, 表單, std::move(儲存));
    QObject::connect(p.離開, &QPushButton::clicked, p.面板, &QWidget::hide);
    // The memo pops up while it holds text (on a new slip only, unless told).
    const bool 只在新增 = 設定.只在新增;
    // p is copied, which copies just its pointers. Text of blanks alone hides the panel, and
    // typing after 離開 brings it back; in other modes with 只在新增 the visibility is left alone.
    QObject::connect(p.文字, &QPlainTextEdit::textChanged, 表單, [表單, p, 只在新增] {
        if (!只在新增 || 表單->目前模式() == 模式::新增)
            p.面板->setVisible(!p.文字->toPlainText().trimmed().isEmpty());
    });
    p.面板->hide();
    return p;
}

備忘面板 建立備忘面板(單據表單* 表單, const QString& 面板名稱, const QString& 標題,
                      const QString& 文字名稱, std::function<void()> 儲存) {
    return 建立備忘面板(表單, {.面板名稱 = 面板名稱, .標題 = 標題, .文字名稱 = 文字名稱},
                        std::move(儲存));
}

void 備忘儲存結果(bool 已寫入, const QString& 無對象訊息, QWidget* 父視窗) {
    備忘儲存結果(已寫入, 無對象訊息, QStringLiteral("資料更新"), 父視窗);
}

void 備忘儲存結果(bool 已寫入, const QString& 無對象訊息, const QString& 無對象標題,
                  QWidget* 父視窗) {
    if (已寫入)
        提示訊息(QStringLiteral("MEMO資料儲存完畢!"), QStringLiteral("資料更新"), 父視窗);
    else
        警告訊息(無對象訊息, 無對象標題, 父視窗);
}
