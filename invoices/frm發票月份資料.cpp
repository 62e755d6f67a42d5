#include "invoices/frm發票月份資料.h"

#include <QKeyEvent>
#include <QLabel>
#include <QBoxLayout>
#include <QSet>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "slips/單據交易.h"

註冊功能表單類別(frm發票月份資料);

frm發票月份資料::frm發票月份資料(QWidget* 父) : 表格對話框(父) {
    建立({.物件名稱 = QStringLiteral("frm發票月份資料"),
          .標題 = QStringLiteral("發票月份資料"),
          .欄 = {{.標題 = QStringLiteral("發票月份"), .寬 = 12, .按鍵 = 鍵規則::整數, .位元組 = 7},
                 {.標題 = QStringLiteral("發票號碼"), .寬 = 16, .按鍵 = 鍵規則::大寫, .位元組 = 10}},
          .寬 = 520,
          .高 = 480});
    lbl筆數 = new QLabel(this);
    lbl筆數->setObjectName(QStringLiteral("lbl筆數"));
    按鈕列()->insertWidget(0, lbl筆數);
    顯示資料();
}

QVector<QStringList> frm發票月份資料::讀取() {
    資料庫連線 cn(g().g連線字串);
    原列_ = 發票資料::讀取期別(cn);
    QVector<QStringList> r;
    for (const auto& l : 原列_) r.push_back({l.發票月份, l.發票號碼});
    return r;
}

bool frm發票月份資料::可儲存() {
    QSet<QString> 見過;
    for (int 列 = 1; 列 <= 列數(); ++列) {
        const QString k = fml明細->文字(列, 1).trimmed() + QChar(0x1f) + fml明細->文字(列, 2).trimmed();
        if (見過.contains(k)) {
            警告訊息(QStringLiteral("「發票月份」、「發票號碼」重複!"), QStringLiteral("警告"), this);
            fml明細->設定作用中儲存格(列, 1);
            return false;
        }
        見過.insert(k);
    }
    return true;
}

void frm發票月份資料::寫入(const QVector<QStringList>& 列) {
    QVector<發票資料::期別列> 新;
    for (const auto& l : 列) 新.push_back({l.value(0).trimmed(), l.value(1).trimmed()});
    try {
        發票資料::儲存期別(發票資料::目前環境(), 原列_, 新);
    } catch (const 單據失敗& e) {
        throw 資料庫錯誤(錯誤種類::其他, 0, e.訊息());
    }
    原列_ = 新;
}

void frm發票月份資料::明細已輸入(編輯結束事件& e) {
    // The period with leading zeros to seven digits.
    if (e.欄 == 1 && !e.文字.trimmed().isEmpty())
        e.文字 = e.文字.trimmed().rightJustified(7, QLatin1Char('0'));
    if (e.欄 == 2) e.文字 = e.文字.trimmed().toUpper();
    明細已重排();
}

void frm發票月份資料::明細已重排() {
    lbl筆數->setText(QStringLiteral("筆數: %1").arg(列數()));
}

void frm發票月份資料::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_F8) {
        if (儲存資料()) accept();
        return;
    }
    表格對話框::keyPressEvent(e);
}
