// Tool buttons show their action's caption as written, blanks at both ends
// kept, on any toolbar or tool button of a program linking the form kit: when
// the action goes on the toolbar, when its text changes later, and never over
// an icon text a form set itself.

#include <QAction>
#include <QMainWindow>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

class ToolCaptionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QMainWindow> w;
    QToolBar* t = nullptr;

    QString 鈕上(QAction* a) const {
        auto* b = qobject_cast<QToolButton*>(t->widgetForAction(a));
        return b ? b->text() : QStringLiteral("<no button>");
    }

  private slots:
    void init() {
        w = std::make_unique<QMainWindow>();
        t = new QToolBar(w.get());
        w->addToolBar(t);
        w->show();
    }
    void cleanup() { w.reset(); }

    void shownAsWritten_data() {
        QTest::addColumn<QString>("標題");
        QTest::addColumn<QString>("顯示");
        QTest::newRow("both ends") << "   離開   "
                                   << "   離開   ";
        QTest::newRow("trailing") << "新增  "
                                  << "新增  ";
        QTest::newRow("leading and inner") << " 確 定     "
                                           << " 確 定     ";
        QTest::newRow("no blanks") << "儲存"
                                   << "儲存";
        QTest::newRow("inner only") << "確 定"
                                    << "確 定";
        // Qt's own icon text for a mnemonic: the kit leaves such a caption be.
        QTest::newRow("mnemonic") << " &Save "
                                  << "Save";
    }
    void shownAsWritten() {
        QFETCH(QString, 標題);
        QFETCH(QString, 顯示);
        QAction* a = t->addAction(標題);
        QCOMPARE(鈕上(a), 顯示);
        QCOMPARE(a->text(), 標題);
        // A tool button of its own with the action as its default, likewise.
        QToolButton b(w.get());
        b.setDefaultAction(a);
        QCOMPARE(b.text(), 顯示);
    }

    void keptInStepWithTheText() {
        QAction* a = t->addAction(QString());
        QAction* 旁 = t->addAction(QStringLiteral("  第一筆  "));
        for (const char* s : {"新增  ", "  第一筆  ", "離開", "   離開   ", " 確 定     "}) {
            a->setText(QString::fromUtf8(s));
            QCOMPARE(鈕上(a), QString::fromUtf8(s));
        }
        // Back without blanks, the icon text is Qt's again and follows the text.
        a->setText(QStringLiteral("離開"));
        a->setText(QStringLiteral("結束"));
        QCOMPARE(a->iconText(), QString("結束"));
        QCOMPARE(鈕上(a), QString("結束"));
        QCOMPARE(鈕上(旁), QString("  第一筆  "));
    }

    void aFormsOwnIconTextKept() {
        // Set before the action goes on the toolbar.
        auto* a = new QAction(QStringLiteral("  長標題  "), t);
        a->setIconText(QStringLiteral("短"));
        t->addAction(a);
        QCOMPARE(鈕上(a), QString("短"));
        a->setText(QStringLiteral("  又一個  "));
        QCOMPARE(鈕上(a), QString("短"));
        // Set after the kit gave the button the spaced text.
        QAction* b = t->addAction(QStringLiteral("  甲  "));
        QCOMPARE(鈕上(b), QString("  甲  "));
        b->setIconText(QStringLiteral("乙"));
        QCOMPARE(鈕上(b), QString("乙"));
        b->setText(QStringLiteral("  丙  "));
        QCOMPARE(鈕上(b), QString("乙"));
    }
};

QTEST_MAIN(ToolCaptionTest)
#include "工具鈕標題測試.moc"
