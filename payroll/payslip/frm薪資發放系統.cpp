#include "payroll/payslip/frm薪資發放系統.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "payroll/payslip/frm其他金額.h"
#include "payroll/payslip/rpt員工薪資表.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/personnel/員工資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/清單表格.h"

註冊功能表單類別(frm薪資發放系統);

using namespace 發薪計算;

frm薪資發放系統::frm薪資發放系統(QWidget* 父) : 單據表單(父) {
    宣告單據名稱({.物件名稱 = "frm薪資發放系統", .標題 = "薪資發放系統",
                  .離開詢問 = "確定離開薪資發放系統嗎？", .顯示錯誤文字 = "依薪資單號顯示資料發生錯誤!"});
    新增完畢標題 = QStringLiteral("資料儲存");
    // Clear, lock and unlock reach the query and print panels' boxes too.
    清鎖全表單 = true;
    首次新增 = true;
    首次讀取片語 = false;
    // 預覽: the slip shown on the default paper, previewed.
    宣告工具鈕({{.鍵 = "preview", .標題 = "預覽", .提示 = "預覽", .之後 = "print",
                 .動作 = [this] { 列印員工薪資表(QStringLiteral("預覽列印"), QStringLiteral("單筆")); },
                 .記錄按鈕 = true}});
    // A new window's own size and place: the slip kit's wide window is for
    // slips with a line grid; this one asks only for the room of its slip.
    const QRect 新窗 = geometry();
    建立卡片();
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    // Room for the whole slip: nothing scrolls sideways.
    const QSize 卡 = pic基本資料->sizeHint();
    move(新窗.topLeft());
    resize(qMax(新窗.width(), 卡.width() + 80), qMax(新窗.height(), 卡.height() + 160));
}

// ---- The slip panel ------------------------------------------------------------

// The header on eight grid columns: the additions in columns 0 to 3, the
// deductions in 4 to 7 (a caption, a box, a unit, a second box); every box
// and list mirrors the slip's column of its name.
void frm薪資發放系統::建立卡片() {
    using K = 欄位種類;
    // The pay date and the employee code run their own Enter; the whole-form
    // clear and unlock leave the pay kind alone (a new slip unlocks it). The
    // leave's unit is a list in the unit column of its row.
    QVector<卡片欄位> 欄{
        {.名稱 = "txt薪資月份", .種類 = K::民國日期, .欄 = "薪資月份", .標籤 = "發薪日期:", .按鍵 = 3,
         .Enter = Enter動作::無, .列 = 0, .行 = 0, .成員 = 綁定(txt薪資月份)},
        {.名稱 = "txt員工代號", .種類 = K::代號, .欄 = "員工代號", .標籤 = "員工代號:", .長度 = 10,
         .Enter = Enter動作::無, .列 = 0, .行 = 1, .成員 = 綁定(txt員工代號)},
        {.名稱 = "txt薪資單號", .欄 = "薪資單號", .長度 = 20, .隱藏 = true, .列 = 0, .行 = 3},
        {.名稱 = "cbo日月薪", .種類 = K::下拉, .欄 = "日月薪", .標籤 = "日  月  薪:", .保留 = true,
         .項目 = {"月薪", "日薪", "時薪"}, .可輸入 = false, .列 = 1, .行 = 0, .成員 = 綁定(cbo日月薪)},
        {.名稱 = "cbo特休單位", .種類 = K::下拉, .欄 = "特休單位", .項目 = {"時", "天"}, .可輸入 = true,
         .列 = 10, .行 = 3, .成員 = 綁定(cbo特休單位)},
    };
    // An amount box: 10 characters of digits and the point, named "txt" + its
    // column unless its column is given.
    const auto 金額 = [](const QString& 名, const QString& 標, int 列 = -1, int 行 = 0, QString 欄名 = {},
                         bool 隱藏 = false) {
        return 卡片欄位{.名稱 = 名, .種類 = K::數字, .欄 = 欄名.isEmpty() ? 名.mid(3) : 欄名,
                        .標籤 = 標, .長度 = 10, .按鍵 = 3, .隱藏 = 隱藏, .列 = 列, .行 = 行};
    };
    // One half: its rows of one box, of two boxes with a unit between (Tab
    // reaches the right one first, as it always did), its custom items and
    // its hidden other amount.
    struct 列項 {
        const char *標, *名, *名2 = nullptr;
    };
    const auto 半 = [&](int 行, const QVector<列項>& 列們, const QString& 前綴,
                        const QStringList& 項框, const char* 其他) {
        int r = 2;
        for (const 列項& x : 列們) {
            if (x.名2) 欄 << 金額(QString::fromUtf8(x.名2), {}, r, 行 + 1);
            欄 << 金額(QString::fromUtf8(x.名), QString::fromUtf8(x.標), r++, 行);
        }
        for (int i = 1; i <= 項框.size(); ++i, ++r)
            欄 << 金額(項框[i - 1], {}, r, 行, QStringLiteral("%1%2元").arg(前綴).arg(i));
        欄 << 金額(QString::fromUtf8(其他), {}, 0, 3, {}, true);
    };
    半(0, {{"本　　薪:", "txt本薪"}, {"全勤獎金:", "txt全勤獎金"}, {"職務加給:", "txt職務加給"},
          {"加班費１:", "txt加班費1時", "txt加班費1元"}, {"加班費２:", "txt加班費2時", "txt加班費2元"}},
       QStringLiteral("加項"),
       {"txt加項1", "txt加項2", "txt加項3", "txt加項4", "txt加項5", "txt加項6", "txt加項7", "txt加項8"},
       "txt其他加項");
    半(2, {{"勞  保  費:", "txt勞保費"}, {"健  保  費:", "txt健保費"}, {"所  得  稅:", "txt所得稅"},
          {"借　　支:", "txt借支"}, {"事　　假:", "txt事假1", "txt事假2"},
          {"病　　假:", "txt病假1", "txt病假2"},
          {"遲到扣款:", "txt遲到扣款1", "txt遲到扣款2"}, {"曠　　職:", "txt曠職1", "txt曠職2"},
          {"特　　休:", "txt特休"}},
       QStringLiteral("減項"), {"txt減項1", "txt減項2", "txt減項3", "txt減項4"}, "txt其他減項");
    欄 << 金額("txt加項合計", "加項合計:", 15, 0);
    欄 << 金額("txt減項合計", "減項合計:", 15, 2);
    欄 << 金額("txt實發金額", "實發金額:", 16, 0);
    欄 << 卡片欄位{.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 100, .列 = 17, .跨行 = 7}
       << 卡片欄位{.名稱 = "txt備註2", .欄 = "備註2", .長度 = 100, .列 = 18, .跨行 = 7}
       << 卡片欄位{.名稱 = "txt備註3", .欄 = "備註3", .長度 = 100, .列 = 19, .跨行 = 7};
    建立單頭單據(欄, QStringLiteral("fml明細"));
    移動表頭項({{"cbo特休單位", 10, 6}});
    // The employee's picker and the other amounts, on the slip page (shown in
    // 新增 and 修改 only).
    宣告側邊({.按鈕 = {{"員工代號", "員工視窗", "", 0, 4,
                        [this] {
                            if (const auto e = 挑選員工(開啟人事輔助視窗(
                                    txt員工代號->text(), txt薪資月份->text().trimmed(), this)))
                                載入員工(*e);
                        },
                        &scmd員工代號},
                       {"其他金額", "其他金額", "", 16, 5, [this] { 開啟其他金額(); }, &scmd其他金額}}});
    // The days of a daily pay, the hours of an hourly one.
    pic天數 = 加入表頭面板欄位("pic天數", 1, 2, 2,
                               {金額("txt應到天數", "應到天數:"), 金額("txt實到天數", "實到天數:")});
    pic時數 = 加入表頭面板欄位("pic時數", 1, 4, 2, {金額("txt工作時數", "工作時數:")});
    // The labels the display fills: the employee's name, the previous net
    // pay and the unit words, each of these showing the slip's text of its
    // column.
    using 標項 = std::tuple<QLabel**, const char*, int, int, const char*>;
    for (auto [成員, 名, 列, 行, 欄名] : std::initializer_list<標項>{
             {&lbl員工姓名, "lbl員工姓名", 0, 5, nullptr}, {&lbl前月金額, "lbl前月金額", 16, 3, nullptr},
             {&lbl加班1, "lbl加班1", 5, 2, "加班費1單"}, {&lbl加班2, "lbl加班2", 6, 2, "加班費2單"},
             {&lbl事假單位, "lbl事假單位", 6, 6, "事假單位"}, {&lbl病假單位, "lbl病假單位", 7, 6, "病假單位"},
             {&lbl遲到扣款3, "lbl遲到扣款3", 8, 6, "遲到扣款3"}, {&lbl曠職單位, "lbl曠職單位", 9, 6, "曠職單位"}}) {
        *成員 = 加入表頭標籤(QString::fromUtf8(名), 列, 行);
        宣告顯示標籤({*成員});
        if (欄名) 鏡像_.append({*成員, QString::fromUtf8(欄名)});
    }
    // The custom items' captions, one row each beside their boxes.
    for (const char* 名 : {"lbl加項1", "lbl加項2", "lbl加項3", "lbl加項4", "lbl加項5", "lbl加項6",
                           "lbl加項7", "lbl加項8"})
        lbl加項 << 加入表頭標籤(QString::fromUtf8(名), 7 + lbl加項.size(), 0);
    for (const char* 名 : {"lbl減項1", "lbl減項2", "lbl減項3", "lbl減項4"})
        lbl減項 << 加入表頭標籤(QString::fromUtf8(名), 11 + lbl減項.size(), 4);
    表頭_.版面()->addWidget(new QLabel(QStringLiteral("前月金額:"), pic表頭), 16, 2);
    // Every box and list hands the clerk's change to the slip (a text no
    // entry of a list has leaves the list as it is).
    for (const auto& f : 表頭_.欄位()) {
        if (f.欄.isEmpty()) continue;
        鏡像_.append({f.控制項, f.欄});
        const auto 變更 = [this, 欄 = f.欄](const QString& s) { 方塊變更(欄, s); };
        if (auto* c = qobject_cast<QComboBox*>(f.控制項))
            connect(c, &QComboBox::currentTextChanged, this, 變更);
        if (auto* t = qobject_cast<QLineEdit*>(f.控制項)) {
            方塊_.insert(f.欄, t);
            // Amounts as narrow as eight digits: the two halves fit the window.
            if (f.種類 == K::數字) 最少字寬(t, 8);
            connect(t, &QLineEdit::textChanged, this, 變更);
        }
    }
    // Tab runs down the head and each half as declared, the employee's
    // picker after the code, the days or hours after the pay kind, the
    // leave's unit after the absence and the other amounts after the net pay.
    跳位順序({txt員工代號, scmd員工代號});
    跳位順序({cbo日月薪, 方塊("應到天數"), 方塊("實到天數"), 方塊("工作時數")});
    跳位順序({方塊("曠職1"), cbo特休單位});
    跳位順序({方塊("實發金額"), scmd其他金額});

    // Enter on the pay date and the employee code runs their steps (the
    // boxes keep their Enter from the form's move-on).
    connect(txt薪資月份, &QLineEdit::returnPressed, this, [this] {
        if (發薪日期Enter()) focusNextChild();
    });
    connect(txt員工代號, &QLineEdit::returnPressed, this, [this] { 員工代號Enter(); });
    // Another leave unit rereads the leave, unless the slip is being shown;
    // one chosen from the list does even on a shown slip.
    const auto 重讀請假 = [this] { if (!同步中_) 讀取出勤(false, true); };
    connect(cbo特休單位, &QComboBox::currentTextChanged, this, 重讀請假);
    connect(cbo特休單位, qOverload<int>(&QComboBox::activated), this, 重讀請假);
}

// ---- Moves, display, save and delete ---------------------------------------------

void frm薪資發放系統::宣告單據步驟() {
    using 發薪資料庫::方向;
    // After the newest number: the query's employee list and the captions of
    // the custom items.
    首次準備 = [this] {
        cbo員工代號->clear();
        cbo員工代號->addItem(QString());
        if (const auto 員工 = 連線讀取(QStringLiteral("取得所有員工代號資料錯誤"),
                                       [](資料庫連線& cn) { return 發薪資料庫::全部員工(cn); }))
            for (const auto& [代, 名] : *員工) cbo員工代號->addItem(員工清單項目(代, 名));
        取得加減項名稱();
    };
    // 取得所有薪資單號 and 移動資料: the newest number is the one the form
    // works from, a new slip keeps the number of the slip shown; every move
    // unlocks the screen.
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有薪資單號錯誤"),
        .最新 = [this](資料庫連線&) { return 發薪資料庫::移動(單據連線字串(), 方向::最末筆).value_or(QString()); },
        // From the slip shown by keyset; first and last with no slip at all say so.
        .移動 = [this](資料庫連線&, const QString& 名, QString* 單號) {
            const auto 往 = 發薪資料庫::移動方向(名);
            const QString 號 = 發薪資料庫::移動(單據連線字串(), 往, *單號).value_or(QString());
            if (!號.isEmpty() || 往 == 方向::上一筆 || 往 == 方向::下一筆) return 移動結果(號, 名, 單號);
            記錄訊息::無任何資料(this);
            return 9;
        },
        .新單留目前 = true,
        .一律解鎖 = true,
        // A failed step back or on is followed by the edge message.
        .失敗如邊界 = true,
    });
    // 依薪資單號顯示資料: the slip with its employee's rates and name, read
    // quietly; a slip of a bad pay date fails once shown.
    宣告顯示<發薪資料庫::顯示單>({
        .讀取 = 選用讀取<發薪資料庫::顯示單>([this](資料庫連線&, const QString& 鍵) {
            m上次薪資月份.clear();
            return 發薪資料庫::讀取顯示(單據連線字串(), 鍵);
        }),
        .填入 = [this](const 發薪資料庫::顯示單& s) {
            單_.載入(s.列, s.率);
            單_.員工姓名 = s.姓名;
            m原值 = s.列;
            m出勤依據.reset();
            刷新();
            m上次薪資月份 = 單_.值("薪資月份");
            m目前單號 = s.列.value("薪資單號");
            // The days of the month that holds the day 30 days before the pay
            // date (a pay month counts from its first day).
            const QString 月 = m上次薪資月份.trimmed();
            const QDate 日 = 民國日期轉日期(月.size() == 5 ? 月 + QStringLiteral("01") : 月);
            m應到天數 = 日.isValid() ? 日.addDays(-30).daysInMonth() : 0;
        },
        .顯示後 = [this](const 發薪資料庫::顯示單&) {
            依員工代號取得前月金額();
            聚焦欄位(QStringLiteral("txt薪資月份"), true);
        },
        .新單據 = false,
        .有效 = [this](const 發薪資料庫::顯示單&) { return 發薪日期有效(m上次薪資月份); },
    });
    // 儲存發薪資料.
    宣告儲存({
        .檢查 = [this](單據儲存種類) {
            return 命名檢查表(發薪計算::儲存檢查(txt薪資月份->text(), txt員工代號->text(), lbl員工姓名->text()));
        },
        // In one transaction: a slip changed elsewhere since it was shown, a
        // taken pay date and employee or any other database failure is said
        // under "更新錯誤" or "儲存錯誤".
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            const bool 新增 = 種類 == 單據儲存種類::新增;
            忙碌游標 忙碌;
            const auto r =
                發薪資料庫::儲存薪資單(單據連線字串(), 新增, m目前單號, m原值, 單_.全部(), 名稱_, 標題, m出勤依據);
            if (!r.成功) return r;
            m上次薪資月份 = r.值.value("薪資月份");
            // A changed slip now lives under the number it was saved with.
            if (!新增) m原值 = r.值;
            return r;
        },
        // A new slip is followed by the next one (the newest number kept for
        // the moves); a changed one stays shown.
        .儲存後 = [this](const 單據存檔& r) {
            if (目前模式() == 模式::新增) {
                bool 錯誤 = false;
                最新單號(&錯誤);
                新增記錄();
            } else
                m目前單號 = r.單號;
        },
        .一律嚴重 = true,
    });
    // 刪除薪資單, in one transaction: a slip deleted elsewhere is said so.
    宣告刪除({
        .刪除 = [this] {
            忙碌游標 忙碌;
            return 發薪資料庫::刪除薪資單(單據連線字串(), m目前單號, m原值);
        },
        .一律嚴重 = true,
    });
}

void frm薪資發放系統::方塊變更(const QString& 欄, const QString& 文字) {
    if (同步中_) return;
    單_.輸入(欄, 文字);
    刷新();
}

// The boxes, lists and labels show the slip and its employee's name; the
// days show for a daily pay, the hours for an hourly one.
void frm薪資發放系統::刷新() {
    同步中_ = true;
    for (const auto& [w, 欄] : 鏡像_)
        if (控制項文字(w) != 單_.值(欄)) 設定控制項文字(w, 單_.值(欄));
    lbl員工姓名->setText(單_.員工姓名);
    const QString 日月薪 = cbo日月薪->currentText().trimmed();
    pic時數->setVisible(日月薪 == QStringLiteral("時薪"));
    pic天數->setVisible(日月薪 == QStringLiteral("日薪"));
    同步中_ = false;
}

// The captions in force (none after a failed read), handed over too; an
// item without one hides its caption and box.
void frm薪資發放系統::取得加減項名稱() {
    名稱_ = {};
    資料庫試行(QStringLiteral("取得加減項名稱錯誤"), this, [this] {
        const 員工資料::加減項名稱 n = 員工資料::讀取加減項名稱(單據連線字串());
        名稱_ = {n.加項, n.減項};
    });
    交接區().交付加減項名稱(名稱_.加項, 名稱_.減項);
    auto 套 = [this](const QStringList& 名稱, const QVector<QLabel*>& 標, const QString& 前綴) {
        for (int i = 0; i < 名稱.size(); ++i) {
            const bool 用 = !名稱[i].isEmpty();
            標[i]->setText(名稱[i] + QStringLiteral(":"));
            標[i]->setVisible(用);
            方塊(QStringLiteral("%1%2元").arg(前綴).arg(i + 1))->setVisible(用);
        }
    };
    套(名稱_.加項, lbl加項, QStringLiteral("加項"));
    套(名稱_.減項, lbl減項, QStringLiteral("減項"));
}

// ---- Loading, new slip, the screen ---------------------------------------------

void frm薪資發放系統::清除畫面() {
    同步中_ = true;
    單據表單::清除畫面();
    單_.清除();
    m原值.clear();
    m出勤依據.reset();
    // The two lists always show one of their entries.
    for (QComboBox* c : {cbo日月薪, cbo特休單位}) c->setCurrentIndex(0);
    同步中_ = false;
}

void frm薪資發放系統::解除鎖定畫面() {
    // The pay kind is spared by the whole-form unlock: a new slip unlocks it.
    const bool 鎖 = 已鎖定(cbo日月薪);
    單據表單::解除鎖定畫面();
    if (目前模式() != 模式::新增) 設定鎖定(cbo日月薪, 鎖);
}

// 新增薪資單's defaults: the pay date of the last slip saved or shown, else the
// one that pays today's work, a monthly pay and leave in hours.
void frm薪資發放系統::新單據() {
    QCoreApplication::processEvents();
    單_.新單(m上次薪資月份, g().g發薪方式, g().g發薪日期);
    m應到天數 = 單_.值("應到天數").toInt();
    刷新();
    聚焦欄位(QStringLiteral("txt薪資月份"), true);
}

// ---- Pay date and employee ---------------------------------------------------

bool frm薪資發放系統::發薪日期Enter() {
    補零日期欄位(txt薪資月份);
    const QString t = txt薪資月份->text();
    // A date of seven or five digits is checked; any other text only gives
    // both day boxes the days due kept.
    if (!通過檢查(命名檢查表({發薪日期輸入檢查(t)}), this)) return false;
    if (t.size() != 7 && t.size() != 5) {
        // Nothing to work out: both day boxes get the days due kept.
        單_.設定(QStringLiteral("應到天數"), QString::number(m應到天數));
        單_.設定(QStringLiteral("實到天數"), QString::number(m應到天數));
        刷新();
        return true;
    }
    // The days due of the date into both day boxes; the attendance, the
    // previous net pay and the employee's fields stay as they are until the
    // employee is chosen again.
    if (單_.輸入發薪日期(t, g().g發薪方式)) m應到天數 = 單_.值("應到天數").toInt();
    刷新();
    return true;
}

std::optional<員工預設> frm薪資發放系統::依員工代號取得員工資料(const QString& 鍵) {
    return 連線讀取(QStringLiteral("依員工代號取得員工資料錯誤"),
                    [&](資料庫連線& cn) { return 發薪資料庫::讀取員工(cn, 鍵); })
        .value_or(std::nullopt);
}

void frm薪資發放系統::員工代號Enter() {
    const QString 鍵 = txt員工代號->text().trimmed();
    std::optional<員工預設> e = 依員工代號取得員工資料(鍵);
    if (!e) e = 挑選員工(開啟人事輔助視窗(鍵, txt薪資月份->text().trimmed(), this));
    if (e) 載入員工(*e);
}

void frm薪資發放系統::載入員工(const 員工預設& 預設) {
    if (預設.value(0).trimmed().isEmpty()) return;
    單_.套用員工(預設, 名稱_);
    刷新();
    讀取出勤(true, true);
    單_.計算合計();
    刷新();
    依員工代號取得前月金額();
    cbo日月薪->setFocus();
}

// 依員工代號取得加班遲到時間 (加班遲到) and 依員工代號取得請假天數 (請假).
// Each read sets its quantities to 0 first, then fills them, or says why
// not under its own title and leaves them at 0; the leave is read after a
// failed overtime read all the same.
void frm薪資發放系統::讀取出勤(bool 加班遲到, bool 請假) {
    忙碌游標 忙碌;
    const auto 讀 = [this](const QString& 標題, std::initializer_list<const char*> 數量) {
        for (const char* 欄 : 數量) 單_.設定(QString::fromUtf8(欄), QStringLiteral("0"));
        return 連線讀取(標題, [this](資料庫連線& cn) {
            return 發薪資料庫::讀取出勤(cn, 單_.值("員工代號").trimmed(), 單_.值("薪資月份").trimmed());
        });
    };
    // What was read is kept for the save to check it is still so; another
    // employee or pay date starts over.
    const QString 代號 = 單_.值("員工代號").trimmed(), 日期 = 單_.值("薪資月份").trimmed();
    if (!m出勤依據 || m出勤依據->員工代號 != 代號 || m出勤依據->發薪日期 != 日期)
        m出勤依據 = 發薪資料庫::出勤依據{代號, 日期, {}, false, false};
    if (加班遲到)
        if (const auto a = 讀(QStringLiteral("依員工代號取得加班遲到時間錯誤"),
                              {"加班費1時", "加班費2時", "遲到扣款1"})) {
            單_.套用加班遲到(*a);
            m出勤依據->記下加班遲到(*a);
        }
    if (請假)
        if (const auto a = 讀(QStringLiteral("依員工代號取得請假天數錯誤"), {"事假1", "病假1", "曠職1", "特休"})) {
            單_.套用請假(*a);
            m出勤依據->記下請假(*a);
        }
    刷新();
}

void frm薪資發放系統::依員工代號取得前月金額() {
    lbl前月金額->clear();
    資料庫試行(QStringLiteral("依員工代號取得前月金額錯誤"), this, [this] {
        const auto v = 發薪資料庫::前月金額(單據連線字串(), 單_.值("員工代號").trimmed(),
                                            單_.值("薪資月份").trimmed(), 目前模式() == 模式::新增);
        if (v) lbl前月金額->setText(*v);
    });
}

void frm薪資發放系統::開啟其他金額() {
    frm其他金額 d(單_.值("其他加項"), 單_.值("其他減項"), this);
    d.exec();
    if (!d.已確定()) return;
    方塊變更("其他加項", d.其他加項());
    方塊變更("其他減項", d.其他減項());
}

// ---- Query panel ---------------------------------------------------------------

void frm薪資發放系統::建立查詢面板() {
    auto* p = new 查詢面板({.條件框名稱 = "frame查詢條件",
                           .條件選項 = {"發薪日期"},
                           .條件方塊數 = 2,
                           .確定標題 = " 確 定 ",
                           .取消標題 = " 取 消 "},
                          this);
    // The employee list beside the dates, typed into or chosen from; the
    // whole-form clear and unlock leave it alone.
    cbo員工代號 = 加入查詢下拉(p, QStringLiteral("cbo員工代號"), {}, false);
    cbo員工代號->setEditable(true);
    設定標記(cbo員工代號, QStringLiteral("-1"));
    // The frame's rows: "發薪日期:" with the two dates and "～" between
    // them, then "員工名稱:" (the second caption) with the employee list.
    QWidget* 框 = p->txt查詢內容[0]->parentWidget();
    for (auto* g : 框->findChildren<QGridLayout*>()) {
        if (g->indexOf(p->txt查詢內容[0]) < 0) continue;
        g->removeWidget(p->lbl查詢名稱[1]);
        g->removeWidget(p->txt查詢內容[1]);
        p->條件框額外區()->removeWidget(cbo員工代號);
        auto* 至 = new QLabel(QStringLiteral("～"), 框);
        至->setObjectName(QStringLiteral("lbl至"));
        g->addWidget(至, 0, 2);
        g->addWidget(p->txt查詢內容[1], 0, 3);
        g->addWidget(p->lbl查詢名稱[1], 1, 0);
        g->addWidget(cbo員工代號, 1, 1, 1, 3);
    }
    p->MSHFlexGrid1->設定欄對齊(4, Qt::AlignRight | Qt::AlignVCenter);  // 實發金額
    設定查詢面板(p);
}

// The pay dates from the first of the month 180 days back to this month's end.
void frm薪資發放系統::設定查詢條件(int) {
    設定查詢範圍(pic查詢明細表, {.起 = 0, .起標籤 = QStringLiteral("發薪日期:"),
                                .末標籤 = QStringLiteral("員工名稱:"), .長度 = 7,
                                .起值 = 一百八十天前日期().left(5) + QStringLiteral("01"),
                                .末值 = 本月最後一天()});
}

void frm薪資發放系統::開始查詢() {
    const QString 文字 = cbo員工代號->currentText();
    // An entry chosen from the list names its employee exactly.
    const bool 精確 = !文字.trimmed().isEmpty() && cbo員工代號->findText(文字) > 0;
    const QString 鍵 = 員工清單代號(文字);
    const QString 起 = pic查詢明細表->條件(0), 迄 = pic查詢明細表->條件(1);
    執行查詢([=, this] { return 發薪資料庫::查詢清單(單據連線字串(), 起, 迄, 鍵, 精確); },
             {0, 1500, 3000, 2900, 2500, 0});
    pic查詢明細表->焦點至表格();
}

// 顯示指定薪資單.
void frm薪資發放系統::開啟查詢結果(const QString& 鍵) {
    重設查詢條件 = false;
    依單號顯示(鍵);
}

// ---- Print panel -------------------------------------------------------------------

void frm薪資發放系統::建立列印面板() {
    auto* p = new 列印面板({.條件選項 = {}, .範圍方塊數 = 0}, this);
    設定列印面板(p);
    // Each pay date end, then each employee end with its picker and name:
    // made in the order Tab reaches them, laid out in rows after.
    QVector<列印對象框> 員工;
    for (int i = 0; i < 2; ++i) {
        auto* d = new QLineEdit(p);
        d->setObjectName(QStringLiteral("txt薪資月份列印(%1)").arg(i));
        d->setMaxLength(7);
        安裝按鍵過濾(d, 3);
        txt薪資月份列印 << d;
        // Printing reads saved slips: the pick-list offers every active
        // employee, not only those still without a slip of some pay date.
        員工 << 加入列印對象(
            this, p,
            {.代號名 = QStringLiteral("txt員工代號_列印(%1)").arg(i),
             .名稱名 = QStringLiteral("lbl員工姓名_列印(%1)").arg(i),
             .鈕名 = QStringLiteral("scmd員工_列印(%1)").arg(i), .鈕標題 = QStringLiteral("員工視窗"),
             .查詢 = [this](const QString& 鍵) { return 代號姓名(依員工代號取得員工資料(鍵)); },
             .挑選 = [this](const QString& 鍵) {
                 return 代號姓名(挑選員工(開啟人事輔助視窗(鍵, QString(), this)));
             }});
        txt員工代號_列印 << 員工[i].代號;
        lbl員工姓名_列印 << 員工[i].名稱;
        // Room for a name of five characters beside the picker.
        員工[i].名稱->setMinimumWidth(
            員工[i].名稱->fontMetrics().horizontalAdvance(QStringLiteral("五個字姓名")));
    }
    加入列印列(p, QStringLiteral("pic發薪日期列印"), QStringLiteral("發薪日期:"),
               {txt薪資月份列印[0], new QLabel(QStringLiteral("～")), txt薪資月份列印[1]});
    for (int i = 0; i < 2; ++i)
        加入列印列(p, QStringLiteral("pic員工列印(%1)").arg(i),
                   i ? QStringLiteral("～") : QStringLiteral("員　　工:"),
                   {員工[i].代號, 員工[i].挑選鈕, 員工[i].名稱});
    // No paper is chosen until the panel opens or a preview runs.
    sopt紙張大小 =
        加入列印選項列(nullptr, QStringLiteral("pic紙張大小"), QStringLiteral("sopt紙張大小"),
                       QStringLiteral("紙張大小:"),
                       {QStringLiteral("中一刀"), QStringLiteral("A4(半張)"), QStringLiteral("A4")},
                       -1)
            .second;
}

void frm薪資發放系統::選擇預設紙張() { sopt紙張大小[預設紙張(g().g員工薪資表預設)]->setChecked(true); }

// 進入列印畫面's defaults.
void frm薪資發放系統::準備列印面板() {
    const auto 員工 = 連線讀取(QStringLiteral("取得所有員工資料錯誤"),
                               [](資料庫連線& cn) { return 發薪資料庫::全部員工(cn); });
    if (!員工) return;
    if (員工->isEmpty()) {
        鎖定畫面();
        提示訊息(QStringLiteral("請先新增「員工資料」!"), QStringLiteral("訊息"), this);
        return;
    }
    for (int i : {0, 1}) {
        const auto& [代號, 姓名] = i ? 員工->last() : 員工->first();
        txt員工代號_列印[i]->setText(代號);
        lbl員工姓名_列印[i]->setText(姓名);
    }
    for (QLineEdit* d : txt薪資月份列印) d->setText(txt薪資月份->text().trimmed());
    選擇預設紙張();
    聚焦欄位(QStringLiteral("txt薪資月份列印(0)"), true);
}

void frm薪資發放系統::列印(const QString& 列印方式) { 列印員工薪資表(列印方式, {}); }

void frm薪資發放系統::列印員工薪資表(const QString& 列印方式, const QString& 列印條件) {
    m列印條件 = 列印條件;
    // The print run's choice lasts for this run only.
    const auto 結束 = qScopeGuard([this] { m列印條件.clear(); });
    發薪資料庫::列印範圍 範圍;
    if (m列印條件 == QStringLiteral("單筆")) {
        // The slip shown, on the default paper.
        選擇預設紙張();
        const QString 日 = txt薪資月份->text().trimmed(), 代 = txt員工代號->text().trimmed();
        範圍 = {日, 日, 代, 代};
    } else {
        // A pay date of seven digits, else a month.
        for (QLineEdit* d : txt薪資月份列印) 補零日期欄位(d);
        if (!通過檢查(命名檢查表(列印檢查({txt薪資月份列印[0]->text(), txt薪資月份列印[1]->text()})), this))
            return;
        範圍 = {txt薪資月份列印[0]->text(), txt薪資月份列印[1]->text(), txt員工代號_列印[0]->text(),
                txt員工代號_列印[1]->text()};
    }
    取得加減項名稱();
    發薪資料庫::交付列印範圍(範圍);
    列印資料列([&] { return 發薪資料庫::列印資料(單據連線字串(), 範圍); },
               [&](const 資料集& 資料) {
                   // The heading's company name: a file without its company
                   // record prints nothing and says so.
                   公司資料::讀取列印抬頭(單據連線字串());
                   const QString 版面 = 薪資表版面(選中選項(sopt紙張大小));
                   if (列印輸出)
                       列印輸出(版面, 資料);
                   else
                       輸出員工薪資表(版面, 資料, 名稱_, 單據連線字串(),
                                      列印方式 == QStringLiteral("預覽列印"), this);
               });
}
