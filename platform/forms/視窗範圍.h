#pragma once
// Fitting windows to the screen they open on: the area windows may take
// there (the screen without its task bars and docks), a size no larger than
// that area, and a position inside it.

#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

// The area windows may take on the window's screen (the primary screen when
// the window has none yet).
QRect 可用螢幕範圍(const QWidget* 視窗);
// Tests put a screen of their own in place of the real one; an empty
// function goes back to the real screen.
void 設定可用螢幕範圍(std::function<QRect()> 範圍);

// The largest size of the window's client area with which the window, its
// frame included, fits the available area. Before the window is shown its
// frame is not known yet; room for a usual title bar and border is kept.
QSize 最大視窗大小(const QWidget* 視窗);
// Resizes the window to the size wanted, but never beyond 最大視窗大小.
void 調整視窗大小(QWidget* 視窗, QSize 想要);
// Moves the window so that its frame lies inside the available area; a
// window larger than the area keeps its top-left corner in it.
void 移入可用範圍(QWidget* 視窗);
