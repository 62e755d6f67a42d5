// The declared parts of a master beyond its card, on a small master of the
// test's own over a fixture table: the quick search and its fall-back to the
// query page, the satellite toolbars (members bound, buttons that need a
// stored record), the phrase drop-downs and the code asked for on the first
// activation, the deactivation marker, the date check, the query filters and
// hints, the roster print page's hand-over and pick-lists; the names of the
// form's texts, the moves that read the keys again, the delete's rights, the
// likeness question, a stored value outside a drop-down and the Enter fill.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"

namespace {

// Each part is declared in the constructor, and the order matters: the card and toolbars fill the
// member pointers that later declarations take by value. The lambdas read members through this
// when they run, so a test can change 可刪 or 速查表 on an open form. 按下, 查詢次數 and 上次交付 record what the
// form did, for the tests to compare.
class frm部件主檔 : public 主檔表單 {
  public:
    QLineEdit *txt代號 = nullptr, *txt名稱 = nullptr, *txt日期 = nullptr;
    QComboBox *cbo單位 = nullptr, *cbo等級 = nullptr, *cbo種類 = nullptr;
    QLineEdit* txt全名 = nullptr;
    QLabel* lbl標記 = nullptr;
    QCheckBox* chk標記 = nullptr;
    bool 可刪 = true;
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr;
    QFrame* lne停用 = nullptr;
    QLabel *lbl停用 = nullptr, *lbl名稱 = nullptr;
    速查框* SSFrame1 = nullptr;
    QCheckBox *chk甲 = nullptr, *chk乙 = nullptr;
    名冊列印* 名冊 = nullptr;
    // The keys of the satellite buttons pressed, in order.
    QStringList 按下;
    int 查詢次數 = 0;
    // What the form's own output step received; the test class keeps the environment's hand-over
    // separately in 交付.
    列印交付 上次交付;
    // What the quick search finds (name, phone).
    QMap<QString, QString> 速查表 = {{"甲", "A1"}};

    explicit frm部件主檔(bool 指定代號) {
        宣告主檔名稱("frm部件主檔", "部件主檔", "部件");
        // Decides whether the first activation takes a code from the environment; with false a
        // waiting code stays in the queue.
        開啟指定代號 = 指定代號;
        // movesReadTheKeysAgain depends on this: its rows change behind the open form.
        移動重讀 = true;
        兩端解鎖 = true;
        刪除權限 = [this] { return 可刪; };
        // Gives the code of a stored record with the typed name, so a new record named 甲 yields A1
        // and the save asks first. The lambda is handed only the connection string and opens its
        // own connection for the call.
        重複檢查 = [](const QString& 連線字串, const 記錄& 畫面) {
            資料庫連線 cn(連線字串);
            return cn.單值("SELECT 代號 FROM 主檔 WHERE 名稱 = ?", {畫面.value("名稱")}).toString();
        };
        資料表.表 = "主檔";
        資料表.鍵欄 = "代號";
        // The same six columns as the table made in init; a column added here needs one there.
        // cbo等級 names no column, so its choice is not stored.
        資料表.欄位 = {"代號", "名稱", "日期", "單位", "種類", "全名"};
        // clang-format off
        宣告卡片({
            {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代號:", .長度 = 6,
             .必填訊息 = "「代號」欄位不可為空白!", .列 = 0, .行 = 0, .成員 = 綁定(txt代號)},
            {.名稱 = "txt名稱", .欄 = "名稱", .標籤 = "名稱:", .列 = 1, .行 = 0, .成員 = 綁定(txt名稱)},
            {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .列 = 2, .行 = 0,
             .成員 = 綁定(txt日期)},
            {.名稱 = "cbo單位", .種類 = 欄位種類::下拉, .欄 = "單位", .保留 = true, .列 = 3, .行 = 0,
             .成員 = 綁定(cbo單位)},
            {.名稱 = "cbo等級", .種類 = 欄位種類::下拉, .保留 = true, .列 = 4, .行 = 0,
             .成員 = 綁定(cbo等級)},
            {.名稱 = "cbo種類", .種類 = 欄位種類::下拉, .欄 = "種類", .項目 = {"甲", "乙"},
             .可輸入 = false, .保留外值 = true, .列 = 4, .行 = 1, .成員 = 綁定(cbo種類)},
            {.名稱 = "txt全名", .欄 = "全名", .列 = 1, .行 = 1, .成員 = 綁定(txt全名)},
        });
        宣告附屬工具列({
            .工具列 = {{"Toolbar2", {{"甲", "甲", "甲鈕"}, {"乙", "乙", "乙鈕"}}, 綁定(Toolbar2)},
                       {"Toolbar3", {{"停用", "停用", "停用", "lne停用", 綁定(lne停用)}}, 綁定(Toolbar3)}},
            .需記錄 = {"乙", "停用"},
            .按下 = [this](const QString& 鍵) { 按下 << 鍵; },
            .列 = 5, .跨行 = 4});
        // clang-format on
        SSFrame1 = 宣告速查({.找 = [this](const QString& 名稱, const QString& 電話) {
                                 // A name that fails on purpose, so the error path runs without
                                 // damaging the table.
                                 if (名稱 == "壞") throw 資料庫錯誤(錯誤種類::一般錯誤, 1, "壞了");
                                 // The two texts are joined into one key: "甲" with an empty phone
                                 // finds A1, while "B" and "丙" look up "B丙" and give the empty
                                 // string, which counts as no match.
                                 return 速查表.value(名稱 + 電話);
                             },
                             .改查詢 = {{1, 1}, {0, 0}},
                             .列 = 6,
                             .跨行 = 4});
        // Must follow the card: the pointers are copied into the list here and would still be null
        // before it.
        宣告片語下拉({{cbo單位, "A-單位"}, {cbo等級, "C-等級"}});
        lbl停用 = 加入停用標示();
        lbl標記 = new QLabel("有全名", pic基本資料);
        chk標記 = new QCheckBox("標記", pic基本資料);
        // One condition drives both markers: text in the full name or a ticked box. The last list
        // names the widgets whose changes have it worked out again. lne停用 exists only once the
        // satellite toolbars are declared, so this comes after them.
        宣告標記({{{lbl標記, lne停用},
                   [this] { return 有內容(txt全名)() || chk標記->isChecked(); },
                   {txt全名, chk標記}}});

        查詢定義 q;
        q.來源 = "主檔";
        q.欄 = {{"代號", "代號", 1000}, {"名稱", "名稱", 2000}, {"代號", "H代號", 0}};
        // The position in this list is the option number used by the quick search and the hint
        // below. Option 0 matches the start of the code and option 1 any part of the name, so
        // reordering them changes both.
        q.選項 = {{"代號", "代號:", 6, {{"代號", 比對::開頭為}}, {}, {}, false},
                  {"名稱", "名稱:", 20, {{"名稱", 比對::包含}}, {}, {}, false}};
        q.排序 = "代號";
        宣告查詢(q);
        // chk乙 is still null when this lambda is made, but it is read through this at the click.
        // The step runs before the query, so the query sees 乙 already unticked, and setChecked
        // emits no click that would run a second one.
        chk甲 = 加入查詢篩選("chk甲", "甲", false, [this](bool 勾) {
            if (勾) chk乙->setChecked(false);
        });
        // Starts ticked and has no step of its own: ticking 乙 leaves 甲 as it was.
        chk乙 = 加入查詢篩選("chk乙", "乙", true);
        lbl名稱 = 加入條件提示(1, "lbl名稱", "(名稱查詢)");

        列印宣告 p = 篩選列印宣告(3);
        // Writes slot 2 after the page has filled its own values, so the form's text is the one
        // handed over.
        p.交付 = [](列印交付& x) { x.參數[2] = "自己的"; };
        p.輸出 = [this](const 列印交付& x) { 上次交付 = x; };
        名冊列印設定 頁;
        頁.篩選標籤 = {"甲:", "乙:", "丙:"};
        頁.篩選長度 = {10, 10, 20};
        頁.挑選按鈕 = "scmd甲";
        頁.挑選按鈕2 = "scmd乙";
        頁.下拉名稱 = "cbo下拉";
        頁.下拉位置 = 2;
        頁.名稱框 = "pic名稱";
        頁.名稱選項名 = "sopt名稱";
        頁.名稱值 = {"全", "簡", "全部"};
        // The slot each filter box goes to: 甲 to 4, 乙 to 5 and 丙 to 1. With the drop-down in slot
        // 0 and the form's own text in slot 2, none of these overwrites another.
        頁.篩選參數 = {4, 5, 1};
        頁.下拉參數 = 0;
        // Returns key and name; an empty key means no row was picked, and the box is then left
        // alone. The return type is spelled out because a braced list gives the compiler nothing
        // to deduce.
        頁.挑選清單 = [](const QString& 文字) -> QVector<QVariant> {
            return {文字 == "無" ? "" : "K1", "名:" + 文字};
        };
        頁.挑選清單2 = [](const QString&) -> QVector<QVariant> { return {"S1", "業務甲"}; };
        名冊 = 宣告名冊列印(p, 頁);
    }

    // A false result stops the save. The check also rewrites the box, so "990101" is seen there as
    // "0990101" even when refused.
    bool 儲存前檢查() override { return 檢查日期欄位("txt日期", "「日期」日期輸入錯誤!"); }
    void 首次載入() override {
        // The text is built when Enter is pressed, from the name as it then stands: 丁 gives 丁公司. A
        // full name already filled in is kept.
        空白時帶入(txt名稱, txt全名, [this] { return txt名稱->text() + "公司"; });
        主檔表單::首次載入();
    }
    void 開始查詢() override {
        // Counted before the base runs, so a query that fails is counted too.
        ++查詢次數;
        主檔表單::開始查詢();
    }
};

}  // namespace

// init builds the table, the form environment and the message recorder; each test then prepares
// its rows or flags before calling 開啟, because the form reads them as it opens. cleanup takes
// everything down in the reverse order.
class MasterPartsTest : public QObject {
    Q_OBJECT
  private:
    std::unique_ptr<暫存資料庫> db;
    std::unique_ptr<訊息記錄器> 記錄;
    // Becomes null if the form is deleted by its own closing, so cleanup does not delete it twice.
    QPointer<frm部件主檔> f;
    列印交付 交付;
    // Codes waiting to be shown; the environment takes them from the front, so what remains tells
    // whether the form asked.
    QStringList 待取代號;
    bool 片語失敗 = false;
    QString cs() const { return db->連線字串(); }
    // Uses a connection of its own, so to the open form the change comes from elsewhere.
    void 執行(const QString& sql) {
        資料庫連線 cn(cs());
        cn.執行(sql);
    }
    void 開啟(bool 指定代號 = false) {
        f = new frm部件主檔(指定代號);
        f->show();
        // The first activation runs after show, so the form's contents are not ready until this
        // flag drops.
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
    }

  private slots:
    void init() {
        db = std::make_unique<暫存資料庫>(false);
        執行(
            "CREATE TABLE 主檔 (代號 TEXT PRIMARY KEY, 名稱 TEXT, 日期 TEXT, 單位 TEXT, 種類 TEXT, "
            "全名 TEXT)");
        // Only code and name are filled; the other four columns are null. C1 sorts last and is the
        // record the form opens on.
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A1', '甲'), ('B1', '乙'), ('C1', '丙')");
        記錄表單環境 e;
        e.連線字串 = [this] { return cs(); };
        e.交付列印 = [this](const 列印交付& x) { 交付 = x; };
        e.片語清單 = [this](const QString&, const QString& 類別) -> QStringList {
            if (片語失敗) throw 資料庫錯誤(錯誤種類::一般錯誤, 1, "沒有片語");
            // The category becomes part of each phrase, so "A-單位" gives "A-單位1" and "A-單位2" and a
            // test can tell which list reached which box.
            return {類別 + "1", 類別 + "2"};
        };
        e.取走顯示代號 = [this] { return 待取代號.isEmpty() ? QString() : 待取代號.takeFirst(); };
        e.日期有效 = [](const QString& d) { return d.isEmpty() || d.startsWith("1"); };
        設定記錄表單環境(e);
        記錄 = std::make_unique<訊息記錄器>();
        待取代號.clear();
        片語失敗 = false;
    }
    void cleanup() {
        if (f) {
            // Closed while the environment and recorder are still in place, since closing may use
            // both. If the close deleted the form, data() is null and the delete does nothing.
            f->close();
            delete f.data();
        }
        // The environment's lambdas hold this and read db, so they go before the database does.
        設定記錄表單環境({});
        記錄.reset();
        db.reset();
    }

    void quickSearchOpensOrFallsBackToTheQuery() {
        開啟();
        QCOMPARE(f->目前鍵(), QString("C1"));
        // Both boxes blank: the kit's message, nothing searched.
        f->SSFrame1->scmd簡稱查詢->click();
        QCOMPARE(記錄->最後內容(), QString("請輸入欲查詢資料!"));
        QCOMPARE(f->查詢次數, 0);
        // An exact match opens in 修改.
        f->SSFrame1->txt簡稱->setText(" 甲 ");
        // The table knows only "甲" without blanks, so finding A1 also shows that the typed text is
        // trimmed. The phone button runs the same search as the name button.
        f->SSFrame1->scmd電話查詢->click();
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->目前鍵(), QString("A1"));
        // None: the query page on the declared options, the last non-blank
        // box winning (here the first box, option 0), its text as typed.
        f->SSFrame1->txt簡稱->setText("B");
        f->SSFrame1->txt電話->setText("丙");
        f->SSFrame1->查詢();
        QCOMPARE(f->目前模式(), QString("查詢"));
        QCOMPARE(f->pic查詢明細表->選擇(), 0);
        QCOMPARE(f->pic查詢明細表->txt查詢內容[0]->text(), QString("B"));
        // Only B1 has a code starting with B.
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
        // Only the second box: option 1 on its text.
        f->執行按鈕("edit");
        f->SSFrame1->txt簡稱->clear();
        f->SSFrame1->txt電話->setText("丙");
        f->SSFrame1->查詢();
        QCOMPARE(f->pic查詢明細表->選擇(), 1);
        QCOMPARE(f->pic查詢明細表->MSHFlexGrid1->列數(), 1);
        // A failing search says so under its title and stays.
        f->執行按鈕("edit");
        f->SSFrame1->txt簡稱->setText("壞");
        f->SSFrame1->txt電話->clear();
        f->SSFrame1->查詢();
        QCOMPARE(記錄->最後標題(), QString("速查錯誤"));
        QCOMPARE(記錄->最後內容(), QString("壞了"));
        QCOMPARE(f->目前模式(), QString("修改"));
    }

    void satelliteToolbarsBindAndFollowTheRecord() {
        開啟();
        QVERIFY(f->Toolbar2 && f->Toolbar3 && f->lne停用);
        QCOMPARE(f->Toolbar3->objectName(), QString("Toolbar3"));
        QCOMPARE(f->lne停用->objectName(), QString("lne停用"));
        // C1 has no full name and chk標記 is unticked, so the marker rule hides the line although
        // its button is enabled.
        QVERIFY(f->lne停用->isHidden());
        // A stored record in 修改: every button enabled.
        QVERIFY(f->附屬按鈕("甲")->isEnabled());
        QVERIFY(f->附屬按鈕("乙")->isEnabled());
        QVERIFY(f->附屬按鈕("停用")->isEnabled());
        QVERIFY(!f->附屬按鈕("無此鍵"));
        // 新增, the query page and the print page: only the free ones.
        for (const char* 鍵 : {"add", "search", "print"}) {
            f->執行按鈕(鍵);
            QVERIFY2(f->附屬按鈕("甲")->isEnabled(), 鍵);
            QVERIFY2(!f->附屬按鈕("乙")->isEnabled(), 鍵);
            QVERIFY2(!f->附屬按鈕("停用")->isEnabled(), 鍵);
        }
        f->執行按鈕("edit");
        QVERIFY(f->附屬按鈕("乙")->isEnabled());
        f->附屬按鈕("乙")->trigger();
        // The exact list also shows that the mode changes above pressed nothing.
        QCOMPARE(f->按下, QStringList{"乙"});
    }

    void phraseDropDownsFilledOnFirstActivation() {
        開啟();
        QCOMPARE(f->cbo單位->count(), 2);
        QCOMPARE(f->cbo單位->itemText(1), QString("A-單位2"));
        QCOMPARE(f->cbo等級->itemText(0), QString("C-等級1"));
        QCOMPARE(f->cbo等級->currentIndex(), -1);
    }

    void phraseFailureSaysSoAndStillOpens() {
        片語失敗 = true;
        開啟();
        QCOMPARE(記錄->紀錄().first().標題, QString("取得所有片語資料錯誤"));
        QCOMPARE(f->cbo單位->count(), 0);
        QCOMPARE(f->目前鍵(), QString("C1"));
    }

    void firstActivationShowsTheCodeAskedFor() {
        待取代號 = {"A1"};
        開啟(true);
        QCOMPARE(f->目前鍵(), QString("A1"));
        QCOMPARE(f->目前模式(), QString("修改"));
        QVERIFY(待取代號.isEmpty());
    }

    void firstActivationIgnoresTheCodeUnlessDeclared() {
        待取代號 = {"A1"};
        開啟(false);
        QCOMPARE(f->目前鍵(), QString("C1"));
        QCOMPARE(待取代號, QStringList{"A1"});  // not taken
    }

    void deactivationMarkerBesideTheKey() {
        開啟();
        QCOMPARE(f->lbl停用->text(), QString(" 停用"));
        QVERIFY(f->lbl停用->isHidden());
        // In the key box's grid cell, right of it.
        auto* 版 = f->卡().版面();
        // Starting at -1 makes the compares below fail if the label is in no cell.
        int 列 = -1, 行 = -1, 跨列 = 0, 跨行 = 0;
        // The key box and the label share an inner layout within one grid cell, so the search goes
        // through the nested layouts. The key box must come first in it, and the card's 行 0 comes
        // out as grid column 1.
        for (int i = 0; i < 版->count(); ++i)
            if (auto* l = 版->itemAt(i)->layout(); l && l->indexOf(f->lbl停用) >= 0) {
                QCOMPARE(l->indexOf(f->txt代號), 0);
                版->getItemPosition(i, &列, &行, &跨列, &跨行);
            }
        QCOMPARE(列, 0);
        QCOMPARE(行, 1);
    }

    void dateCheckPadsAndRefuses() {
        開啟();
        f->txt日期->setText("990101");
        記錄->清除();
        f->執行按鈕("save");
        QCOMPARE(f->txt日期->text(), QString("0990101"));
        QCOMPARE(記錄->最後內容(), QString("「日期」日期輸入錯誤!"));
        QCOMPARE(記錄->最後標題(), QString("錯誤"));
        QCOMPARE(f->focusWidget(), f->txt日期);
        // A good date saves.
        f->txt日期->setText("1130507");
        // Changing a stored record asks first, so the answer is queued before the save.
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        資料庫連線 cn(cs());
        QCOMPARE(cn.單值("SELECT 日期 FROM 主檔 WHERE 代號 = 'C1'").toString(), QString("1130507"));
    }

    void queryFiltersRunTheQueryAndHintsFollowTheOption() {
        開啟();
        f->執行按鈕("search");
        QVERIFY(f->chk乙->isChecked());
        QVERIFY(!f->chk甲->isChecked());
        // Taken after the page is open, so only the clicks below are counted.
        const int 次 = f->查詢次數;
        f->chk甲->click();
        QCOMPARE(f->查詢次數, 次 + 1);
        QVERIFY(!f->chk乙->isChecked());  // its own click step ran first
        f->chk乙->click();
        QCOMPARE(f->查詢次數, 次 + 2);
        QVERIFY(f->lbl名稱->isHidden());
        f->pic查詢明細表->sopt查詢條件[1]->click();
        QVERIFY(!f->lbl名稱->isHidden());
        f->pic查詢明細表->sopt查詢條件[0]->click();
        QVERIFY(f->lbl名稱->isHidden());
    }

    void namesMakeTheTexts() {
        開啟();
        QCOMPARE(f->objectName(), QString("frm部件主檔"));
        QCOMPARE(f->windowTitle(), QString("部件主檔"));
        QCOMPARE(f->離開詢問文字(), QString("確定離開部件主檔嗎？"));
        QCOMPARE(f->重複訊息文字(), QString("部件代號重複!"));
        // Without the table, reading the keys on edit fails, which brings up a title built from
        // 部件.
        執行("DROP TABLE 主檔");
        f->執行按鈕("edit");
        QCOMPARE(記錄->最後標題(), QString("取得所有部件代號錯誤"));
    }

    void movesReadTheKeysAgain() {
        開啟();
        QCOMPARE(f->目前鍵(), QString("C1"));
        // B1 renamed and A0 added elsewhere: previous goes to the neighbour.
        執行("UPDATE 主檔 SET 代號 = 'B9' WHERE 代號 = 'B1'");
        執行("INSERT INTO 主檔 (代號, 名稱) VALUES ('A0', '零')");
        // The keys are now A0, A1, B9, C1, so the one before C1 is B9.
        f->執行按鈕("previous");
        QCOMPARE(f->目前鍵(), QString("B9"));
        // The shown record deleted elsewhere: next is the nearest after it.
        執行("DELETE FROM 主檔 WHERE 代號 = 'B9'");
        f->執行按鈕("next");
        QCOMPARE(f->目前鍵(), QString("C1"));
        f->執行按鈕("first");
        QCOMPARE(f->目前鍵(), QString("A0"));
        記錄->清除();
        f->執行按鈕("previous");
        QCOMPARE(記錄->最後內容(), QString("目前的資料錄位置在第一筆!"));
        QCOMPARE(f->目前鍵(), QString("A0"));
        f->執行按鈕("last");
        QCOMPARE(f->目前鍵(), QString("C1"));
        // A0, A1 and C1: three at the start, one added, one deleted.
        QCOMPARE(f->游標().筆數(), 3);
    }

    void deleteRightsRefuse() {
        開啟();
        f->可刪 = false;
        記錄->清除();
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("您的權限不可以刪除！"));
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QCOMPARE(記錄->紀錄().size(), 1);  // not even the question
        f->可刪 = true;
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        資料庫連線 cn(cs());
        QCOMPARE(cn.單值("SELECT COUNT(*) FROM 主檔").toInt(), 2);
    }

    void likenessAsksBeforeANewRecord() {
        開啟();
        f->執行按鈕("add");
        f->txt代號->setText("D1");
        f->txt名稱->setText("甲");
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("save");
        QCOMPARE(記錄->最後內容(), QString("資料重複!! 確定新增此筆資料?"));
        資料庫連線 cn(cs());
        QCOMPARE(cn.單值("SELECT COUNT(*) FROM 主檔").toInt(), 3);
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        // A1 and the new D1 now share the name.
        QCOMPARE(cn.單值("SELECT COUNT(*) FROM 主檔 WHERE 名稱 = '甲'").toInt(), 2);
        // A change of a stored record is not asked.
        f->執行按鈕("edit");
        f->txt名稱->setText("甲");
        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("save");
        // The ordinary update question comes first, although 甲 is already the name of other
        // records.
        QCOMPARE(記錄->紀錄().first().內容, QString("確定更新此筆資料?"));
    }

    void storedValueOutsideTheItemsIsShown() {
        執行("UPDATE 主檔 SET 種類 = '丙' WHERE 代號 = 'C1'");
        開啟();
        QCOMPARE(f->cbo種類->currentText(), QString("丙"));
        QCOMPARE(f->卡().值("cbo種類").toString(), QString("丙"));
        f->執行按鈕("previous");
        // B1 has no 種類, so nothing is selected, and the value shown for C1 has not moved 甲 from
        // its place.
        QCOMPARE(f->cbo種類->currentIndex(), -1);
        QCOMPARE(f->cbo種類->findText("甲"), 0);
    }

    void enterFillsABlankField() {
        開啟();
        f->txt全名->clear();
        f->txt名稱->setText("丁");
        f->txt名稱->setFocus();
        QTest::keyClick(f->txt名稱, Qt::Key_Return);
        QCOMPARE(f->txt全名->text(), QString("丁公司"));
        f->txt名稱->setText("戊");
        f->txt名稱->setFocus();
        QTest::keyClick(f->txt名稱, Qt::Key_Return);
        QCOMPARE(f->txt全名->text(), QString("丁公司"));  // not blank: kept
    }

    void markersFollowTheirFields() {
        執行("UPDATE 主檔 SET 全名 = ' 丙公司 ' WHERE 代號 = 'C1'");
        開啟();
        QVERIFY(!f->lbl標記->isHidden());  // shown with the record
        QVERIFY(!f->lne停用->isHidden());
        f->txt全名->setText("   ");
        QVERIFY(f->lbl標記->isHidden());
        QVERIFY(f->lne停用->isHidden());
        f->chk標記->setChecked(true);
        QVERIFY(!f->lbl標記->isHidden());
        // Not a field of the card, so it is unticked here; left ticked it would keep the marker up
        // whatever the next record holds.
        f->chk標記->setChecked(false);
        f->執行按鈕("previous");  // B1 has no full name
        QVERIFY(f->lbl標記->isHidden());
    }

    void rosterPageHandsOverFiltersAndPicks() {
        開啟();
        f->執行按鈕("print");
        auto* p = f->pic列印;
        QCOMPARE(p->txt列印範圍.size(), 3);
        QVERIFY(p->ssc轉Excel檔);
        QCOMPARE(p->txt列印範圍[2]->maxLength(), 20);
        // The pick-lists: a row picked puts its name in, none leaves the box.
        p->txt列印範圍[0]->setText("無");
        // "無" makes the list return an empty key.
        f->名冊->挑選->click();
        QCOMPARE(p->txt列印範圍[0]->text(), QString("無"));
        p->txt列印範圍[0]->setText(" 甲 ");
        f->名冊->挑選->click();
        QCOMPARE(p->txt列印範圍[0]->text(), QString("名:甲"));
        f->名冊->挑選2->click();
        QCOMPARE(p->txt列印範圍[1]->text(), QString("業務甲"));
        p->txt列印範圍[2]->setText(" 路 ");
        f->名冊->下拉->setEditText("A級");
        f->名冊->chk停用不印->setChecked(false);
        p->ssc預覽列印->click();
        // " 甲 " was trimmed before the pick, and the picked name now travels in slot 4.
        QCOMPARE(交付.參數[4], QString("名:甲"));
        QCOMPARE(交付.參數[5], QString("業務甲"));
        QCOMPARE(交付.參數[1], QString("路"));
        QCOMPARE(交付.參數[0], QString("A級"));
        QCOMPARE(交付.參數[2], QString("自己的"));  // the form's own after the page's
        QCOMPARE(交付.選項, 0);
        QCOMPARE(f->上次交付.方式, QString("預覽列印"));
        // The tick becomes the print option: 0 when off, 1 when on.
        f->名冊->chk停用不印->setChecked(true);
        p->ssc列印->click();
        QCOMPARE(交付.選項, 1);
    }
};

QTEST_MAIN(MasterPartsTest)
#include "主檔部件測試.moc"
