#pragma once
// The busy pointer, for the forms and for the logic that works while the user
// waits (Qt Gui only, nothing without a GUI application).

// Shows the wait pointer while it lives; the normal pointer comes back when
// it goes out of scope, also on an exception.
class 忙碌游標 {
  public:
    忙碌游標();
    ~忙碌游標();
    忙碌游標(const 忙碌游標&) = delete;
    忙碌游標& operator=(const 忙碌游標&) = delete;

  private:
    bool 已設定_;
};
