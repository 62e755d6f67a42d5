// The focus on a slip's box named by a check: the box found by its
// objectName anywhere on the form, a line box's text selected only when
// asked; an unknown or empty name leaves the focus where it was. A refusal
// named by its box said outside the save: its message, title and icon, then
// the focus there.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

namespace {

class 聚焦單據 : public 單據表單 {
  public:
    QLineEdit *txt日期 = nullptr, *txt備註 = nullptr;
    QComboBox* cbo種類 = nullptr;
    聚焦單據() {
        using K = 欄位種類;
        建立單據({表頭欄("txt日期", K::文字, "日期:", 0, 0, 綁定(txt日期)),
                  表頭欄("cbo種類", K::下拉, "種類:", 1, 0, 綁定(cbo種類)),
                  表頭欄("txt備註", K::文字, "備註:", 2, 0, 綁定(txt備註))},
                 QStringLiteral("fml明細"), {{.標題 = "品名"}});
        新增記錄();
    }
    using 單據表單::說明檢查;
};

}  // namespace

class SlipFocusNamedBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void theNamedBoxGetsTheFocus() {
        聚焦單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        // A box of the form's own, made after the record form's
        // select-on-focus, so that only the step selects its text.
        auto* 另 = new QLineEdit(&f);
        另->setObjectName("txt另");
        另->setText("114-05-20");
        另->show();
        f.txt備註->setFocus();
        f.聚焦欄位("txt另");
        QCOMPARE(QApplication::focusWidget(), 另);
        QVERIFY(!另->hasSelectedText());
        f.txt備註->setFocus();
        f.聚焦欄位("txt另", true);
        QCOMPARE(QApplication::focusWidget(), 另);
        QCOMPARE(另->selectedText(), QString("114-05-20"));
        f.聚焦欄位("txt日期");  // a header box
        QCOMPARE(QApplication::focusWidget(), f.txt日期);
        f.聚焦欄位("cbo種類", true);  // not a line box: the focus alone
        QCOMPARE(QApplication::focusWidget(), f.cbo種類);
        for (const QString 名 : {"txt無此欄", ""}) {
            f.聚焦欄位(名, true);
            QCOMPARE(QApplication::focusWidget(), f.cbo種類);
        }
    }

    void aRefusalIsSaidAndItsBoxFocused() {
        訊息記錄器 記錄;
        聚焦單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.txt日期->setText("114-13-01");
        f.txt備註->setFocus();
        // Not marked failed by the logic: said all the same.
        f.說明檢查({false, "「建檔日期」輸入錯誤!", false, "txt日期", true, ""});
        QCOMPARE(記錄.最後內容(), QString("「建檔日期」輸入錯誤!"));
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::驚嘆);
        QCOMPARE(QApplication::focusWidget(), f.txt日期);
        QCOMPARE(f.txt日期->selectedText(), QString("114-13-01"));
        f.說明檢查({true, "不可都為空白", true, "txt備註", false, "錯誤"});
        QCOMPARE(記錄.紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(QApplication::focusWidget(), f.txt備註);
        QCOMPARE(記錄.紀錄().size(), 2);
    }
};

QTEST_MAIN(SlipFocusNamedBoxTest)
#include "單據聚焦欄位測試.moc"
