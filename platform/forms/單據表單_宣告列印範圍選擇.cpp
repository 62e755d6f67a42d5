// The slips a print panel's range options choose.

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/列印面板.h"
#include "platform/forms/單據表單.h"
#include "platform/records/列印明細.h"

列印明細::選擇 列印範圍選擇(const 列印面板& 面板) {
    switch (面板.選擇()) {
        case 1:
            return 列印明細::選擇::全部();
        case 2:
            return 列印明細::選擇::範圍內(面板.txt列印範圍[0]->text(), 面板.txt列印範圍[1]->text());
        default:
            return 列印明細::選擇::單筆(面板.lbl列印單筆->text());
    }
}
