/*
 * Two small editors that work on a copy of a field of the product screen and write it back only on
 * 確定. Each holds a plain pointer to that field, which may be null and is not owned, so the field
 * must outlive the dialog. The description is limited while it is typed; the storage place is cut
 * when confirmed.
 */
#include "masters/products/frm產品說明.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Big5輸入限制.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

namespace {
// Counted in Big5 bytes, where a Chinese character takes two: 255 holds 127 of them and one ASCII
// character.
constexpr int 說明上限 = 255;
constexpr int 儲位上限 = 20;
}  // namespace

frm產品說明::frm產品說明(QPlainTextEdit* 產品說明, QWidget* 父視窗)
    : 核心對話框(父視窗), 畫面欄位_(產品說明) {
    setObjectName(QStringLiteral("frm產品說明"));
    setWindowTitle(QStringLiteral("產品說明"));
    txt產品說明 = new QPlainTextEdit(this);
    txt產品說明->setObjectName(QStringLiteral("txt產品說明"));
    txt產品說明->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(txt產品說明, {scmd確定, scmd取消});
    resize(520, 320);
    畫面置中(this);
    txt產品說明->setPlainText(畫面欄位_ ? 畫面欄位_->toPlainText() : QString());
    // Typing (or a paste) stops at the limit; a longer stored text is kept.
    安裝Big5輸入限制(txt產品說明, 說明上限);
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (畫面欄位_) 畫面欄位_->setPlainText(txt產品說明->toPlainText());
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}

bool frm產品說明::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // False leaves the key to the text box itself; keys on the other controls keep the handling of
    // the base class.
    if (控制項 == txt產品說明) return false;  // Enter breaks the line
    return 核心對話框::預覽按鍵(控制項, k);
}

frm儲位::frm儲位(QLineEdit* 儲位, QWidget* 父視窗) : 核心對話框(父視窗), 畫面欄位_(儲位) {
    setObjectName(QStringLiteral("frm儲位"));
    setWindowTitle(QStringLiteral("儲位"));
    auto* 框 = new QWidget(this);
    auto* 版 = new QHBoxLayout(框);
    lbl日期 = new QLabel(QStringLiteral("儲位:"), 框);
    lbl日期->setObjectName(QStringLiteral("lbl日期"));
    cbo儲位 = new QComboBox(框);
    cbo儲位->setObjectName(QStringLiteral("cbo儲位"));
    cbo儲位->setEditable(true);
    版->addWidget(lbl日期);
    版->addWidget(cbo儲位, 1);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("離 開"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    畫面置中(this);
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // Trimmed before the cut, so that leading spaces do not use up the 20 bytes.
        if (畫面欄位_) 畫面欄位_->setText(截取字串(cbo儲位->currentText().trimmed(), 儲位上限));
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}

void frm儲位::首次啟動() {
    // No input while the phrases load. The catch below does not return, so the window is enabled
    // again after a failed query too.
    setEnabled(false);
    cbo儲位->clear();
    try {
        忙碌游標 忙碌;
        資料庫連線 cn(g().g連線字串);
        資料集 rs =
            cn.查詢(QStringLiteral("SELECT 內容 FROM 片語資料 WHERE 類別 = ? ORDER BY 代號"),
                    {QStringLiteral("F-儲位")});
        for (; !rs.eof(); rs.MoveNext()) cbo儲位->addItem(rs.文字(0).trimmed());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有儲位資料錯誤"), this);
    }
    // Set after the list is filled, because adding the first item to an empty combo box makes it
    // the current text. With no field to edit, the text is emptied.
    cbo儲位->setEditText(畫面欄位_ ? 畫面欄位_->text().trimmed() : QString());
    setEnabled(true);
}
