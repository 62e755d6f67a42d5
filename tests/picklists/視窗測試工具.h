#pragma once
// What the pick-list window tests share: a fresh database with the program's
// tables, a session pointing at it, every message recorded, a fixed screen
// width and form count, and ways to act inside a window's modal loop and to
// press keys and mouse buttons on it as a user would.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <functional>

#include "core/工作階段.h"
#include "picklists/forms/挑選視窗.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "support/暫存資料庫.h"
#include "測試資料.h"
#include "core/表單交接.h"

class 視窗測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().重設();
        交接區().重設();
        g().g連線字串 = 資料庫.連線字串();
        g().g程式資料夾 = 資料庫.資料夾();
        挑選視窗::設定螢幕寬度來源([this] { return 螢幕寬度; });
        挑選視窗::設定表單數來源([this] { return 表單數; });
    }
    void TearDown() override {
        挑選視窗::設定螢幕寬度來源({});
        挑選視窗::設定表單數來源({});
        挑選視窗::設定載入中觀察({});
        g().重設();
        交接區().重設();
    }

    暫存資料庫 資料庫;
    資料庫連線 cn{資料庫.連線字串()};
    訊息記錄器 訊息;
    int 螢幕寬度 = 1280;
    int 表單數 = 2;
};

// exec() answers this when the action left the window open.
constexpr int 仍開啟 = 99;

// Runs 動作 once the window's first activation has finished (the list is
// loaded while the event loop runs, so a queued action could come earlier).
inline void 啟動後執行(QWidget* w, std::function<void()> 動作, int 剩餘 = 2000) {
    QTimer::singleShot(0, w, [w, 動作, 剩餘] {
        const QVariant v = w->property("已啟動");
        if (v.isValid() && !v.toBool() && 剩餘 > 0)
            啟動後執行(w, 動作, 剩餘 - 1);
        else
            動作();
    });
}

// Shows the window modally and runs 動作 inside its loop (the list is loaded
// by then); a window the action leaves open is closed with 仍開啟.
inline int 模態執行(QDialog& d, std::function<void()> 動作) {
    啟動後執行(&d, [&d, 動作] {
        動作();
        if (d.isVisible())
            QTimer::singleShot(0, &d, [&d] {
                if (d.isVisible()) d.done(仍開啟);
            });
    });
    return d.exec();
}

// Runs 動作 on the modal window an opening function shows.
template <typename 視窗>
void 在模態視窗中(std::function<void(視窗&)> 動作, int 剩餘 = 2000) {
    QTimer::singleShot(0, [動作, 剩餘] {
        auto* w = dynamic_cast<視窗*>(QApplication::activeModalWidget());
        if (!w && 剩餘 > 0) return 在模態視窗中<視窗>(動作, 剩餘 - 1);
        ASSERT_NE(w, nullptr);
        啟動後執行(w, [w, 動作] {
            動作(*w);
            if (w->isVisible()) w->done(仍開啟);
        });
    });
}

inline void 按鍵(QWidget* w, Qt::Key 鍵) { QTest::keyClick(w, 鍵); }

// Characters typed one by one, any script.
inline void 打字(QWidget* w, const QString& 文字) {
    for (QChar c : 文字) {
        QKeyEvent 按下(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &按下);
        QKeyEvent 放開(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &放開);
    }
}

// A mouse button pressed on a data row of the grid (0 = below the rows).
inline void 按滑鼠(清單表格* 表格, Qt::MouseButton 鈕, int 列) {
    QPoint p = 列 > 0 ? 表格->visualRect(表格->model()->index(列 - 1, 0)).center()
                      : QPoint(5, 表格->viewport()->height() - 3);
    QTest::mousePress(表格->viewport(), 鈕, Qt::NoModifier, p);
    if (表格->isVisible() && 表格->window()->isVisible())
        QTest::mouseRelease(表格->viewport(), 鈕, Qt::NoModifier, p);
}

inline void 雙擊(清單表格* 表格, int 列) {
    const QPoint p = 表格->visualRect(表格->model()->index(列 - 1, 0)).center();
    QTest::mouseDClick(表格->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

// gPickRow as texts, up to the last non-empty element.
inline QStringList 結果文字(const QVector<QVariant>& r) {
    QStringList s;
    for (const auto& v : r) s << v.toString();
    while (!s.isEmpty() && s.last().isEmpty()) s.removeLast();
    return s;
}

inline bool 全空(const QVector<QVariant>& r) {
    if (r.size() != 51) return false;
    for (const auto& v : r)
        if (!v.toString().isEmpty()) return false;
    return true;
}
