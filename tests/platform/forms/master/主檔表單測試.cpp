// A small master declared on the kit (a code, a name, a date and a flag, a
// slip table holding the code, a register holding code and name), driven
// through its widgets on a fixture database: what the kit's steps do that the
// memo book does not show.

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"

namespace {

// The constructor declares card, query and print to the base form. The public members let a test
// steer the form (讀取前, 拒絕列印, 輸出失敗) or see what reached its output callback (上次交付, 輸出次數). The
// callbacks capture this, so they are valid only while the form lives.
class frm測試主檔 : public 主檔表單 {
  public:
    using 主檔表單::使用中訊息文字;
    QLineEdit* txt代號 = nullptr;
    QLineEdit* txt名稱 = nullptr;
    QCheckBox* chk停用 = nullptr;
    QCheckBox* chk停用不列 = nullptr;
    列印交付 上次交付;
    int 輸出次數 = 0;
    bool 輸出失敗 = false;
    bool 拒絕列印 = false;
    // Runs before each read of a record (another station's write, say).
    std::function<void()> 讀取前 = {};

    frm測試主檔() {
        setObjectName("frm測試主檔");
        離開詢問 = "確定離開測試主檔嗎？";
        重複訊息 = "測試代號重複!";
        顯示錯誤文字 = "依測試代號顯示資料發生錯誤!";
        顯示焦點欄位 = "txt名稱";
        資料表.表 = "主檔";
        資料表.鍵欄 = "代號";
        資料表.欄位 = {"代號", "名稱", "日期", "停用"};
        // A rename rewrites the code in both tables. 登錄 also names its 名稱 column, so a changed
        // name is carried there by the same save, while 單據 holds the code alone.
        資料表.改名連動 = {{"單據", "代號"}, {"登錄", "代號", {{"名稱", "名稱"}}, false}};
        // The third text is the name the refusal uses: "測試作業" gives "測試作業中包含此筆相關資料, 故無法刪除資料!". 登錄
        // is not listed here, although a rename reaches it.
        資料表.使用中 = {{"單據", "代號", "測試作業"}};
        // clang-format off
        宣告卡片({
            {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代號:", .長度 = 6,
             .必填訊息 = "「代號」欄位不可為空白!", .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
            {.名稱 = "txt名稱", .欄 = "名稱", .標籤 = "名稱:", .長度 = 20,
             .必填訊息 = "「名稱」欄位不可為空白!", .成員 = 綁定(txt名稱)},
            {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .預設 = 預設值("1130507")},
            {.名稱 = "chk停用", .種類 = 欄位種類::核取, .欄 = "停用", .項目 = {"停用"}, .值 = {"V", ""},
             .成員 = 綁定(chk停用)},
        });
        // clang-format on
        查詢定義 q;
        q.來源 = "主檔";
        // The code is selected twice. The second copy, titled H代號, has width 0 and so becomes the
        // hidden column 2 of the grid.
        q.欄 = {{"代號", "代號", 1000}, {"名稱", "名稱", 2000}, {"代號", "H代號", 0}};
        // The first kind tests one text against two columns, and a row matching either is listed.
        // The second takes two bounds, the end box starting at "zzzzzz" so that a start alone
        // lists everything from there on.
        q.選項 = {
            {"代號", "代號:", 6, {{"代號", 比對::開頭為}, {"名稱", 比對::包含}}, {}, {}, false},
            {"代號區間", "起始代號:", 6, {{"代號", 比對::介於}}, "結束代號:", "zzzzzz"}};
        q.排序 = "代號";
        q.轉大寫 = true;
        宣告查詢(q);
        chk停用不列 = new QCheckBox("停用不列", pic查詢明細表);
        pic查詢明細表->額外區()->addWidget(chk停用不列);

        列印宣告 p;
        p.面板.轉Excel = true;
        p.範圍迄預設 = "zzzzzz";
        // Only index 4 is filled, because indexes 0 and 1 already carry the choice or range that
        // 資料 reads below.
        p.交付 = [](列印交付& x) { x.參數[4] = "額外"; };
        // The first parameter selects the query, so the two markers must be tested before it is
        // taken as a lower bound. With "-8" the key is in the second parameter, "-9" needs none,
        // and otherwise both bounds are inclusive: "A1" and "A9" find A1 but not B1. Values go in
        // as bound parameters, not as SQL text.
        p.資料 = [](const 列印交付& x) -> 語法 {
            if (x.參數[0] == "-8") return {"SELECT * FROM 主檔 WHERE 代號 = ?", {x.參數[1]}};
            if (x.參數[0] == "-9") return {"SELECT * FROM 主檔", {}};
            return {"SELECT * FROM 主檔 WHERE 代號 >= ? AND 代號 <= ?", {x.參數[0], x.參數[1]}};
        };
        p.檢查 = [this](const 列印交付&) { return !拒絕列印; };
        p.輸出 = [this](const 列印交付& x) {
            // The copy and the count come before the throw, so a test can still see what was
            // handed to an output that failed.
            上次交付 = x;
            ++輸出次數;
            if (輸出失敗) throw std::runtime_error("印表機離線");
        };
        宣告列印(p);
    }

  protected:
    // The hook runs before the base reads, so a write made in it is already stored when the record
    // is fetched. An empty function is skipped, which leaves reading as the base does it.
    std::optional<記錄> 讀取記錄(const QString& 鍵) override {
        if (讀取前) 讀取前();
        return 主檔表單::讀取記錄(鍵);
    }
    void 查詢額外條件(查詢條件& w) override {
        // Both tests are needed: the fixtures often leave 停用 out of the INSERT, which stores Null,
        // and in SQL a Null never equals ''.
        if (chk停用不列->isChecked()) w.加入("(停用 Is Null Or 停用 = '')");
    }
};

}  // namespace

// Qt Test runs init and cleanup around each test slot, and around each row of a data-driven one,
// so every run starts with new tables, an empty message record and no form. A test fills the
// tables first, then calls 開啟, then works the widgets and checks messages, screen and stored rows.
class MasterFormTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    // A QPointer turns null when the form is destroyed, so cleanup can tell whether one is still
    // there.
    QPointer<frm測試主檔> f;
    列印交付 交付;
    QString cs() const { return db->連線字串(); }
    // Each call makes its own connection for one statement, which lets a test play another station
    // while the form is open.
    void 執行(const QString& sql) {
        資料庫連線 cn(cs());
        cn.執行(sql);
    }
    QVariant 單值(const QString& sql) {
        資料庫連線 cn(cs());
        return cn.單值(sql);
    }
    void 開啟() {
        f = new frm測試主檔;
        f->show();
        // Startup goes on after show() returns, so the helper runs the event loop until 首次啟動 turns
        // false, for at most five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
    }
    // Gives all recorded texts, for messages that need not be the last one shown.
    QStringList 內容() const {
        QStringList l;
        for (const auto& m : 記錄->紀錄()) l << m.內容;
        return l;
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>(false);
        // The primary key keeps a code unique here. The two tables below have no keys or
        // references, so the database itself neither blocks a delete nor carries a rename: what
        // the tests see there is the form's work.
        執行("CREATE TABLE 主檔 (代號 TEXT PRIMARY KEY, 名稱 TEXT, 日期 TEXT, 停用 TEXT)");
        執行("CREATE TABLE 單據 (單號 TEXT, 代號 TEXT)");
        執行("CREATE TABLE 登錄 (代號 TEXT, 名稱 TEXT)");
        記錄表單環境 e;
        // The string is asked for at call time through this fixture, so the environment must not
        // outlive db.
        e.連線字串 = [this] { return cs(); };
        e.交付列印 = [this](const 列印交付& x) { 交付 = x; };
        設定記錄表單環境(e);
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        if (f) {
            f->close();
            // If closing has already destroyed the form, data() is null and the delete does
            // nothing.
            delete f.data();
        }
        // The environment is emptied before db is reset, because its connection callback
        // dereferences db.
        設定記錄表單環境({});
        記錄.reset();
        db.reset();
    }

    // With no record to show the form still reports 修改, but its fields and the delete button are
    // off until something is added.
    void emptyTableOpensLockedWithItsMessage() {
        開啟();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(記錄->最後內容(), QString("資料庫無任何資料, 請先新增資料!"));
        QVERIFY(已鎖定(f->txt名稱));
        QVERIFY(!f->chk停用->isEnabled());
        QVERIFY(!f->按鈕("del")->isEnabled());
    }

    void addProposesNextCodeAndDefaults() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('C9', '九'), ('C10', '十')");
        開啟();
        QCOMPARE(f->txt名稱->text(), QString("九"));  // the highest key in text order
        f->執行按鈕("add");
        // The proposal does not follow the text order that chose the record on display: C9 is
        // shown because '9' sorts after '1', yet the next code is counted on from C10.
        QCOMPARE(f->txt代號->text(), QString("C11"));
        QCOMPARE(f->卡().值("txt日期").toString(), QString("1130507"));
        QVERIFY(!已鎖定(f->txt代號));
        // No stored record stands behind the screen while adding, so the current key is empty.
        QCOMPARE(f->目前鍵(), QString());
    }

    void requiredFieldsStopTheSave() {
        開啟();
        f->執行按鈕("add");
        f->txt代號->setText("A1");
        // Clearing first makes sure the last message comes from the save and not from opening.
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("「名稱」欄位不可為空白!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔").toInt(), 0);
    }

    void saveInsertsAndDuplicateIsNamed() {
        開啟();
        f->執行按鈕("add");
        f->txt代號->setText("a1 ");  // raised, stored trimmed
        f->txt名稱->setText(" 甲 ");
        // A ticked box stores "V", the first of the two values declared for it.
        f->chk停用->setChecked(true);
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT 名稱 || '|' || 停用 FROM 主檔 WHERE 代號 = 'A1'").toString(),
                 QString("甲|V"));
        QVERIFY(內容().contains("資料儲存完畢!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        // After an insert the form stays in 新增 and proposes the code after A1. The test types A1
        // over it to force the duplicate.
        QCOMPARE(f->txt代號->text(), QString("A2"));
        f->txt代號->setText("A1");
        f->txt名稱->setText("乙");
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("測試代號重複!"));
        QCOMPARE(記錄->最後標題(), QString("儲存錯誤"));
        // Mode and screen kept.
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt名稱->text(), QString("乙"));
    }

    void renameAsksAndCarriesTheCode() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲')");
        執行("INSERT INTO 單據 VALUES ('S1', 'A1')");
        執行("INSERT INTO 登錄 VALUES ('A1', '甲')");
        開啟();
        QVERIFY(已鎖定(f->txt代號));
        // The question answered No leaves the key locked.
        記錄->預定回答(訊息回答::否);
        QTest::mouseClick(f->txt代號, Qt::LeftButton);
        QCOMPARE(記錄->最後內容(), QString("確定修改代號?"));
        QVERIFY(已鎖定(f->txt代號));
        // A key typed without the release is not taken.
        f->txt代號->setText("ZZ");
        // The save still goes to A1: text set into a locked key box is ignored in favour of the
        // key the record was opened with.
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔 WHERE 代號 = 'A1'").toInt(), 1);
        // Released: renamed in the same transaction as the slips and register.
        QTest::mouseClick(f->txt代號, Qt::LeftButton);
        QVERIFY(!已鎖定(f->txt代號));
        f->txt代號->setText("B1");
        f->txt名稱->setText("乙");
        f->執行按鈕("save");
        QCOMPARE(單值("SELECT COUNT(*) FROM 單據 WHERE 代號 = 'B1'").toInt(), 1);
        // The register row held 甲, so finding 乙 under B1 shows that code and name were both
        // carried.
        QCOMPARE(單值("SELECT 名稱 FROM 登錄 WHERE 代號 = 'B1'").toString(), QString("乙"));
        QCOMPARE(f->目前鍵(), QString("B1"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(已鎖定(f->txt代號));
    }

    void deleteRefusedWhileInUse() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲'), ('B1', '乙')");
        執行("INSERT INTO 單據 VALUES ('S1', 'B1')");
        開啟();
        // The form opens on the highest key, B1, which is also the one the slip holds.
        QCOMPARE(f->目前鍵(), QString("B1"));
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("測試作業中包含此筆相關資料, 故無法刪除資料!"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔").toInt(), 2);
        // A form's own refusal text: an error under "刪除錯誤", nothing deleted.
        f->使用中訊息文字 = "此筆資料已被使用, 無法刪除!";
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被使用, 無法刪除!"));
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔").toInt(), 2);
        // A1 appears in no slip, so the same button now deletes it.
        f->執行按鈕("previous");
        QCOMPARE(f->目前鍵(), QString("A1"));
        f->執行按鈕("del");
        QVERIFY(內容().contains("資料刪除完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔").toInt(), 1);
        QCOMPARE(f->目前鍵(), QString("B1"));  // back to 修改 on the highest key
    }

    // Another station's change or delete between the display and the save:
    // the change is refused inside the save's transaction and writes
    // nothing, the screen keeps what was typed.
    void changeOverAnotherStationsEditIsRefused_data() {
        QTest::addColumn<QString>("另一站");
        QTest::addColumn<QString>("訊息");
        // The other station touches 停用 while the user edits 名稱, so the refusal must come from
        // comparing more than the edited column.
        QTest::newRow("changed") << "UPDATE 主檔 SET 停用 = 'V' WHERE 代號 = 'A1'"
                                 << "此筆資料已被其他使用者異動, 請先還原再修改!";
        QTest::newRow("deleted") << "DELETE FROM 主檔 WHERE 代號 = 'A1'"
                                 << "此筆資料已不存在(可能已被其他使用者刪除), 無法更新!";
    }
    void changeOverAnotherStationsEditIsRefused() {
        QFETCH(QString, 另一站);
        QFETCH(QString, 訊息);
        執行("INSERT INTO 主檔 (代號, 名稱, 停用) VALUES ('A1', '甲', '')");
        執行("INSERT INTO 登錄 VALUES ('A1', '甲')");
        開啟();
        f->txt名稱->setText("改過");
        // The write has to come after 開啟, so that the form holds the record as it was before.
        執行(另一站);
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), 訊息);
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QVERIFY(!內容().contains("資料更新完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔 WHERE 名稱 = '改過'").toInt(), 0);
        QCOMPARE(單值("SELECT 名稱 FROM 登錄").toString(), QString("甲"));  // cascade rolled back
        QCOMPARE(f->txt名稱->text(), QString("改過"));
    }

    void deleteOverAnotherStationsEditSaysSo_data() {
        QTest::addColumn<QString>("另一站");
        QTest::addColumn<QString>("訊息");
        QTest::addColumn<int>("留下");
        // The last value is the number of rows expected afterwards: the other station's own delete
        // leaves A1 alone, while a refused delete leaves both.
        QTest::newRow("deleted") << "DELETE FROM 主檔 WHERE 代號 = 'B1'"
                                 << "此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!" << 1;
        QTest::newRow("changed") << "UPDATE 主檔 SET 名稱 = '別站' WHERE 代號 = 'B1'"
                                 << "此筆資料已被其他使用者異動, 請先還原再修改!" << 2;
    }
    void deleteOverAnotherStationsEditSaysSo() {
        QFETCH(QString, 另一站);
        QFETCH(QString, 訊息);
        QFETCH(int, 留下);
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲'), ('B1', '乙')");
        開啟();
        QCOMPARE(f->目前鍵(), QString("B1"));
        執行(另一站);
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), 訊息);
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QVERIFY(!內容().contains("資料刪除完畢!"));
        QCOMPARE(單值("SELECT COUNT(*) FROM 主檔").toInt(), 留下);
    }

    // What the screen shows after a change is the record as the save's own
    // transaction stored it: another station's write once the save has
    // committed is a change of it, and the next save is refused.
    void imageAfterSaveIsTakenInsideTheSave() {
        執行("INSERT INTO 主檔 (代號, 名稱, 停用) VALUES ('A1', '甲', '')");
        開啟();
        bool 已寫 = false;
        const auto 另一站 = [&] {
            // The write happens once, whether the form's read triggers it or the direct call below
            // does.
            if (已寫) return;
            已寫 = true;
            執行("UPDATE 主檔 SET 停用 = 'V' WHERE 代號 = 'A1'");
        };
        f->讀取前 = 另一站;
        f->txt名稱->setText("乙");
        記錄->清除();
        f->執行按鈕("save");
        QVERIFY(內容().contains("資料更新完畢!"));
        f->讀取前 = {};
        // If the save never read through the hook, the write is made here, and otherwise this does
        // nothing. Either way it precedes the second save.
        另一站();
        // A ticked box would mean that the screen had taken in the other station's V, and the next
        // save would then overwrite it unnoticed.
        QVERIFY(!f->chk停用->isChecked());
        f->txt名稱->setText("丙");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("此筆資料已被其他使用者異動, 請先還原再修改!"));
        // 乙 comes from the first save and V from the other station. 丙 was never written.
        QCOMPARE(單值("SELECT 名稱 || 停用 FROM 主檔").toString(), QString("乙V"));
    }

    // A slip of an older file that names the code padded ('B1 ') holds the
    // record as the exact code does, and a rename carries the code into it.
    void paddedCodesAreHeldAndCarried() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('B1', '乙')");
        // The slip pads the code on the right and the register on both sides, so the match has to
        // ignore spaces at either end.
        執行("INSERT INTO 單據 VALUES ('S1', 'B1 ')");
        執行("INSERT INTO 登錄 VALUES (' B1 ', '乙')");
        開啟();
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("測試作業中包含此筆相關資料, 故無法刪除資料!"));
        QTest::mouseClick(f->txt代號, Qt::LeftButton);
        f->txt代號->setText("C1");
        f->txt名稱->setText("丙");
        f->執行按鈕("save");
        QVERIFY(內容().contains("資料更新完畢!"));
        QCOMPARE(單值("SELECT 代號 FROM 單據").toString(), QString("C1"));
        QCOMPARE(單值("SELECT 代號 || 名稱 FROM 登錄").toString(), QString("C1丙"));
    }

    void databaseErrorsKeepModeAndScreen() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲')");
        開啟();
        f->txt名稱->setText("改過");
        // Dropping the table after opening makes the save fail in the database itself, past the
        // form's own field checks.
        執行("DROP TABLE 主檔");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(記錄->最後標題(), QString("更新錯誤"));
        QCOMPARE(記錄->紀錄().last().圖示, 訊息圖示::錯誤);
        QCOMPARE(f->txt名稱->text(), QString("改過"));
        QCOMPARE(f->目前模式(), QString("修改"));
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後標題(), QString("取得所有代號錯誤"));
    }

    void queryConditionsAndRangeKind() {
        // The data holds '%' and '_', which are wildcards in LIKE, and B1 has "A1" in its name, so
        // each search below gives a telling count.
        執行(
            "INSERT INTO 主檔 (代號, 名稱, 停用) VALUES ('A1', '甲%', ''), ('A_2', '乙', 'V'), "
            "('B1', '丙A1', '')");
        開啟();
        f->執行按鈕("search");
        auto* p = f->pic查詢明細表;
        QCOMPARE(p->MSHFlexGrid1->列數(), 3);
        QCOMPARE(p->MSHFlexGrid1->欄名(2), QString("H代號"));
        QVERIFY(p->MSHFlexGrid1->isColumnHidden(2));
        QVERIFY(p->txt查詢內容[1]->isHidden());
        // Kind 0: code begins or name contains; "%" matches itself.
        p->txt查詢內容[0]->setText("a1");  // raised as any text put in
        QCOMPARE(p->txt查詢內容[0]->text(), QString("A1"));
        p->scmd確定->click();
        // A1 matches by its code and B1 by its name 丙A1.
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        QCOMPARE(f->狀態面板(2)->text(), QString("2"));
        p->txt查詢內容[0]->setText("%");
        p->scmd確定->click();
        // Only 甲% contains the sign. Taken as a wildcard it would list all three rows.
        QCOMPARE(p->MSHFlexGrid1->列數(), 1);
        // The form's own filter.
        p->txt查詢內容[0]->clear();
        f->chk停用不列->setChecked(true);
        p->scmd確定->click();
        // With the text empty only the form's filter is left, and it drops A_2, whose flag is V.
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);
        f->chk停用不列->setChecked(false);
        // The range kind shows its end box with the open end.
        p->sopt查詢條件[1]->click();
        QVERIFY(!p->txt查詢內容[1]->isHidden());
        QCOMPARE(p->lbl查詢名稱[1]->text(), QString("結束代號:"));
        QCOMPARE(p->txt查詢內容[1]->text(), QString("zzzzzz"));
        QCOMPARE(p->lbl查詢名稱[0]->text(), QString("起始代號:"));
        p->txt查詢內容[0]->setText("A2");
        p->scmd確定->click();
        // A1 sorts below "A2", while '_' sorts after '2', which puts A_2 inside the range.
        QCOMPARE(p->MSHFlexGrid1->列數(), 2);  // A_2 and B1
        // Opening a row: 修改 on its key.
        p->MSHFlexGrid1->setFocus();
        p->scmd看此資料->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(!f->目前鍵().isEmpty());
        QCOMPARE(f->txt代號->text(), f->目前鍵());
    }

    void printHandsOverAndChecksRows() {
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲'), ('B1', '乙')");
        開啟();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QVERIFY(p->ssc轉Excel檔);
        // The start box is filled with the key on display, the end box with the declared 範圍迄預設.
        QCOMPARE(p->txt列印範圍[0]->text(), QString("B1"));
        QCOMPARE(p->txt列印範圍[1]->text(), QString("zzzzzz"));
        struct 例 {
            int 選項;
            QString 起, 迄;
            QString 參數1, 參數2;
            bool 有資料;
        };
        // Choice 0 prints the record on display, 1 prints all and 2 the typed range. No code lies
        // between C and D, so the last case has no rows.
        const 例 表[] = {{0, "", "", "-8", "B1", true},
                         {1, "", "", "-9", "", true},
                         {2, "A1", "A9", "A1", "A9", true},
                         {2, "C", "D", "C", "D", false}};
        for (const 例& c : 表) {
            p->選擇條件(c.選項);
            if (c.選項 == 2) {
                QVERIFY(!已鎖定(p->txt列印範圍[0]));
                p->txt列印範圍[0]->setText(c.起);
                p->txt列印範圍[1]->setText(c.迄);
            } else {
                QVERIFY(已鎖定(p->txt列印範圍[0]));
            }
            f->輸出次數 = 0;
            記錄->清除();
            p->ssc預覽列印->click();
            QCOMPARE(交付.參數[0], c.參數1);
            QCOMPARE(交付.參數[1], c.參數2);
            QCOMPARE(交付.參數[4], QString("額外"));
            QCOMPARE(交付.方式, QString("預覽列印"));
            // Even the case without rows has passed the handover checks above: 交付列印 is called
            // regardless, and only the output is skipped.
            QCOMPARE(f->輸出次數, c.有資料 ? 1 : 0);
            if (!c.有資料) QCOMPARE(記錄->最後內容(), QString("查無任何資料!"));
        }
        // The form's own check refuses: nothing is handed over, read or printed.
        f->拒絕列印 = true;
        f->輸出次數 = 0;
        // Emptied so that a value left from the last case cannot pass for a new handover.
        交付 = {};
        記錄->清除();
        p->選擇條件(1);
        p->ssc預覽列印->click();
        QCOMPARE(f->輸出次數, 0);
        QVERIFY(交付.參數[0].isEmpty());
        QVERIFY(記錄->紀錄().isEmpty());
        f->拒絕列印 = false;
        // A failing layout: "印表錯誤" with the reason.
        p->選擇條件(1);
        f->輸出失敗 = true;
        p->ssc轉Excel檔->click();
        // The callback stored its copy before throwing, so the chosen way of output can still be
        // checked.
        QCOMPARE(f->上次交付.方式, QString("轉Excel"));
        QCOMPARE(記錄->最後標題(), QString("印表錯誤"));
        QCOMPARE(記錄->最後內容(), QString("印表機離線"));
    }
};

// Supplies main() with the application object that widgets need. The .moc is included below
// because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(MasterFormTest)
#include "主檔表單測試.moc"
