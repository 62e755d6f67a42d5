// Checks a slip's logic makes without widgets, naming their boxes, as the
// save's checks: the first failing one is said with its icon and title and
// its named box takes the focus (its text selected when asked); a name not
// on the form focuses nothing; all passing, the save goes on.

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

namespace {

class 檢查單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt日期 = nullptr;
    QVector<命名檢查> 檢查;
    int 呼叫次數 = 0;
    檢查單據() {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt日期", 欄位種類::文字, "日期:", 1, 0, 綁定(txt日期))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        宣告儲存({.檢查 = [this](單據儲存種類) { return 命名檢查表(檢查); },
                  .呼叫 =
                      [this](單據儲存種類, const QString&) {
                          ++呼叫次數;
                          return 單據存檔::已說明失敗();
                      }});
    }
    using 單據表單::儲存單據;
    using 單據表單::新增記錄;
};

}  // namespace

class SlipNamedChecksTest : public QObject {
    Q_OBJECT

  private slots:
    void theFirstFailingCheckIsSaidOnItsNamedBox() {
        訊息記錄器 記錄;
        檢查單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.新增記錄();
        f.txt日期->setText(QStringLiteral("1150231"));
        f.txt單號->setFocus();
        f.檢查 = {
            {false, QStringLiteral("不會說"), true, QStringLiteral("txt單號")},
            {true, QStringLiteral("「日期」日期輸入錯誤!"), false, QStringLiteral("txt日期"), true},
            {true, QStringLiteral("第三個"), true, QStringLiteral("txt單號")}};
        記錄.清除();
        f.儲存單據(false);
        QCOMPARE(記錄.紀錄().size(), 1);
        QCOMPARE(記錄.最後內容(), QString("「日期」日期輸入錯誤!"));
        QCOMPARE(記錄.最後標題(), QString("錯誤"));
        QCOMPARE(記錄.紀錄().first().圖示, 訊息圖示::驚嘆);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.txt日期));
        QCOMPARE(f.txt日期->selectedText(), QString("1150231"));
        QCOMPARE(f.呼叫次數, 0);

        // A box not on the form: said, nothing focused by the check.
        f.檢查 = {{true, QStringLiteral("沒有此框"), true, QStringLiteral("txt沒有"), false,
                   QStringLiteral("警告")}};
        記錄.清除();
        f.儲存單據(false);
        QCOMPARE(記錄.最後內容(), QString("沒有此框"));
        QCOMPARE(記錄.最後標題(), QString("警告"));
        QCOMPARE(f.呼叫次數, 0);

        f.檢查 = {{false, QStringLiteral("通過"), true, QStringLiteral("txt單號")}};
        記錄.清除();
        f.儲存單據(false);
        QCOMPARE(f.呼叫次數, 1);
        QVERIFY(記錄.紀錄().isEmpty());
    }
};

QTEST_MAIN(SlipNamedChecksTest)
#include "單據命名檢查測試.moc"
