/*
 * Builds the asset screen on top of 主檔表單: the constructor declares the card, the query page and
 * the print page, and 首次載入 connects the look-ups and opens a new record. Reading, saving and
 * deleting go through the 財產目錄 functions, whose refusals are turned into 資料庫錯誤 here. Two members
 * tie the steps together: 已鎖定_ keeps 套用提列鎖定 from opening boxes on a locked screen, and 顯示值_ holds
 * the card as last shown or updated, against which 提列折舊 detects unsaved edits. After a
 * depreciation window has committed, the record is opened again.
 */
#include "accounting/assets/frm財產目錄作業.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>

#include "accounting/assets/frm提列折舊.h"
#include "accounting/assets/frm提列折舊_整批.h"
#include "accounting/assets/rpt財產目錄資料表.h"
#include "accounting/assets/財產折舊.h"
#include "accounting/assets/財產目錄.h"
#include "accounting/assets/財產目錄列印.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"

註冊功能表單類別(frm財產目錄作業);

namespace {

const QString 必填 = QStringLiteral("「財產編號」、「財產名稱」、「取得日期」欄位不可為空白!");
const QString 日期錯誤 = QStringLiteral("「取得日期」日期輸入錯誤!");
const QColor 淺綠{192, 255, 192};
// Default upper end of the print range, as long as the longest 財產編號 the card accepts.
const QString 十五z = QStringLiteral("zzzzzzzzzzzzzzz");
// The print panel's boxes: 0 and 1 the range, 2 the name, 3 the months, 4 the remark.
enum { 方塊名稱 = 2, 方塊期數 = 3, 方塊說明 = 4 };

// Works on the text now in the boxes and not on the stored record: 60 and 12 give 48.
QString 差(const QLineEdit* a, const QLineEdit* b) {
    return 資料庫::數字文字(資料庫::val(a->text()) - 資料庫::val(b->text()));
}

}  // namespace

frm財產目錄作業::frm財產目錄作業(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm財產目錄作業"), QStringLiteral("財產目錄作業"),
                 QStringLiteral("財產"));
    顯示錯誤文字 = QStringLiteral("依財產編號顯示資料發生錯誤!");
    重複訊息 = QStringLiteral("財產編號重複!");
    載入錯誤標題 = QStringLiteral("取得所有財產編號錯誤");
    代號錯誤標題 = QStringLiteral("取得代號流水號錯誤");
    // Every move reads the numbers again; first and last unlock the screen.
    移動重讀 = true;
    兩端解鎖 = true;
    資料表 = 財產目錄::定義();
    顯示焦點欄位 = QStringLiteral("txt財產名稱");

    加入工具鈕(QStringLiteral("整批提列"), QStringLiteral("整批提列"),
               QStringLiteral("整批提列折舊"), QStringLiteral("print"));
    建立卡片();
    建立查詢頁();
    建立列印頁();
    加入系統日期面板();
    resize(900, 600);
    畫面置中(this);
    // Has to follow 建立卡片: lbl業務員名稱 and lbl廠商簡稱 are unset pointers until then, and 清除畫面 uses both.
    清除畫面();
}

frm財產目錄作業::~frm財產目錄作業() = default;

// ---- The card -------------------------------------------------------------------------

void frm財產目錄作業::建立卡片() {
    // 已折期數, 累積折舊 and 提列日期 are read-only on the card because 財產折舊 writes those columns from the
    // schedule's marks. 剩餘期數 names no 欄: it is the difference of two other boxes.
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    // clang-format off
    宣告卡片({
        {.名稱 = "txt財產編號", .種類 = 欄位種類::代號, .欄 = "財產編號", .標籤 = "財產編號:",
         .長度 = 15, .必填訊息 = 必填, .解鎖詢問 = "確定修改財產編號?", .列 = 0, .行 = 0,
         .成員 = 綁定(txt財產編號)},
        {.名稱 = "txt日期", .種類 = 欄位種類::民國日期, .欄 = "日期", .標籤 = "取得日期:",
         .預設 = 今日民國日期, .必填訊息 = 必填, .列 = 0, .行 = 1, .成員 = 綁定(txt日期)},
        {.名稱 = "txt業務員代號", .種類 = 欄位種類::代號, .欄 = "業務員代號", .標籤 = "管  理  人:",
         .長度 = 8, .列 = 0, .行 = 2, .成員 = 綁定(txt業務員代號)},
        {.名稱 = "txt財產名稱", .欄 = "財產名稱", .標籤 = "財產名稱:", .長度 = 100,
         .必填訊息 = 必填, .列 = 1, .行 = 0, .跨行 = 3, .成員 = 綁定(txt財產名稱)},
        {.名稱 = "txt廠商代號", .欄 = "廠商代號", .標籤 = "購買廠商:", .長度 = 20, .列 = 1, .行 = 2,
         .成員 = 綁定(txt廠商代號)},
        {.名稱 = "txt應折期數", .欄 = "應折期數", .標籤 = "應折期數:", .長度 = 4, .按鍵 = 1,
         .列 = 2, .行 = 0, .成員 = 綁定(txt應折期數)},
        {.名稱 = "txt已折期數", .欄 = "已折期數", .標籤 = "已折期數:", .長度 = 4, .按鍵 = 1,
         .預設 = 預設值("0"), .唯讀 = true, .列 = 2, .行 = 1, .成員 = 綁定(txt已折期數)},
        {.名稱 = "txt剩餘期數", .標籤 = "剩餘期數:", .長度 = 4, .按鍵 = 1, .唯讀 = true,
         .列 = 2, .行 = 2, .成員 = 綁定(txt剩餘期數)},
        {.名稱 = "txt取得成本", .欄 = "取得成本", .標籤 = "取得成本:", .長度 = 10, .按鍵 = 1,
         .列 = 3, .行 = 0, .成員 = 綁定(txt取得成本)},
        {.名稱 = "txt累積折舊", .欄 = "累積折舊", .標籤 = "累積折舊:", .長度 = 10, .按鍵 = 1,
         .預設 = 預設值("0"), .唯讀 = true, .列 = 3, .行 = 1, .成員 = 綁定(txt累積折舊)},
        {.名稱 = "txt殘值", .欄 = "殘值", .標籤 = "殘　　值:", .長度 = 10, .按鍵 = 1,
         .唯讀 = true, .列 = 3, .行 = 2, .成員 = 綁定(txt殘值)},
        {.名稱 = "txt說明", .欄 = "說明", .標籤 = "殘值處理:", .長度 = 100, .列 = 4, .行 = 0,
         .跨行 = 3, .成員 = 綁定(txt說明)},
        {.名稱 = "txt提列日期", .欄 = "提列日期", .標籤 = "最後提列日期:", .長度 = 5, .按鍵 = 1,
         .唯讀 = true, .列 = 4, .行 = 2, .成員 = 綁定(txt提列日期)},
    });
    // clang-format on
    for (QLineEdit* t : {txt應折期數, txt已折期數, txt剩餘期數, txt取得成本, txt累積折舊, txt殘值})
        t->setAlignment(右);

    // The pick buttons and the name labels beside the code boxes.
    auto 旁 = [this](const QString& 框, QToolButton*& 鈕, const QString& 鈕名, QLabel*& 標,
                     const QString& 標名) {
        // Button and label go back to the caller through references to the members, which 設定查找
        // uses later, so the card has to be built before the look-ups are connected.
        auto* w = new QWidget(pic基本資料);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        鈕 = new QToolButton(w);
        鈕->setObjectName(鈕名);
        鈕->setText(QStringLiteral("..."));
        標 = new QLabel(w);
        標->setObjectName(標名);
        標->setMinimumWidth(120);
        h->addWidget(鈕);
        h->addWidget(標, 1);
        卡().旁加(框, w);
    };
    旁(QStringLiteral("txt業務員代號"), scmd業務員, QStringLiteral("scmd業務員"), lbl業務員名稱,
       QStringLiteral("lbl業務員名稱"));
    旁(QStringLiteral("txt廠商代號"), scmd廠商代號, QStringLiteral("scmd廠商代號"), lbl廠商簡稱,
       QStringLiteral("lbl廠商簡稱"));
    QWidget::setTabOrder(txt提列日期, scmd業務員);
    QWidget::setTabOrder(scmd業務員, scmd廠商代號);

    // A typed code no longer names the looked-up party.
    QObject::connect(txt業務員代號, &QLineEdit::textEdited, lbl業務員名稱, &QLabel::clear);
    // textEdited fires for the user's typing but not for setText, so a code filled in by the
    // program keeps its name. An emptied name also matters on saving, where 儲存前檢查 drops the code
    // beside it.
    QObject::connect(txt廠商代號, &QLineEdit::textEdited, lbl廠商簡稱, &QLabel::clear);
    // 剩餘期數 and 殘值 follow every change, typed or set.
    for (QLineEdit* t : {txt應折期數, txt已折期數, txt取得成本, txt累積折舊})
        QObject::connect(t, &QLineEdit::textChanged, this, [this] { 重算(); });
    // textChanged also fires for setText, so the lock follows a record being loaded. It stays
    // silent when the new text equals the old, which is why 新增記錄 and 記錄已顯示 call 套用提列鎖定 themselves.
    QObject::connect(txt提列日期, &QLineEdit::textChanged, this, [this] { 套用提列鎖定(); });

    宣告附屬工具列(
        {.工具列 = {{"Toolbar2", {{"提列折舊", "提列折舊", "提列折舊"}}, 綁定(Toolbar2)}},
         .需記錄 = {"提列折舊"},
         .按下 = [this](const QString&) { 提列折舊(); },
         .列 = 5,
         .跨行 = 6});
    卡().版面()->setRowStretch(6, 1);
}

// A cost of 60000 with 12000 depreciated leaves 48000. The two boxes written here are not among
// those whose changes trigger this method, so it does not call itself again.
void frm財產目錄作業::重算() {
    txt剩餘期數->setText(差(txt應折期數, txt已折期數));
    txt殘值->setText(差(txt取得成本, txt累積折舊));
}

// A filled 提列日期 means that months are already marked. The date, the number of months and the cost
// are what the schedule and its totals were worked out from, so they stay closed until the marks
// are gone.
void frm財產目錄作業::套用提列鎖定() {
    // The last month's mark is also shown in light green.
    設定背景色(txt提列日期, 淺綠);
    // On a locked screen only the colour is set; going on would open the three boxes of an asset
    // without depreciation.
    if (已鎖定_) return;
    const bool 可 = txt提列日期->text().trimmed().isEmpty();
    for (QLineEdit* t : {txt日期, txt應折期數, txt取得成本}) 可 ? 可編輯欄位(t) : 唯讀欄位(t);
}

void frm財產目錄作業::清除畫面() {
    主檔表單::清除畫面();
    lbl業務員名稱->clear();
    lbl廠商簡稱->clear();
    // Dropped with the boxes, so that a cleared card is not measured against the record shown
    // before.
    顯示值_.clear();
}

void frm財產目錄作業::鎖定畫面() {
    // Set before the base step, so that a 套用提列鎖定 running from here on leaves the boxes closed. The
    // colour comes after that step and so has the last word.
    已鎖定_ = true;
    主檔表單::鎖定畫面();
    設定背景色(txt提列日期, 淺綠);
}

void frm財產目錄作業::解除鎖定畫面() {
    已鎖定_ = false;
    主檔表單::解除鎖定畫面();
    // Runs after the base unlocking to close the date, months and cost again when the asset has a
    // 提列日期.
    套用提列鎖定();
}

// ---- The look-ups ---------------------------------------------------------------------

void frm財產目錄作業::設定查找() {
    // A party read on the register's connection, its error said under 標題.
    const auto 查 = [this](const QString& 標題, auto 讀) {
        // The title and the reader are captured by value because the look-up runs long after 設定查找
        // has returned. The result starts empty, so a read that fails answers like one that finds
        // nobody.
        return [this, 標題, 讀](const QString& 鍵) {
            財產目錄::對象 o;
            試行(標題, [&](資料庫連線& cn) { o = 讀(cn, 鍵); });
            return o.代號.isEmpty() ? 具名對象查找設定::對象() : std::pair{o.代號, o.名稱};
        };
    };
    // The vendor: an active one by its exact code or short name, else the
    // pick-list; nothing chosen empties the code and the name.
    設定具名對象查找(this,
                     {.代號 = txt廠商代號,
                      .挑選鈕 = scmd廠商代號,
                      .名稱 = lbl廠商簡稱,
                      .查詢 = 查(QStringLiteral("依廠商代號取得廠商資料錯誤"), 財產目錄::查廠商),
                      .挑選 = [this](const QString& 鍵) { return 開啟廠商輔助視窗(鍵, this); },
                      .按鈕下一欄 = txt財產名稱,
                      .未選填入 = true});
    // The custodian: by code or name (resigned staff too); nothing chosen
    // keeps the typed text.
    設定具名對象查找(
        this,
        {.代號 = txt業務員代號,
         .挑選鈕 = scmd業務員,
         .名稱 = lbl業務員名稱,
         .查詢 = 查(QStringLiteral("依業務代號取得業務資料錯誤"), 財產目錄::查管理人),
         .挑選 = [this](const QString& 鍵) { return 開啟業務輔助視窗(鍵, false, false, this); },
         .按鈕下一欄 = txt廠商代號});
}

// ---- Record steps ---------------------------------------------------------------------

void frm財產目錄作業::首次載入() {
    設定查找();
    // The register opens on a new asset.
    新增記錄();
}

void frm財產目錄作業::新增記錄() {
    主檔表單::新增記錄();
    // Called directly because a new record may leave the source boxes with the text they had, and
    // then no textChanged arrives to refresh the derived boxes.
    重算();
    套用提列鎖定();
}

std::optional<記錄> frm財產目錄作業::讀取記錄(const QString& 鍵) {
    return 財產目錄::讀取(連線字串(), 鍵);
}

void frm財產目錄作業::記錄已顯示(const 記錄& r) {
    lbl業務員名稱->setText(r.value(QStringLiteral("業務員名稱")).toString().trimmed());
    lbl廠商簡稱->setText(r.value(QStringLiteral("廠商簡稱")).toString().trimmed());
    txt剩餘期數->setText(差(txt應折期數, txt已折期數));
    // The stored 殘值 replaces the difference that 重算 may have put there while the boxes were being
    // filled.
    txt殘值->setText(r.value(QStringLiteral("殘值")).toString());
    套用提列鎖定();
    // Taken last, once the boxes have their final text, so that an untouched card compares equal
    // in 提列折舊.
    顯示值_ = 卡().讀入();
}

// The two names are labels and not boxes of the card, so they are added by hand, under the same
// keys that 記錄已顯示 reads.
記錄 frm財產目錄作業::組成記錄(const QString& 鍵) {
    記錄 r = 主檔表單::組成記錄(鍵);
    r.insert(QStringLiteral("業務員名稱"), lbl業務員名稱->text().trimmed());
    r.insert(QStringLiteral("廠商簡稱"), lbl廠商簡稱->text().trimmed());
    return r;
}

// The look-up labels decide whether a code is kept: typing over a code empties its label, and
// unless a look-up fills it again the code is blanked here and the asset is saved without that
// party.
bool frm財產目錄作業::儲存前檢查() {
    補零日期欄位(txt日期);
    // A code the look-up found no party for is not stored.
    if (lbl業務員名稱->text().trimmed().isEmpty()) txt業務員代號->clear();
    if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
    if (!檢查日期欄位(QStringLiteral("txt日期"), 日期錯誤)) return false;
    // The number of months is the divisor of the monthly amount in 財產折舊::計算, which gives no result
    // for zero.
    return 通過檢查({{.失敗 = 資料庫::val(txt應折期數->text()) == 0,
                      .訊息 = QStringLiteral("「應折期數」不可為空白或為零!"),
                      .嚴重 = false,
                      .焦點 = txt應折期數},
                     {.失敗 = 資料庫::val(txt取得成本->text()) == 0,
                      .訊息 = QStringLiteral("「取得成本」不可為空白或為零!"),
                      .嚴重 = false,
                      .焦點 = txt取得成本}},
                    this);
}

// An empty key tells 財產目錄::儲存 to insert. For a change the key is 原鍵, the number before any
// renumbering, while the new number travels in 資料. A duplicate gets its own error kind, so that
// the caller can tell it from other refusals.
void frm財產目錄作業::寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) {
    資料庫連線 cn(連線字串());
    const auto r = 財產目錄::儲存(cn, 新增 ? QString() : 原鍵, 資料, 新增 ? QString() : 顯示影像());
    switch (r.結果) {
        case 財產目錄::儲存結果::完成:
            return;
        case 財產目錄::儲存結果::重複:
            throw 資料庫錯誤(錯誤種類::重複鍵, 0, r.訊息);
        default:
            throw 資料庫錯誤(錯誤種類::一般錯誤, 0, r.訊息);
    }
}

記錄程序::刪除結果 frm財產目錄作業::刪除資料(const QString& 鍵) {
    資料庫連線 cn(連線字串());
    const auto r = 財產目錄::刪除(cn, 鍵, 顯示影像());
    // A message means that the deletion was refused; otherwise the number of deleted rows is the
    // result.
    if (!r.訊息.isEmpty()) throw 資料庫錯誤(錯誤種類::一般錯誤, 0, r.訊息);
    return {r.筆數, {}};
}

// Renumbering reloads the cursor and skips the base step. After an ordinary change the saved card
// becomes the new 顯示值_, so 提列折舊 can follow without the record being opened again.
void frm財產目錄作業::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    if (改名) {
        // After a renumbering the register's first asset.
        載入游標();
        移動記錄(移動方向::第一筆);
        return;
    }
    主檔表單::儲存後(新增, 改名, 鍵);
    if (!新增) 顯示值_ = 卡().讀入();
}

// ---- The depreciation windows -----------------------------------------------------------

void frm財產目錄作業::提列折舊() {
    // Checks the date first because 排程年月 builds the months of a first schedule from it; 檢查日期
    // answers 9 for a date it rejects. The window then opens only in 修改, with a key, and with a
    // card equal to 顯示值_.
    補零日期欄位(txt日期);
    if (!通過檢查({{.失敗 = 檢查日期(txt日期->text().trimmed()) == 9,
                    .訊息 = 日期錯誤,
                    .嚴重 = false,
                    .焦點 = txt日期}},
                  this))
        return;
    // The schedule works on the stored asset: what is typed is saved first.
    if (目前模式() != 模式::修改 || 目前鍵().isEmpty() || 卡().讀入() != 顯示值_) {
        警告訊息(QStringLiteral("請先儲存財產資料, 再提列折舊!"), QStringLiteral("訊息"), this);
        return;
    }
    交接區().g主檔代號 = 目前鍵();
    frm提列折舊 w(目前鍵(), this);
    // An accepted window has changed the totals in the table but not on the card, so the asset is
    // read and shown again.
    if (w.exec() == QDialog::Accepted) 顯示並檢查(目前鍵());
}

// The batch window clears gPickConfirmed when it is built, so a true value here means that this
// run was committed. The asset is reopened only in 修改; an entry being typed in 新增 is left alone.
void frm財產目錄作業::其他工具鈕(const QString& 鍵) {
    if (鍵 != QStringLiteral("整批提列")) return;
    frm提列折舊_整批 w(this);
    w.exec();
    if (目前模式() == 模式::修改 && 交接區().gPickConfirmed && !目前鍵().isEmpty())
        標準開啟(目前鍵());
}

// ---- The query panel ------------------------------------------------------------------

void frm財產目錄作業::建立查詢頁() {
    查詢面板設定 面板;
    面板.條件框名稱 = QStringLiteral("frame查詢條件");
    宣告查詢(財產目錄::查詢(), 面板);
    chk剩餘期數大於零 =
        加入查詢篩選(QStringLiteral("chk剩餘期數大於零"), QStringLiteral("剩餘期數>0"), true);
    scmd查詢 = new QPushButton(QStringLiteral("..."), pic查詢明細表);
    scmd查詢->setObjectName(QStringLiteral("scmd查詢"));
    // Keeps Enter in one of the query boxes from pressing this button, as Qt would do with an
    // auto-default button in a dialog.
    scmd查詢->setAutoDefault(false);
    // Stays hidden until 設定查詢條件 meets a kind of condition that has a pick-list.
    scmd查詢->hide();
    pic查詢明細表->條件框額外區()->addWidget(scmd查詢);
    QObject::connect(scmd查詢, &QPushButton::clicked, this, [this] { 查詢挑選(); });
}

void frm財產目錄作業::設定查詢條件(int 索引) {
    // The base step goes first, so that the dates set below are not overwritten by it.
    主檔表單::設定查詢條件(索引);
    auto* p = pic查詢明細表;
    using namespace 財產目錄::查詢選項;
    scmd查詢->setVisible(索引 == 管理人 || 索引 == 購買廠商);
    if (索引 == 取得日期) {
        // The 180 days up to today, on every choice of the kind.
        p->txt查詢內容[0]->setText(一百八十天前日期());
        p->txt查詢內容[1]->setMaxLength(7);
        p->txt查詢內容[1]->setText(今日民國日期());
    }
}

// Reached only through scmd查詢, which is visible for the custodian and the vendor alone; whatever
// is not the vendor therefore means the custodian. A pick without a code leaves the typed text as
// it was.
void frm財產目錄作業::查詢挑選() {
    auto* p = pic查詢明細表;
    const QString 鍵 = p->txt查詢內容[0]->text().trimmed();
    const 挑選結果 r = p->選擇() == 財產目錄::查詢選項::購買廠商
                           ? 開啟廠商輔助視窗(鍵, this)
                           : 開啟業務輔助視窗(鍵, false, false, this);
    if (r.value(0).toString().trimmed().isEmpty()) return;
    // The name goes in: the condition matches the code or the name.
    p->txt查詢內容[0]->setText(r.value(1).toString().trimmed());
    p->txt查詢內容[0]->setFocus();
}

void frm財產目錄作業::查詢額外條件(查詢條件& w) {
    if (chk剩餘期數大於零->isChecked()) w.加入(財產目錄::剩餘期數條件());
}

// ---- The print panel ------------------------------------------------------------------

void frm財產目錄作業::建立列印頁() {
    // The query, the parameters and the printed report all take their filter from 列印條件, so a new
    // condition belongs there; otherwise the panel's data and the printout could differ.
    列印宣告 p;
    p.面板.範圍方塊數 = 5;
    p.面板.方塊標籤 = {QStringLiteral("財產編號:"), QString(), QStringLiteral("財產名稱:"),
                       QStringLiteral("使用年限:"), QStringLiteral("說　　明:")};
    p.面板.方塊次序 = {方塊名稱, 方塊說明, 方塊期數};
    p.範圍長度 = 15;
    p.範圍迄預設 = 十五z;
    p.資料 = [this](const 列印交付& x) { return 財產目錄列印::查詢(列印條件(x)); };
    p.交付 = [this](列印交付& x) {
        const auto c = 列印條件(x);
        // Only a range replaces this parameter, with the bound that 迄編號界限 makes of the typed end.
        if (c.選擇 == 財產目錄列印::範圍) x.參數[1] = 財產目錄列印::迄編號界限(c.迄編號);
        x.參數[2] = c.說明;
        x.參數[4] = c.名稱;
        x.參數[5] = c.期數;
    };
    p.輸出 = [this](const 列印交付& x) {
        rpt財產目錄資料表 r(連線字串(), 列印條件(x));
        輸出版面(r, x.方式 == QStringLiteral("預覽列印"), this);
    };
    宣告列印(p);
    for (const auto& [i, 長] : {std::pair{方塊名稱, 100}, {方塊期數, 10}, {方塊說明, 100}})
        pic列印->txt列印範圍[i]->setMaxLength(長);
    // "列印全部" is the choice the panel opens with.
    pic列印->選擇條件(財產目錄列印::全部);
}

財產目錄列印::條件 frm財產目錄作業::列印條件(const 列印交付& x) const {
    auto 方塊 = [this](int i) { return pic列印->txt列印範圍[i]->text().trimmed(); };
    財產目錄列印::條件 c;
    // 0 is the asset on the screen, 2 a range, and any other value prints all.
    c.選擇 = x.範圍 == 0   ? 財產目錄列印::單筆
             : x.範圍 == 2 ? 財產目錄列印::範圍
                           : 財產目錄列印::全部;
    c.目前編號 = 目前鍵();
    c.起編號 = 方塊(0);
    // Taken as typed, blanks included, unlike the other boxes; 迄編號界限 receives it in this form.
    c.迄編號 = pic列印->txt列印範圍[1]->text();
    c.名稱 = 方塊(方塊名稱);
    c.期數 = 方塊(方塊期數);
    c.說明 = 方塊(方塊說明);
    return c;
}
