// A slip's own Toolbar1 buttons declared with what they do (the quotation
// form's 預覽), and the costs a user's rights hide.

#include "platform/forms/單據表單.h"

QAction* 單據表單::宣告工具鈕(const QString& 鍵, const QString& 標題, const QString& 提示, const QString& 之後,
                              bool 記錄按鈕, std::function<void()> 動作) {
    工具鈕動作_.insert(鍵, std::move(動作));
    return 加入工具鈕(鍵, 標題, 提示, 之後, 記錄按鈕);
}

void 單據表單::其他工具鈕(const QString& 鍵) {
    if (const auto 動作 = 工具鈕動作_.value(鍵)) 動作();
}

void 單據表單::隱藏成本(const QVector<int>& 欄, const QList<QWidget*>& 控制項) {
    for (int c : 欄) 表格_->設定欄隱藏(c, true);
    for (QWidget* w : 控制項) w->hide();
}
