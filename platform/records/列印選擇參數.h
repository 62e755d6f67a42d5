#pragma once
// The first two print parameters of a print panel's scope option, as the
// rosters and slip lists read them (g列印參數1 and 2): "-8" and the one on
// the screen, "-9" for every one, else the range typed.
//
//   const auto [一, 二] = 列印選擇參數(p->選擇(), 目前單號, 起, 迄);

#include <QString>
#include <utility>

// Which scope option is which (-1: the panel has none of that kind).
struct 列印選擇選項 {
    int 單筆 = 0;
    int 全部 = 1;
    int 範圍 = 2;
};

// 選擇 the chosen option: 單筆 gives "-8" and 單筆 as it is, 全部 "-9" and "",
// 範圍 the ends 起 and 迄 trimmed; any other option (none chosen: -1) gives
// two empty texts.
std::pair<QString, QString> 列印選擇參數(int 選擇, const QString& 單筆, const QString& 起,
                                         const QString& 迄, const 列印選擇選項& 選項 = {});
