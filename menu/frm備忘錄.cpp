#include "menu/frm備忘錄.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "menu/rpt備忘錄資料表.h"
#include "menu/備忘錄資料.h"
#include "menu/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm備忘錄);

namespace {
QLabel* 標籤(const QString& 文字, QWidget* 父) { return new QLabel(文字, 父); }
}  // namespace

frm備忘錄::frm備忘錄(QWidget* 父) : 記錄表單(父) {
    setObjectName(QStringLiteral("frm備忘錄"));
    setWindowTitle(QStringLiteral("備忘錄"));
    離開詢問 = QStringLiteral("確定離開備忘錄嗎？");
    // The memo book's own captions.
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));

    建立基本資料();
    建立查詢面板();
    建立列印面板();
    resize(760, 520);

    畫面置中(this);
    清除畫面();
}

frm備忘錄::~frm備忘錄() = default;

void frm備忘錄::建立基本資料() {
    auto* 版面 = new QGridLayout(pic基本資料);
    txt代號 = new QLineEdit(pic基本資料);
    txt代號->setObjectName(QStringLiteral("txt代號"));
    txt代號->setMaxLength(9);
    txt日期 = new QLineEdit(pic基本資料);
    txt日期->setObjectName(QStringLiteral("txt日期"));
    txt日期->setMaxLength(7);
    txt對象 = new QLineEdit(pic基本資料);
    txt對象->setObjectName(QStringLiteral("txt對象"));
    txt對象->setMaxLength(50);
    txt摘要 = new QPlainTextEdit(pic基本資料);
    txt摘要->setObjectName(QStringLiteral("txt摘要"));
    txt摘要->setTabChangesFocus(true);

    版面->addWidget(標籤(QStringLiteral("代　　號:"), pic基本資料), 0, 0);
    版面->addWidget(txt代號, 0, 1);
    版面->addWidget(標籤(QStringLiteral("日　　期:"), pic基本資料), 1, 0);
    版面->addWidget(txt日期, 1, 1);
    版面->addWidget(標籤(QStringLiteral("對　　象:"), pic基本資料), 2, 0);
    版面->addWidget(txt對象, 2, 1, 1, 3);
    版面->addWidget(標籤(QStringLiteral("摘　　要:"), pic基本資料), 3, 0, Qt::AlignTop);
    版面->addWidget(txt摘要, 3, 1, 1, 3);
    版面->setColumnStretch(3, 1);
    版面->setRowStretch(3, 1);
    setTabOrder(txt代號, txt日期);
    setTabOrder(txt日期, txt對象);
    setTabOrder(txt對象, txt摘要);

    安裝轉大寫(txt代號);
    安裝按鍵過濾(txt日期, 1);
    離開欄位時(txt日期, [this] { 補零日期欄位(txt日期); });
    按下滑鼠時(txt代號, [this] { 要求修改代號(); });
}

void frm備忘錄::建立查詢面板() {
    查詢面板設定 設定;
    設定.條件框名稱 = QStringLiteral("frame查詢條件");
    設定.條件選項 = {QStringLiteral("代　　號"), QStringLiteral("對　　象"),
                     QStringLiteral("摘　　要")};
    設定.條件方塊數 = 3;
    auto* p = new 查詢面板(設定, this);
    設定查詢面板(p);
    // The text criterion takes ten characters until an option is chosen.
    p->txt查詢內容[0]->setMaxLength(10);
    for (int i : {1, 2}) {
        QLineEdit* t = p->txt查詢內容[i];
        t->setMaxLength(7);
        安裝按鍵過濾(t, 1);
        離開欄位時(t, [t] { 補零日期欄位(t); });
    }
    設定清單表格(*p->MSHFlexGrid1);
}

void frm備忘錄::建立列印面板() {
    列印面板設定 設定;
    設定.範圍方塊數 = 3;
    設定.單筆方塊 = 2;
    auto* p = new 列印面板(設定, this);
    設定列印面板(p);
    for (QLineEdit* t : p->txt列印範圍) {
        t->setMaxLength(9);
        安裝轉大寫(t);
    }
}

// ---- Loading --------------------------------------------------------------

void frm備忘錄::首次載入() {
    if (取得所有代號() == 9)
        鎖定畫面();
    else
        新增備忘錄();
}

void frm備忘錄::卸載() { 游標_.釋放(); }

int frm備忘錄::取得所有代號() {
    忙碌游標 忙碌;
    游標_.釋放();
    try {
        游標_.載入(備忘錄資料::所有代號(g().g連線字串));
        return 游標_.空的() ? 1 : 0;
    } catch (const 資料庫錯誤& e) {
        游標_.釋放();
        錯誤訊息(e.訊息(), QStringLiteral("取得所有代號錯誤"), this);
        return 9;
    }
}

QString frm備忘錄::取得代號流水號() {
    忙碌游標 忙碌;
    try {
        const QString 代號 = 備忘錄資料::下一代號(g().g連線字串, 系統時鐘::今天());
        // Serial 99 is the last one a day's code has room for; the user types one.
        if (代號.isEmpty())
            提示訊息(QStringLiteral("今日的備忘錄代號已用完, 請自行輸入代號!"),
                     QStringLiteral("訊息"), this);
        return 代號;
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得代號流水號錯誤"), this);
        return {};
    }
}

int frm備忘錄::依代號顯示資料(const QString& 代號) {
    忙碌游標 忙碌;
    清除畫面();
    唯讀欄位(txt代號);
    可改代號 = false;
    try {
        auto m = 備忘錄資料::讀取(g().g連線字串, 代號.trimmed());
        if (!m) return 9;
        txt代號->setText(m->代號);
        txt日期->setText(m->日期);
        txt對象->setText(m->對象);
        txt摘要->setPlainText(m->摘要);
    } catch (const 資料庫錯誤&) {
        return 9;
    }
    txt日期->setFocus();
    全選文字(txt日期);
    return 0;
}

int frm備忘錄::顯示記錄(const QString& 代號) {
    目前代號 = 代號.trimmed();
    return 依代號顯示資料(目前代號);
}

void frm備忘錄::到達邊界() {
    // A code being changed goes back to the stored one.
    唯讀欄位(txt代號);
    可改代號 = false;
    txt代號->setText(目前代號);
}

// ---- New, change, save, delete ------------------------------------------------

void frm備忘錄::新增備忘錄() {
    開始卡片模式(模式::新增);
    可編輯欄位(txt代號);
    顯示筆數();
    設定記錄按鈕(false, true);
    txt代號->setText(取得代號流水號());
    txt日期->setText(今日民國日期());
    txt代號->setFocus();
    全選文字(txt代號);
}

void frm備忘錄::修改備忘錄() { 標準修改(); }

void frm備忘錄::要求修改代號() {
    if (目前模式_ != 模式::修改 || 可改代號) return;
    if (!詢問訊息(QStringLiteral("確定修改代號?"), QStringLiteral("詢問"), this)) return;
    可改代號 = true;
    可編輯欄位(txt代號);
    txt代號->setFocus();
}

void frm備忘錄::儲存備忘錄() {
    if (txt代號->text().trimmed().isEmpty()) {
        錯誤訊息(QStringLiteral("「代號」欄位不可為空白!"), QStringLiteral("錯誤"), this);
        return;
    }
    const bool 新增 = 目前模式_ == 模式::新增;
    if (!新增 && !記錄訊息::確定更新(this)) return;
    // Without the confirmation the code of a stored memo stays as stored.
    const QString 代號 = 新增 || 可改代號 ? txt代號->text() : 目前代號;
    const 備忘錄資料::備忘錄 m{代號, txt日期->text(), txt對象->text(), txt摘要->toPlainText()};
    try {
        忙碌游標 忙碌;
        if (新增)
            備忘錄資料::新增(g().g連線字串, m);
        else
            備忘錄資料::更新(g().g連線字串, 目前代號, m);
    } catch (const 資料庫錯誤& e) {
        記錄訊息::寫入錯誤(e, 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"),
                           QStringLiteral("代號重複!"), this);
        return;
    }
    if (新增) {
        記錄訊息::儲存完畢(this);
        取得所有代號();
        新增備忘錄();
        return;
    }
    記錄訊息::更新完畢(this);
    if (可改代號) {
        取得所有代號();
        移動記錄(移動方向::第一筆);
    }
}

void frm備忘錄::刪除備忘錄(const QString& 代號) {
    if (!記錄訊息::確定刪除(this)) return;
    try {
        忙碌游標 忙碌;
        備忘錄資料::刪除(g().g連線字串, 代號);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("刪除錯誤"), this);
        return;
    }
    記錄訊息::刪除完畢(this);
    修改備忘錄();
}

// ---- Query panel ------------------------------------------------------------------

void frm備忘錄::設定查詢日期() {
    auto* p = pic查詢明細表;
    p->lbl查詢名稱[1]->setText(QStringLiteral("起始日期:"));
    p->lbl查詢名稱[2]->setText(QStringLiteral("結束日期:"));
    for (int i : {1, 2}) {
        p->lbl查詢名稱[i]->show();
        p->txt查詢內容[i]->show();
        p->txt查詢內容[i]->setMaxLength(7);
    }
    p->txt查詢內容[1]->setText(六十天前日期().left(5) + QStringLiteral("01"));
    p->txt查詢內容[2]->setText(本月最後一天());
}

void frm備忘錄::設定查詢條件(int 索引) {
    static const struct {
        const char* 標題;
        int 長度;
    } 選項[] = {{"代　　號:", 9}, {"對　　象:", 50}, {"摘　　要:", 50}};
    if (索引 < 0 || 索引 > 2) return;
    設定查詢日期();
    auto* p = pic查詢明細表;
    p->lbl查詢名稱[0]->setText(QString::fromUtf8(選項[索引].標題));
    p->txt查詢內容[0]->clear();
    p->txt查詢內容[0]->setMaxLength(選項[索引].長度);
    p->txt查詢內容[0]->setFocus();
}

void frm備忘錄::開始查詢() {
    auto* p = pic查詢明細表;
    if (p->選擇() >= 0) 查詢選項 = p->選擇();
    if (查詢選項 < 0) return;
    備忘錄資料::查詢條件值 條件{查詢選項, p->條件(0), p->條件(1), p->條件(2)};
    執行查詢(
        [&條件] {
            const auto s = 備忘錄資料::查詢語法(條件);
            資料庫連線 cn(g().g連線字串);
            return cn.查詢(s.sql, s.參數);
        },
        備忘錄資料::查詢欄寬());
}

// ---- Print panel --------------------------------------------------------------------

void frm備忘錄::準備列印面板() {
    auto* p = pic列印;
    for (QLineEdit* t : p->txt列印範圍) 欄位可編輯(t);
    p->lbl列印單筆->setText(目前代號);
    p->txt列印範圍[0]->setText(目前代號);
    p->txt列印範圍[2]->setText(目前代號);
    if (!游標_.空的()) p->txt列印範圍[1]->setText(游標_.最末鍵().trimmed());
}

void frm備忘錄::設定列印條件(int 索引) {
    auto* p = pic列印;
    auto 範圍可編輯 = [p](bool 可編輯) {
        for (int i : {0, 1}) 可編輯 ? 欄位可編輯(p->txt列印範圍[i]) : 欄位唯讀(p->txt列印範圍[i]);
    };
    switch (索引) {
        case 0:
            範圍可編輯(false);
            欄位可編輯(p->txt列印範圍[2]);
            break;
        case 1:
            範圍可編輯(false);
            欄位唯讀(p->txt列印範圍[2]);
            break;
        case 2:
            範圍可編輯(true);
            欄位唯讀(p->txt列印範圍[2]);
            p->txt列印範圍[0]->setFocus();
            break;
        default:
            break;
    }
}

void frm備忘錄::列印(const QString& 方式) {
    列印方式 = 方式;
    列印備忘錄();
}

void frm備忘錄::列印備忘錄() {
    auto* p = pic列印;
    QString 參數1, 參數2;
    switch (p->選擇()) {
        case 0:
            參數1 = QStringLiteral("-8");
            參數2 = p->txt列印範圍[2]->text().trimmed();
            break;
        case 1:
            參數1 = QStringLiteral("-9");
            break;
        default:
            參數1 = p->txt列印範圍[0]->text().trimmed();
            參數2 = p->txt列印範圍[1]->text().trimmed();
            break;
    }
    g().g列印參數1 = 參數1;
    g().g列印參數2 = 參數2;
    try {
        忙碌游標 忙碌;
        const auto s = 備忘錄資料::列印語法(參數1, 參數2);
        資料庫連線 cn(g().g連線字串);
        if (cn.查詢(s.sql, s.參數).空的()) {
            記錄訊息::查無任何資料(this);
            return;
        }
        if (!公司資料::讀取公司抬頭(g().g連線字串)) g().g公司名稱.clear();
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
        return;
    }
    rpt備忘錄資料表::輸出(列印方式 == QStringLiteral("預覽列印"), this);
}
