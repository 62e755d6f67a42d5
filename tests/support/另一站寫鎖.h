#pragma once
// Another station's write holding the file: an exclusive lock taken on a
// connection of its own, with the busy wait cut short so that a read of this
// station fails at once ("資料庫正由其他工作站使用中, 請稍後再試!"). 放開
// commits and puts the wait back; so does the end of the scope. With
// 鎖種::保留 the other station has only begun its write (BEGIN IMMEDIATE):
// this station's reads go on, its writes fail.
//
//   另一站寫鎖 鎖(cs);
//   form.show();          // its read fails
//   鎖.放開();
//   form.save();          // refused: what it shows was never read

#include <QString>

#include "platform/database/資料庫.h"

class 另一站寫鎖 {
  public:
    enum class 鎖種 { 獨占, 保留 };
    explicit 另一站寫鎖(const QString& 連線字串, int 逾時毫秒 = 50, 鎖種 種 = 鎖種::獨占)
        : 舊逾時_(資料庫::忙碌逾時()), cn_(連線字串) {
        資料庫::設定忙碌逾時(逾時毫秒);
        cn_.執行(種 == 鎖種::獨占 ? QStringLiteral("BEGIN EXCLUSIVE") : QStringLiteral("BEGIN IMMEDIATE"));
    }
    ~另一站寫鎖() { 放開(); }
    另一站寫鎖(const 另一站寫鎖&) = delete;
    另一站寫鎖& operator=(const 另一站寫鎖&) = delete;

    void 放開() {
        if (!持有_) return;
        持有_ = false;
        cn_.執行(QStringLiteral("COMMIT"));
        資料庫::設定忙碌逾時(舊逾時_);
    }

  private:
    int 舊逾時_;
    資料庫連線 cn_;
    bool 持有_ = true;
};
