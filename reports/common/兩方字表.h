#pragma once
// Two sides' words declared side by side (the customer's and the vendor's,
// the receipt's and the payment's): one row a field, with the field and its
// two texts; 兩方字表 fills the two records from the rows.
//
//   static const 兩方字<排行對象名> 字[] = {{&排行對象名::代號欄, "客戶代號", "廠商代號"}, ...};
//   static const std::array<排行對象名, 2> 兩方 = 兩方字表(字);

#include <QString>
#include <array>
#include <cstddef>

template <class T>
struct 兩方字 {
    QString T::*欄;
    const char *甲, *乙;
};

template <class T, std::size_t N>
std::array<T, 2> 兩方字表(const 兩方字<T> (&字)[N]) {
    std::array<T, 2> r;
    for (const 兩方字<T>& w : 字) {
        r[0].*w.欄 = QString::fromUtf8(w.甲);
        r[1].*w.欄 = QString::fromUtf8(w.乙);
    }
    return r;
}
