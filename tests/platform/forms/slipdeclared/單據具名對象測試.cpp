// The slip kit's party box whose look-up and pick-list hand back the code
// and the name together: what is found or chosen fills the box and the name,
// a failed look-up opens no pick-list, and a code left without a name gets
// its name, not while the screen is being filled.

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "platform/forms/單據表單.h"

namespace {

class 具名對象單據 : public 單據表單 {
  public:
    QLineEdit *txt業務代號 = nullptr, *txt下一 = nullptr;
    QLabel* lbl業務名稱 = nullptr;
    QToolButton* scmd業務代號 = nullptr;
    using 對象 = std::pair<QString, QString>;
    // What the look-up and the pick-list hand back, and what they were asked.
    std::optional<對象> 查到;
    對象 挑到;
    std::optional<QString> 補到;
    QStringList 查詢鍵, 挑選鍵, 補名鍵;

    具名對象單據() {
        using K = 欄位種類;
        建立單據({表頭欄("txt業務代號", K::代號, "業務:", 0, 0, 綁定(txt業務代號)),
                  表頭欄("txt下一", K::文字, "下一:", 1, 0, 綁定(txt下一))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}});
        lbl業務名稱 = 加入表頭標籤(QStringLiteral("lbl業務名稱"), 0, 4);
        scmd業務代號 = 加入挑選鈕(QStringLiteral("scmd業務代號"), QStringLiteral("員工視窗"), lbl業務名稱, 0, 2);
        設定具名對象查找(this, {.代號 = txt業務代號,
                                .挑選鈕 = scmd業務代號,
                                .名稱 = lbl業務名稱,
                                .查詢 = [this](const QString& 鍵) -> 具名對象查找設定::對象 {
                                    查詢鍵 << 鍵;
                                    return 查到;
                                },
                                .挑選 = [this](const QString& 鍵) {
                                    挑選鍵 << 鍵;
                                    return QVector<QVariant>{挑到.first, 挑到.second};
                                },
                                .下一欄 = txt下一,
                                .未選填入 = true,
                                .空白不查 = true,
                                .按鈕全部 = true,
                                .失敗不挑選 = true,
                                .補名稱 =
                                    [this](const QString& 代號) {
                                        補名鍵 << 代號;
                                        return 補到;
                                    },
                                .打字清除名稱 = true});
    }
    void 填入中(const std::function<void()>& f) { 載入(f); }
};

void 按Enter(具名對象單據& f, const QString& 文字) {
    f.txt業務代號->setText(文字);
    f.txt業務代號->setFocus();
    QTest::keyClick(f.txt業務代號, Qt::Key_Return);
}

}  // namespace

class SlipNamedPartyTest : public QObject {
    Q_OBJECT

  private slots:
    void enterFillsTheCodeAndTheName() {
        具名對象單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const struct {
            std::optional<具名對象單據::對象> 查到;
            具名對象單據::對象 挑到;
            QString 代號, 名稱;
            int 挑選次數;
        } 例[] = {
            // Found: the pick-list stays shut.
            {具名對象單據::對象{"S01", "王小明"}, {"S09", "不用"}, "S01", "王小明", 0},
            // Not found: the pick-list on the typed text, its choice filled.
            {具名對象單據::對象{}, {"S02", "李大華"}, "S02", "李大華", 1},
            // Not found nor chosen: both emptied.
            {具名對象單據::對象{}, {}, "", "", 1},
            // The look-up failed (it said why): no pick-list, both emptied.
            {std::nullopt, {"S03", "不用"}, "", "", 0},
        };
        for (const auto& c : 例) {
            f.查到 = c.查到;
            f.挑到 = c.挑到;
            f.挑選鍵.clear();
            f.lbl業務名稱->setText("舊名");
            按Enter(f, " abc ");
            QCOMPARE(f.查詢鍵.last(), QString("ABC"));
            QCOMPARE(f.txt業務代號->text(), c.代號);
            QCOMPARE(f.lbl業務名稱->text(), c.名稱);
            QCOMPARE(f.挑選鍵.size(), c.挑選次數);
            if (c.挑選次數) QCOMPARE(f.挑選鍵.first(), QString("ABC"));
            QCOMPARE(QApplication::focusWidget(), f.txt下一);
        }
        // After a failed look-up the next one picks again as usual.
        f.查到 = 具名對象單據::對象{};
        f.挑到 = {"S04", "陳一"};
        按Enter(f, "x");
        QCOMPARE(f.txt業務代號->text(), QString("S04"));
        QCOMPARE(f.lbl業務名稱->text(), QString("陳一"));
        // An empty box looks nothing up.
        const int 查詢次數 = f.查詢鍵.size();
        按Enter(f, "  ");
        QCOMPARE(f.查詢鍵.size(), 查詢次數);
    }

    void theButtonListsEveryPartyAndKeepsOnCancel() {
        具名對象單據 f;
        f.txt業務代號->setText("S01");
        f.lbl業務名稱->setText("王小明");
        f.挑到 = {};
        f.scmd業務代號->click();
        QCOMPARE(f.挑選鍵, QStringList{QString()});
        QCOMPARE(f.txt業務代號->text(), QString("S01"));
        QCOMPARE(f.lbl業務名稱->text(), QString("王小明"));
        f.挑到 = {"S05", "林二"};
        f.scmd業務代號->click();
        QCOMPARE(f.txt業務代號->text(), QString("S05"));
        QCOMPARE(f.lbl業務名稱->text(), QString("林二"));
        QVERIFY(f.查詢鍵.isEmpty());
    }

    void aCodeLeftWithoutANameGetsIt() {
        具名對象單據 f;
        f.show();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        const auto 離開 = [&](const QString& 代號, const QString& 名稱) {
            f.txt業務代號->setFocus();
            f.txt業務代號->setText(代號);
            f.lbl業務名稱->setText(名稱);
            f.txt下一->setFocus();
        };
        f.補到 = QStringLiteral("王小明");
        離開(" S01 ", "");
        QCOMPARE(f.補名鍵, QStringList{"S01"});
        QCOMPARE(f.lbl業務名稱->text(), QString("王小明"));
        // A name shown already, or a blank code: nothing read.
        離開("S02", "林二");
        離開("  ", "");
        QCOMPARE(f.補名鍵.size(), 1);
        QCOMPARE(f.lbl業務名稱->text(), QString());
        // None found: the label stays as it is.
        f.補到 = std::nullopt;
        離開("S03", "");
        QCOMPARE(f.補名鍵.last(), QString("S03"));
        QCOMPARE(f.lbl業務名稱->text(), QString());
        // Not while the screen is being filled.
        f.補到 = QStringLiteral("不用");
        f.txt業務代號->setFocus();
        f.填入中([&] {
            f.txt業務代號->setText("S04");
            f.lbl業務名稱->clear();
            f.txt下一->setFocus();
        });
        QCOMPARE(f.補名鍵.size(), 2);
        QCOMPARE(f.lbl業務名稱->text(), QString());
    }
};

QTEST_MAIN(SlipNamedPartyTest)
#include "單據具名對象測試.moc"
