// The keys of a stored slip following the mode (修改時單據功能): on as the
// mode becomes 修改, off in 新增 and when the screen is locked; without the
// option the modes leave them as the form set them.

#include <QAction>
#include <QPushButton>
#include <QtTest>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"

namespace {

class 模式單據 : public 單據表單 {
  public:
    QPushButton* scmd複製 = nullptr;
    附屬工具列組* 工具列 = nullptr;

    explicit 模式單據(bool 修改時) {
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0)}, QStringLiteral("fml明細"),
                 {{.標題 = "代號"}});
        工具列 = 宣告側邊面板({
            .面板 = "pic側邊", .列 = 0, .行 = 8, .跨列 = 1,
            .按鈕 = {{"複製", "複製", "", 0, 0, [] {}, &scmd複製}},
            .工具列 = {{QStringLiteral("Toolbar3"), {{QStringLiteral("複製"), QStringLiteral("複製"), QStringLiteral("複製")}}}},
            .需單據 = {"複製"},
        });
        修改時單據功能 = 修改時;
    }
    using 單據表單::單據功能可用;
    using 單據表單::模式變更;
    using 單據表單::鎖定畫面;
    bool 鍵可用() const {
        QAction* a = 工具列->按鈕(QStringLiteral("複製"));
        if (!a || a->isEnabled() != scmd複製->isEnabled()) qFatal("the button and the key differ");
        return scmd複製->isEnabled();
    }
};

}  // namespace

class SlipKeysByModeTest : public QObject {
    Q_OBJECT

  private slots:
    void theKeysFollowTheModeAndTheLock() {
        模式單據 f(true);
        QVERIFY(!f.鍵可用());
        f.模式變更(模式::修改);
        QVERIFY(f.鍵可用());
        f.模式變更(模式::新增);
        QVERIFY(!f.鍵可用());
        f.模式變更(模式::修改);
        f.鎖定畫面();
        QVERIFY(!f.鍵可用());
        // Another mode leaves them as they are.
        f.單據功能可用(true);
        f.模式變更(模式::查詢);
        QVERIFY(f.鍵可用());
    }

    void withoutTheOptionTheFormSetsThem() {
        模式單據 f(false);
        f.模式變更(模式::修改);
        QVERIFY(!f.鍵可用());
        f.單據功能可用(true);
        f.模式變更(模式::新增);
        f.鎖定畫面();
        QVERIFY(f.鍵可用());
    }
};

QTEST_MAIN(SlipKeysByModeTest)
#include "單據修改時可用測試.moc"
