/*
 * Runs the entry form shared by overtime, leave and lateness slips: the kind fixed at construction
 * picks the boxes, captions, save rules and list columns. The constructor builds the boxes and
 * registers the read, save, delete and move steps as callbacks; the first load then adds the Enter
 * handling, looks up the latest number and begins a new slip. A slip travels as a map of column to
 * text, read from and written to the boxes through one table per kind, while 出勤單據 does the
 * database work. The current number, the image of the slip as read, its date and the last derived
 * pay date tie the steps together.
 */
#include "payroll/attendance/frm出勤作業.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/attendance/frm複製請假.h"
#include "payroll/attendance/出勤計算.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/附屬工具列區.h"
#include "platform/grid/清單表格.h"

註冊功能表單類別(frm加班作業系統);
註冊功能表單類別(frm請假作業系統);
註冊功能表單類別(frm遲到扣款作業);

namespace {

// Each column of a kind's slip with the box that holds it, in the table's
// order.
struct 欄位框 {
    const char* 欄;
    const char* 框;
};

// The tables are static, so they are built once and the returned reference stays valid. A column
// missing here is neither read from the screen nor filled, whatever the kind's definition lists.
const QVector<欄位框>& 畫面欄位(出勤種類 種類) {
    // The category labels and the hidden minutes are listed too, so they are read and stored like
    // the boxes the clerk types in.
    static const QVector<欄位框> 加班{
        {"加班單號", "txt加班單號"}, {"員工代號", "txt員工代號"}, {"員工姓名", "lbl員工姓名"},
        {"加班日期", "txt加班日期"}, {"發薪月份", "txt發薪月份"}, {"類別", "lbl類別"},
        {"開始時", "txt開始時"},     {"開始分", "txt開始分"},     {"結束時", "txt結束時"},
        {"結束分", "txt結束分"},     {"加班工時", "txt加班工時"}, {"加班時間", "txt加班時間"},
        {"類別2", "lbl類別2"},       {"開始時2", "txt開始時2"},   {"開始分2", "txt開始分2"},
        {"結束時2", "txt結束時2"},   {"結束分2", "txt結束分2"},   {"加班工時2", "txt加班工時2"},
        {"加班時間2", "txt加班時間2"}, {"備註", "txt備註"},
    };
    static const QVector<欄位框> 請假{
        {"請假單號", "txt請假單號"},   {"請假日期", "txt請假日期"},   {"發薪月份", "txt發薪月份"},
        {"員工代號", "txt員工代號"},   {"員工姓名", "lbl員工姓名"},   {"請假類別", "cbo請假類別"},
        {"請假原因", "txt請假原因"},   {"開始時", "txt開始時"},       {"開始分", "txt開始分"},
        {"結束時", "txt結束時"},       {"結束分", "txt結束分"},       {"請假工時1", "txt請假工時1"},
        {"請假工時2", "txt請假工時2"},
    };
    static const QVector<欄位框> 遲到{
        {"遲到單號", "txt遲到單號"}, {"員工代號", "txt員工代號"}, {"員工姓名", "lbl員工姓名"},
        {"遲到日期", "txt遲到日期"}, {"發薪月份", "txt發薪月份"}, {"遲到時間", "txt遲到時間"},
        {"備註", "txt備註"},
    };
    switch (種類) {
        case 出勤種類::加班: return 加班;
        case 出勤種類::請假: return 請假;
        case 出勤種類::遲到: break;
    }
    // 遲到 leaves the switch by break and is returned here, which gives the function a result on
    // every path.
    return 遲到;
}

// The name of the box of column 欄 ("" when the kind has none).
const char* 框名(出勤種類 種類, const QString& 欄) {
    for (const 欄位框& f : 畫面欄位(種類))
        if (欄 == QString::fromUtf8(f.欄)) return f.框;
    // An empty string rather than a null pointer, because 欄位控制項 tests the first character without
    // a null check.
    return "";
}

}  // namespace

// 種類_ is set in the initialiser list because 定義() reads it on the first line of the body. The
// screen is built before the panels and before 清除畫面, so the boxes exist by the time they are
// cleared.
出勤表單::出勤表單(出勤種類 種類, QWidget* 父) : 單據表單(父), 種類_(種類) {
    const 出勤定義& d = 定義();
    setObjectName(d.表單名稱);
    setWindowTitle(d.作業名稱);
    // The form deletes itself when closed, so it has to live on the heap, and a plain pointer to
    // it is dangling afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    單據名稱 = d.名稱;
    新增完畢標題 = QStringLiteral("資料儲存");
    離開詢問 = d.離開詢問;
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = d.顯示錯誤;
    // The shell's own captions, blanks as designed.
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
    建立畫面();
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    // Status panels 5 to 7 beside the mode's four: a wide empty one, the
    // caption "系統日期" and today's date.
    加入系統日期面板();
    清除畫面();
    設定複製鈕(false);
    畫面置中(this);
}

// ---- The screen ----------------------------------------------------------------------------

QLineEdit* 出勤表單::時間框(const QString& 名稱, QWidget* 父) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名稱);
    t->setMaxLength(2);
    t->setAlignment(Qt::AlignCenter);
    最少字寬(t, 3);
    安裝按鍵過濾(t, 1);
    安裝選取全文(t);
    return t;
}

// Called once for each of the two overtime parts. The widgets start without a parent; 加入表頭列 takes
// them into the form's row, which is what lets 欄位控制項 find them by name later.
void 出勤表單::建立加班時段(int 列, const 加班時段名& 名) {
    auto* 類 = new QLabel;
    類->setObjectName(QString::fromUtf8(名.類別));
    最少字寬(類, 8);
    auto* h1 = 時間框(QString::fromUtf8(名.開始時));
    auto* m1 = 時間框(QString::fromUtf8(名.開始分));
    auto* h2 = 時間框(QString::fromUtf8(名.結束時));
    auto* m2 = 時間框(QString::fromUtf8(名.結束分));
    // The minutes are kept but never shown: the form shows the hours.
    auto* 分 = new QLineEdit;
    分->setObjectName(QString::fromUtf8(名.加班時間));
    auto* 時 = new QLineEdit;
    時->setObjectName(QString::fromUtf8(名.加班工時));
    時->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    最少字寬(時, 8);
    const auto 字 = [](const char* s) { return new QLabel(QString::fromUtf8(s)); };
    加入表頭列(QString::fromUtf8(名.面板), 列, 0, 4, {},
               {類, 字("開始時間:"), h1, 字("："), m1, 字("結束時間:"), h2, 字("："), m2, 分,
                字("加班工時:"), 時});
    // Hiding the box does not empty it: its text is still read by 畫面資料 and so reaches the save.
    分->setVisible(false);
    唯讀欄位(時);
    宣告顯示標籤({類});
    // textChanged also fires for setText, so the zero padding done on leaving a box runs the
    // calculation again. The 載入中 test keeps a stored slip's minutes and hours from being
    // recalculated while its times are being filled in one by one.
    for (QLineEdit* t : {h1, m1, h2, m2})
        QObject::connect(t, &QLineEdit::textChanged, this, [=, this] {
            // The part's minutes and hours follow its times.
            if (載入中()) return;
            const auto 段 = 出勤計算::加班時段(h1->text(), m1->text(), h2->text(), m2->text());
            分->setText(段.分鐘文字());
            時->setText(段.工時());
        });
    離開欄位時(h1, [h1] { h1->setText(出勤計算::兩位(h1->text())); });
    離開欄位時(h2, [h2] { h2->setText(出勤計算::兩位(h2->text())); });
    // Padding the minutes takes the hour as well, so the hour box is read at the moment the minute
    // box is left, not when the handler is installed.
    離開欄位時(m1, [m1, h1] { m1->setText(出勤計算::分鐘補零(m1->text(), h1->text())); });
    離開欄位時(m2, [m2, h2] { m2->setText(出勤計算::分鐘補零(m2->text(), h2->text())); });
}

// The order matters: the field list is completed first, 建立單頭單據 turns it into widgets and fills the
// bound members, and what follows uses those members or finds the boxes by name.
void 出勤表單::建立畫面() {
    using K = 欄位種類;
    const 出勤定義& d = 定義();
    // Named locals, because the field list is given raw pointers into these byte arrays; they have
    // to outlive the call to 建立單頭單據.
    const QByteArray 單號框 = d.單號框.toUtf8(), 單號標籤 = d.單號標籤.toUtf8();
    const QByteArray 日期框 = d.日期框.toUtf8(), 日期標籤 = d.日期標籤.toUtf8();
    QVector<卡片欄位> 欄{
        表頭欄(單號框.constData(), K::代號, 單號標籤.constData(), 0, 0, 綁定(txt單號)),
        表頭欄("txt員工代號", K::代號, "員工姓名:", 1, 0, 綁定(txt員工代號)),
        表頭欄(日期框.constData(), K::民國日期, 日期標籤.constData(), 2, 0, 綁定(txt日期)),
        表頭欄("txt發薪月份", K::民國日期, "發薪日期:", 2, 1, 綁定(txt發薪月份)),
    };
    // The indexes follow the list above: 0 number, 1 employee, 2 date, 3 pay date. A field put in
    // between would shift the lengths onto the wrong boxes.
    欄[0].長度 = 10;
    欄[0].解鎖詢問 = d.解鎖詢問;
    欄[1].長度 = 10;
    欄[2].長度 = 7;
    欄[3].長度 = 7;
    switch (種類_) {
        case 出勤種類::加班:
            欄 << 表頭欄("txt備註", K::文字, "備　　註:", 5, 0);
            欄.last().長度 = 50;
            break;
        case 出勤種類::請假: {
            auto 類 = 表頭欄("cbo請假類別", K::下拉, "請假類別:", 3, 0, 綁定(cbo請假類別));
            // The box must be editable: setEditText, used for a new and for a shown slip, has no
            // effect on a plain drop-down.
            類.可輸入 = true;
            auto 因 = 表頭欄("txt請假原因", K::文字, "說　　明:", 3, 1);
            因.長度 = 50;
            欄 << 類 << 因;
            break;
        }
        case 出勤種類::遲到: {
            auto 分 = 表頭欄("txt遲到時間", K::文字, "遲到時間:", 3, 0);
            分.長度 = 10;
            auto 註 = 表頭欄("txt備註", K::文字, "備　　註:", 3, 1);
            註.長度 = 50;
            欄 << 分 << 註;
            break;
        }
    }
    建立單頭單據(欄, QStringLiteral("fml明細"));

    lbl員工姓名 = new QLabel(pic表頭);
    lbl員工姓名->setObjectName(QStringLiteral("lbl員工姓名"));
    最少字寬(lbl員工姓名, 12);
    scmd員工代號 = 加入挑選鈕(QStringLiteral("scmd員工代號"), QStringLiteral("員工視窗"), lbl員工姓名, 1, 2, 2);
    scmd員工代號->setText(QStringLiteral("員工視窗"));
    宣告顯示標籤({lbl員工姓名});
    // A name belongs to the code it was looked up for, so changing the code empties it until the
    // next lookup.
    隨改清除(txt員工代號, {lbl員工姓名});

    switch (種類_) {
        case 出勤種類::加班:
            建立加班時段(3, {"pic加班時段", "lbl類別", "txt開始時", "txt開始分", "txt結束時", "txt結束分",
                             "txt加班時間", "txt加班工時"});
            建立加班時段(4, {"pic加班時段2", "lbl類別2", "txt開始時2", "txt開始分2", "txt結束時2",
                             "txt結束分2", "txt加班時間2", "txt加班工時2"});
            break;
        case 出勤種類::請假: {
            // The days and hours, then the times of a stored slip that has
            // them: kept, never shown.
            QList<QWidget*> 列;
            for (const QString& 名 : {QStringLiteral("txt請假工時1"), QStringLiteral("txt請假工時2")}) {
                auto* t = new QLineEdit;
                t->setObjectName(名);
                t->setMaxLength(10);
                t->setAlignment(Qt::AlignCenter);
                最少字寬(t, 8);
                安裝按鍵過濾(t, 3);
                安裝選取全文(t);
                // The name's last digit picks the unit: txt請假工時1 holds days, txt請假工時2 holds hours.
                列 << t << new QLabel(名.endsWith('1') ? QStringLiteral("天") : QStringLiteral("時"));
            }
            auto* 時 = new QWidget;
            時->setObjectName(QStringLiteral("pic請假時間"));
            時->setLayout(new QHBoxLayout);
            for (const QString& 名 : {QStringLiteral("txt開始時"), QStringLiteral("txt開始分"),
                                      QStringLiteral("txt結束時"), QStringLiteral("txt結束分")}) {
                auto* t = 時間框(名, 時);
                時->layout()->addWidget(t);
                QObject::connect(t, &QLineEdit::textChanged, this, [this] {
                    // The four times are read back together by column name, whichever of them
                    // changed. When the calculation gives no result, the days and hours already in
                    // the boxes stay as they are.
                    const 出勤單 s = 畫面資料();
                    if (const auto r = 出勤計算::計算請假工時(s.value("開始時"), s.value("開始分"),
                                                              s.value("結束時"), s.value("結束分"))) {
                        findChild<QLineEdit*>(QStringLiteral("txt請假工時1"))->setText(r->天);
                        findChild<QLineEdit*>(QStringLiteral("txt請假工時2"))->setText(r->時);
                    }
                });
            }
            // The container of the four times is appended to the row last and then hidden as a
            // whole, which leaves the days and hours visible with their units.
            加入表頭列(QStringLiteral("pic請假工時"), 4, 0, 4, QStringLiteral("請假工時:"), 列 << 時);
            時->setVisible(false);
            Toolbar2 = new 附屬工具列組(
                {{QStringLiteral("Toolbar2"), {{QStringLiteral("複製"), QStringLiteral("  複製  "), QStringLiteral("複製")}}}},
                this);
            Toolbar2->按下 = [this](const QString& 鍵) {
                if (鍵 == QStringLiteral("複製")) 複製請假();
            };
            放在工具列下一列(this, Toolbar2);
            break;
        }
        case 出勤種類::遲到: {
            // The box was already made by 建立單頭單據 from the field list, so it is found by name here
            // and only given its alignment, key filter and unit.
            auto* 分 = findChild<QLineEdit*>(QStringLiteral("txt遲到時間"));
            分->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            安裝按鍵過濾(分, 1);
            加入單位標籤(分, QStringLiteral("lbl遲到時間單位"), QStringLiteral("分"));
            break;
        }
    }
    安裝選取全文(txt日期);
    安裝選取全文(txt發薪月份);
    安裝按鍵過濾(txt日期, 1);
    安裝按鍵過濾(txt發薪月份, 1);
    // A date left by Tab or the mouse takes its pay date too, as long as the
    // pay date is still the one derived last (not typed over).
    離開欄位時(txt日期, [this] {
        // Works on a padded copy. A date that is incomplete or invalid is passed over without a
        // message, and the text in the box is not rewritten; 輸入日期 does both on Enter.
        QString t = txt日期->text().trimmed();
        補零日期字串(t);
        if (t.size() != 7 || 檢查日期(t) != 0) return;
        // The comparison tells a derived pay date from a typed one: if the last derived text was
        // 1130405 and the box still holds it, it is replaced; if the clerk has made it 1130420, it
        // stays.
        if (txt發薪月份->text().trimmed() == 推算發薪_) {
            推算發薪_ = 發薪月份(t);
            txt發薪月份->setText(推算發薪_);
        }
    });

}

void 出勤表單::建立員工查找() {
    // The employee: the exact code, else the one employee of that name, else
    // the pick-list; the name beside the code says the code is confirmed.
    設定具名對象查找(this, {
        .代號 = txt員工代號,
        .挑選鈕 = scmd員工代號,
        .名稱 = lbl員工姓名,
        .查詢 = [this](const QString& 鍵) -> 具名對象查找設定::對象 {
            const auto 找到 = 連線讀取(QStringLiteral("依員工代號取得員工資料錯誤"), [&](資料庫連線& cn) {
                忙碌游標 忙;
                return 出勤單據::查員工(cn, 鍵);
            });
            // There are two levels of absence: 找到 is empty when the read itself failed, *找到 when
            // no employee matched. Both are passed on as no result.
            if (!找到 || !*找到) return std::nullopt;
            return std::pair{(*找到)->代號, (*找到)->姓名};
        },
        .挑選 = [this](const QString& 鍵) { return 開啟人事輔助視窗(鍵, {}, this); },
        .按鈕下一欄 = txt日期,
        // Enter with nothing found nor picked empties the code and the
        // name; the pick button's Esc keeps both.
        .未選填入 = true,
    });
}

// ---- The slip on the screen --------------------------------------------------------------

QWidget* 出勤表單::欄位控制項(const QString& 欄) const {
    // The result is also nullptr while the box has not been built yet, so callers test it before
    // use.
    const char* 名 = 框名(種類_, 欄);
    return *名 ? findChild<QWidget*>(QString::fromUtf8(名)) : nullptr;
}

出勤單 出勤表單::畫面資料() const {
    // A column without a box is left out of the map instead of being stored as empty text; the
    // save preparation relies on this when it asks contains.
    出勤單 s;
    for (const QString& c : 定義().欄位)
        if (const QWidget* w = 欄位控制項(c)) s[c] = 控制項文字(w);
    return s;
}

void 出勤表單::填入畫面(const 出勤單& s) {
    // Filling inside 載入 makes 載入中() true, which holds back the overtime recalculation. A column
    // that the slip lacks empties its box.
    載入([&] {
        for (const QString& c : 定義().欄位)
            if (QWidget* w = 欄位控制項(c)) 設定控制項文字(w, s.value(c));
    });
}

QString 出勤表單::發薪月份(const QString& 日期) const {
    // The pay method and pay day are taken from the session at each call, so a change to them
    // applies from the next date derived.
    return 出勤計算::計算發薪月份(日期, g().g發薪方式, g().g發薪日期);
}

void 出勤表單::輸入日期() {
    QString t = txt日期->text().trimmed();
    補零日期字串(t);
    txt日期->setText(t);
    // A refused date puts the padded text back in focus, selected, and leaves the pay date and
    // 推算發薪_ untouched.
    if (檢查日期(t) != 0) {
        說明檢查({.訊息 = 定義().日期錯誤, .嚴重 = false, .焦點 = txt日期->objectName(), .全選 = true});
        return;
    }
    if (t.isEmpty()) return;
    // Enter replaces the pay date even if it was typed over, unlike leaving the box. Remembering
    // the new value lets a later change of date replace it again.
    推算發薪_ = 發薪月份(t);
    txt發薪月份->setText(推算發薪_);
}

// ---- Modes ---------------------------------------------------------------------------------

void 出勤表單::首次載入() {
    // The Enter steps, installed over the form's own Enter handling: the
    // date box derives the pay date, the employee box looks the code up.
    按Enter時(txt日期, [this] { 輸入日期(); });
    // Installed at first load and not in the constructor, so that these Enter steps come after the
    // form's own.
    建立員工查找();
    // A number list that cannot be read (said already) leaves the form
    // locked, the category boxes empty and no slip begun.
    bool 錯誤 = false;
    // An empty number alone could also mean that there are no slips yet, so the failure is
    // reported through the separate flag.
    m目前單號 = 最新單號(&錯誤);
    if (錯誤) {
        鎖定畫面();
        return;
    }
    // This box exists for overtime alone and is null for the other two kinds.
    if (cbo類別查詢) {
        cbo類別查詢->clear();
        cbo類別查詢->addItems({QStringLiteral("加班費1"), QStringLiteral("加班費2"), QStringLiteral("全部")});
        cbo類別查詢->setCurrentIndex(2);
    }
    填入列印類別();
    新增記錄();
}

void 出勤表單::新增記錄() {
    單據表單::新增記錄();
    // Set after the base step, so the employee box ends up with the focus whatever the base step
    // focused.
    txt員工代號->setFocus();
}

void 出勤表單::新單據() {
    txt單號->clear();
    欄位反白(txt單號);
    const QString 今日 = 今日民國日期();
    txt日期->setText(今日);
    // The first pay date comes from the current pay period, not from 發薪月份 applied to today.
    // Keeping it in 推算發薪_ marks it as derived, so a different date entered next may still replace
    // it.
    推算發薪_ = 出勤計算::本期發薪日(g().g發薪方式, g().g發薪日期);
    txt發薪月份->setText(推算發薪_);
    // No stored slip is on the screen now, so the moves must not start from the date of the one
    // shown before.
    顯示日期_.clear();
    switch (種類_) {
        case 出勤種類::加班:
            // These captions are data: the label texts are read as the columns 類別 and 類別2 when the
            // slip is saved.
            findChild<QLabel*>(QStringLiteral("lbl類別"))->setText(QStringLiteral("加班費1"));
            findChild<QLabel*>(QStringLiteral("lbl類別2"))->setText(QStringLiteral("加班費2"));
            break;
        case 出勤種類::請假:
            cbo請假類別->clear();
            cbo請假類別->addItems(出勤單據::請假類別());
            // Adding items to an empty combo box selects the first one, so the choice and the text
            // are cleared again; otherwise a new slip would begin with a leave type nobody chose.
            cbo請假類別->setCurrentIndex(-1);
            cbo請假類別->setEditText({});
            設定複製鈕(false);
            break;
        case 出勤種類::遲到:
            break;
    }
}

void 出勤表單::模式變更(const QString& 新模式) {
    // This only switches the copy off. Entering 修改 does not switch it on; that waits until a slip
    // has been displayed.
    if (新模式 != 模式::修改) 設定複製鈕(false);
}

void 出勤表單::鎖定畫面() {
    單據表單::鎖定畫面();
    設定複製鈕(false);
}

void 出勤表單::設定複製鈕(bool 可) {
    // Toolbar2 is made for leave alone, so for the other kinds the call does nothing and callers
    // need not test the kind.
    if (QAction* a = Toolbar2 ? Toolbar2->按鈕(QStringLiteral("複製")) : nullptr) a->setEnabled(可);
}

// ---- Save, delete, moves ------------------------------------------------------------------

出勤單據::出勤儲存要求 出勤表單::畫面要求(單據儲存種類 種類) const {
    出勤單據::出勤儲存要求 q;
    q.種類 = 種類;
    // The number of the slip shown goes along beside the number in the box, which is inside 資料, so
    // a changed number can be told from an unchanged one.
    q.目前單號 = m目前單號;
    q.顯示影像 = m顯示影像;
    q.資料 = 畫面資料();
    // Tidies the request's own copy; the boxes are changed by the save's 準備 step instead.
    出勤單據::整理(種類_, q.資料);
    q.設定 = {g().g發薪方式, g().g發薪日期};
    if (種類 == 單據儲存種類::複製) q.複製日期 = 交接區().g傳回日期;
    return q;
}

// Nothing is read or stored here. The callbacks run later and read the mode, the number and the
// boxes at that moment, so they must not rely on values from the time of declaration.
void 出勤表單::宣告單據步驟() {
    const 出勤定義& d = 定義();
    // From the slip shown (its date and number); no first or last slip keeps
    // it. Every move unlocks a screen a failed display locked.
    auto 移動 = 鄰近單號移動(
        d.最新錯誤, [this](資料庫連線& cn) { return 出勤單據::最新單號(cn, 種類_); },
        [this](資料庫連線& cn, const QString& 方向, const QString& 從) {
            return 出勤單據::鄰近單號(cn, 種類_, 方向, 顯示日期_, 從);
        });
    移動.一律解鎖 = true;
    宣告移動(移動);
    宣告顯示<出勤單>({
        .讀取 = 選用讀取<出勤單>(
            [this](資料庫連線& cn, const QString& 單號) { return 出勤單據::讀取(cn, 種類_, 單號); }),
        .填入 = [this](const 出勤單& s) {
            填入畫面(s);
            // The image is taken from the slip as read, not from the boxes. It goes with every
            // later save and delete of this slip, so it has to be replaced on each display.
            m顯示影像 = 出勤單據::影像(s);
            顯示日期_ = s.value(定義().日期欄);
            // Emptied so that a stored pay date does not pass for a derived one: leaving the date
            // box then keeps it, unless the stored pay date is itself empty.
            推算發薪_.clear();
        },
        .顯示後 = [this](const 出勤單&) {
            唯讀欄位(txt單號);
            if (種類_ == 出勤種類::加班) {
                唯讀欄位(findChild<QLineEdit*>(QStringLiteral("txt加班工時")));
                唯讀欄位(findChild<QLineEdit*>(QStringLiteral("txt加班工時2")));
            }
            if (種類_ == 出勤種類::請假) {
                // Clearing the list also clears the edit text, so the slip's type is kept aside
                // and put back as text. That way a type no longer in the list is still shown and
                // saved.
                const QString 類 = cbo請假類別->currentText();
                載入([&] {
                    cbo請假類別->clear();
                    cbo請假類別->addItems(出勤單據::請假類別());
                    cbo請假類別->setEditText(類);
                });
            }
            設定複製鈕(目前模式() == 模式::修改);
            txt員工代號->setFocus();
            全選文字(txt員工代號);
        },
        .新單據 = false,
    });
    宣告儲存({
        .準備 = [this](單據儲存種類) {
            // The boxes as leaving them leaves them, the lengths again.
            出勤單 s = 畫面資料();
            出勤單據::整理(種類_, s);
            // The order counts: writing a time back triggers the recalculation, so the minutes and
            // hours come after the times and end with the tidied values. Columns the kind lacks
            // are skipped by contains, and boxes that are not line edits by the cast.
            for (const QString& c : {QStringLiteral("開始時"), QStringLiteral("開始分"), QStringLiteral("結束時"),
                                     QStringLiteral("結束分"), QStringLiteral("開始時2"), QStringLiteral("開始分2"),
                                     QStringLiteral("結束時2"), QStringLiteral("結束分2"), QStringLiteral("加班時間"),
                                     QStringLiteral("加班工時"), QStringLiteral("加班時間2"), QStringLiteral("加班工時2"),
                                     QStringLiteral("員工代號"), 定義().日期欄, QStringLiteral("發薪月份")})
                if (auto* t = qobject_cast<QLineEdit*>(欄位控制項(c)); t && s.contains(c)) t->setText(s.value(c));
            return true;
        },
        .檢查 = [this](單據儲存種類 種類) -> QVector<欄位檢查> {
            // The request is built afresh from the boxes, which 準備 has already tidied, so the
            // check sees the same texts that 呼叫 will store.
            const auto c = 出勤單據::檢查(種類_, 畫面要求(種類));
            return 命名檢查表({{.失敗 = !c.通過(), .訊息 = c.訊息, .嚴重 = !c.警告, .焦點 = c.焦點,
                                .全選 = c.警告}});
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            auto q = 畫面要求(種類);
            // The inner function limits the wait cursor to the first attempt, so it is gone before
            // the question below is shown.
            auto r = [&] {
                忙碌游標 忙;
                return 出勤單據::儲存(g().g連線字串, 種類_, q);
            }();
            // The service can ask for a confirmation instead of finishing. A refusal ends the save
            // without a further message; consent sends the same request again with 缺特休已確認 set.
            if (r.需確認) {
                if (!詢問訊息(r.確認訊息, QStringLiteral("詢問"), this)) return 單據存檔::已說明失敗();
                q.缺特休已確認 = true;
                忙碌游標 忙;
                r = 出勤單據::儲存(g().g連線字串, 種類_, q);
            }
            // The number drawn reaches the box once the slip is stored.
            if (r.成功 && 種類 == 單據儲存種類::新增) txt單號->setText(r.單號);
            單據存檔 存(r);
            存.焦點 = r.焦點;
            return 存;
        },
        .儲存後 = [this](const 單據存檔& r) {
            // Once renaming was allowed, the overtime and lateness forms go
            // back to the first slip whether or not the number changed.
            const bool 改號 = 目前模式() == 模式::修改 && m單號可修改;
            if (目前模式() == 模式::新增) {
                // The stored number stands while the next blank slip is begun, then the latest
                // number is read again, as the slip just stored need not be the latest one.
                m目前單號 = r.單號;
                新增記錄();
                bool 錯誤 = false;
                m目前單號 = 最新單號(&錯誤);
            } else if (改號 && 種類_ != 出勤種類::請假) {
                const QString 首 = 連線讀取(QStringLiteral("移動資料錯誤"), [this](資料庫連線& cn) {
                                       return 出勤單據::鄰近單號(cn, 種類_, QStringLiteral("第一筆"), {}, {});
                                   }).value_or(QString());
                // If the first slip cannot be read or there is none, 首 is empty and the slip just
                // saved is shown.
                依單號顯示(首.isEmpty() ? r.單號 : 首, false);
            } else {
                // A leave slip comes here even when renamed, and so does a copy, which is shown
                // under its own new number.
                依單號顯示(r.單號, false);
            }
        },
    });
    宣告刪除({
        .刪除 = [this] {
            忙碌游標 忙;
            return 出勤單據::刪除(g().g連線字串, 種類_, m目前單號, m顯示影像);
        },
    });
}

void 出勤表單::複製請假() {
    // A copy needs a stored slip on the screen, so it is refused outside 修改 or without a current
    // number.
    if (目前模式() != 模式::修改 || m目前單號.isEmpty()) return;
    交接區().g複製種類 = QStringLiteral("請假");
    // Reset before the dialog opens; a true left from an earlier copy would otherwise start a save
    // after the dialog was merely closed.
    交接區().g複製確定 = false;
    // The form waits, disabled, from the dialog to the end of the save.
    setEnabled(false);
    // Enables the form again on every way out, the early return included. The dialog is a window
    // of its own, so it stays usable while its parent is disabled.
    const auto 恢復 = qScopeGuard([this] { setEnabled(true); });
    {
        frm複製請假 d(this);
        d.exec();
    }
    if (!交接區().g複製確定) return;
    儲存單據(true);
}

// ---- Query list ----------------------------------------------------------------------------

void 出勤表單::建立查詢面板() {
    const 出勤定義& d = 定義();
    查詢面板設定 s;
    // The positions are shared: 設定查詢條件 receives them as k, and 開始查詢 hands the chosen one to the
    // service, so the three must keep the same order.
    s.條件選項 = {d.單號欄, QStringLiteral("員工代號"), QStringLiteral("員工姓名"), QStringLiteral("發薪日期")};
    s.條件方塊數 = 3;
    s.確定標題 = QStringLiteral(" 確 定 ");
    s.取消標題 = QStringLiteral(" 取 消 ");
    auto* p = new 查詢面板(s);
    設定查詢面板(p);
    // The hours of an overtime slip and the minutes of a lateness slip
    // stand right in their columns.
    if (種類_ != 出勤種類::請假)
        p->MSHFlexGrid1->設定欄對齊(種類_ == 出勤種類::加班 ? 7 : 4, Qt::AlignRight | Qt::AlignVCenter);
    if (種類_ == 出勤種類::加班) {
        cbo類別查詢 = new QComboBox(p);
        cbo類別查詢->setObjectName(QStringLiteral("cbo類別查詢"));
        auto* 類別 = new QLabel(QStringLiteral("類別:"), p);
        類別->setBuddy(cbo類別查詢);
        p->額外區()->addWidget(類別);
        p->額外區()->addWidget(cbo類別查詢);
        // The caption beside its box: the row's room goes after them.
        p->額外區()->addStretch(1);
        // activated is emitted for a choice made by the user, not for setCurrentIndex, so filling
        // the box at first load starts no query.
        QObject::connect(cbo類別查詢, &QComboBox::activated, this, [this] { 開始查詢(); });
    }
}

void 出勤表單::進入查詢() {
    // The leave list comes back with the criteria of its last run, also
    // after a new or changed slip; the other two start afresh.
    if (種類_ == 出勤種類::請假 && 已查詢_) 重設查詢條件 = false;
    已查詢_ = true;
    標準進入查詢();
}

namespace {
// A search caption as the criteria frame spaces it: "加  班  單  號:".
QString 疏排標籤(const QString& 名稱) {
    QStringList 字;
    for (const QChar c : 名稱) 字 << QString(c);
    return 字.join(QStringLiteral("  ")) + QLatin1Char(':');
}
}  // namespace

void 出勤表單::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    const 出勤定義& d = 定義();
    // For a search by pay date the box starts with the year and month thirty days ahead plus the
    // pay day: 1130420 and pay day 05 give 1130405. A false result ends the set-up before the
    // range is touched.
    if (!設定查詢首框(p, k,
                      {{疏排標籤(d.單號欄), 10},
                       {疏排標籤(QStringLiteral("員工代號")), 種類_ == 出勤種類::加班 ? 8 : 10},
                       {疏排標籤(QStringLiteral("員工姓名")), 20},
                       {疏排標籤(QStringLiteral("發薪日期")), 7,
                        三十天後日期().left(5) + g().g發薪日期}}))
        return;
    // The range starts on the first day of the month 180 days back, for example 1121018 becomes
    // 1121001, and ends with this month. A search by pay date (k = 3) hides it.
    設定查詢範圍(p, {.起 = 1,
                     .起標籤 = QStringLiteral("起始") + d.日期欄 + u':',
                     .末標籤 = QStringLiteral("結束") + d.日期欄 + u':',
                     .長度 = 7,
                     .起值 = 一百八十天前日期().left(5) + QStringLiteral("01"),
                     .末值 = 本月最後一天(),
                     .顯示 = k != 3});
}

void 出勤表單::開始查詢() {
    auto* p = pic查詢明細表;
    // With no option chosen the index is negative, and qMax turns it into 0, the search by slip
    // number. The category is empty for the kinds without that box.
    const auto q = 出勤單據::查詢(種類_, qMax(0, p->選擇()), p->條件(0), p->條件(1), p->條件(2),
                                  cbo類別查詢 ? cbo類別查詢->currentText() : QString());
    // The widths go by position, so they must stay in step with the columns that the query selects
    // for each kind; the last one is 0 and takes no room.
    QVector<int> 寬;
    switch (種類_) {
        case 出勤種類::加班: 寬 = {1400, 2000, 1200, 1200, 1000, 1000, 1000, 1100, 0}; break;
        case 出勤種類::請假: 寬 = {1500, 2000, 1200, 1200, 1200, 2800, 0}; break;
        case 出勤種類::遲到: 寬 = {1300, 2400, 1100, 1100, 1100, 2900, 0}; break;
    }
    執行查詢(g().g連線字串, {q.sql, q.參數}, 寬);
}
