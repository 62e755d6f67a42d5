#include "payroll/personnel/frm人事管理系統.h"

#include <QAction>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <memory>

#include "core/工作階段.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "masters/staff/rpt人事名冊資料表_簡表1.h"
#include "masters/staff/rpt名冊版面.h"
#include "masters/staff/主檔語法.h"
#include "masters/staff/業務資料.h"
#include "payroll/personnel/frm人事勞健保.h"
#include "payroll/personnel/frm人事清單視窗.h"
#include "payroll/personnel/frm人事輔助視窗.h"
#include "payroll/personnel/frm人事轉Excel.h"
#include "payroll/personnel/rpt人事名冊資料表.h"
#include "payroll/personnel/rpt壽星明細表.h"
#include "payroll/personnel/人事權限.h"
#include "payroll/personnel/員工名冊.h"
#include "payroll/personnel/員工資料.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/全文顯示.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/選項列.h"
#include "platform/records/查詢條件.h"

註冊功能表單類別(frm人事管理系統);
註冊記錄表單類別(frm人事管理系統);

namespace {

// The birthday list among the print panel's reports.
constexpr int 壽星報表 = 2;

// 在職 / 離職 / 全部 as the rosters' status option: 1, 2, 0.
int 在職選項(const QVector<QRadioButton*>& 群) {
    const int i = 選擇(群);
    return i == 0 ? 1 : i == 1 ? 2 : 0;
}

}  // namespace

frm人事管理系統::frm人事管理系統(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm人事管理系統"), QStringLiteral("人事管理系統"),
                 QStringLiteral("員工"));
    資料表 = 員工資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt員工姓名");
    移動重讀 = true;
    一律解鎖 = true;
    使用中訊息文字 = 員工資料::使用中訊息();
    建立卡片();
    建立查詢列印();
    resize(900, 640);
    畫面置中(this);
    清除畫面();
}

void frm人事管理系統::建立卡片() {
    const QString 必填 = QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!");
    auto 文字 = [](const char* 名稱, const char* 欄, const char* 標籤, int 長度, int 列, int 行,
                   std::function<void(QWidget*)> 成員, bool 大寫 = false) {
        卡片欄位 f;
        f.名稱 = QString::fromUtf8(名稱);
        f.欄 = QString::fromUtf8(欄);
        f.標籤 = QString::fromUtf8(標籤);
        f.長度 = 長度;
        f.位元組 = true;
        f.大寫 = 大寫;
        f.列 = 列;
        f.行 = 行;
        f.成員 = std::move(成員);
        return f;
    };
    auto 日期 = [](const char* 名稱, const char* 欄, const char* 標籤, int 列, int 行,
                   std::function<void(QWidget*)> 成員) {
        卡片欄位 f;
        f.名稱 = QString::fromUtf8(名稱);
        f.種類 = 欄位種類::民國日期;
        f.欄 = QString::fromUtf8(欄);
        f.標籤 = QString::fromUtf8(標籤);
        f.按鍵 = 3;
        f.列 = 列;
        f.行 = 行;
        f.成員 = std::move(成員);
        return f;
    };
    auto 金額 = [](const QString& 名稱, const QString& 欄, const QString& 標籤, int 列, int 行,
                   std::function<void(QWidget*)> 成員 = {}) {
        卡片欄位 f;
        f.名稱 = 名稱;
        f.種類 = 欄位種類::數字;
        f.欄 = 欄;
        f.標籤 = 標籤;
        f.長度 = 10;
        f.按鍵 = 3;
        f.列 = 列;
        f.行 = 行;
        f.成員 = std::move(成員);
        return f;
    };
    auto 單位 = [](const char* 名稱, const char* 欄, QStringList 項目, const char* 預設, int 列,
                   int 行, std::function<void(QWidget*)> 成員) {
        卡片欄位 f;
        f.名稱 = QString::fromUtf8(名稱);
        f.種類 = 欄位種類::下拉;
        f.欄 = QString::fromUtf8(欄);
        f.預設 = 預設值(QString::fromUtf8(預設));
        f.項目 = std::move(項目);
        f.列 = 列;
        f.行 = 行;
        f.成員 = std::move(成員);
        return f;
    };
    // In the tab order of the panel.
    QVector<卡片欄位> c;
    {
        卡片欄位 f =
            文字("txt員工代號", "員工代號", "員工代號:", 10, 0, 0, 綁定(txt員工代號), true);
        f.種類 = 欄位種類::代號;
        f.必填訊息 = 必填;
        f.解鎖詢問 = QStringLiteral("確定修改員工代號?");
        c << f;
        f = 文字("txt員工姓名", "員工姓名", "員工姓名:", 10, 0, 1, 綁定(txt員工姓名));
        f.必填訊息 = 必填;
        c << f;
    }
    c << 日期("txt到職日期", "到職日期", "到職日期:", 0, 2, 綁定(txt到職日期))
      << 文字("txt身份證號", "身份證號", "身份證號:", 15, 1, 0, 綁定(txt身份證號), true)
      << 文字("txt聯絡電話", "聯絡電話", "聯絡電話:", 20, 1, 1, 綁定(txt聯絡電話))
      << 日期("txt離職日期", "離職日期", "離職日期:", 1, 2, 綁定(txt離職日期))
      << 文字("txt轉帳銀行", "轉帳銀行", "轉帳銀行:", 20, 2, 0, 綁定(txt轉帳銀行))
      << 文字("txt轉帳帳號", "轉帳帳號", "轉帳帳號:", 15, 2, 1, 綁定(txt轉帳帳號), true)
      << 單位("cbo日月薪", "日月薪", {"月薪", "日薪", "時薪"}, "月薪", 2, 2, 綁定(cbo日月薪))
      << 金額("txt月薪", "月薪", "月　　薪:", 3, 0, 綁定(txt月薪))
      << 金額("txt日薪", "日薪", "日　　薪:", 3, 1, 綁定(txt日薪))
      << 金額("txt時薪", "時薪", "時　　薪:", 3, 2, 綁定(txt時薪))
      << 文字("txt行動電話", "行動電話", "行動電話:", 20, 4, 0, 綁定(txt行動電話))
      << 日期("txt出生日期", "出生日期", "出生日期:", 4, 1, 綁定(txt出生日期));
    for (auto [名稱, 欄, 標籤, 成員] :
         {std::tuple{"txt特休天數", "特休天數", "特休天數:", &txt特休天數},
          std::tuple{"txt已休天數", "已休天數", "已休天數:", &txt已休天數}}) {
        卡片欄位 f = 金額(QString::fromUtf8(名稱), QString::fromUtf8(欄), QString::fromUtf8(標籤),
                          4, 2, 綁定(*成員));
        f.隱藏 = true;
        c << f;
    }
    c << 金額("txt加班費1", "加班費1", "加班費一:", 5, 0, 綁定(txt加班費1))
      << 單位("cbo加班1", "加班費1_1", {"時", "分"}, "時", 5, 1, 綁定(cbo加班1))
      << 金額("txt全勤獎金", "全勤獎金", "全勤獎金:", 5, 2, 綁定(txt全勤獎金))
      << 金額("txt職務加給", "職務加給", "職務加給:", 5, 3, 綁定(txt職務加給))
      << 金額("txt加班費2", "加班費2", "加班費二:", 6, 0, 綁定(txt加班費2))
      << 單位("cbo加班2", "加班費2_1", {"時", "分"}, "時", 6, 1, 綁定(cbo加班2));
    auto 自訂 = [&](const QString& 種類, int 號, int 列, int 行) {
        卡片欄位 f = 金額(QStringLiteral("txt%1%2").arg(種類).arg(號),
                          QStringLiteral("其他%1%2").arg(種類).arg(號),
                          QStringLiteral("%1%2:").arg(種類).arg(號), 列, 行);
        f.隱藏 = true;
        return f;
    };
    for (int i = 1; i <= 8; ++i) c << 自訂(QStringLiteral("加項"), i, 6 + (i + 1) / 4, (i + 1) % 4);
    c << 金額("txt扣勞保費", "扣勞保費", "扣勞保費:", 9, 0, 綁定(txt扣勞保費))
      << 金額("txt扣健保費", "扣健保費", "扣健保費:", 9, 1, 綁定(txt扣健保費))
      << 金額("txt所得稅", "所得稅", "所 得 稅:", 9, 2, 綁定(txt所得稅))
      << 金額("txt事假", "事假", "事　　假:", 10, 0, 綁定(txt事假))
      << 單位("cbo事假單位", "事假單位", {"時", "天"}, "天", 10, 1, 綁定(cbo事假單位))
      << 金額("txt病假", "病假", "病　　假:", 10, 2, 綁定(txt病假))
      << 單位("cbo病假單位", "病假單位", {"時", "天"}, "天", 10, 3, 綁定(cbo病假單位))
      << 自訂(QStringLiteral("減項"), 1, 10, 4)
      << 金額("txt遲到扣款", "遲到扣款", "遲到扣款:", 11, 0, 綁定(txt遲到扣款))
      << 單位("cbo遲到扣款2", "遲到扣款2", {"分", "次"}, "分", 11, 1, 綁定(cbo遲到扣款2))
      << 金額("txt曠職", "曠職", "曠　　職:", 11, 2, 綁定(txt曠職))
      << 單位("cbo曠職單位", "曠職單位", {"時", "天"}, "天", 11, 3, 綁定(cbo曠職單位));
    for (int i = 2; i <= 4; ++i) c << 自訂(QStringLiteral("減項"), i, 12, i - 2);
    {
        卡片欄位 f = 文字("txt通訊地址", "通訊地址", "通訊地址:", 100, 13, 0, 綁定(txt通訊地址));
        f.跨行 = 7;
        c << f;
        f = 文字("txt戶籍地址", "戶籍地址", "戶籍地址:", 100, 14, 0, 綁定(txt戶籍地址));
        f.跨行 = 7;
        c << f;
    }
    宣告卡片(c);
    for (int i = 1; i <= 8; ++i) {
        txt加項 << findChild<QLineEdit*>(QStringLiteral("txt加項%1").arg(i));
        lbl加項 << findChild<QLabel*>(QStringLiteral("lbltxt加項%1").arg(i));
        lbl加項.last()->setObjectName(QStringLiteral("lbl加項%1").arg(i));
    }
    for (int i = 1; i <= 4; ++i) {
        txt減項 << findChild<QLineEdit*>(QStringLiteral("txt減項%1").arg(i));
        lbl減項 << findChild<QLabel*>(QStringLiteral("lbltxt減項%1").arg(i));
        lbl減項.last()->setObjectName(QStringLiteral("lbl減項%1").arg(i));
    }

    // The pay proposed as it is typed: the hourly pay from the unrounded daily pay.
    connect(txt月薪, &QLineEdit::textChanged, this, [this](const QString& t) {
        const 員工資料::薪資推算 p = 員工資料::由月薪推算(t);
        txt日薪->setText(p.日薪);
        txt時薪->setText(p.時薪);
    });
    connect(txt日薪, &QLineEdit::textChanged, this,
            [this](const QString& t) { txt時薪->setText(員工資料::由日薪推算時薪(t)); });

    scmd銀行 = new QPushButton(QStringLiteral("銀行視窗"), pic基本資料);
    scmd銀行->setObjectName(QStringLiteral("scmd銀行"));
    卡().旁加(QStringLiteral("txt轉帳銀行"), scmd銀行);
    connect(scmd銀行, &QPushButton::clicked, this, [this] {
        const 挑選結果 r = 開啟銀行輔助視窗(txt轉帳銀行->text().trimmed(), this);
        if (r.value(0).toString().trimmed().isEmpty()) return;
        txt轉帳銀行->setText(r.value(1).toString().trimmed());
        txt轉帳帳號->setFocus();
    });
    scmd員工代號 = new QPushButton(QStringLiteral("員工..."), pic基本資料);
    scmd員工代號->setObjectName(QStringLiteral("scmd員工代號"));
    scmd員工代號->setEnabled(false);
    卡().旁加(QStringLiteral("txt員工代號"), scmd員工代號);
    connect(scmd員工代號, &QPushButton::clicked, this, [this] { 帶入業務資料(); });

    // clang-format off
    宣告附屬工具列({
        .工具列 = {
            {"Toolbar2", {{"學歷", "學歷", "學歷", "lne學歷", 綁定(lne學歷)},
                          {"經歷", "經歷", "經歷", "lne經歷", 綁定(lne經歷)},
                          {"特休", "特休", "特休", "lne特休", 綁定(lne特休)}}, 綁定(Toolbar2)},
            {"Toolbar3", {{"家庭", "家庭", "家庭", "lne家庭", 綁定(lne家庭)},
                          {"勞健保", "勞健保", "勞健保", "lne勞健保", 綁定(lne勞健保)},
                          {"調薪", "調薪", "調薪", "lne調薪", 綁定(lne調薪)}}, 綁定(Toolbar3)}},
        .需記錄 = {"學歷", "經歷", "特休", "家庭", "勞健保", "調薪"},
        .按下 = [this](const QString& 鍵) { 附屬工具鈕(鍵); },
        .列 = 15, .跨行 = 8});
    // clang-format on
}

void frm人事管理系統::建立查詢列印() {
    宣告查詢(員工資料::查詢());
    opt在職 = 選項群(pic查詢明細表->額外區(), {}, QStringLiteral("opt在職"),
                     {QStringLiteral("在職"), QStringLiteral("離職"), QStringLiteral("全部")},
                     pic查詢明細表);
    for (QRadioButton* b : opt在職) 選項點選時(b, [this] { 開始查詢(); });

    列印宣告 p;
    p.面板.轉Excel = true;
    p.範圍長度 = 10;
    p.範圍迄預設 = QString(10, QLatin1Char('z'));
    p.交付 = [this](列印交付& x) {
        x.選項 = 在職選項(sopt在職);
        x.參數[4] = txt出生月日_起->text().trimmed();
        補零日期字串(x.參數[4], 4);
        QString 末 = txt出生月日_末->text().trimmed();
        補零日期字串(末, 4);
        x.參數[5] = 末.isEmpty() ? QStringLiteral("9999") : 末;
    };
    p.檢查 = [this](const 列印交付& x) {
        if (!人事權限允許(this)) return false;
        if (選擇(sopt選擇報表) != 壽星報表) return true;
        // A month-day that names no day finds nothing sensible: refused; an
        // empty box is an open end.
        const QString 值[] = {x.參數[4],
                              txt出生月日_末->text().trimmed().isEmpty() ? QString() : x.參數[5]};
        QLineEdit* 方塊[] = {txt出生月日_起, txt出生月日_末};
        for (int i = 0; i < 2; ++i) {
            if (值[i].isEmpty() || 員工名冊::月日有效(值[i])) continue;
            警告訊息(QStringLiteral("「出生月日」日期輸入錯誤!"), QStringLiteral("錯誤"), this);
            方塊[i]->setFocus();
            全選文字(方塊[i]);
            return false;
        }
        return true;
    };
    p.資料 = [this](const 列印交付& x) {
        if (選擇(sopt選擇報表) == 壽星報表) return 員工名冊::壽星語法(x.參數[4], x.參數[5]);
        return 業務資料::員工列印語法(x.參數[0], x.參數[1], x.選項);
    };
    p.輸出 = [this](const 列印交付& x) {
        const int 報表 = 選擇(sopt選擇報表);
        const bool 預覽 = x.方式 == QStringLiteral("預覽列印");
        if (x.方式 == QStringLiteral("轉Excel")) {
            // The layout goes to the window by value: 簡易報表2 is 表二.
            frm人事轉Excel w(報表 == 3, this);
            w.exec();
            return;
        }
        std::unique_ptr<報表版面> r;
        switch (報表) {
            case 1:
                r = std::make_unique<rpt人事名冊資料表>();
                break;
            case 壽星報表:
                r = std::make_unique<rpt壽星明細表>();
                break;
            case 3:
                r = std::make_unique<rpt人事名冊資料表_簡表2>();
                break;
            default:
                r = std::make_unique<rpt人事名冊資料表_簡表1>();
                break;
        }
        名冊版面::輸出(*r, 預覽, this);
    };
    宣告列印(p);
    pic列印->選擇條件(1);
    sopt選擇報表 =
        選項群(pic列印->額外區(), QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
               {QStringLiteral("簡易報表1"), QStringLiteral("詳細報表"),
                QStringLiteral("壽星明細表"), QStringLiteral("簡易報表2")},
               pic列印);

    sopt在職 =
        選項群(pic列印->額外區(), {}, QStringLiteral("sopt在職"),
               {QStringLiteral("在職"), QStringLiteral("離職"), QStringLiteral("全部")}, pic列印);
    auto* 生日 = new QGroupBox(QStringLiteral("出生月日"), pic列印);
    auto* 版 = new QHBoxLayout(生日);
    for (auto [成員, 名稱] : {std::pair{&txt出生月日_起, "txt出生月日_起"},
                              std::pair{&txt出生月日_末, "txt出生月日_末"}}) {
        auto* t = new QLineEdit(生日);
        t->setObjectName(QString::fromUtf8(名稱));
        t->setMaxLength(4);
        安裝按鍵過濾(t, 1);
        安裝選取全文(t);
        離開欄位時(t, [t] {
            QString s = t->text();
            補零日期字串(s, 4);
            if (s != t->text()) t->setText(s);
        });
        版->addWidget(t);
        *成員 = t;
    }
    pic列印->額外區()->addWidget(生日);
    // The birthday list has its month-day range; the rosters their status.
    auto 選報表 = [this, 生日](int i) {
        pic列印->ssc轉Excel檔->setEnabled(i == 0 || i == 3);
        生日->setVisible(i == 壽星報表);
        for (QRadioButton* b : sopt在職) b->setVisible(i != 壽星報表);
    };
    for (int i = 0; i < sopt選擇報表.size(); ++i)
        選項點選時(sopt選擇報表[i], [選報表, i] { 選報表(i); });
    選報表(0);
}

void frm人事管理系統::準備列印面板() {
    主檔表單::準備列印面板();
    // The birthday range of every entry: this month, its first to its last day.
    txt出生月日_起->setText(今日民國日期().mid(3, 2) + QStringLiteral("01"));
    txt出生月日_末->setText(本月最後一天().right(4));
}

void frm人事管理系統::取得加減項名稱() {
    // The additions read stand when the deductions' read fails. A table's
    // labels take its captions first and its items show after all of them:
    // a column missing part-way shows none of that table, and hands none on.
    員工資料::加減項名稱 n;
    試行(QStringLiteral("取得加減項名稱錯誤"), [&] { 員工資料::讀取加減項名稱(連線字串(), &n); });
    auto 套用 = [](QStringList& 名稱, bool 已讀, const QVector<QLabel*>& 標籤,
                   const QVector<QLineEdit*>& 方塊) {
        for (int i = 0; i < 名稱.size(); ++i) 標籤[i]->setText(名稱[i] + QStringLiteral(":"));
        if (!已讀) 名稱 = QStringList(名稱.size());
        for (int i = 0; i < 名稱.size(); ++i) {
            標籤[i]->setVisible(!名稱[i].isEmpty());
            方塊[i]->setVisible(!名稱[i].isEmpty());
        }
    };
    套用(n.加項, n.加項已讀, lbl加項, txt加項);
    套用(n.減項, n.減項已讀, lbl減項, txt減項);
    // The captions go to the session as well (those not read are empty).
    交接區().交付加減項名稱(n.加項, n.減項);
}

void frm人事管理系統::首次載入() {
    // Enter in the mailing address fills a blank registered address; the
    // focus still moves on.
    空白時帶入(txt通訊地址, txt戶籍地址, [this] { return txt通訊地址->text(); });
    取得加減項名稱();
    主檔表單::首次載入();
}

void frm人事管理系統::隱藏標記() {
    for (QWidget* w : {lne學歷, lne經歷, lne特休, lne家庭, lne勞健保, lne調薪}) w->hide();
}

void frm人事管理系統::新增記錄() {
    原值_.clear();
    主檔表單::新增記錄();
    隱藏標記();
    scmd員工代號->setEnabled(true);
}

void frm人事管理系統::進入查詢() {
    // The list starts on the name, with an empty text.
    if (重設查詢條件 && pic查詢明細表) {
        重設查詢條件 = false;
        pic查詢明細表->選擇條件(1);
        pic查詢明細表->保存條件();
    }
    主檔表單::進入查詢();
}

std::optional<記錄> frm人事管理系統::讀取記錄(const QString& 鍵) {
    隱藏標記();
    scmd員工代號->setEnabled(false);
    原值_.clear();
    std::optional<記錄> r = 主檔表單::讀取記錄(鍵);
    if (r) 原值_ = *r;
    return r;
}

void frm人事管理系統::記錄已顯示(const 記錄& r) {
    顯示標記(r.value(QStringLiteral("員工代號")).toString());
}

void frm人事管理系統::顯示標記(const QString& 代號) {
    員工資料::附屬狀態 s;
    try {
        s = 員工資料::讀取附屬狀態(連線字串(), 代號);
    } catch (const 資料庫錯誤&) {
        // The markers stay hidden: said, never shown as "no data".
        隱藏標記();
        錯誤訊息(顯示錯誤文字, QStringLiteral("錯誤"), this);
        return;
    }
    QWidget* 清單[] = {lne學歷, lne經歷, lne特休, lne家庭, lne調薪};
    for (int i = 0; i < 5; ++i) 清單[i]->setVisible(s.清單[i]);
    lne勞健保->setVisible(s.勞健保);
}

bool frm人事管理系統::儲存前檢查() {
    const struct {
        QLineEdit* 欄;
        const char* 訊息;
    } 日期[] = {{txt到職日期, "「到職日期」輸入錯誤!"},
                {txt離職日期, "「離職日期」輸入錯誤!"},
                {txt出生日期, "「出生日期」輸入錯誤!"}};
    for (const auto& d : 日期) 補零日期欄位(d.欄, 7);
    for (const auto& d : 日期) {
        if (檢查日期(d.欄->text()) == 0) continue;
        警告訊息(QString::fromUtf8(d.訊息), QStringLiteral("錯誤"), this);
        d.欄->setFocus();
        全選文字(d.欄);
        return false;
    }
    if (!員工資料::身份證號有效(txt身份證號->text())) {
        警告訊息(QStringLiteral("「身份證號」輸入錯誤!"), QStringLiteral("錯誤"), this);
        txt身份證號->setFocus();
        全選文字(txt身份證號);
        return false;
    }
    return true;
}

記錄 frm人事管理系統::組成記錄(const QString& 鍵) { return 員工資料::整理(主檔表單::組成記錄(鍵)); }

void frm人事管理系統::寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) {
    QString 影像;
    員工資料::寫入(連線字串(), 新增, 原鍵, 原值_, 資料, &影像);
    if (!新增) 設定存後影像(影像);
}

void frm人事管理系統::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    if (改名) {
        // A renamed employee: the list from its first code.
        載入游標();
        移動記錄(移動方向::第一筆);
        return;
    }
    if (!新增) {
        // What was written is what is stored now. The kit read the record
        // back through 讀取記錄, which hides the markers: shown again from
        // the lists.
        原值_ = 組成記錄(鍵);
        顯示標記(鍵);
        return;
    }
    主檔表單::儲存後(新增, 改名, 鍵);
}

void frm人事管理系統::查詢額外條件(查詢條件& w) {
    主檔語法::加入有值條件(查詢宣告(), pic查詢明細表->選擇(), pic查詢明細表->條件(0), w);
    業務資料::加入在職條件(w, 在職選項(opt在職));
}

void frm人事管理系統::附屬工具鈕(const QString& 鍵) {
    if (!人事權限允許(this)) return;
    交接區().g單據號碼 = 目前鍵();
    // Each window shows or hides its own marker when it saves.
    std::unique_ptr<QDialog> w;
    if (鍵 == QStringLiteral("學歷"))
        w = std::make_unique<frm人事學歷>(lne學歷, this);
    else if (鍵 == QStringLiteral("經歷"))
        w = std::make_unique<frm人事經歷>(lne經歷, this);
    else if (鍵 == QStringLiteral("特休"))
        w = std::make_unique<frm人事特休>(lne特休, this);
    else if (鍵 == QStringLiteral("家庭"))
        w = std::make_unique<frm人事家庭>(lne家庭, this);
    else if (鍵 == QStringLiteral("調薪"))
        w = std::make_unique<frm人事調薪>(lne調薪, this);
    else if (鍵 == QStringLiteral("勞健保"))
        w = std::make_unique<frm人事勞健保>(lne勞健保, this);
    if (!w) return;
    w->exec();
}

void frm人事管理系統::帶入業務資料() {
    const 挑選結果 r = 開啟業務輔助視窗_人事(this);
    if (r.value(0).toString().trimmed().isEmpty()) return;
    // The salesperson's fields whole, as stored (the limits bind typing only).
    QLineEdit* 欄[] = {txt員工代號, txt員工姓名, txt到職日期, txt身份證號, txt出生日期,
                       txt聯絡電話, txt行動電話, txt通訊地址, txt戶籍地址};
    for (int i = 0; i < 9; ++i) {
        顯示全文(欄[i], r.value(i).toString().trimmed());
    }
    txt員工姓名->setFocus();
}
