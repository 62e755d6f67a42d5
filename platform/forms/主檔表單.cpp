/*
 * Runs a master form from its declarations of table, card, query and print. 載入游標 fills the cursor
 * with keys, 顯示記錄 turns one key into its stored form and fills the card, and the save and delete
 * steps then act on that record. 目前鍵_ and 顯示影像_ carry the record from its display to those steps,
 * while 畫面基準_ holds the card as last noted, to tell unsaved edits. 資料表.鍵欄 has to be set before
 * 宣告卡片 runs, or the key's card field is not found from it.
 */
#include "platform/forms/主檔表單.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <tuple>

#include "platform/database/資料庫.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/records/列印選擇參數.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"

namespace {
記錄表單環境& 環境() {
    // One environment serves all master forms; being a local static, it is constructed on first
    // use, whatever the order of static initialisation.
    static 記錄表單環境 e;
    return e;
}
}  // namespace

void 設定記錄表單環境(const 記錄表單環境& 值) { 環境() = 值; }
const 記錄表單環境& 目前記錄表單環境() { return 環境(); }

主檔表單::主檔表單(QWidget* 父) : 記錄表單(父) {}

主檔表單::~主檔表單() = default;

QString 主檔表單::連線字串() const { return 環境().連線字串 ? 環境().連線字串() : QString(); }

bool 主檔表單::試行(const QString& 標題, const std::function<void()>& 動作,
                    const QString& 重複文字) {
    try {
        // Declared inside the try, so it is destroyed before the handler below opens its message
        // box.
        忙碌游標 忙碌;
        動作();
        return true;
    } catch (const 資料庫錯誤& e) {
        // The transaction of the step has been rolled back by now.
        if (重複文字.isEmpty())
            錯誤訊息(e.訊息(), 標題, this);
        else
            記錄訊息::寫入錯誤(e, 標題, 重複文字, this);
        return false;
    }
}

// ---- Declarations ---------------------------------------------------------

void 主檔表單::宣告卡片(const QVector<卡片欄位>& 欄位) {
    const bool 首次 = 卡片_.欄位().isEmpty();
    if (首次)
        卡片_.建立(pic基本資料, 欄位);
    else
        卡片_.加入(欄位);
    for (const 卡片欄位& f : 欄位) {
        // A 鍵欄位 the form has set itself is kept; otherwise the first field on the key column is
        // taken.
        if (鍵欄位.isEmpty() && !資料表.鍵欄.isEmpty() && f.欄 == 資料表.鍵欄) 鍵欄位 = f.名稱;
        if (!f.解鎖詢問.isEmpty()) {
            const QString 名稱 = f.名稱;
            按下滑鼠時(卡片_.控制項(名稱), [this, 名稱] {
                // The mode is tested at the click and not at the declaration, so one handler
                // serves the form in whatever mode it is.
                if (目前模式_ == 模式::修改) 卡片_.要求解鎖(名稱, this);
            });
        }
    }
    if (新增焦點欄位.isEmpty()) 新增焦點欄位 = 鍵欄位;
}

void 主檔表單::宣告查詢(const 查詢定義& 定義, 查詢面板設定 面板) {
    查詢_ = 定義;
    面板.條件選項.clear();
    for (const auto& o : 定義.選項) 面板.條件選項.append(o.標題);
    int 方塊 = qMax(1, 定義.方塊數);
    // Box numbers start at 0, hence the + 1: with 方塊數 1 and an interval on boxes 2 and 3, the
    // panel gets max(1, 3 + 1) = 4 boxes.
    for (const auto& r : 定義.區間) 方塊 = qMax(方塊, qMax(r.起方塊, r.迄方塊) + 1);
    for (const auto& o : 定義.選項)
        if (o.範圍()) 方塊 = qMax(方塊, 2);
    面板.條件方塊數 = 方塊;
    auto* p = new 查詢面板(面板, this);
    設定查詢面板(p);
    if (定義.轉大寫)
        for (QLineEdit* t : p->txt查詢內容) 安裝轉大寫(t);
    const int 初始 = 定義.初始長度 > 0 ? 定義.初始長度 : 定義.選項.value(0).長度;
    if (初始 > 0) p->txt查詢內容[0]->setMaxLength(初始);
    for (const auto& r : 定義.區間)
        for (int i : {r.起方塊, r.迄方塊}) {
            QLineEdit* t = p->txt查詢內容[i];
            t->setMaxLength(r.長度);
            if (r.長度 == 7) {
                // A ROC date: digits, padded when left.
                安裝按鍵過濾(t, 1);
                離開欄位時(t, [t] {
                    const QString s = 補零民國日期(t->text());
                    // QLineEdit's setText moves the cursor and clears the undo history, so it is
                    // called only when padding changed the text.
                    if (s != t->text()) t->setText(s);
                });
            }
        }
    if (環境().設定清單) 環境().設定清單(*p->MSHFlexGrid1);
}

void 主檔表單::宣告列印(const 列印宣告& 宣告) {
    列印_ = 宣告;
    auto* p = new 列印面板(宣告.面板, this);
    設定列印面板(p);
    for (int i = 0; i < p->txt列印範圍.size(); ++i) {
        // Boxes 0 and 1 are the range; of the later ones only the single-record box takes the same
        // length and capitals.
        if (i >= 2 && i != 宣告.面板.單筆方塊) continue;
        QLineEdit* t = p->txt列印範圍[i];
        if (宣告.範圍長度 > 0) t->setMaxLength(宣告.範圍長度);
        if (宣告.範圍轉大寫) 安裝轉大寫(t);
    }
}

// ---- Screen procedures --------------------------------------------------------

void 主檔表單::清除畫面() {
    記錄表單::清除畫面();
    卡片_.清除();
}

void 主檔表單::鎖定畫面() {
    記錄表單::鎖定畫面();
    卡片_.鎖定();
}

void 主檔表單::解除鎖定畫面() {
    記錄表單::解除鎖定畫面();
    卡片_.解除鎖定(目前模式_ == 模式::新增);
}

// ---- Record steps ------------------------------------------------------------

int 主檔表單::載入游標() {
    忙碌游標 忙碌;
    游標_.釋放();
    QStringList 鍵;
    // The answers are 9 for a failed read, 1 for a table without keys and 0 for keys loaded.
    if (!試行(載入錯誤標題, [&] { 鍵 = 讀取所有鍵(); })) return 9;
    游標_.載入(鍵);
    return 游標_.空的() ? 1 : 0;
}

QStringList 主檔表單::讀取所有鍵() { return 記錄程序::所有鍵(連線字串(), 資料表); }

void 主檔表單::移動記錄(移動方向 方向) {
    if (!移動重讀) {
        記錄表單::移動記錄(方向);
        return;
    }
    // Done before the keys are read, so the screen is unlocked even when that read then fails.
    if (一律解鎖 || (兩端解鎖 && (方向 == 移動方向::第一筆 || 方向 == 移動方向::最末筆)))
        解除鎖定畫面();
    QStringList 鍵;
    if (!試行(QStringLiteral("移動資料錯誤"), [&] { 鍵 = 讀取所有鍵(); })) return;
    游標_.載入(鍵);
    // The list has just been replaced, so the move starts from the key on the screen and not from
    // an earlier position.
    switch (游標_.移動自(目前鍵_, 方向)) {
        case 移動結果::已在第一筆:
        case 移動結果::已在最後一筆:
            到達邊界();
            方向 == 移動方向::上一筆 ? 記錄訊息::已在第一筆(this) : 記錄訊息::已在最後一筆(this);
            顯示筆數();
            return;
        case 移動結果::無資料:
            return;
        case 移動結果::已移動:
            break;
    }
    顯示並檢查(游標_.目前());
}

std::optional<記錄> 主檔表單::讀取記錄(const QString& 鍵) {
    return 記錄程序::讀取(連線字串(), 資料表, 鍵);
}

std::optional<QString> 主檔表單::存放鍵(const QString& 鍵) {
    if (資料表.表.isEmpty() || 資料表.鍵欄.isEmpty()) return 鍵.trimmed();
    return 記錄程序::存放鍵(連線字串(), 資料表, 鍵);
}

int 主檔表單::顯示記錄(const QString& 鍵) {
    忙碌游標 忙碌;
    // Key and image are reset before anything can fail: after an error 目前鍵_ still names the record
    // asked for, while no image of the previous record remains for a later save or delete.
    目前鍵_ = 鍵.trimmed();
    顯示影像_.clear();
    清除畫面();
    卡片_.鎖定鍵欄();
    std::optional<記錄> r;
    try {
        // The record by its key as stored: a converted file's 'V02 ' is
        // shown, changed and deleted as itself.
        if (const std::optional<QString> 存 = 存放鍵(鍵)) {
            目前鍵_ = *存;
            // Keeps the cursor on the shown record when the key did not come from the cursor, as
            // when a renamed record is opened.
            if (游標_.已載入() && 游標_.目前() != 目前鍵_) 游標_.定位(目前鍵_);
        }
        r = 讀取記錄(目前鍵_);
    } catch (const 資料庫錯誤&) {
        // The error text is not shown here; the caller learns of the failure only through the 9.
        更新附屬按鈕();
        return 9;
    }
    if (!r) {
        更新附屬按鈕();
        return 2;
    }
    // Taken from the record as read, not from the card, so what the fields do to a value on
    // display does not enter the comparison.
    顯示影像_ = 記錄影像(*r, 資料表.欄位);
    卡片_.寫出(*r);
    記錄已顯示(*r);
    更新附屬按鈕();
    if (QWidget* w = 卡片_.控制項(顯示焦點欄位)) {
        w->setFocus();
        全選文字(w);
    }
    // Must follow 記錄已顯示: whatever that step fills into the card belongs to the baseline and does
    // not count as an edit.
    記下畫面();
    return 0;
}

void 主檔表單::記下畫面() { 畫面基準_ = 卡片_.讀入(); }

void 主檔表單::還原記錄() {
    // A copy, because 顯示記錄 may replace 目前鍵_ with the stored form; the check below looks for both
    // forms in the fresh list.
    const QString 鍵 = 目前記錄鍵();
    const int r = 顯示記錄(鍵);
    if (r == 0) return;
    if (r == 2) {
        // Gone for good only when a fresh list no longer holds it.
        QStringList 鍵們;
        if (試行(載入錯誤標題, [&] { 鍵們 = 讀取所有鍵(); }) && !鍵們.contains(鍵) &&
            !鍵們.contains(目前鍵_)) {
            警告訊息(QStringLiteral("此筆資料已被其他使用者刪除!"), QStringLiteral("訊息"), this);
            修改記錄();
            return;
        }
    }
    // Reached when the read failed, or when the record could not be shown though the list still
    // has its key or could not be read; the locked card cannot be edited.
    鎖定畫面();
    錯誤訊息(顯示錯誤文字, QStringLiteral("錯誤"), this);
}

bool 主檔表單::有未存編輯() const {
    if (目前模式_ != 模式::新增 && 目前模式_ != 模式::修改) return false;
    // Contents are compared, so a value changed and typed back is no edit; without a baseline
    // there is nothing unsaved.
    return 畫面基準_ && 卡片_.讀入() != *畫面基準_;
}

void 主檔表單::到達邊界() {
    卡片_.鎖定鍵欄();
    if (邊界還原鍵) 卡片_.設定值(鍵欄位, 目前鍵_);
}

QString 主檔表單::取得下一代號() {
    QString 代號;
    // On an error the code stays empty, and 新增記錄 goes on with an empty key box.
    試行(代號錯誤標題, [&] { 代號 = 下一代號(連線字串(), 資料表.表, 資料表.鍵欄, 鍵欄長度()); });
    return 代號;
}

int 主檔表單::鍵欄長度() const {
    const 卡片欄位* f = 卡片_.宣告(鍵欄位);
    return f ? f->長度 : 0;
}

void 主檔表單::新增記錄() {
    開始卡片模式(模式::新增);
    目前鍵_.clear();
    顯示影像_.clear();
    顯示筆數();
    設定記錄按鈕(false, true);
    卡片_.套用預設();
    // Set after the defaults, so the proposed code wins over a default declared for the key field.
    if (!鍵欄位.isEmpty()) 卡片_.設定值(鍵欄位, 取得下一代號());
    if (QWidget* w = 卡片_.控制項(新增焦點欄位)) {
        w->setFocus();
        全選文字(w);
    }
    更新附屬按鈕();
    // Noted last, so the defaults and the proposed code do not count as edits.
    記下畫面();
}

記錄 主檔表單::組成記錄(const QString& 鍵) {
    記錄 r = 卡片_.讀入();
    // Replaces the key read from the card, which may lack the trailing blanks of the stored one.
    if (!資料表.鍵欄.isEmpty()) r.insert(資料表.鍵欄, 鍵);
    return r;
}

void 主檔表單::寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料) {
    if (新增) {
        記錄程序::新增(連線字串(), 資料表, 資料);
        return;
    }
    QString 影像;
    // If the update throws, 設定存後影像 is not reached and no image of a failed save is kept.
    記錄程序::更新(連線字串(), 資料表, 原鍵, 資料, 顯示影像_, &影像);
    設定存後影像(影像);
}

void 主檔表單::設定存後影像(const QString& 影像) { 存後影像_ = 影像; }

void 主檔表單::儲存記錄() {
    儲存前整理();
    if (!卡片_.檢查必填(this, 必填標題)) return;
    if (!卡片_.檢查數字(this)) return;
    if (!儲存前檢查()) return;
    const bool 新增 = 目前模式_ == 模式::新增;
    if (新增 && 重複檢查) {
        // Asked before the save's transaction begins (one writer at a time).
        QString 重複;
        if (!試行(QStringLiteral("儲存錯誤"), [&] { 重複 = 重複檢查(連線字串(), 卡片_.讀入()); }))
            return;
        if (!重複.isEmpty() && !詢問訊息(QStringLiteral("資料重複!! 確定新增此筆資料?"),
                                         QStringLiteral("詢問"), this))
            return;
    }
    if (!新增 && !記錄訊息::確定更新(this)) return;
    // Without the question answered the key of a stored record stays as stored.
    // A code not changed keeps the key as stored (a converted file's 'V02 ').
    const bool 可改鍵 = 新增 || 卡片_.已解鎖(鍵欄位);
    const QString 輸入 = 可改鍵 ? 卡片_.值(鍵欄位).toString().trimmed() : 目前鍵_;
    // With 'V02 ' stored and the box unlocked, 'V02' equals the trimmed key, so 鍵 stays 'V02 ' and
    // no rename follows. Typing 'V03' gives 鍵 'V03' beside 原鍵 'V02 ', which 儲存後 receives as a
    // rename.
    const QString 鍵 = !新增 && 輸入 == 目前鍵_.trimmed() ? 目前鍵_ : 輸入;
    const QString 原鍵 = 目前鍵_;
    const 記錄 r = 組成記錄(鍵);
    // Cleared before the write, so an image left by an earlier save cannot pass for this one's.
    存後影像_.reset();
    if (!試行(
            新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"),
            [&] { 寫入記錄(新增, 原鍵, r); }, 重複訊息))
        return;
    if (!新增) {
        // The screen now shows what was stored, as the save's transaction
        // read it. A step of its own that hands back no image: read again;
        // a record that cannot be read back leaves no image, and the next
        // change is refused.
        if (存後影像_) {
            顯示影像_ = *存後影像_;
        } else {
            try {
                const std::optional<記錄> 存 = 讀取記錄(鍵);
                顯示影像_ = 存 ? 記錄影像(*存, 資料表.欄位) : QString();
            } catch (const 資料庫錯誤&) {
                顯示影像_.clear();
            }
        }
    }
    新增 ? 記錄訊息::儲存完畢(this) : 記錄訊息::更新完畢(this);
    // A new record needs no baseline here, since the standard 儲存後 starts the next one and 新增記錄
    // notes its own.
    if (!新增) 記下畫面();
    儲存後(新增, !新增 && 鍵 != 原鍵, 鍵);
}

void 主檔表單::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    if (新增) {
        // The keys are read again so the list includes the record just saved; the blank card
        // follows whatever this returns.
        載入游標();
        新增記錄();
    } else if (改名) {
        標準開啟(鍵);
    }
}

bool 主檔表單::可刪除() {
    if (!刪除權限 || 刪除權限()) return true;
    警告訊息(QStringLiteral("您的權限不可以刪除！"), QStringLiteral("警告"), this);
    return false;
}

記錄程序::刪除結果 主檔表單::刪除資料(const QString& 鍵) {
    return 記錄程序::刪除(連線字串(), 資料表, 鍵, 顯示影像_);
}

void 主檔表單::刪除記錄() {
    if (!可刪除()) return;
    if (!記錄訊息::確定刪除(this)) return;
    記錄程序::刪除結果 結果;
    if (!試行(QStringLiteral("刪除錯誤"), [&] { 結果 = 刪除資料(目前鍵_); })) {
        // Refused because another station deleted the record first: the
        // list is read again, so the counts and the card follow the table.
        bool 已不存在 = false;
        try {
            // If this read fails too, the flag stays false and the record is left on the screen.
            已不存在 = !讀取記錄(目前鍵_).has_value();
        } catch (const 資料庫錯誤&) {
        }
        if (已不存在) 修改記錄();
        return;
    }
    // Tested before the row count, so a refusal is told as in use and not as a record already
    // gone.
    if (!結果.使用中功能.isEmpty()) {
        if (使用中訊息文字.isEmpty())
            警告訊息(記錄程序::使用中訊息(結果.使用中功能), QStringLiteral("警告"), this);
        else
            錯誤訊息(使用中訊息文字, QStringLiteral("刪除錯誤"), this);
        return;
    }
    if (結果.筆數 == 0) {
        // Nothing was deleted: the record had gone already. The list is
        // read again, so the counts follow the table.
        錯誤訊息(記錄程序::刪除時原列不存在訊息(), QStringLiteral("刪除錯誤"), this);
        修改記錄();
        return;
    }
    記錄訊息::刪除完畢(this);
    修改記錄();
}

// ---- Query panel ----------------------------------------------------------------

void 主檔表單::設定查詢條件(int 索引) {
    // Runs ahead of the guard, so an index that matches no hint hides them all even when no query
    // panel exists.
    for (const auto& [選項, 提示] : 條件提示_) 提示->setVisible(索引 == 選項);
    if (!pic查詢明細表 || 索引 < 0 || 索引 >= 查詢_.選項.size()) return;
    auto* p = pic查詢明細表;
    const 查詢選項& o = 查詢_.選項.at(索引);
    bool 有範圍 = false;
    for (const auto& x : 查詢_.選項) 有範圍 = 有範圍 || x.範圍();
    // The second box follows the option only if some option is a range; otherwise it may belong to
    // an interval, and its visibility is left alone.
    if (有範圍 && p->txt查詢內容.size() > 1) {
        p->lbl查詢名稱[1]->setVisible(o.範圍());
        p->txt查詢內容[1]->setVisible(o.範圍());
        if (o.範圍()) {
            p->lbl查詢名稱[1]->setText(o.標籤2);
            放入原文(p->txt查詢內容[1], o.迄預設);
        }
    }
    for (const 查詢區間& r : 查詢_.區間) {
        const QString 標籤[2] = {r.起標籤, r.迄標籤};
        const int 方塊[2] = {r.起方塊, r.迄方塊};
        const std::function<QString()>* 預設[2] = {&r.起預設, &r.迄預設};
        for (int k = 0; k < 2; ++k) {
            p->lbl查詢名稱[方塊[k]]->setText(標籤[k]);
            p->lbl查詢名稱[方塊[k]]->show();
            p->txt查詢內容[方塊[k]]->show();
            p->txt查詢內容[方塊[k]]->setMaxLength(r.長度);
            // The default is worked out anew at each change of condition and replaces the box's
            // text; without one the text stays.
            if (*預設[k]) p->txt查詢內容[方塊[k]]->setText((*預設[k])());
        }
    }
    p->lbl查詢名稱[0]->setText(o.標籤);
    p->txt查詢內容[0]->clear();
    // A length of 0 leaves the limit set by the previous option in force.
    if (o.長度 > 0) p->txt查詢內容[0]->setMaxLength(o.長度);
    if (o.取焦點) p->txt查詢內容[0]->setFocus();
}

void 主檔表單::開始查詢() {
    auto* p = pic查詢明細表;
    if (!p) return;
    // With nothing chosen in the panel the last option used is taken again; if there was none, no
    // query runs.
    if (p->選擇() >= 0) 查詢選項_ = p->選擇();
    if (查詢選項_ < 0) return;
    QStringList 文字;
    for (int i = 0; i < p->txt查詢內容.size(); ++i) 文字.append(p->條件(i));
    執行查詢(連線字串(), 組合查詢(查詢_, 查詢選項_, 文字, [this](查詢條件& w) { 查詢額外條件(w); }),
             查詢_.欄寬());
}

// ---- Print panel -----------------------------------------------------------------

void 主檔表單::準備列印面板() {
    auto* p = pic列印;
    if (!p) return;
    // An earlier choice of scope may have left boxes read-only, so all are opened before the texts
    // are set.
    for (QLineEdit* t : p->txt列印範圍) 欄位可編輯(t);
    const int 單筆 = 列印_.面板.單筆方塊;
    const QString 鍵 = 目前鍵_.trimmed();
    if (列印_.面板.單筆選項 >= 0) p->lbl列印單筆->setText(鍵);
    if (單筆 >= 0 && 單筆 < p->txt列印範圍.size()) p->txt列印範圍[單筆]->setText(鍵);
    if (列印_.範圍選項 >= 0 && p->txt列印範圍.size() > 1) {
        // The range offered runs from the shown record to the end: on 'A05' with last key 'C20'
        // and no fixed end, it is 'A05' to 'C20'.
        p->txt列印範圍[0]->setText(鍵);
        if (!列印_.範圍迄預設.isEmpty())
            放入原文(p->txt列印範圍[1], 列印_.範圍迄預設);
        else if (!游標_.空的())
            p->txt列印範圍[1]->setText(游標_.最末鍵().trimmed());
    }
}

void 主檔表單::設定列印條件(int 索引) {
    auto* p = pic列印;
    if (!p) return;
    const int 單筆 = 列印_.面板.單筆方塊;
    auto 設 = [p](int i, bool 可) {
        // Lets callers pass -1 for a single-record box that is not declared.
        if (i < 0 || i >= p->txt列印範圍.size()) return;
        可 ? 欄位可編輯(p->txt列印範圍[i]) : 欄位唯讀(p->txt列印範圍[i]);
    };
    if (索引 == 列印_.面板.單筆選項) {
        設(0, false), 設(1, false), 設(單筆, true);
    } else if (索引 == 列印_.全部選項) {
        設(0, false), 設(1, false), 設(單筆, false);
    } else if (索引 == 列印_.範圍選項) {
        設(0, true), 設(1, true), 設(單筆, false);
        if (!p->txt列印範圍.isEmpty()) p->txt列印範圍[0]->setFocus();
    }
}

void 主檔表單::列印(const QString& 方式) {
    auto* p = pic列印;
    if (!p) return;
    列印交付 x;
    x.方式 = 方式;
    x.範圍 = p->選擇();
    auto 方塊 = [p](int i) {
        return i >= 0 && i < p->txt列印範圍.size() ? p->txt列印範圍[i]->text().trimmed()
                                                   : QString();
    };
    // A declared single-record box supplies the key, so the user can type another one; without it
    // the stored key of the shown record is used.
    std::tie(x.參數[0], x.參數[1]) =
        列印選擇參數(x.範圍, 列印_.面板.單筆方塊 >= 0 ? 方塊(列印_.面板.單筆方塊) : 目前鍵_, 方塊(0), 方塊(1),
                     {列印_.面板.單筆選項, 列印_.全部選項, 列印_.範圍選項});
    // Runs before the check, so 檢查 sees the criteria as the form changed them; the session
    // receives them only once the check has passed.
    if (列印_.交付) 列印_.交付(x);
    if (列印_.檢查 && !列印_.檢查(x)) return;
    if (環境().交付列印) 環境().交付列印(x);
    bool 有資料 = true;
    if (!試行(QStringLiteral("印表錯誤"), [&] {
            if (列印_.資料) {
                const 語法 s = 列印_.資料(x);
                資料庫連線 cn(連線字串());
                有資料 = !cn.查詢(s.sql, s.參數).空的();
            }
            // The heading is read only when there are rows, so an empty print ends with the
            // no-data message and not with a heading error.
            if (有資料 && 環境().準備列印) 環境().準備列印(連線字串());
        }))
        return;
    if (!有資料) {
        記錄訊息::查無任何資料(this);
        return;
    }
    if (!列印_.輸出) return;
    // Unlike 試行, this also reports other standard exceptions raised while the layout is made or
    // exported, and it sets no busy pointer.
    try {
        列印_.輸出(x);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
    } catch (const std::exception& e) {
        錯誤訊息(QString::fromUtf8(e.what()), QStringLiteral("印表錯誤"), this);
    }
}

void 主檔表單::速查改查詢(const QVector<速查條件>& 條件) {
    QVector<QPair<int, QString>> 依序;
    // 依據 alone decides whether a condition takes part, so one with an empty 文字 is still passed on.
    for (const 速查條件& c : 條件)
        if (!c.依據.isEmpty()) 依序.append({c.選項, c.文字});
    以條件進入查詢(依序);
}
