// A party box whose look-up and pick-list hand back the code and the name
// together (the quotation form's salesperson): the name comes with the code,
// so the fill reads nothing more.

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/forms/單據表單.h"

void 單據表單::設定具名對象查找(const 具名對象查找& d) {
    // The name of the party last found or chosen, and a look-up that failed
    // (the pick-list that follows it is not opened).
    struct 狀態 {
        QString 名稱;
        bool 查詢失敗 = false;
    };
    auto s = std::make_shared<狀態>();
    QLineEdit* 框 = d.設定.代號;
    QLabel* 名稱 = d.設定.名稱;
    對象查找設定 設定 = d.設定;
    設定.查詢 = [s, 查詢 = d.查詢](const QString& 鍵) {
        const std::optional<具名對象查找::對象> r = 查詢(鍵);
        s->查詢失敗 = !r;
        s->名稱 = r ? r->second : QString();
        return r ? r->first : QString();
    };
    設定.挑選 = [s, 挑選 = d.挑選](const QString& 鍵) {
        if (s->查詢失敗) {
            s->查詢失敗 = false;
            s->名稱.clear();
            return QString();
        }
        const 具名對象查找::對象 r = 挑選(鍵);
        s->名稱 = r.second;
        return r.first;
    };
    設定.填入 = [s, 框, 名稱](const QString& 代號) {
        框->setText(代號);
        if (名稱) 名稱->setText(代號.isEmpty() ? QString() : s->名稱);
    };
    設定對象查找(this, 設定);
    if (!d.補名稱 || !名稱) return;
    QObject::connect(框, &QLineEdit::editingFinished, this, [this, 框, 名稱, 補 = d.補名稱] {
        if (載入中() || !名稱->text().isEmpty()) return;
        const QString 代號 = 框->text().trimmed();
        if (代號.isEmpty()) return 名稱->clear();
        if (const std::optional<QString> 名 = 補(代號)) 名稱->setText(*名);
    });
}
