#pragma once
// Voucher dates for the books' fixtures: 每年 dates in each ROC year 起年..迄年,
// month and day drawn from 亂 (亂(n) in 0..n-1), as 7-digit texts.

#include <QString>
#include <QStringList>

template <class 亂數>
QStringList 隨機日期(int 起年, int 迄年, int 每年, 亂數& 亂) {
    QStringList 日期;
    for (int 年 = 起年; 年 <= 迄年; ++年)
        for (int k = 0; k < 每年; ++k)
            日期 << QString("%1%2%3")
                        .arg(年)
                        .arg(亂(12) + 1, 2, 10, QChar('0'))
                        .arg(亂(28) + 1, 2, 10, QChar('0'));
    return 日期;
}
