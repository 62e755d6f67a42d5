#pragma once
// The program's look before the first window: Qt's own dialogs (file, print,
// colour) speak Traditional Chinese and every window draws its text in the
// Ming face that stands for 新細明體, whatever the desktop's language.

class QApplication;

void 套用程式外觀(QApplication& 程式);
