#pragma once
// Work that makes the user wait (a network exchange, a long run) done on a
// thread of its own while a modal window says so: the program stays painted
// and answers, the keys go to the window, and the work may be asked to stop.
//
//   std::atomic_bool 停 = false;
//   背景執行(this, "簡訊傳送", "簡訊傳送中，請稍候…",
//            [&](const 背景說明& 說明) { ...; 說明("第 2 / 5 個號碼"); ... },
//            [&] { 停 = true; });
//
// The work must not touch widgets; it reports through 說明, which may be
// called from its thread.

#include <QString>
#include <functional>

class QWidget;

// Sets the window's text from the work's thread (the window shows it).
using 背景說明 = std::function<void(const QString&)>;

// Runs 工作 on a thread of its own under a modal window (objectName
// "frm背景工作") over 上層 titled 標題 with 說明 (label "lbl訊息") above a
// busy bar. With 停止, a button "停止" (cmd停止), Esc and the close box call
// it once and the text becomes "正在停止，請稍候…" until the work ends;
// without it nothing ends the window early. Returns when the work has
// ended; what it threw is thrown here again.
void 背景執行(QWidget* 上層, const QString& 標題, const QString& 說明,
              const std::function<void(const 背景說明&)>& 工作,
              const std::function<void()>& 停止 = {});
