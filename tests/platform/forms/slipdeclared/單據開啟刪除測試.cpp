// The slip kit's small declared switches: the box a new slip starts in
// (its text selected), a query list row opened by its trimmed key
// (a blank one opening nothing) through a read that answers the slip or
// none, the delete refused while no stored slip is
// shown, and boxes made editable or read-only together, on a slip declared
// here.

#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "platform/forms/主檔表單.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "support/暫存資料庫.h"
#include "單據測試環境.h"

namespace {

struct 假頭 {
    QString 單號;
};

class 開啟單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt甲 = nullptr, *txt乙 = nullptr;
    QStringList 讀過, 刪過, 已存{"S1"};
    開啟單據(QWidget* 焦點 = nullptr, bool 全選 = false, bool 修剪 = false) {
        顯示錯誤文字 = QStringLiteral("依單號顯示資料發生錯誤!");
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt甲", 欄位種類::文字, "甲:", 1, 0, 綁定(txt甲)),
                  表頭欄("txt乙", 欄位種類::文字, "乙:", 2, 0, 綁定(txt乙))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        新增焦點 = 焦點 ? 焦點 : nullptr;
        新增焦點全選 = 全選;
        清單鍵修剪 = 修剪;
        // The read answers the slip or none (選用讀取).
        宣告顯示<假頭>({.讀取 = 選用讀取<假頭>(
                            [this](資料庫連線&, const QString& 單號) -> std::optional<假頭> {
                                讀過 << 單號;
                                if (!已存.contains(單號)) return std::nullopt;
                                return 假頭{單號};
                            }),
                        .填入 = [this](const 假頭& h) { txt單號->setText(h.單號); }});
        宣告刪除({.刪除 =
                      [this] {
                          刪過 << m目前單號;
                          return 單據交易::結果{true, false, {}, {}};
                      },
                  .無單號拒絕 = true});
    }
    void 新單據() override { txt甲->setText(QStringLiteral("預設")); }
    using 單據表單::依單號顯示;
    using 單據表單::刪除記錄;
    using 單據表單::新增焦點;
    using 單據表單::新增焦點全選;
    using 單據表單::設定欄位可編輯;
    using 單據表單::開啟查詢結果;
};

}  // namespace

class SlipOpenDeleteTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>();
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        記錄.reset();
        環境.reset();
    }

    void aNewSlipStartsInTheDeclaredBox() {
        開啟單據 f;
        f.新增焦點 = f.txt甲;  // the new slip's default goes there
        f.新增焦點全選 = true;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.txt單號->setFocus();
        f.執行按鈕("add");
        QCOMPARE(f.focusWidget(), f.txt甲);
        QCOMPARE(f.txt甲->text(), QString("預設"));
        QCOMPARE(f.txt甲->selectedText(), QString("預設"));
        QVERIFY(!f.m已編輯);
        // None declared: the focus is the form's own business.
        開啟單據 g;
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        g.txt乙->setFocus();
        g.執行按鈕("add");
        QCOMPARE(g.focusWidget(), g.txt乙);
    }

    void aListRowOpensItsSlipByTheTrimmedKey() {
        開啟單據 f(nullptr, false, true);
        f.開啟查詢結果(QStringLiteral("   "));
        QVERIFY(f.讀過.isEmpty());
        QCOMPARE(f.m目前單號, QString());
        f.開啟查詢結果(QStringLiteral(" S1  "));
        QCOMPARE(f.讀過, QStringList({"S1"}));
        QCOMPARE(f.m目前單號, QString("S1"));
        QCOMPARE(f.txt單號->text(), QString("S1"));
        // A slip the read does not find is not shown.
        QVERIFY(!f.依單號顯示(QStringLiteral("S9")));
        QCOMPARE(f.讀過.last(), QString("S9"));
        // Without the switch the key goes as it is.
        開啟單據 g;
        g.開啟查詢結果(QStringLiteral(" S1  "));
        QCOMPARE(g.讀過, QStringList({" S1  "}));
    }

    void theDeleteIsRefusedWhileNoStoredSlipIsShown() {
        開啟單據 f;
        f.執行按鈕("add");
        記錄->清除();
        f.刪除記錄();
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("依單號顯示資料發生錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(f.刪過.isEmpty());
        // A stored slip shown: the question, then the delete.
        QVERIFY(f.依單號顯示("S1"));
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f.刪除記錄();
        QCOMPARE(記錄->紀錄().first().內容, QString("確定要刪除此筆資料?"));
        QCOMPARE(f.刪過, QStringList({"S1"}));
    }

    void boxesAreMadeEditableOrReadOnlyTogether() {
        開啟單據 f;
        開啟單據::設定欄位可編輯({f.txt甲, f.txt乙}, false);
        QVERIFY(f.txt甲->isReadOnly());
        QVERIFY(f.txt乙->isReadOnly());
        QVERIFY(!f.txt單號->isReadOnly());
        開啟單據::設定欄位可編輯({f.txt甲, f.txt乙}, true);
        QVERIFY(!f.txt甲->isReadOnly());
        QVERIFY(!f.txt乙->isReadOnly());
    }
};

QTEST_MAIN(SlipOpenDeleteTest)
#include "單據開啟刪除測試.moc"
