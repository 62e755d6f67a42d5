// The slip kit's declared save, display and delete, on a slip declared here
// whose "service" is a store in memory: the order of the shared steps, what
// each kind of save asks and says, where a failure stops, what a display
// puts on the screen, and the delete's refusal, question and outcome. Also
// the typed lines' grid mapping and the services' environment.

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QMap>
#include <QtTest>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "support/暫存資料庫.h"
#include "單據測試環境.h"

namespace {

struct 假表頭 {
    QString 單號, 日期, 客戶;
};
struct 假列 {
    QString 代號, 數量;
};
struct 假單 {
    假表頭 表頭;
    QVector<假列> 明細;
};
using 假要求 = 單據儲存要求<假表頭, 假列>;
using 假結果 = 單據儲存結果<假列>;

const QVector<QString 假列::*>& 假欄() {
    static const QVector<QString 假列::*> 欄{&假列::代號, &假列::數量};
    return 欄;
}

const QVector<表頭對應<假表頭>>& 假對應() {
    static const QVector<表頭對應<假表頭>> d{
        {"txt單號", &假表頭::單號}, {"txt日期", &假表頭::日期}, {"txt客戶", &假表頭::客戶}};
    return d;
}

class 假單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt日期 = nullptr, *txt客戶 = nullptr;
    QMap<QString, 假單> 儲存區;
    QStringList 步驟;  // what ran, in order
    QVector<假要求> 要求;
    QString 錯誤標題;
    // What the next save or delete does.
    QString 儲存拒絕, 刪除拒絕;
    bool 準備通過 = true;
    bool 讀取錯誤 = false;
    bool 移動錯誤 = false, 可移動 = false;
    假結果 下次失敗;  // 成功 false with a 訊息: the service fails so
    bool 呼叫自行說明 = false;
    QString 自有詢問;  // the form's own save question ("" none)
    單據顯示宣告<假單, 假列> 顯示宣告;
    單據儲存宣告 儲存宣告;

    假單據() {
        單據名稱 = QStringLiteral("測試");
        建立單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                  表頭欄("txt日期", 欄位種類::民國日期, "日期:", 0, 1, 綁定(txt日期)),
                  表頭欄("txt客戶", 欄位種類::文字, "客戶:", 1, 0, 綁定(txt客戶))},
                 QStringLiteral("fml明細"), {{.標題 = "代號"}, {.標題 = "數量"}, {.標題 = "說明"}});
        顯示宣告 = {
            .讀取 =
                [this](資料庫連線& cn, const QString& 單號, 假單* 單) {
                    步驟 << "讀取";
                    if (讀取錯誤) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                    if (!儲存區.contains(單號)) return false;
                    *單 = 儲存區[單號];
                    return true;
                },
            .填入 = [this](const 假單& 單) {
                步驟 << "填入";
                表頭顯示(pic表頭, 單.表頭, 假對應());
            },
            .明細 = [](const 假單& 單) { return 單.明細; },
            .欄 = 假欄(),
            .顯示後 = [this](const 假單&) { 步驟 << QStringLiteral("顯示後%1").arg(m明細筆數); },
        };
        宣告顯示(顯示宣告);
        儲存宣告 = {
            .拒絕 = [this](單據儲存種類) { return 儲存拒絕; },
            .準備 = [this](單據儲存種類) {
                步驟 << "準備";
                return 準備通過;
            },
            .檢查 = [this](單據儲存種類) -> QVector<欄位檢查> {
                步驟 << "檢查:" + txt日期->text();
                return {{txt客戶->text().isEmpty(), "「客戶」欄位不可為空白!", true, txt客戶},
                        {txt客戶->text() == "X", "查無此客戶!", false, txt日期}};
            },
            .詢問 = [this](單據儲存種類) {
                return 儲存詢問{自有詢問, QStringLiteral("警告"), 訊息圖示::驚嘆};
            },
            .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
                步驟 << "呼叫";
                假要求 q = 畫面要求(種類, 假對應(), 假欄());
                要求 << q;
                錯誤標題 = 標題;
                if (呼叫自行說明) return 單據存檔::已說明失敗();
                if (!下次失敗.訊息.isEmpty()) return 下次失敗;
                假結果 r;
                r.成功 = true;
                r.單號 = q.表頭.單號.isEmpty() ? QStringLiteral("N%1").arg(儲存區.size() + 1)
                                               : q.表頭.單號;
                儲存區[r.單號] = {q.表頭, q.明細};
                儲存區[r.單號].表頭.單號 = r.單號;
                return r;
            },
        };
        宣告儲存(儲存宣告);
        // The newest is the highest number; the moves go by number once
        // 可移動 is set (else every move is at the edge).
        宣告移動({
            .最新錯誤標題 = "取得所有測試單號錯誤",
            .最新 = [this](資料庫連線& cn) {
                if (移動錯誤) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                return 儲存區.isEmpty() ? QString() : 儲存區.lastKey();
            },
            .移動 = [this](資料庫連線& cn, const QString& 方向, QString* 單號) {
                步驟 << "移動:" + 方向;
                if (移動錯誤) cn.執行(QStringLiteral("SELECT * FROM 沒有這個表"));
                const QStringList 號 = 儲存區.keys();
                if (!可移動 || 號.isEmpty()) return 1;
                const qsizetype i = 號.indexOf(*單號);
                if (方向 == "第一筆" || 方向 == "最末筆") {
                    *單號 = 方向 == "第一筆" ? 號.first() : 號.last();
                    return 0;
                }
                const qsizetype j = 方向 == "上一筆" ? i - 1 : i + 1;
                if (j < 0 || j >= 號.size()) return 1;
                *單號 = 號[j];
                return 0;
            },
        });
        宣告刪除({
            .拒絕 = [this] { return 刪除拒絕; },
            .刪除 =
                [this] {
                    步驟 << "刪除";
                    單據交易::結果 r;
                    if (!下次失敗.訊息.isEmpty()) return static_cast<單據交易::結果>(下次失敗);
                    儲存區.remove(m目前單號);
                    r.成功 = true;
                    return r;
                },
        });
    }
    // The declarations again with one option changed.
    void 改宣告(bool 一律嚴重, const QString& 讀取錯誤標題) {
        儲存宣告.一律嚴重 = 一律嚴重;
        宣告儲存(儲存宣告);
        顯示宣告.讀取錯誤標題 = 讀取錯誤標題;
        宣告顯示(顯示宣告);
    }
    試算表格* 表格() const { return 明細表格(); }
    using 單據表單::儲存單據;
    using 單據表單::依單號顯示;
    QWidget* pic表頭內() const { return pic表頭; }

  protected:
    void 新單據() override { 步驟 << "新單據"; }
};

// A slip of its header boxes alone, its display declared without lines.
class 假單頭單據 : public 單據表單 {
  public:
    QLineEdit *txt單號 = nullptr, *txt客戶 = nullptr;
    QMap<QString, 假表頭> 儲存區;
    QStringList 步驟;

    假單頭單據() {
        單據名稱 = QStringLiteral("測試");
        建立單頭單據({表頭欄("txt單號", 欄位種類::代號, "單號:", 0, 0, 綁定(txt單號)),
                      表頭欄("txt客戶", 欄位種類::文字, "客戶:", 1, 0, 綁定(txt客戶))},
                     QStringLiteral("fml明細"));
        宣告顯示<假表頭>({
            .讀取 = [this](資料庫連線&, const QString& 單號, 假表頭* h) {
                if (!儲存區.contains(單號)) return false;
                *h = 儲存區[單號];
                return true;
            },
            .填入 = [this](const 假表頭& h) {
                步驟 << "填入";
                表頭顯示(pic表頭, h, 假對應());
            },
            .顯示後 = [this](const 假表頭&) { 步驟 << QStringLiteral("顯示後%1").arg(m明細筆數); },
        });
    }
    using 單據表單::依單號顯示;
    QWidget* 表頭區() const { return pic表頭; }
};

// A slip with a five-box print panel whose boxes 2 and 3-4 go on captioned
// rows of their own, its grid a read-only column, a hidden one and one that
// takes entries.
class 列印列單據 : public 單據表單 {
  public:
    QPushButton* 鈕 = nullptr;
    列印列單據() {
        建立單據({}, QStringLiteral("fml明細"),
                 {唯讀明細欄(QStringLiteral("代號"), 10), 唯讀明細欄(QStringLiteral("隱"), 5, Qt::AlignCenter, true),
                  {.標題 = "數量", .寬 = 8}});
        列印面板設定 設;
        設.範圍方塊數 = 5;
        設定列印面板(new 列印面板(設));
        鈕 = new QPushButton(QStringLiteral("..."), pic列印);
        列印範圍列(2, QStringLiteral("銀行:"), -1, 鈕);
        列印範圍列(3, QStringLiteral("日期:"), 4);
        列印範圍列(2, QStringLiteral("再一次:"));  // already on its row: nothing moves
        列印範圍列(9, QStringLiteral("無此框:"));
    }
    列印面板* 面板() const { return pic列印; }
};

// The layout that holds 框 directly, searched from 版.
QLayout* 所在(QLayout* 版, QWidget* 框) {
    if (!版) return nullptr;
    if (版->indexOf(框) >= 0) return 版;
    for (int i = 0; i < 版->count(); ++i)
        if (QLayout* l = 所在(版->itemAt(i)->layout(), 框)) return l;
    return nullptr;
}
// The layout that holds the layout 子 directly.
QLayout* 上層(QLayout* 版, QLayout* 子) {
    if (!版) return nullptr;
    for (int i = 0; i < 版->count(); ++i) {
        QLayout* l = 版->itemAt(i)->layout();
        if (l == 子) return 版;
        if (QLayout* r = 上層(l, 子)) return r;
    }
    return nullptr;
}
// What a row holds, in order: a label's text, a box's name, "鈕", "~" for
// the stretch.
QStringList 列內容(QLayout* 列) {
    QStringList r;
    for (int i = 0; 列 && i < 列->count(); ++i) {
        QLayoutItem* it = 列->itemAt(i);
        if (auto* l = qobject_cast<QLabel*>(it->widget())) r << l->text();
        else if (auto* t = qobject_cast<QLineEdit*>(it->widget())) r << t->objectName();
        else if (qobject_cast<QPushButton*>(it->widget())) r << "鈕";
        else if (it->spacerItem()) r << "~";
    }
    return r;
}

// A session with the values the environment reads.
struct 假工作階段 {
    QString g連線字串, g使用者, g設定1, g設定8, g設定11, g設定4;
};

}  // namespace

class SlipDeclaredTest : public QObject {
    Q_OBJECT
    std::unique_ptr<單據測試環境> 環境;
    std::unique_ptr<訊息記錄器> 記錄;
    std::unique_ptr<假單據> f;

    void 開啟() {
        f = std::make_unique<假單據>();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get()));
        QVERIFY(QTest::qWaitFor([this] { return !f->首次啟動(); }, 5000));
        f->執行按鈕("add");
        QCOMPARE(f->目前模式(), QString("新增"));
    }
    // A stored slip shown in 修改.
    void 開啟已存(const QString& 單號 = "S1") {
        開啟();
        f->儲存區[單號] = {{單號, "1150102", "甲"}, {{"A", "2"}, {"B", "3"}}};
        f->執行按鈕("edit");
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->m目前單號, 單號);
        f->步驟.clear();
        記錄->清除();
    }
    void 填新單() {
        f->txt日期->setText("990101");
        f->txt客戶->setText("乙");
        auto* t = f->表格();
        t->設定文字(1, 1, "P");
        t->設定文字(1, 2, "4");
        f->m明細筆數 = 1;
    }

  private slots:
    void init() {
        環境 = std::make_unique<單據測試環境>();
        記錄 = std::make_unique<訊息記錄器>();
    }
    void cleanup() {
        f.reset();
        記錄.reset();
        環境.reset();
    }

    // 新增: the steps in their order, the dates padded before the checks
    // see them, the open grid edit ended into the request, the message, and
    // the slip the service saved shown in 修改 from the store.
    void aNewSlipRunsTheSharedSaveInOrder() {
        開啟();
        填新單();
        f->步驟.clear();
        auto* t = f->表格();
        t->setFocus();
        t->設定作用中儲存格(1, 2);
        QVERIFY(t->開始編輯());
        t->編輯框()->setText("7");
        QVERIFY(t->編輯中());
        f->執行按鈕("save");
        QCOMPARE(f->步驟.mid(0, 3), QStringList({"準備", "檢查:0990101", "呼叫"}));
        QCOMPARE(f->要求.size(), 1);
        const 假要求& q = f->要求[0];
        QCOMPARE(q.種類, 單據儲存種類::新增);
        QCOMPARE(q.表頭.日期, QString("0990101"));
        QCOMPARE(q.明細.size(), 1);
        QCOMPARE(q.明細[0].代號, QString("P"));
        QCOMPARE(q.明細[0].數量, QString("7"));
        QCOMPARE(f->錯誤標題, QString("儲存錯誤"));
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("資料儲存完畢!"));
        QCOMPARE(記錄->最後標題(), QString("資料更新"));
        // Shown again: read, defaults, header, lines, then the form's last step.
        QCOMPARE(f->步驟.mid(3), QStringList({"讀取", "新單據", "填入", "顯示後1"}));
        QCOMPARE(f->目前模式(), QString("修改"));
        QCOMPARE(f->m目前單號, QString("N1"));
        QCOMPARE(f->m原單號, QString("N1"));
        QCOMPARE(f->txt單號->text(), QString("N1"));
        QCOMPARE(f->表格()->文字(1, 2), QString("7"));
        QCOMPARE(f->m原明細, QVector<QStringList>({{"P", "7"}}));
        QVERIFY(!f->m已編輯);
    }

    // What each kind of save asks, calls the service with and says.
    void eachKindAsksAndSaysItsOwn_data() {
        QTest::addColumn<bool>("已存");
        QTest::addColumn<bool>("複製");
        QTest::addColumn<int>("種類");
        QTest::addColumn<bool>("詢問");
        QTest::addColumn<QString>("標題");
        QTest::addColumn<QString>("完畢");
        QTest::newRow("新增") << false << false << int(單據儲存種類::新增) << false << "儲存錯誤"
                              << "資料儲存完畢!";
        QTest::newRow("修改") << true << false << int(單據儲存種類::修改) << true << "更新錯誤"
                              << "資料更新完畢!";
        QTest::newRow("複製") << true << true << int(單據儲存種類::複製) << false << "更新錯誤"
                              << "資料複製完畢!";
    }
    void eachKindAsksAndSaysItsOwn() {
        QFETCH(bool, 已存);
        QFETCH(bool, 複製);
        QFETCH(int, 種類);
        QFETCH(bool, 詢問);
        QFETCH(QString, 標題);
        QFETCH(QString, 完畢);
        if (已存) {
            開啟已存();
            f->m顯示影像 = "影像1";
            f->txt單號->setText(複製 ? "C9" : "S1");
        } else {
            開啟();
            填新單();
        }
        記錄->預定回答(訊息回答::是);
        f->儲存單據(複製);
        QCOMPARE(f->要求.size(), 1);
        QCOMPARE(int(f->要求[0].種類), 種類);
        // The request from the screen: the number it is stored under and
        // the header read by the map.
        QCOMPARE(f->要求[0].目前單號, QString(已存 ? "S1" : ""));
        QCOMPARE(f->要求[0].顯示影像, QString(已存 ? "影像1" : ""));
        QCOMPARE(f->要求[0].表頭.單號, QString(已存 ? (複製 ? "C9" : "S1") : ""));
        QCOMPARE(f->錯誤標題, 標題);
        QCOMPARE(記錄->紀錄().size(), 詢問 ? 2 : 1);
        if (詢問) {
            QCOMPARE(記錄->紀錄().first().內容, QString("確定更新此筆資料?"));
            QCOMPARE(記錄->紀錄().first().標題, QString("詢問"));
        }
        QCOMPARE(記錄->最後內容(), 完畢);
    }

    // Where a save stops: nothing after the stop runs, nothing is saved.
    void aSaveStopsAtTheFirstRefusal_data() {
        QTest::addColumn<QString>("停在");
        QTest::addColumn<QStringList>("步驟");
        QTest::addColumn<QString>("訊息");
        QTest::addColumn<QString>("訊息標題");
        QTest::addColumn<int>("圖示");
        QTest::newRow("拒絕") << "拒絕" << QStringList() << "您的權限不可以修改！" << "警告"
                              << int(訊息圖示::驚嘆);
        QTest::newRow("準備") << "準備" << QStringList{"準備"} << "" << "" << 0;
        QTest::newRow("第一個檢查") << "空客戶" << QStringList{"準備", "檢查:0990101"}
                                    << "「客戶」欄位不可為空白!" << "錯誤" << int(訊息圖示::錯誤);
        QTest::newRow("第二個檢查") << "X客戶" << QStringList{"準備", "檢查:0990101"}
                                    << "查無此客戶!" << "錯誤" << int(訊息圖示::驚嘆);
        QTest::newRow("不更新") << "否" << QStringList{"準備", "檢查:1150102"}
                                << "確定更新此筆資料?" << "詢問" << int(訊息圖示::詢問);
    }
    void aSaveStopsAtTheFirstRefusal() {
        QFETCH(QString, 停在);
        QFETCH(QStringList, 步驟);
        QFETCH(QString, 訊息);
        QFETCH(QString, 訊息標題);
        QFETCH(int, 圖示);
        if (停在 == "否") {
            開啟已存();
            記錄->預定回答(訊息回答::否);
        } else {
            開啟();
            填新單();
            f->步驟.clear();
        }
        if (停在 == "拒絕") f->儲存拒絕 = "您的權限不可以修改！";
        if (停在 == "準備") f->準備通過 = false;
        if (停在 == "空客戶") f->txt客戶->clear();
        if (停在 == "X客戶") f->txt客戶->setText("X");
        f->執行按鈕("save");
        QCOMPARE(f->步驟, 步驟);
        QVERIFY(f->要求.isEmpty());
        QCOMPARE(記錄->紀錄().size(), 訊息.isEmpty() ? 0 : 1);
        if (!訊息.isEmpty()) {
            QCOMPARE(記錄->最後內容(), 訊息);
            QCOMPARE(記錄->最後標題(), 訊息標題);
            QCOMPARE(int(記錄->紀錄().last().圖示), 圖示);
        }
        if (停在 == "拒絕" || 停在 == "準備")  // before the dates were padded
            QCOMPARE(f->txt日期->text(), QString("990101"));
        if (停在 == "空客戶") QCOMPARE(QApplication::focusWidget(), f->txt客戶);
        if (停在 == "X客戶") QCOMPARE(QApplication::focusWidget(), f->txt日期);
        QVERIFY(f->儲存區.isEmpty() || 停在 == "否");
    }

    // A failed service call: its message under its title (a refusal under
    // "警告" with the exclamation), or nothing more when the call said it;
    // the screen stays as it was, in its mode.
    void aFailedSaveKeepsTheScreen_data() {
        QTest::addColumn<QString>("訊息");
        QTest::addColumn<QString>("標題");
        QTest::addColumn<bool>("自行說明");
        QTest::addColumn<int>("圖示");
        QTest::newRow("重複") << "測試單號或序號重複!" << "儲存錯誤" << false
                              << int(訊息圖示::錯誤);
        QTest::newRow("拒絕") << "此筆資料已被其他使用者異動!" << "警告" << false
                              << int(訊息圖示::驚嘆);
        QTest::newRow("自行說明") << "" << "" << true << 0;
    }
    void aFailedSaveKeepsTheScreen() {
        QFETCH(QString, 訊息);
        QFETCH(QString, 標題);
        QFETCH(bool, 自行說明);
        QFETCH(int, 圖示);
        開啟();
        填新單();
        f->下次失敗.訊息 = 訊息;
        f->下次失敗.標題 = 標題;
        f->呼叫自行說明 = 自行說明;
        f->步驟.clear();
        f->執行按鈕("save");
        QCOMPARE(f->要求.size(), 1);
        QCOMPARE(記錄->紀錄().size(), 自行說明 ? 0 : 1);
        if (!自行說明) {
            QCOMPARE(記錄->最後內容(), 訊息);
            QCOMPARE(記錄->最後標題(), 標題);
            QCOMPARE(int(記錄->紀錄().last().圖示), 圖示);
        }
        QVERIFY(!f->步驟.contains("讀取"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt客戶->text(), QString("乙"));
        QCOMPARE(f->表格()->文字(1, 1), QString("P"));
    }

    // The form's own question replaces the update question in every kind:
    // one question only, with its title and icon; No saves nothing.
    void aQuestionOfTheFormsOwnIsAskedInsteadOfTheUpdateQuestion_data() {
        QTest::addColumn<bool>("已存");
        QTest::addColumn<bool>("複製");
        QTest::addColumn<bool>("答是");
        QTest::newRow("新增, yes") << false << false << true;
        QTest::newRow("修改, yes") << true << false << true;
        QTest::newRow("修改, no") << true << false << false;
        QTest::newRow("複製, yes") << true << true << true;
    }
    void aQuestionOfTheFormsOwnIsAskedInsteadOfTheUpdateQuestion() {
        QFETCH(bool, 已存);
        QFETCH(bool, 複製);
        QFETCH(bool, 答是);
        if (已存) {
            開啟已存();
            if (複製) f->txt單號->setText("C9");
        } else {
            開啟();
            填新單();
        }
        f->自有詢問 = "明細與表頭不合，確定儲存資料?";
        記錄->預定回答(答是 ? 訊息回答::是 : 訊息回答::否);
        f->儲存單據(複製);
        QVERIFY(!記錄->紀錄().isEmpty());
        const auto& 問 = 記錄->紀錄().first();
        QCOMPARE(問.內容, f->自有詢問);
        QCOMPARE(問.標題, QString("警告"));
        QCOMPARE(int(問.圖示), int(訊息圖示::驚嘆));
        QCOMPARE(int(問.按鈕), int(訊息按鈕::是否));
        QCOMPARE(f->要求.size(), 答是 ? 1 : 0);
        QCOMPARE(記錄->紀錄().size(), 答是 ? 2 : 1);  // no update question
        if (答是) QVERIFY(記錄->最後內容().endsWith("完畢!"));
    }

    // 一律嚴重: every failure of the call with the critical icon, a refusal
    // under "警告" too; the title and text stay the service's.
    void aSaveDeclaredAlwaysCriticalSaysEveryFailureSo_data() {
        QTest::addColumn<QString>("標題");
        QTest::newRow("拒絕") << "警告";
        QTest::newRow("錯誤") << "儲存錯誤";
    }
    void aSaveDeclaredAlwaysCriticalSaysEveryFailureSo() {
        QFETCH(QString, 標題);
        開啟();
        f->改宣告(true, {});
        填新單();
        f->下次失敗.訊息 = "此筆資料已有相關收款資料!";
        f->下次失敗.標題 = 標題;
        f->執行按鈕("save");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後內容(), QString("此筆資料已有相關收款資料!"));
        QCOMPARE(記錄->最後標題(), 標題);
        QCOMPARE(int(記錄->紀錄().last().圖示), int(訊息圖示::錯誤));
        QCOMPARE(f->目前模式(), QString("新增"));
    }

    // A display declared with 讀取錯誤標題: the database's text under that
    // title, then the form's display failure; without it the failure alone.
    void aReadErrorIsSaidUnderTheDeclaredTitle() {
        開啟已存("S1");
        f->讀取錯誤 = true;
        QVERIFY(!f->依單號顯示("S1"));
        QCOMPARE(記錄->紀錄().size(), 1);
        記錄->清除();
        f->改宣告(false, "依測試單號顯示資料錯誤");
        QVERIFY(!f->依單號顯示("S1"));
        QCOMPARE(記錄->紀錄().size(), 2);
        QCOMPARE(記錄->紀錄().first().標題, QString("依測試單號顯示資料錯誤"));
        QVERIFY(記錄->紀錄().first().內容.contains("沒有這個表"));
        QCOMPARE(int(記錄->紀錄().first().圖示), int(訊息圖示::錯誤));
        QCOMPARE(f->txt客戶->text(), QString());
    }

    // A display: the lines replace what the grid held (a shorter slip after
    // a longer one), a column past the line's members stays empty, and a
    // slip that is gone or cannot be read is not shown.
    void theDisplayFillsTheScreenFromTheStore() {
        開啟已存();
        f->表格()->設定文字(3, 1, "舊");
        f->表格()->設定文字(1, 3, "說明");
        f->儲存區["S2"] = {{"S2", "1150103", "丙"}, {{"Z", "1"}}};
        QVERIFY(f->依單號顯示("S2"));
        QCOMPARE(f->步驟, QStringList({"讀取", "新單據", "填入", "顯示後1"}));
        QCOMPARE(f->txt客戶->text(), QString("丙"));
        QCOMPARE(f->表格()->文字(1, 1), QString("Z"));
        QCOMPARE(f->表格()->文字(1, 3), QString());
        QCOMPARE(f->表格()->文字(3, 1), QString());
        QCOMPARE(f->m明細筆數, 1);
        QCOMPARE(f->m原單號, QString("S2"));

        // A slip no longer stored (deleted or renumbered elsewhere): said,
        // then the slip after its number, here none: a new slip.
        f->步驟.clear();
        記錄->清除();
        QVERIFY(!f->依單號顯示("S404"));
        QCOMPARE(f->步驟, QStringList({"讀取", "移動:下一筆", "新單據"}));
        QCOMPARE(記錄->最後內容(), QString("單號「S404」的資料已被其他使用者刪除或修改!"));
        QCOMPARE(f->目前模式(), QString("新增"));
        QCOMPARE(f->txt客戶->text(), QString());  // nothing of S2 under another number
        QCOMPARE(f->m明細筆數, 0);

        f->讀取錯誤 = true;
        QVERIFY(!f->依單號顯示("S2"));
        QCOMPARE(f->txt客戶->text(), QString());
    }

    // A slip of its header alone: the kit's grid is there (its steps keep
    // it) but out of sight and without rows; a display declared without
    // lines fills the header and shows no line.
    void aHeaderOnlySlipShowsNoLines() {
        假單頭單據 h;
        h.show();
        QVERIFY(QTest::qWaitFor([&] { return !h.首次啟動(); }, 5000));
        試算表格* 表 = h.明細表格();
        QVERIFY(表);
        QCOMPARE(表->objectName(), QString("fml明細"));
        QVERIFY(表->isHidden());
        QCOMPARE(表->列數(), 0);
        h.儲存區["S1"] = {"S1", "1150102", "甲"};
        QVERIFY(h.依單號顯示("S1"));
        QCOMPARE(h.步驟, QStringList({"填入", "顯示後0"}));
        QCOMPARE(h.txt客戶->text(), QString("甲"));
        QCOMPARE(h.m明細筆數, 0);
        QVERIFY(h.m原明細.isEmpty());
        QCOMPARE(h.m原單號, QString("S1"));
        // The header keeps its own height; the spare height is below it.
        h.resize(600, 700);
        QTRY_VERIFY(h.pic基本資料->height() > 2 * h.表頭區()->sizeHint().height());
        QCOMPARE(h.表頭區()->height(), h.表頭區()->sizeHint().height());
    }

    // The declared moves: each from the slip on the screen by the direction's
    // word, the slip moved to shown; a database error is said under
    // "移動資料錯誤" and the slip on the screen stays.
    void theDeclaredMovesGoFromTheSlipShown() {
        開啟已存("S1");
        f->儲存區["S2"] = {{"S2", "1150103", "丙"}, {{"Z", "1"}}};
        f->儲存區["S3"] = {{"S3", "1150104", "丁"}, {}};
        f->可移動 = true;
        QVERIFY(f->執行按鈕("last"));
        QCOMPARE(f->m目前單號, QString("S3"));
        QVERIFY(f->執行按鈕("previous"));
        QCOMPARE(f->m目前單號, QString("S2"));
        QCOMPARE(f->txt客戶->text(), QString("丙"));
        QCOMPARE(f->步驟.filter("移動:"), QStringList({"移動:最末筆", "移動:上一筆"}));
        記錄->清除();
        f->移動錯誤 = true;
        f->執行按鈕("next");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("移動資料錯誤"));
        QVERIFY(記錄->最後內容().contains("沒有這個表"));
        QCOMPARE(f->m目前單號, QString("S2"));
        QCOMPARE(f->txt客戶->text(), QString("丙"));
    }

    // The declared newest slip: 修改 shows it; a database error is said
    // under the declared title and nothing is shown.
    void theDeclaredNewestSlipOpensOrSaysItsError() {
        開啟已存("S1");
        f->儲存區["S2"] = {{"S2", "1150103", "丙"}, {}};
        f->執行按鈕("edit");
        QCOMPARE(f->m目前單號, QString("S2"));
        記錄->清除();
        f->移動錯誤 = true;
        f->執行按鈕("edit");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("取得所有測試單號錯誤"));
        QVERIFY(記錄->最後內容().contains("沒有這個表"));
    }

    // The delete: the form's refusal before the question; a No deletes
    // nothing; a Yes deletes, says so and shows the newest slip left.
    void theDeleteRefusesAsksAndDeletes() {
        開啟已存("S1");
        f->儲存區["S2"] = {{"S2", "1150103", "丙"}, {{"Z", "1"}}};
        QVERIFY(f->依單號顯示("S2"));
        f->步驟.clear();
        f->刪除拒絕 = "此筆資料已有相關付款資料, 故無法「刪除」!";
        f->執行按鈕("del");
        QCOMPARE(記錄->紀錄().size(), 1);
        QCOMPARE(記錄->最後標題(), QString("警告"));
        QVERIFY(f->步驟.isEmpty());

        f->刪除拒絕.clear();
        記錄->清除();
        記錄->預定回答(訊息回答::否);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("確定要刪除此筆資料?"));
        QVERIFY(f->步驟.isEmpty());
        QVERIFY(f->儲存區.contains("S2"));

        記錄->清除();
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(f->步驟.first(), QString("刪除"));
        QVERIFY(!f->儲存區.contains("S2"));
        QCOMPARE(記錄->最後內容(), QString("資料刪除完畢!"));
        QCOMPARE(f->m目前單號, QString("S1"));
        QCOMPARE(f->txt客戶->text(), QString("甲"));
    }

    void aFailedDeleteKeepsTheSlip() {
        開啟已存("S1");
        f->下次失敗.訊息 = "資料庫已鎖定";
        f->下次失敗.標題 = "刪除錯誤";
        記錄->預定回答(訊息回答::是);
        f->執行按鈕("del");
        QCOMPARE(記錄->最後內容(), QString("資料庫已鎖定"));
        QCOMPARE(記錄->最後標題(), QString("刪除錯誤"));
        QVERIFY(f->儲存區.contains("S1"));
        QCOMPARE(f->txt客戶->text(), QString("甲"));
    }

    // The grid and the typed lines: members in grid order, a short row
    // reads as empty members, columns past the members are left out.
    void typedLinesMapToTheGrid() {
        開啟();
        auto* t = f->表格();
        t->設定文字(1, 1, "A");
        t->設定文字(1, 3, "說明不入列");
        t->設定文字(2, 2, "5");
        const auto 列 = f->表格轉明細(假欄(), 2);
        QCOMPARE(列.size(), 2);
        QCOMPARE(列[0].代號, QString("A"));
        QCOMPARE(列[0].數量, QString());
        QCOMPARE(列[1].代號, QString());
        QCOMPARE(列[1].數量, QString("5"));
        QCOMPARE(單據表單::明細轉陣列(列, 假欄()),
                 QVector<QStringList>({{"A", ""}, {"", "5"}}));
    }

    // The header read for a save that takes trimmed values: every text
    // member trimmed, blanks as empty; the plain read keeps the spaces.
    void theHeaderReadTrimmedTrimsEveryText() {
        開啟();
        f->txt單號->setText("  S9 ");
        f->txt日期->setText("1150102  ");
        f->txt客戶->setText("   ");
        假表頭 修剪, 原樣;
        表頭修剪讀出(f.get(), 假對應(), &修剪);
        表頭讀出(f.get(), 假對應(), &原樣);
        QCOMPARE(修剪.單號, QString("S9"));
        QCOMPARE(修剪.日期, QString("1150102"));
        QCOMPARE(修剪.客戶, QString());
        QCOMPARE(原樣.單號, QString("  S9 "));
        QCOMPARE(原樣.客戶, QString("   "));
    }

    // Print range rows: each box after its caption, a pair joined by "～",
    // the pick button after the box, the rows where the boxes were (after
    // the number boxes); a box already moved or not in the panel moves
    // nothing.
    void printRangeBoxesGoOnCaptionedRows() {
        列印列單據 w;
        列印面板* p = w.面板();
        const auto& 框 = p->txt列印範圍;
        QLayout* 號列 = 所在(p->layout(), 框[0]);
        QLayout* 銀行列 = 所在(p->layout(), 框[2]);
        QLayout* 日期列 = 所在(p->layout(), 框[3]);
        QVERIFY(號列 && 銀行列 && 日期列);
        QVERIFY(銀行列 != 號列 && 日期列 != 號列 && 日期列 != 銀行列);
        QCOMPARE(所在(p->layout(), 框[4]), 日期列);
        QCOMPARE(列內容(銀行列), QStringList({"銀行:", 框[2]->objectName(), "鈕", "~"}));
        QCOMPARE(列內容(日期列),
                 QStringList({"日期:", 框[3]->objectName(), "～", 框[4]->objectName(), "~"}));
        // The rows stand where the boxes stood: after the number boxes' row.
        QLayout* 左 = 上層(p->layout(), 號列);
        QVERIFY(左);
        QCOMPARE(上層(p->layout(), 銀行列), 左);
        QCOMPARE(上層(p->layout(), 日期列), 左);
        QVERIFY(左->indexOf(號列) < 左->indexOf(銀行列));
        QCOMPARE(左->indexOf(日期列), 左->indexOf(銀行列) + 1);
        for (QLabel* l : p->findChildren<QLabel*>())
            QVERIFY(l->text() != "再一次:" && l->text() != "無此框:");
    }

    // A read-only column: a typed character starts no edit and changes
    // nothing, Delete keeps the cell; Enter still moves on; the hidden one
    // is hidden. The column beside it takes entries as usual.
    void aReadOnlyColumnTakesOnlyEnter() {
        列印列單據 w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* t = w.明細表格();
        t->設定文字(1, 1, "A1");
        t->設定文字(2, 1, "A2");
        t->setFocus();
        t->設定作用中儲存格(1, 1);
        QTest::keyClicks(t, "xy");
        QVERIFY(!t->編輯中());
        QCOMPARE(t->文字(1, 1), QString("A1"));
        QTest::keyClick(t, Qt::Key_Delete);
        QCOMPARE(t->文字(1, 1), QString("A1"));
        QVERIFY(t->欄隱藏(2));
        QVERIFY(!t->欄隱藏(1));
        t->設定作用中儲存格(1, 3);
        QTest::keyClicks(t, "5");
        QVERIFY(t->編輯中());
    }

    // 離開時查: the look-up runs when the box is left changed by the user
    // (Tab too, not Enter alone), never for text the program put in, and
    // a box left unchanged looks nothing up again.
    void aPartyLeftChangedIsLookedUp() {
        開啟();
        QStringList 查過, 填過;
        設定對象查找(f.get(), {.代號 = f->txt客戶,
                               .查詢 = [&](const QString& 鍵) {
                                   查過 << 鍵;
                                   return 鍵 == "A" ? QString("C1") : QString();
                               },
                               .挑選 = [](const QString&) { return QString(); },
                               .填入 = [&](const QString& 代號) { 填過 << 代號; },
                               .空白不查 = true,
                               .離開時查 = true});
        f->txt客戶->setText("A");  // the program's text
        f->txt客戶->setFocus();
        QTest::keyClick(f->txt客戶, Qt::Key_Tab);
        QVERIFY(查過.isEmpty());
        f->txt客戶->setFocus();
        f->txt客戶->selectAll();
        QTest::keyClicks(f->txt客戶, "A");
        QTest::keyClick(f->txt客戶, Qt::Key_Tab);
        QCOMPARE(查過, QStringList{"A"});
        QCOMPARE(填過, QStringList{"C1"});
        f->txt客戶->setFocus();
        QTest::keyClick(f->txt客戶, Qt::Key_Tab);
        QCOMPARE(查過.size(), 1);
    }

    // Enter後 runs after Enter's fill and focus; with 按鈕留焦點 a choice by
    // the pick button fills and leaves the focus where it was (without it
    // the focus goes to 下一欄).
    void aPartysStepsAfterEnterAndAfterThePickButton() {
        開啟();
        auto* 鈕 = new QPushButton("...", f.get());
        QStringList 過程;
        for (bool 留 : {false, true}) {
            過程.clear();
            auto* 框 = new QLineEdit(f->pic表頭內());
            設定對象查找(f.get(), {.代號 = 框,
                                   .挑選鈕 = 鈕,
                                   .查詢 = [](const QString& 鍵) { return 鍵; },
                                   .挑選 = [](const QString&) { return QString("C2"); },
                                   .填入 = [&](const QString& 代號) { 過程 << "填入" + 代號; },
                                   .下一欄 = f->txt日期,
                                   .按鈕留焦點 = 留,
                                   .Enter後 = [&] {
                                       過程 << QString("Enter後:") +
                                                   QApplication::focusWidget()->objectName();
                                   }});
            框->setFocus();
            框->setText("C1");
            QTest::keyClick(框, Qt::Key_Return);
            QCOMPARE(過程, QStringList({"填入C1", "Enter後:txt日期"}));
            f->txt客戶->setFocus();
            鈕->click();
            QCOMPARE(過程.size(), 3);  // no Enter後 after the button
            QCOMPARE(過程.last(), QString("填入C2"));
            QCOMPARE(QApplication::focusWidget(), 留 ? f->txt客戶 : f->txt日期);
            QObject::disconnect(鈕, nullptr, nullptr, nullptr);
        }
    }

    // The memo inside a container: a child panel in a row, its save button
    // by the given name, shown while it holds text in any mode; 離開 hides it.
    void anEmbeddedMemoShowsInEveryMode() {
        開啟已存();
        int 儲存次數 = 0;
        const 備忘面板 p = 建立備忘面板(f.get(),
                                         {.面板名稱 = "picMEMO",
                                          .文字名稱 = "txt特別注意",
                                          .儲存名稱 = "cmd儲存特別注意",
                                          .嵌入 = f->pic表頭內(),
                                          .只在新增 = false},
                                         [&] { ++儲存次數; });
        QCOMPARE(p.面板->parentWidget(), f->pic表頭內());
        QVERIFY(!p.面板->isWindow());
        QCOMPARE(p.儲存->objectName(), QString("cmd儲存特別注意"));
        QVERIFY(!p.面板->isVisibleTo(f.get()));
        p.文字->setPlainText("先付款");  // in 修改
        QVERIFY(p.面板->isVisibleTo(f.get()));
        p.儲存->click();
        QCOMPARE(儲存次數, 1);
        p.離開->click();
        QVERIFY(!p.面板->isVisibleTo(f.get()));
        // The tool window of a new slip only, as the sales form has it.
        const 備忘面板 q = 建立備忘面板(f.get(), "picMEMO2", "MEMO", "txt經驗傳承", [] {});
        QVERIFY(q.面板->isWindow());
        q.文字->setPlainText("x");
        QVERIFY(!q.面板->isVisible());
    }

    // The services' environment: each setting is on only at "1".
    void theEnvironmentComesFromTheSession_data() {
        QTest::addColumn<QString>("設定");
        QTest::addColumn<bool>("依日編號");
        QTest::addColumn<bool>("不產生傳票");
        QTest::addColumn<bool>("元件扣庫存");
        QTest::addColumn<bool>("固定金額");
        QTest::newRow("全開") << "1" << true << true << true << true;
        QTest::newRow("全關") << "0" << false << false << false << false;
        QTest::newRow("空白") << "" << false << false << false << false;
        QTest::newRow("其他") << "2" << false << false << false << false;
    }
    void theEnvironmentComesFromTheSession() {
        QFETCH(QString, 設定);
        QFETCH(bool, 依日編號);
        QFETCH(bool, 不產生傳票);
        QFETCH(bool, 元件扣庫存);
        QFETCH(bool, 固定金額);
        系統時鐘::固定(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        const 假工作階段 s{"cs", "王小明", 設定, 設定, 設定, 設定};
        const 單據作業環境 e = 單據環境(s);
        系統時鐘::解除固定();
        QCOMPARE(e.連線字串, QString("cs"));
        QCOMPARE(e.使用者, QString("王小明"));
        QCOMPARE(e.依日編號, 依日編號);
        QCOMPARE(e.不產生傳票, 不產生傳票);
        QCOMPARE(e.元件扣庫存, 元件扣庫存);
        QCOMPARE(e.固定金額, 固定金額);
        QCOMPARE(e.時刻, QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    }
};

QTEST_MAIN(SlipDeclaredTest)
#include "單據宣告測試.moc"
