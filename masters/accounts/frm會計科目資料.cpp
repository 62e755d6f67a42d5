/*
 * Runs the account form on the same declared kit, adding a class description that is no field of
 * the card. That label is tied to 分類代號: a change of the code empties it, and a look-up, a pick or
 * a displayed record fills it again. The overrides therefore carry the description into and out of
 * the records by hand, and pass the save and delete rules on to 會計科目資料.
 */
#include "masters/accounts/frm會計科目資料.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "masters/accounts/frm科目分類選擇.h"
#include "masters/accounts/rpt會計科目資料表.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm會計科目資料);

namespace {
// Shared by the card's 借貸 box and the query's drop-down, so both offer the same choices.
const QStringList 借貸項目 = 會計科目資料::借貸項目();

}  // namespace

frm會計科目資料::frm會計科目資料(QWidget* 父) : 科目主檔表單(父) {
    setObjectName(QStringLiteral("frm會計科目資料"));
    setWindowTitle(QStringLiteral("會計科目資料"));
    離開詢問 = QStringLiteral("確定離開會計科目資料嗎？");
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依會計科目顯示資料發生錯誤!");
    載入錯誤標題 = QStringLiteral("取得所有會計科目錯誤");
    代號錯誤標題 = QStringLiteral("取得會計科目流水號錯誤");
    重複訊息 = QStringLiteral("會計科目重複!");

    資料表 = 會計科目資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt科目名稱");
    // clang-format off
    宣告卡片({
        {.名稱 = "txt會計科目", .種類 = 欄位種類::代號, .欄 = "會計科目", .標籤 = "會計科目:",
         .長度 = 10, .解鎖詢問 = "確定修改會計科目?", .成員 = 綁定(txt會計科目)},
        {.名稱 = "txt科目名稱", .欄 = "科目名稱", .標籤 = "科目名稱:", .長度 = 50, .跨行 = 3,
         .成員 = 綁定(txt科目名稱)},
        {.名稱 = "txt分類代號", .欄 = "分類代號", .標籤 = "科目分類:", .長度 = 10, .按鍵 = 1,
         .成員 = 綁定(txt分類代號)},
        {.名稱 = "cbo借貸", .種類 = 欄位種類::下拉, .欄 = "借貸", .標籤 = "借  ／  貸:",
         .預設 = 預設值(QStringLiteral("借方")), .項目 = 借貸項目, .可輸入 = false,
         .成員 = 綁定(cbo借貸)},
    });
    // clang-format on
    // The class description and the class button stand beside the class code.
    lbl科目分類 = new QLabel(pic基本資料);
    lbl科目分類->setObjectName(QStringLiteral("lbl科目分類"));
    lbl科目分類->setMinimumWidth(160);
    lbl科目分類->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    scmd分類視窗 = new QPushButton(QStringLiteral("分類視窗"), pic基本資料);
    scmd分類視窗->setObjectName(QStringLiteral("scmd分類視窗"));
    scmd分類視窗->setAutoDefault(false);
    // Tab passes the button by; with autoDefault off as well, Enter in a box does not press it.
    scmd分類視窗->setFocusPolicy(Qt::ClickFocus);
    int 列 = 0, 行 = 0, 跨列 = 0, 跨行 = 0;
    // The code box's place is asked of the layout, not assumed: a box in row 2, column 1 gets the
    // label in column 2 and the button in column 3 of that row.
    卡().版面()->getItemPosition(卡().版面()->indexOf(txt分類代號), &列, &行, &跨列, &跨行);
    卡().版面()->addWidget(lbl科目分類, 列, 行 + 1);
    卡().版面()->addWidget(scmd分類視窗, 列, 行 + 2);
    卡().版面()->setColumnStretch(4, 1);
    // A description must not outlive the code it belongs to, so every change of the text, typed or
    // set by the program, clears it.
    connect(txt分類代號, &QLineEdit::textChanged, lbl科目分類, [this] { lbl科目分類->clear(); });
    connect(scmd分類視窗, &QPushButton::clicked, this, [this] { 開啟分類視窗(); });

    宣告查詢(會計科目資料::查詢());
    cbo科目借貸查詢 = new QComboBox(pic查詢明細表);
    cbo科目借貸查詢->setObjectName(QStringLiteral("cbo科目借貸查詢"));
    cbo科目借貸查詢->hide();
    pic查詢明細表->條件框額外區()->addWidget(cbo科目借貸查詢);

    列印宣告 列印;
    列印.交付 = [this](列印交付& x) {
        const QStringList c = 科目列印條件();
        // The four conditions are fixed here once; the query and the report both read them from
        // x.參數, so the list and its report work from the same choice. 科目列印條件 must give at least
        // four entries.
        for (int i = 0; i < 4; ++i) x.參數[i] = c[i];
    };
    列印.資料 = [](const 列印交付& x) {
        return 會計科目資料::列印語法({x.參數[0], x.參數[1], x.參數[2], x.參數[3]});
    };
    列印.輸出 = [this](const 列印交付& x) {
        rpt會計科目資料表 報表({x.參數[0], x.參數[1], x.參數[2], x.參數[3]});
        輸出報表(報表, x.方式);
    };
    宣告科目列印(列印);

    resize(720, 460);
    畫面置中(this);
    // Comes last because this class's 清除畫面 also clears lbl科目分類, which must exist by then.
    清除畫面();
}

void frm會計科目資料::清除畫面() {
    主檔表單::清除畫面();
    lbl科目分類->clear();
}

void frm會計科目資料::首次載入() {
    // Installed now, after the form's Enter-moves-on, so that the look-up
    // runs before the box is left.
    按Enter時(txt分類代號, [this] { 依分類代號取得科目分類(); });
    科目主檔表單::首次載入();
}

QString frm會計科目資料::取得下一代號() {
    QString 代號;
    試行(代號錯誤標題, [&] { 代號 = 會計科目資料::下一代號(連線字串(), 鍵欄長度()); });
    return 代號;
}

// The card has no field for 科目分類, so the label is filled from the record here.
void frm會計科目資料::記錄已顯示(const 記錄& r) {
    lbl科目分類->setText(r.value(QStringLiteral("科目分類")).toString());
}

記錄 frm會計科目資料::組成記錄(const QString& 鍵) {
    記錄 r = 主檔表單::組成記錄(鍵);
    r.insert(QStringLiteral("科目分類"), lbl科目分類->text().trimmed());
    return r;
}

bool frm會計科目資料::儲存前檢查() {
    // The key may change only in modify mode and after the code box was unlocked; both are needed.
    const bool 允許修改 = 目前模式() == 模式::修改 && 卡().已解鎖(QStringLiteral("txt會計科目"));
    記錄 r = 卡().讀入();
    r.insert(QStringLiteral("科目分類"), lbl科目分類->text());
    const QString 訊息 = 會計科目資料::儲存檢查(允許修改, 目前鍵(), r);
    if (訊息.isEmpty()) return true;
    錯誤訊息(訊息, QStringLiteral("錯誤"), this);
    return false;
}

bool frm會計科目資料::可刪除() {
    const QString 訊息 = 會計科目資料::刪除檢查(目前鍵());
    if (訊息.isEmpty()) return true;
    錯誤訊息(訊息, QStringLiteral("錯誤"), this);
    return false;
}

// An update takes the original key, since the code in 資料 may be a new one, and the image from when
// the record was shown. It returns the stored image through 影像, which is taken over only if 更新 did
// not throw.
void frm會計科目資料::寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) {
    const auto a = 會計科目資料::轉會計科目(資料);
    if (新增)
        會計科目資料::新增(連線字串(), a);
    else {
        QString 影像;
        會計科目資料::更新(連線字串(), 原鍵, a, 顯示影像(), &影像);
        設定存後影像(影像);
    }
}

記錄程序::刪除結果 frm會計科目資料::刪除資料(const QString& 鍵) {
    const auto r = 會計科目資料::刪除(連線字串(), 鍵, 顯示影像());
    // An account in use keeps the kit's warning; any other refusal is an
    // error of the delete.
    if (!r.使用中功能.isEmpty()) return {0, r.使用中功能};
    if (!r.訊息.isEmpty()) throw 資料庫錯誤(錯誤種類::一般錯誤, 0, r.訊息);
    return {r.筆數, {}};
}

void frm會計科目資料::套用分類(const 會計科目資料::科目分類& c) {
    // The code first: its change empties the description.
    txt分類代號->setText(c.分類代號);
    lbl科目分類->setText(c.分類說明);
}

void frm會計科目資料::依分類代號取得科目分類() {
    if (txt分類代號->isReadOnly()) return;
    const QString 代號 = txt分類代號->text().trimmed();
    std::optional<會計科目資料::科目分類> c;
    試行(QStringLiteral("依分類代號取得科目分類錯誤"),
         [&] { c = 會計科目資料::依分類代號取得科目分類(連線字串(), 代號); });
    // No match and a failed look-up that 試行 absorbed both leave c empty, and the pick-list then
    // opens on the typed code. Leaving it without a choice keeps the box as typed.
    if (!c) c = 選擇科目分類(代號, this);
    if (c) 套用分類(*c);
}

void frm會計科目資料::開啟分類視窗() {
    if (txt分類代號->isReadOnly()) return;
    // Unlike the Enter look-up, the button opens the list with an empty key, whatever code the box
    // holds.
    if (auto c = 選擇科目分類(QString(), this)) 套用分類(*c);
}

// Condition 3 swaps the text box for the drop-down. The list is emptied before it is filled, so
// choosing the condition again adds no duplicates, and index -1 leaves it with nothing selected.
void frm會計科目資料::設定查詢條件(int 索引) {
    主檔表單::設定查詢條件(索引);
    auto* p = pic查詢明細表;
    const bool 借貸 = 索引 == 3;
    p->txt查詢內容[0]->setVisible(!借貸);
    cbo科目借貸查詢->setVisible(借貸);
    if (借貸) {
        cbo科目借貸查詢->clear();
        cbo科目借貸查詢->addItems(借貸項目);
        cbo科目借貸查詢->setCurrentIndex(-1);
    }
}

void frm會計科目資料::開始查詢() {
    auto* p = pic查詢明細表;
    // The choice is copied into the hidden text box before the base search runs, so that condition
    // 3 is searched like the others; with nothing selected the copied text is empty.
    if (p->選擇() == 3) p->txt查詢內容[0]->setText(cbo科目借貸查詢->currentText());
    主檔表單::開始查詢();
}
