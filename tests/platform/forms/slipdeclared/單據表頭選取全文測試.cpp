// The header's line boxes select their whole text as the focus comes in,
// but the boxes named as exceptions; other kinds of box are left alone.

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 選取單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt科目 = nullptr, *txt備註 = nullptr;
    QCheckBox* chk匯款 = nullptr;
    explicit 選取單據(const QStringList& 除外) {
        using K = 欄位種類;
        建立單據({表頭欄("txt單號", K::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt科目", K::文字, "科目:", 0, 1, 綁定(txt科目)),
                  表頭欄("txt備註", K::文字, "備註:", 1, 0, 綁定(txt備註)),
                  表頭欄("chk匯款", K::核取, "匯款:", 1, 1, 綁定(chk匯款))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        表頭選取全文(除外);
    }
};

// The box's selection once the focus came in, the cursor put at the start.
QString 得焦後選取(QLineEdit* t) {
    t->setText(QStringLiteral("ABC"));
    t->setCursorPosition(0);
    QFocusEvent e(QEvent::FocusIn, Qt::MouseFocusReason);  // Tab selects by itself
    QApplication::sendEvent(t, &e);
    return t->selectedText();
}

}  // namespace

class SlipHeaderSelectAllTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLineBoxButTheExceptionsSelectsItsText() {
        選取單據 f({QStringLiteral("txt科目")});
        QCOMPARE(得焦後選取(f.txt單號), QString("ABC"));
        QCOMPARE(得焦後選取(f.txt備註), QString("ABC"));
        QCOMPARE(得焦後選取(f.txt科目), QString());
    }

    void withoutExceptionsEveryLineBoxSelects() {
        選取單據 f({});
        for (QLineEdit* t : {f.txt單號, f.txt科目, f.txt備註}) QCOMPARE(得焦後選取(t), QString("ABC"));
    }
};

QTEST_MAIN(SlipHeaderSelectAllTest)
#include "單據表頭選取全文測試.moc"
