#pragma once
// Records every firing of a grid event with its arguments, for tests.

#include <QObject>
#include <QVector>
#include <tuple>
#include <type_traits>

#include "platform/grid/表格事件.h"

template <typename... A>
class 事件紀錄 {
  public:
    explicit 事件紀錄(表格事件<A...>& 事件) {
        事件.連接(&情境_, [this](A... 值) { 紀錄.append(std::tuple<std::decay_t<A>...>(值...)); });
    }
    int count() const { return 紀錄.size(); }
    const auto& last() const { return 紀錄.last(); }

    QVector<std::tuple<std::decay_t<A>...>> 紀錄;

  private:
    QObject 情境_;
};
