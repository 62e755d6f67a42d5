#pragma once
// Bounds the statements of one connection while the object lives, for reads
// of a file from outside (an older database) whose query may never end: a
// statement that runs for 限時毫秒 without the caller marking progress
// (向前(), once per row it received), or that 繼續 answers false for, is
// interrupted and fails with 資料庫錯誤. 繼續 is asked every 詢問間隔毫秒 at
// most, so it may let the window repaint and take a click of 取消.
//
//   執行限制 限(cn, 120000, [&] { 處理事件(); return !已按取消; });
//   逐筆查詢 q(cn, "SELECT * FROM 客戶資料");
//   while (q.下一筆()) { 限.向前(); ... }
//
// Declare it after the connection, so it goes first.

#include <QElapsedTimer>
#include <functional>

class 資料庫連線;

class 執行限制 {
  public:
    static constexpr int 詢問間隔毫秒 = 50;
    執行限制(資料庫連線& cn, int 限時毫秒, std::function<bool()> 繼續 = {});
    ~執行限制();
    執行限制(const 執行限制&) = delete;
    執行限制& operator=(const 執行限制&) = delete;

    // A row arrived: the time limit starts again.
    void 向前();
    // Why a statement was interrupted (both false: it was not).
    bool 已逾時() const { return 逾時_; }
    bool 已取消() const { return 取消_; }

  private:
    static int 處理(void* 自己);
    資料庫連線& cn_;
    int 限時_;
    std::function<bool()> 繼續_;
    QElapsedTimer 自上次向前_;
    QElapsedTimer 自上次詢問_;
    bool 逾時_ = false;
    bool 取消_ = false;
};
