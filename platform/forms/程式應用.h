#pragma once
// The program's application object. Qt ends the program when an event
// handler lets an exception out; here an error no handler caught (a read
// that waited past the busy time-out while another workstation held the
// file, say) is shown through the message service and the event loop goes
// on with the next event. A form's show is a step of its opening (see
// 主選單::開啟步驟), so that its reads there tell the clerk once.

#include <QApplication>

class 程式應用 : public QApplication {
  public:
    程式應用(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* 對象, QEvent* 事件) override;
};
