// A party look-up whose look-up and pick-list bring the party's name with
// its code, the name kept until the fill puts both in.

#include <QLabel>
#include <QLineEdit>
#include <memory>

#include "platform/forms/單據對象.h"
#include "platform/forms/單據表單.h"

void 設定具名對象查找(QWidget* 表單, const 具名對象查找設定& d) {
    // The name of the code last found or chosen, and a look-up that failed
    // (with 失敗不挑選 the pick-list that follows it is not opened).
    struct 狀態 {
        QString 名稱;
        bool 查詢失敗 = false;
    };
    auto s = std::make_shared<狀態>();
    const auto 記下 = [s](const QString& 代號, const QString& 名稱) {
        if (!代號.isEmpty()) s->名稱 = 名稱;
        return 代號;
    };
    設定對象查找(表單, {.代號 = d.代號,
                        .挑選鈕 = d.挑選鈕,
                        .查詢 =
                            [查詢 = d.查詢, 記下, s, 失敗不挑選 = d.失敗不挑選](const QString& 鍵) {
                                const auto p = 查詢(鍵);
                                s->查詢失敗 = 失敗不挑選 && !p;
                                return p ? 記下(p->first, p->second) : QString();
                            },
                        .挑選 =
                            [挑選 = d.挑選, 記下, s](const QString& 鍵) {
                                if (s->查詢失敗) {
                                    s->查詢失敗 = false;
                                    return QString();
                                }
                                const QVector<QVariant> r = 挑選(鍵);
                                return 記下(r.value(0).toString().trimmed(), r.value(1).toString().trimmed());
                            },
                        .名稱 = d.打字清除名稱 ? d.名稱 : nullptr,
                        .填入 =
                            [d, s](const QString& 代號) {
                                d.代號->setText(代號);
                                if (d.名稱) d.名稱->setText(代號.isEmpty() ? QString() : s->名稱);
                                if (d.填入後) d.填入後(代號);
                            },
                        .下一欄 = d.下一欄,
                        .空白不查 = d.空白不查,
                        .未選填入 = d.未選填入,
                        .按鈕全部 = d.按鈕全部,
                        .按鈕下一欄 = d.按鈕下一欄,
                        .Enter後 = d.Enter後,
                        .離開時查 = d.離開時查});
    if (!d.補名稱 || !d.名稱) return;
    auto* 單據 = dynamic_cast<單據表單*>(表單);
    QObject::connect(d.代號, &QLineEdit::editingFinished, 表單, [單據, 框 = d.代號, 名稱 = d.名稱, 補 = d.補名稱] {
        if ((單據 && 單據->載入中()) || !名稱->text().isEmpty()) return;
        const QString 代號 = 框->text().trimmed();
        if (代號.isEmpty()) return 名稱->clear();
        if (const std::optional<QString> 名 = 補(代號)) 名稱->setText(*名);
    });
}
