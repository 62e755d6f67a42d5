// Rows of a query panel's criteria shown or hidden with their captions.

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

void 顯示查詢條件列(查詢面板* 面板, std::initializer_list<int> 列, bool 顯示) {
    for (int i : 列) {
        if (i < 0 || i >= 面板->lbl查詢名稱.size() || i >= 面板->txt查詢內容.size()) continue;
        面板->lbl查詢名稱[i]->setVisible(顯示);
        面板->txt查詢內容[i]->setVisible(顯示);
    }
}
