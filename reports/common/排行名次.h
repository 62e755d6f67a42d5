#pragma once
// The rank a ranking prints: lines in order, equal values share a rank and
// the next value takes the next rank (1, 2, 2, 3). Layouts and workbooks
// feed it each line's ranked value in print order.

class 排行名次 {
  public:
    explicit 排行名次(long long 首名 = 1) : 下一名_(首名) {}

    long long 名次(double 值) {
        if (!有前值_ || 值 != 前值_) {
            目前_ = 下一名_++;
            前值_ = 值;
            有前值_ = true;
        }
        return 目前_;
    }

  private:
    long long 下一名_;
    long long 目前_ = 0;
    double 前值_ = 0;
    bool 有前值_ = false;
};
