#include "platform/forms/單據表單.h"

#include <QTimer>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/system/系統.h"

namespace {
// How many times the grid's lines were replaced (cleared or another slip's
// put in), kept on the grid.
constexpr const char* 明細代數屬性 = "明細代數";
int 明細代數(const QObject* 表格) { return 表格->property(明細代數屬性).toInt(); }
void 換新明細(QObject* 表格) { 表格->setProperty(明細代數屬性, 明細代數(表格) + 1); }

// A column of numbers: rounded, or typed only in digits with a point or a
// sign (its key filter takes digits and refuses letters and a wildcard).
bool 數字明細欄(const 明細欄位& c) {
    if (c.捨入 || c.小數位 >= 0) return true;
    if (!c.過濾) return false;
    return c.過濾('5') == '5' && c.過濾('a') == 0 && c.過濾('A') == 0 && c.過濾('*') == 0 &&
           c.過濾(' ') == 0;
}
}  // namespace

// A slip's 離開 asks as Esc does, as on every record form.
單據表單::單據表單(QWidget* 父) : 記錄表單(父) {}

void 單據表單::建立單頭單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱) {
    建立單據(表頭欄位, 表格名稱, {}, 0);
    表格_->setMinimumHeight(0);
    表格_->setVisible(false);
    static_cast<QBoxLayout*>(pic基本資料->layout())->addStretch(1);
}

void 單據表單::建立單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱,
                        const QVector<明細欄位>& 欄, int 列數) {
    auto* 版 = new QVBoxLayout(pic基本資料);
    版->setContentsMargins(4, 4, 4, 4);
    pic表頭 = new QWidget(pic基本資料);
    pic表頭->setObjectName(QStringLiteral("pic表頭"));
    版->addWidget(pic表頭);
    表頭_.建立(pic表頭, 表頭欄位);
    for (const auto& f : 表頭_.欄位()) {
        監看編輯(f.控制項);
        if (!f.解鎖詢問.isEmpty()) {
            const QString 名稱 = f.名稱;
            按下滑鼠時(f.控制項, [this, 名稱] { 單號按下(名稱); });
        }
    }

    表格_ = new 試算表格(pic基本資料);
    表格_->setObjectName(表格名稱);
    版->addWidget(表格_, 1);
    QStringList 標題;
    for (const auto& c : 欄) 標題 << c.標題;
    表格_->設定欄標題(標題);
    表格_->設定列數(列數);
    // The lines are the slip: on a low screen the form scrolls rather than
    // squeezing the grid down to a row or two under a tall header.
    設定最少可見列數(最少可見列數);
    for (int i = 0; i < 欄.size(); ++i) {
        const auto& c = 欄[i];
        const int n = i + 1;
        表格_->設定欄寬字元(n, c.寬);
        if (!c.格式.isEmpty()) 表格_->設定欄格式(n, c.格式);
        表格_->設定欄隱藏(n, c.隱藏);
        表格_->設定欄鎖定(n, c.鎖定);
        表格_->設定欄對齊(n, c.對齊);
        if (c.過濾) 表格_->設定欄按鍵過濾(n, c.過濾);
        if (數字明細欄(c)) 表格_->設定欄數字(n, true);
    }
    表格_->內容變更.連接(this, [this] {
        if (!載入中_) m已編輯 = true;
    });
    建立明細規則(欄);
    // A slip wants a wide window: the header's three columns and a grid of
    // many lines. The record form fits it to a smaller screen when it shows.
    resize(1000, 740);
    畫面置中(this);
}

void 單據表單::設定最少可見列數(int 列數) {
    表格_->setMinimumHeight(表格_->列高() * (列數 + 1) + 2 * 表格_->frameWidth() +
                            表格_->horizontalScrollBar()->sizeHint().height());
}

namespace {

// The decimals a number column rounds an entry to: 小數位, else those of its
// format with 捨入; -1 for a text column.
int 明細小數位(const 明細欄位& c) {
    if (c.小數位 >= 0) return c.小數位;
    if (!c.捨入) return -1;
    const int 點 = c.格式.indexOf(QLatin1Char('.'));
    return 點 < 0 ? 0 : int(c.格式.size()) - 點 - 1;
}

}  // namespace

void 單據表單::建立明細規則(const QVector<明細欄位>& 欄) {
    明細欄_ = 欄;
    // Connected before the form's own handlers, so that they see the cut
    // entry and the refused key.
    表格_->編輯開始.連接(this, [this](編輯開始事件& e) {
        已截取_ = false;
        if (e.欄 >= 1 && e.欄 <= 明細欄_.size() && 明細欄_[e.欄 - 1].續寫)
            e.文字 = 表格_->文字(e.列, e.欄);
    });
    表格_->編輯結束.連接(this, [this](編輯結束事件& e) {
        已截取_ = false;
        if (e.取消 || e.欄 < 1 || e.欄 > 明細欄_.size()) return;
        const 明細欄位& c = 明細欄_[e.欄 - 1];
        const auto 太長 = [&c](const QString& t) { return c.位元組 > 0 && Big5::位元組數(t) > c.位元組; };
        // A number column formats the entry first (full-width digits read as
        // theirs, leading zeros gone) and measures what it became, so that
        // "00000000012" is 12; 捨入後截取 measures what was typed.
        const bool 過長前 = 太長(e.文字);
        if (const int 位 = 明細小數位(c); 位 >= 0 && !e.文字.trimmed().isEmpty())
            e.文字 = 資料庫::數字文字(四捨五入(資料庫::val(e.文字), 位));
        const bool 過長 = c.捨入後截取 ? 過長前 : 太長(e.文字);
        if (過長) {
            e.文字 = Big5::截取(e.文字, c.位元組);
            已截取_ = true;
            警告訊息(c.超長訊息.isEmpty() ? QStringLiteral("最多只可輸入%1個字!").arg(c.位元組)
                                          : c.超長訊息,
                     QStringLiteral("訊息"), this);
            return;
        }
        const QString 值 = e.文字.trimmed();
        if (值.isEmpty()) {
            if (c.捨入) e.文字.clear();  // a blank number is no number
            return;
        }
        if (!c.重複訊息.isEmpty() && 表格_->搜尋(值, e.欄, 1, std::max(m明細筆數, e.列)) > 0) {
            警告訊息(c.重複訊息, QStringLiteral("警告"), this);
            e.取消 = true;
            return;
        }
        // Formatted above; 小數位 writes it before the form's own handlers.
        if (c.小數位 >= 0) 表格_->設定文字(e.列, e.欄, e.文字);
        if (c.查找 && !c.輸入後查找 && !c.查找(e.列, 值)) {
            // The pick-list once the edit has ended; without a choice the
            // cell is edited again with the text.
            e.取消 = true;
            const int 列 = e.列, 欄 = e.欄;
            QTimer::singleShot(0, this, [this, 列, 欄, 值] {
                const 明細欄位& k = 明細欄_[欄 - 1];
                if (k.列找不到 ? k.列找不到(列, 值) : k.找不到 && k.找不到(值)) return;
                表格_->設定作用中儲存格(列, 欄);
                if (表格_->開始編輯()) 表格_->編輯框()->setText(值);
            });
        }
    });
    表格_->按鍵.連接(this, [this](按鍵事件& e) {
        if (!檢查前一列 || e.按鍵 < 32 || !表格_->可輸入() || 檢查上一列()) return;
        e.按鍵 = 0;
        警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
    });
    表格_->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 != Qt::Key_F9 || e.修飾鍵 != Qt::NoModifier) return;
        e.按鍵 = 0;
        明細F9();
    });
    表格_->按下鍵.連接(this, [this](按下鍵事件& e) { 明細按鍵規則(e); });
    表格_->選取變更.連接(this, [this] {
        顯示片語選單();
        設定明細按鈕();
        明細游標已移動();
    });
    表格_->下拉選單變更.連接(this, [this](int 識別碼) {
        auto* 選單 = 表格_->下拉選單物件(識別碼);
        if (識別碼 != m單位選單 || !選單 || 選單->currentIndex() < 0) return;
        const int 列 = 表格_->目前列(), 欄 = 表格_->目前欄();
        表格_->設定作用中文字(選單->currentText());
        if (m明細筆數 < 列) ++m明細筆數;
        設定明細按鈕();
        明細已變更(列, 欄);
    });
    // Last of the kit's edit-end handlers: the form's step after the grid
    // stored the entry.
    // An entry's step waits for the edit to end; lines replaced meanwhile
    // (the save that ended the edit went on to a new slip, another slip
    // shown) are not the lines it was typed in, and it is dropped.
    表格_->編輯結束.連接(this, [this](編輯結束事件& e) {
        if (e.取消) return;
        const int 列 = e.列, 欄 = e.欄;
        const bool 截取 = 已截取_;
        const QString 原文字 = 表格_->文字(列, 欄);
        const int 代 = 明細代數(表格_);
        QMetaObject::invokeMethod(
            this,
            [this, 列, 欄, 截取, 原文字, 代] {
                if (明細代數(表格_) != 代) return;
                if (!截取 && !輸入後查找(列, 欄, 原文字)) return;
                明細已輸入(列, 欄, 截取, 原文字);
            },
            Qt::QueuedConnection);
    });
}

void 單據表單::Enter至明細首格(QLineEdit* 欄位) {
    停用Enter換欄(欄位);
    QObject::connect(欄位, &QLineEdit::returnPressed, this, [this] {
        表格_->setFocus();
        表格_->設定作用中儲存格(1, 1);
    });
}

void 單據表單::明細F9() {
    const int 欄 = 表格_->目前欄();
    if (!表格_->可輸入() || 欄 < 1 || 欄 > 明細欄_.size() || !檢查上一列()) return;
    const 明細欄位& c = 明細欄_[欄 - 1];
    if (!c.片語類別.isEmpty())
        挑選片語至儲存格(c.片語類別);
    else if (c.F9)
        c.F9(表格_->目前列());
}

void 單據表單::建立明細按鈕(QBoxLayout* 版面, const QString& 刪除標題, const QString& 刪除提示,
                            const QString& 輔助標題, const QString& 輔助提示) {
    建立明細按鈕(版面, 明細按鈕宣告{.刪除標題 = 刪除標題, .刪除提示 = 刪除提示, .輔助標題 = 輔助標題,
                                   .輔助提示 = 輔助提示});
}

void 單據表單::設定明細按鈕() {
    const int 列 = 表格_->目前列(), 欄 = 表格_->目前欄();
    if (cmd刪除) cmd刪除->setEnabled(列 >= 1 && m明細筆數 >= 列);
    if (cmd輔助)
        cmd輔助->setEnabled(表格_->可輸入() && 欄 >= 1 && 欄 <= 明細欄_.size() &&
                            bool(明細欄_[欄 - 1].F9) && 檢查上一列());
}

bool 單據表單::檢查上一列() const {
    const int 列 = 表格_->目前列();
    if (列 <= 1) return true;
    for (int 欄 = 1; 欄 <= 表格_->欄數(); ++欄)
        if (!表格_->文字(列 - 1, 欄).trimmed().isEmpty()) return true;
    return false;
}

bool 單據表單::取得所有片語資料(const QString& 連線字串) {
    QVector<片語> 讀到;
    try {
        忙碌游標 忙;
        資料庫連線 cn(連線字串);
        auto rs =
            cn.查詢(QStringLiteral("SELECT 代號, 類別, 內容, 備註 FROM 片語資料 ORDER BY 代號"));
        for (; !rs.eof(); rs.MoveNext())
            讀到.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                         rs.文字(3).trimmed()});
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有片語資料錯誤"), this);
        return false;
    }
    m片語陣列 = 讀到;
    return true;
}

QStringList 單據表單::片語內容(const QString& 類別) const {
    QStringList r;
    for (const auto& p : m片語陣列)
        if (p.類別 == 類別) r << p.內容;
    return r;
}

void 單據表單::顯示片語選單() {
    表格_->隱藏下拉選單();
    const int 列 = 表格_->目前列(), 欄 = 表格_->目前欄();
    if (欄 < 1 || 欄 > 明細欄_.size() || 明細欄_[欄 - 1].片語類別.isEmpty()) return;
    if (!表格_->可編輯(列, 欄) || !檢查上一列()) return;
    if (m單位選單 == 0 || !表格_->下拉選單物件(m單位選單))
        m單位選單 = 表格_->建立下拉選單物件(表格_->objectName());
    auto* 選單 = 表格_->下拉選單物件(m單位選單);
    選單->clear();
    // The cell's own text first, then the category's other phrases.
    const QString 文字 = 表格_->作用中文字().trimmed();
    選單->addItem(文字);
    for (const QString& p : 片語內容(明細欄_[欄 - 1].片語類別))
        if (p != 文字) 選單->addItem(p);
    if (列 > 16350) return;
    表格_->放置下拉選單(m單位選單, 列, 欄, 欄, 選單->count());
    選單->setCurrentIndex(0);
    選單->show();
}

void 單據表單::挑選片語至儲存格(const QString& 類別) {
    const QString 內容 = 挑選片語(類別).trimmed();
    if (內容.isEmpty()) return;
    const int 列 = 表格_->目前列(), 欄 = 表格_->目前欄();
    表格_->設定作用中文字(內容);
    if (m明細筆數 < 列) ++m明細筆數;
    設定明細按鈕();
    明細已變更(列, 欄);
    for (int k = 欄 + 1; k <= 表格_->欄數(); ++k)
        if (!表格_->欄隱藏(k)) {
            表格_->設定作用中儲存格(列, k);
            break;
        }
}

void 單據表單::單號按下(const QString& 名稱) {
    if (目前模式() != 模式::修改 || m單號可修改 || !可修改單號()) return;
    m單號可修改 = 表頭_.要求解鎖(名稱, this);
}

void 單據表單::監看編輯(QWidget* w) {
    auto 標記 = [this] {
        if (!載入中_) m已編輯 = true;
    };
    if (auto* t = qobject_cast<QLineEdit*>(w))
        QObject::connect(t, &QLineEdit::textChanged, this, 標記);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        QObject::connect(c, &QComboBox::currentTextChanged, this, 標記);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        QObject::connect(b, &QAbstractButton::toggled, this, 標記);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QObject::connect(p, &QPlainTextEdit::textChanged, this, 標記);
}

QVector<QStringList> 單據表單::表格轉陣列(int 列數) const {
    QVector<QStringList> r;
    const int 欄數 = 表格_->欄數();
    for (int 列 = 1; 列 <= 列數; ++列) {
        QStringList 行;
        for (int 欄 = 1; 欄 <= 欄數; ++欄) {
            const QVariant v = 表格_->值(列, 欄);
            行 << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                   : v.toString());
        }
        r.append(行);
    }
    return r;
}

void 單據表單::陣列轉表格(const QVector<QStringList>& 明細) {
    載入([&] {
        QVector<QVector<QVariant>> 陣列;
        for (const auto& 行 : 明細) {
            QVector<QVariant> v;
            for (const auto& s : 行) v << (s.isEmpty() ? QVariant() : QVariant(s));
            陣列.append(v);
        }
        // Nothing of what the grid held stays beside the new lines: a shorter
        // slip after a longer one shows no line of the first.
        表格_->清除範圍(1, 1, 表格_->列數(), 表格_->欄數());
        if (!陣列.isEmpty()) 表格_->設定範圍(1, 1, 陣列);
    });
    換新明細(表格_);
}

void 單據表單::宣告顯示標籤(const QVector<QLabel*>& 標籤) {
    for (QLabel* l : 標籤)
        if (l && !顯示標籤_.contains(l)) 顯示標籤_.append(l);
}

void 單據表單::清除畫面() {
    if (清鎖全表單) 記錄表單::清除畫面();
    載入([this] {
        表頭_.清除();
        for (QLabel* l : 顯示標籤_)
            if (l) l->clear();
        表格_->取消編輯();
        表格_->清除範圍(1, 1, 表格_->列數(), 表格_->欄數());
        表格_->設定作用中儲存格(1, 1);
    });
    換新明細(表格_);
    m明細筆數 = 0;
}

void 單據表單::鎖定畫面() {
    if (清鎖全表單) 記錄表單::鎖定畫面();
    表頭_.鎖定();
    表格_->設定可輸入(false);
    if (修改時單據功能) 單據功能可用(false);
}

void 單據表單::解除鎖定畫面() {
    if (清鎖全表單) 記錄表單::解除鎖定畫面();
    表頭_.解除鎖定(目前模式() == 模式::新增);
    表格_->設定可輸入(true);
}

void 單據表單::新增記錄() {
    const QString 留 = m目前單號;
    開始卡片模式(模式::新增);
    m目前單號.clear();
    m原單號.clear();
    m原明細.clear();
    m顯示影像.clear();
    m單號可修改 = false;
    m發票稅率 = 0;
    m結帳日.clear();
    設定記錄按鈕(false, true);
    載入([this] {
        表頭_.套用預設();
        新單據();
    });
    m已編輯 = false;
    if (移動宣告_.新單留目前) m目前單號 = 留;
    if (!新增焦點) return;
    新增焦點->setFocus();
    if (新增焦點全選) 全選文字(新增焦點);
}

void 單據表單::修改記錄() {
    開始卡片模式(模式::修改);
    QCoreApplication::processEvents();
    bool 錯誤 = false;
    const QString 號 = 最新單號(&錯誤);
    if (錯誤) {
        鎖定畫面();
        return;
    }
    if (號.isEmpty()) {
        鎖定畫面();
        記錄訊息::無任何資料(this);
        return;
    }
    設定記錄按鈕(true, true);
    m目前單號 = 號;
    顯示並檢查(號);
}

int 單據表單::顯示記錄(const QString& 鍵) {
    int r = 9;
    m目前單號 = 鍵;
    m單號可修改 = false;
    表格_->隱藏下拉選單();
    // The card and the grid are cleared first: a slip that cannot be shown
    // leaves the form empty, never the slip shown before under its number.
    清除畫面();
    m原明細.clear();
    m發票稅率 = 0;
    m結帳日.clear();
    表頭_.鎖定鍵欄();
    載入([&] { r = 顯示單據(鍵); });
    if (r == 0) m已編輯 = false;
    return r;
}

bool 單據表單::依單號顯示(const QString& 單號, bool 檢查權限) {
    if (檢查權限) {
        const QString 拒絕 = 開啟拒絕(單號);
        if (!拒絕.isEmpty()) {
            警告訊息(拒絕, QStringLiteral("警告"), this);
            return false;
        }
    }
    if (目前模式() != 模式::修改) {
        目前模式_ = 模式::修改;
        設定模式(模式::修改);
    }
    解除鎖定畫面();
    設定記錄按鈕(true, true);
    return 顯示並檢查(單號);
}

void 單據表單::移動記錄(移動方向 方向) {
    // First and last unlock a screen a failed display locked; previous and
    // next leave it as it is. With no slip stored to go to (2) the screen
    // stays as it was.
    const bool 兩端 = 方向 == 移動方向::第一筆 || 方向 == 移動方向::最末筆;
    if (!兩端 && 移動宣告_.一律解鎖) 解除鎖定畫面();
    QString 號 = m目前單號;
    int 結果 = 移動單號(方向, &號);
    if (結果 == 2) return;
    if (兩端) 解除鎖定畫面();
    if (結果 == 9 && !兩端 && 移動宣告_.失敗如邊界) 結果 = 1;
    switch (結果) {
        case 0:
            m目前單號 = 號;
            顯示並檢查(號);
            break;
        case 1:
            到達邊界();
            m單號可修改 = false;
            表頭_.鎖定鍵欄();
            提示訊息(方向 == 移動方向::上一筆 ? QStringLiteral("目前的資料錄位置在第一筆!")
                                              : QStringLiteral("目前的資料錄位置在最後一筆!"),
                     QStringLiteral("訊息"), this);
            break;
        default:
            break;
    }
}

bool 單據表單::記錄已不存在(const QString& 單號) {
    警告訊息(已不存在訊息(單號), QStringLiteral("訊息"), this);
    // The next slip from the gone number (moves pass a number no longer
    // stored by the number alone), else the empty form of a new slip.
    QString 號 = 單號;
    if (移動單號(移動方向::下一筆, &號) == 0 && !號.isEmpty() && 號 != 單號)
        依單號顯示(號, false);
    else
        新增記錄();
    return true;
}

QString 單據表單::已不存在訊息(const QString& 單號) {
    return QStringLiteral("單號「%1」的資料已被其他使用者刪除或修改!").arg(單號.trimmed());
}

void 單據表單::還原記錄() {
    if (m目前單號.isEmpty()) {
        新增記錄();
        return;
    }
    顯示並檢查(m目前單號);
}

void 單據表單::顯示狀態列(const QString& 名稱) {
    記錄表單::顯示狀態列(名稱 == 模式::查詢 ? 名稱 : QString());
}
