/*
 * Runs the account editor from loading to saving. The constructor builds the controls and fixes
 * the mode, 首次載入 fills in the names and the account, and 儲存 closes the dialog only when 儲存使用者資料
 * returns 0. Rights travel as one flag per module and a string of "1" and "0" per module's detail
 * boxes, in box order. The edited user's name is read from the hand-over area at loading and again
 * at saving, so it must stay unchanged while the dialog is open.
 */
#include "menu/frm使用者設定.h"

#include <QCoreApplication>
#include <stdexcept>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "menu/使用者帳號.h"
#include "platform/database/資料庫.h"
#include "platform/forms/分欄排列.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/離開儲存工具列.h"
#include "platform/forms/面板色彩.h"
#include "core/表單交接.h"

const QString frm使用者設定::標記 = QStringLiteral("-1");

frm使用者設定::frm使用者設定(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm使用者設定"));
    setWindowTitle(QStringLiteral("使用者設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    建立畫面();
    清除畫面(this);
    // Centred at the size it opens with: its layout's, or on a small screen
    // the screen's (the rights then scroll).
    調整視窗大小(this, sizeHint());
    畫面置中(this);
    移入可用範圍(this);
    修改模式_ = 交接區().g編輯模式 == QStringLiteral("修改");
    首次啟動時(this, [this] { 首次載入(); });
}

void frm使用者設定::首次載入() {
    // Loading processes pending events; disabled, the form takes no clicks or keys while half
    // filled.
    setEnabled(false);
    if (修改模式_) {
        // The test for an empty administrator name keeps two empty names from counting as a match.
        if (!g().g管理者.isEmpty() && 交接區().g編輯使用者 == g().g管理者) {
            fra權限設定->hide();
            權限捲動_->hide();
            設定全部權限();
        }
        // The names go first, since filling the list clears the edit text into which the account's
        // name is then put.
        取得所有業務資料();
        取得使用者資料();
    } else {
        取得所有業務資料();
    }
    // Taken after loading, so it is the stored name when changing and empty when adding; the save
    // passes it along with the name typed.
    原使用者名稱 = cbo使用者名稱->currentText().trimmed();
    // isHidden reports an explicit hide() even if the dialog itself is not on screen yet, which
    // isVisible could not tell apart.
    if (權限捲動_->isHidden()) {
        // Without the rights the window shrinks to the toolbar and the
        // header row, centred again.
        layout()->activate();
        調整視窗大小(this, sizeHint());
        畫面置中(this);
        移入可用範圍(this);
    }
    setEnabled(true);
    cbo使用者名稱->setFocus();
    // Loading lets pending events run; the form counts as started only now.
    首次啟動_ = false;
}

void frm使用者設定::取得所有業務資料() {
    cbo使用者名稱->clear();
    忙碌游標 忙碌;
    QCoreApplication::processEvents();
    try {
        cbo使用者名稱->addItems(使用者帳號::取得所有業務名稱(g().g連線字串));
        // Adding items to an empty combo box selects the first one; a new account must start
        // without a name.
        cbo使用者名稱->setCurrentIndex(-1);
        cbo使用者名稱->setEditText(QString());
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有業務資料錯誤"), this);
    }
}

void frm使用者設定::取得使用者資料() {
    忙碌游標 忙碌;
    使用者帳號::帳號 a;
    // What was read before a failure is shown all the same.
    auto 顯示 = [this, &a] {
        if (a.有帳號) {
            txt管理者->setText(a.管理者);
            cbo使用者名稱->setEditText(a.使用者);
        }
        if (!a.有明細) return;
        // The detail boxes after their module box: the string decides.
        for (int m = 0; m < 模組核取.size(); ++m) {
            // setChecked does not emit clicked, so 模組點選 stays out of it and cannot overwrite the
            // detail boxes. A string "101" ticks the first and third box; boxes beyond its end are
            // cleared.
            模組核取[m]->setChecked(a.模組核取.value(m));
            const QString 細部 = a.細部.value(m);
            for (int i = 0; i < 細部核取[m].size(); ++i)
                細部核取[m][i]->setChecked(i < 細部.size() && 細部.at(i) == QLatin1Char('1'));
        }
    };
    try {
        使用者帳號::讀取使用者(g().g連線字串, 交接區().g編輯使用者, a);
    } catch (const 資料庫錯誤& e) {
        顯示();
        錯誤訊息(e.訊息(), QStringLiteral("取得使用者資料錯誤"), this);
        return;
    }
    顯示();
    // The administrator's boxes show full rights whatever was stored.
    if (!g().g管理者.isEmpty() && 交接區().g編輯使用者 == g().g管理者) 設定全部權限();
}

void frm使用者設定::模組點選(int 模組) {
    const bool 勾 = 模組核取[模組]->isChecked();
    // A restriction box takes a right away, so it is cleared whether the module is switched on or
    // off; the others follow the module box.
    for (QCheckBox* b : 細部核取[模組]) b->setChecked(取得標記(b) == 標記 ? false : 勾);
}

void frm使用者設定::設定全部權限() {
    // Reaches hidden boxes as well, so their positions in the saved strings are set too.
    for (QCheckBox* b : findChildren<QCheckBox*>()) {
        b->setChecked(取得標記(b) != 標記);
        QCoreApplication::processEvents();
    }
}

void frm使用者設定::儲存() {
    if (txt確認密碼->text() != txt密碼->text()) {
        錯誤訊息(QStringLiteral("密碼與確認密碼不符合! 請重新輸入密碼!"),
                 QStringLiteral("儲存錯誤"), this);
        txt密碼->clear();
        txt確認密碼->clear();
        txt密碼->setFocus();
        return;
    }
    if (儲存使用者資料() == 0) accept();
}

int frm使用者設定::儲存使用者資料() {
    const QString 名稱 = cbo使用者名稱->currentText().trimmed();
    if (名稱.isEmpty()) {
        錯誤訊息(QStringLiteral("「使用者名稱」欄位不可為空白!"), QStringLiteral("錯誤"), this);
        return 1;
    }
    if (!記錄訊息::確定儲存(this)) return 1;

    使用者帳號::儲存內容 內容;
    內容.新增 = !修改模式_;
    內容.原使用者名稱 = 原使用者名稱;
    內容.使用者 = 名稱;
    內容.密碼 = txt密碼->text();
    // Two blank password boxes in a change mean that the stored password stays.
    內容.保留密碼 = 修改模式_ && txt密碼->text().isEmpty() && txt確認密碼->text().isEmpty();
    內容.管理者 = txt管理者->text();
    // Settled before saving, because the administrator's session name may be replaced below.
    內容.管理者本人 = 修改模式_ && !g().g管理者.isEmpty() && 交接區().g編輯使用者 == g().g管理者;
    for (int m = 0; m < 模組核取.size(); ++m) {
        內容.模組核取 << 模組核取[m]->isChecked();
        QString 細部;
        for (QCheckBox* b : 細部核取[m])
            細部 += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        內容.細部 << 細部;
    }
    try {
        // Inside the try block, so the busy cursor is gone before a handler shows its message.
        忙碌游標 忙碌;
        使用者帳號::儲存使用者(g().g連線字串, 內容);
    } catch (const 資料庫錯誤& e) {
        記錄訊息::寫入錯誤(e, QStringLiteral("儲存錯誤"), QStringLiteral("使用者名稱重複!"), this);
        // A duplicate name is something the user can correct, hence 1 and not 9; either way the
        // dialog stays open.
        return e.種類() == 錯誤種類::重複鍵 ? 1 : 9;
    } catch (const std::exception& e) {
        錯誤訊息(QString::fromUtf8(e.what()), QStringLiteral("儲存錯誤"), this);
        return 9;
    }
    // Only after a successful save: later comparisons with g管理者 would otherwise still use the old
    // name.
    if (內容.管理者本人) {
        g().g管理者 = 名稱;
        g().g使用者 = 名稱;
    }
    記錄訊息::儲存完畢(this);
    return 0;
}
