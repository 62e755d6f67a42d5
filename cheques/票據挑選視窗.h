#pragma once
// The pick windows of cheques that 明細新增 opens on the cashing and the
// collection slips: the pick-list frame whose shown columns, once the list
// is read, are never narrower than their texts (a slip number of a day, a
// cheque's amount), the window widened by as much, its right edge kept where
// the frame placed it, within the screen.
//
//   票據挑選視窗 w(宣告, this);
//   w.exec();

#include "picklists/forms/挑選視窗.h"

class 票據挑選視窗 : public 挑選視窗 {
  public:
    using 挑選視窗::挑選視窗;

  protected:
    void 首次啟動() override;
};
