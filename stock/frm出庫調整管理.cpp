#include "stock/frm出庫調整管理.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "menu/功能表單登錄.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "stock/rpt產品入庫明細表.h"
#include "stock/庫存報表.h"
#include "stock/庫存表單工具.h"

註冊功能表單類別(frm出庫調整管理);

using namespace 庫存調整;

namespace {
enum 明細欄 { 代號欄 = 1, 名稱欄 = 2, 數量欄 = 3 };
}  // namespace

庫存調整表單::庫存調整表單(種類 k, QWidget* 父) : 單據表單(父), 種類_(k) {
    const bool 出 = k == 種類::出庫;
    const QString 名 = 出 ? QStringLiteral("出庫調整管理") : QStringLiteral("入庫調整管理");
    setObjectName(QStringLiteral("frm") + 名);
    setWindowTitle(名);
    setAttribute(Qt::WA_DeleteOnClose);
    離開詢問 = QStringLiteral("確定離開%1嗎？").arg(名);
    關閉詢問 = 出 ? 離開詢問 : QStringLiteral("確定離開%1？").arg(名);
    顯示錯誤文字 = QStringLiteral("依單號顯示資料發生錯誤!");
    建立單據畫面();
    建立明細();
    建立查詢面板();
    建立列印面板();
    清除畫面();
    畫面置中(this);
}

// ---- Building ---------------------------------------------------------------

void 庫存調整表單::建立單據畫面() {
    const bool 出 = 種類_ == 種類::出庫;
    using K = 欄位種類;
    QVector<卡片欄位> 表頭欄位{
        {.名稱 = QStringLiteral("txt單號"),
         .種類 = K::代號,
         .欄 = QStringLiteral("單號"),
         .標籤 = 出 ? QStringLiteral("出庫單號:") : QStringLiteral("入庫單號:"),
         .長度 = 9,
         .解鎖詢問 = QStringLiteral("確定修改單號?"),
         .列 = 0,
         .行 = 0,
         .成員 = 綁定(txt單號)},
        {.名稱 = QStringLiteral("txt日期"),
         .種類 = K::民國日期,
         .欄 = QStringLiteral("日期"),
         .標籤 = QStringLiteral("日　　期:"),
         .長度 = 8,
         .列 = 0,
         .行 = 1,
         .成員 = 綁定(txt日期)},
        {.名稱 = QStringLiteral("txt備註"),
         .種類 = K::文字,
         .欄 = QStringLiteral("備註"),
         .標籤 = QStringLiteral("備　　註:"),
         .長度 = 40,
         .列 = 0,
         .行 = 2,
         .成員 = 綁定(txt備註)},
        {.名稱 = 出 ? QStringLiteral("txt銷貨單號") : QStringLiteral("txt進貨單號"),
         .種類 = K::文字,
         .欄 = 設定(種類_).來源欄,
         .長度 = 9,
         .隱藏 = true,
         .列 = 0,
         .行 = 3,
         .成員 = 綁定(txt來源單號)},
    };
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    QVector<明細欄位> 明細欄{
        {.標題 = QStringLiteral("產品代號"), .寬 = 14},
        {.標題 = QStringLiteral("產品名稱"), .寬 = 36},
        {.標題 = QStringLiteral("數量"),
         .寬 = 10,
         .對齊 = 右,
         .過濾 = [](int c) { return 按鍵過濾(c, 3); }},
    };
    建立單據(表頭欄位, QStringLiteral("fml明細"), 明細欄);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
}

void 庫存調整表單::建立明細() {
    auto* 版面 = static_cast<QVBoxLayout*>(pic基本資料->layout());

    auto* 下 = new QHBoxLayout;
    cmd刪除 = 庫存表單::按鈕(pic基本資料, QStringLiteral("cmd刪除"), QStringLiteral("刪除"));
    cmd輔助 =
        庫存表單::按鈕(pic基本資料, QStringLiteral("cmd輔助"), QStringLiteral("產品輔助(F9)"));
    pic價格視窗 = new QWidget(pic基本資料);
    pic價格視窗->setObjectName(QStringLiteral("pic價格視窗"));
    auto* 價 = new QHBoxLayout(pic價格視窗);
    Label5 = new QLabel(QStringLiteral("庫存數量:"), pic價格視窗);
    Label5->setObjectName(QStringLiteral("Label5"));
    lbl庫存數 = new QLabel(pic價格視窗);
    lbl庫存數->setObjectName(QStringLiteral("lbl庫存數"));
    價->addWidget(Label5);
    價->addWidget(lbl庫存數);
    下->addWidget(cmd刪除);
    下->addWidget(cmd輔助);
    下->addStretch(1);
    下->addWidget(pic價格視窗);
    版面->addLayout(下);

    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        // Lines are entered from the top: a row below an empty one is refused.
        if (e.列 > 1 && e.列 > m明細筆數 + 1) {
            e.取消 = true;
            錯誤訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("錯誤"), this);
            return;
        }
    });
    fml明細->編輯結束.連接(this,
                           [this](編輯結束事件& e) { 明細編輯結束(e.列, e.欄, e.文字, e.取消); });
    fml明細->按下鍵.連接(this, [this](按下鍵事件& e) {
        if (e.按鍵 == Qt::Key_F9) {
            e.按鍵 = 0;
            附加挑選產品({});
        } else if (e.按鍵 == Qt::Key_Delete && !fml明細->編輯中()) {
            const int 列 = fml明細->目前列();
            // Delete empties a cell of a line only where the line stays whole.
            if (列 <= m明細筆數 && fml明細->目前欄() != 數量欄) e.按鍵 = 0;
        }
    });
    fml明細->選取變更.連接(this, [this] {
        cmd刪除->setEnabled(m明細筆數 >= fml明細->目前列());
        顯示庫存(fml明細->目前列());
    });
    connect(cmd刪除, &QPushButton::clicked, this, [this] { 刪除明細列(); });
    connect(cmd輔助, &QPushButton::clicked, this, [this] { 附加挑選產品({}); });
}

void 庫存調整表單::建立查詢面板() {
    const bool 出 = 種類_ == 種類::出庫;
    查詢面板設定 s;
    s.條件選項 = {出 ? QStringLiteral("出庫單號") : QStringLiteral("入庫單號"),
                  QStringLiteral("產品代號"), QStringLiteral("產品名稱"),
                  QStringLiteral("備　　註")};
    s.條件方塊數 = 4;
    auto* p = new 查詢面板(s);
    設定查詢面板(p);
    p->lbl查詢名稱[1]->setVisible(false);
    p->txt查詢內容[1]->setVisible(false);
    p->txt查詢內容[1]->setMaxLength(7);
    p->lbl查詢名稱[2]->setText(QStringLiteral("起始日期:"));
    p->lbl查詢名稱[3]->setText(QStringLiteral("結束日期:"));
}

void 庫存調整表單::建立列印面板() {
    列印面板設定 s;
    s.範圍方塊數 = 5;
    auto* p = new 列印面板(s);
    設定列印面板(p);
    const int 長度[] = {7, 7, 15, 15, 50};
    for (int i = 0; i < 5; ++i) p->txt列印範圍[i]->setMaxLength(長度[i]);
    const QString 字 = 種類_ == 種類::出庫 ? QStringLiteral("出庫") : QStringLiteral("入庫");
    庫存表單::標籤列(p->txt列印範圍[0], 字 + QStringLiteral("日期:"));
    庫存表單::標籤列(p->txt列印範圍[2], QStringLiteral("產品代號:"), p->txt列印範圍[3]);
    庫存表單::標籤列(p->txt列印範圍[4], QStringLiteral("產品名稱:"));
    庫存表單::日期欄(p->txt列印範圍[0]);
    庫存表單::日期欄(p->txt列印範圍[1]);
    庫存表單::鍵入轉大寫(p->txt列印範圍[2]);
    庫存表單::鍵入轉大寫(p->txt列印範圍[3]);
}

// ---- Slips ------------------------------------------------------------------

void 庫存調整表單::首次載入() { 新增記錄(); }

void 庫存調整表單::新增記錄() {
    單據表單::新增記錄();
    原明細 = {};
    txt單號->setFocus();
    全選文字(txt單號);
}

void 庫存調整表單::新單據() {
    cmd刪除->setEnabled(false);
    QString 錯誤;
    提案單號 = 取得單號流水號(g().g連線字串, 種類_, &錯誤);
    if (!錯誤.isEmpty()) 錯誤訊息(錯誤, QStringLiteral("取得單號流水號錯誤"), this);
    txt單號->setText(提案單號);
    txt日期->setText(今日民國日期());
    lbl庫存數->clear();
}

QString 庫存調整表單::最新單號(bool* 錯誤) {
    try {
        資料庫連線 cn(g().g連線字串);
        const QStringList 號們 = 所有單號(cn, 種類_);
        return 號們.isEmpty() ? QString() : 號們.last();
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得所有單號錯誤"), this);
        *錯誤 = true;
        return {};
    }
}

int 庫存調整表單::移動單號(移動方向 方向, QString* 單號) {
    // The numbers are read afresh for every move; from a number deleted or
    // renumbered elsewhere the move goes on from where it stood in the order.
    QStringList 號們;
    try {
        資料庫連線 cn(g().g連線字串);
        號們 = 所有單號(cn, 種類_);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("移動資料錯誤"), this);
        return 9;
    }
    if (號們.isEmpty()) return 1;
    const QString 原 = *單號;
    int i = 0;  // the first number not below the one shown
    while (i < 號們.size() && 號們[i] < 原) ++i;
    const bool 在 = i < 號們.size() && 號們[i] == 原;
    switch (方向) {
        case 移動方向::第一筆:
            *單號 = 號們.first();
            return 0;
        case 移動方向::最末筆:
            *單號 = 號們.last();
            return 0;
        case 移動方向::上一筆:
            if (i == 0) return 1;
            *單號 = 號們[i - 1];
            return 0;
        case 移動方向::下一筆: {
            const int j = 在 ? i + 1 : i;
            if (j >= 號們.size()) return 1;
            *單號 = 號們[j];
            return 0;
        }
    }
    return 9;
}

int 庫存調整表單::顯示單據(const QString& 單號) {
    忙碌游標 忙;
    原明細 = {};
    表頭_.鎖定鍵欄();
    lbl庫存數->clear();
    try {
        資料庫連線 cn(g().g連線字串);
        auto s = 讀取(cn, 種類_, 單號);
        if (!s) return 9;
        txt單號->setText(s->單號);
        txt日期->setText(s->日期);
        txt備註->setText(s->備註);
        txt來源單號->setText(s->來源);
        QVector<QStringList> 列們;
        for (const auto& m : s->明細們) 列們.append({m.產品代號, m.產品名稱, m.數量});
        陣列轉表格(列們);
        m明細筆數 = s->明細們.size();
        m原明細 = 列們;
        原明細 = *s;
        fml明細->設定作用中儲存格(1, 1);
        cmd刪除->setEnabled(m明細筆數 >= 1);
        顯示庫存(1);
    } catch (const 資料庫錯誤&) {
        return 9;
    }
    txt日期->setFocus();
    全選文字(txt日期);
    return 0;
}

void 庫存調整表單::顯示指定單據(const QString& 單號) { 依單號顯示(單號); }

void 庫存調整表單::開啟查詢結果(const QString& 單號) { 顯示指定單據(單號); }

void 庫存調整表單::到達邊界() { 表頭_.鎖定鍵欄(); }


單據 庫存調整表單::畫面單據() const {
    單據 s;
    s.單號 = txt單號->text().trimmed();
    s.日期 = txt日期->text().trimmed();
    s.備註 = txt備註->text().trimmed();
    s.來源 = txt來源單號->text().trimmed();
    for (int r = 1; r <= m明細筆數; ++r)
        s.明細們.push_back({fml明細->文字(r, 代號欄).trimmed(), fml明細->文字(r, 名稱欄).trimmed(),
                            資料庫::數字文字(fml明細->數值(r, 數量欄))});
    return s;
}

void 庫存調整表單::刪除記錄() {
    if (!txt來源單號->text().trimmed().isEmpty()) {
        警告訊息(單據設定值().拒絕訊息, QStringLiteral("警告"), this);
        return;
    }
    if (!記錄訊息::確定刪除(this)) return;
    結果 r;
    {
        忙碌游標 忙;
        r = 刪除(g().g連線字串, 種類_, m目前單號);
    }
    if (!r.成功了()) {
        顯示訊息(r.訊息, 訊息按鈕::確定,
                 r.結果值 == 結果::來源拒絕 ? 訊息圖示::驚嘆 : 訊息圖示::錯誤, r.標題, this);
        return;
    }
    提示訊息(r.訊息, r.標題, this);
    修改記錄();
}

void 庫存調整表單::儲存記錄() {
    if (!txt來源單號->text().trimmed().isEmpty()) {
        警告訊息(單據設定值().拒絕訊息, QStringLiteral("警告"), this);
        return;
    }
    if (fml明細->編輯中()) fml明細->完成編輯();
    補零日期欄位(txt日期, 0);
    const 單據 新 = 畫面單據();
    if (auto 查 = 檢查表頭(新); 查.項目 != 檢查項目::無) {
        const bool 空白 = 查.項目 == 檢查項目::單號日期空白;
        顯示訊息(查.訊息, 訊息按鈕::確定, 空白 ? 訊息圖示::錯誤 : 訊息圖示::驚嘆,
                 QStringLiteral("錯誤"), this);
        QLineEdit* 欄 = 空白 ? txt單號 : txt日期;
        欄->setFocus();
        全選文字(欄);
        return;
    }
    const bool 新增 = 目前模式() != 模式::修改;
    if (!新增 && !記錄訊息::確定更新(this)) return;
    儲存要求 要求;
    要求.新增 = 新增;
    要求.目前單號 = m目前單號;
    要求.原單據 = 原明細;
    要求.新單據 = 新;
    要求.提案單號 = 新增 ? 提案單號 : QString();
    結果 r;
    {
        忙碌游標 忙;
        r = 儲存(g().g連線字串, 種類_, 要求);
    }
    if (!r.成功了()) {
        const 訊息圖示 圖示 = r.結果值 == 結果::來源拒絕 ? 訊息圖示::驚嘆 : 訊息圖示::錯誤;
        顯示訊息(r.訊息, 訊息按鈕::確定, 圖示, r.標題, this);
        if (r.列 >= 0) {
            fml明細->setFocus();
            fml明細->設定作用中儲存格(r.列 + 1, r.欄 + 1);
        }
        return;
    }
    提示訊息(r.訊息, r.標題, this);
    顯示指定單據(r.單號);
}

// ---- The grid ---------------------------------------------------------------

void 庫存調整表單::明細編輯結束(int 列, int 欄, QString& 文字, bool& 取消) {
    // Entries longer than the column takes are cut, said so, and neither
    // looked up nor formatted.
    const int 上限 = 欄 == 代號欄 ? 15 : 欄 == 名稱欄 ? 100 : 10;
    if (Big5::位元組數(文字) > 上限) {
        文字 = Big5::截取(文字, 上限);
        警告訊息(QStringLiteral("最多只可輸入%1個字!").arg(上限), QStringLiteral("訊息"), this);
        更新列數();
        return;
    }
    if (欄 == 代號欄) {
        // In a change of a saved slip the product of a line stays.
        if (目前模式() != 模式::新增 && 列 <= m明細筆數 &&
            !fml明細->文字(列, 代號欄).trimmed().isEmpty() &&
            文字.trimmed() != fml明細->文字(列, 代號欄).trimmed()) {
            取消 = true;
            return;
        }
        if (文字.trimmed().isEmpty()) return;
        if (!產品代號輸入(列, 文字)) 取消 = true;
        return;
    }
    if (欄 == 數量欄) {
        文字 = 文字.trimmed().isEmpty()
                   ? QStringLiteral("0")
                   : 資料庫::數字文字(資料庫::val(QString::number(資料庫::val(文字), 'f', 2)));
    }
    更新列數();
}

bool 庫存調整表單::產品代號輸入(int 列, const QString& 文字) {
    try {
        資料庫連線 cn(g().g連線字串);
        if (auto p = 查詢產品(cn, 文字, false)) {
            fml明細->設定文字(列, 代號欄, p->代號);
            fml明細->設定文字(列, 名稱欄, p->名稱);
            更新列數();
            顯示庫存(列);
            return true;
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("依產品代號取得產品資料錯誤"), this);
        return false;
    }
    // Not found: the pick-list, its products appended below the last line;
    // the typed text is dropped.
    附加挑選產品(文字.trimmed());
    return false;
}

void 庫存調整表單::附加挑選產品(const QString& 鍵) {
    const 多選結果 r = 開啟產品輔助視窗(鍵, g().g產品視窗範圍, QString(), this);
    if (!r.已確認) return;
    for (const auto& 列 : r.列) {
        const int 新列 = m明細筆數 + 1;
        fml明細->設定文字(新列, 代號欄, 列.value(1).toString().trimmed());
        fml明細->設定文字(新列, 名稱欄, 列.value(2).toString().trimmed());
        m明細筆數 = 新列;
    }
    cmd刪除->setEnabled(m明細筆數 >= fml明細->目前列());
}

void 庫存調整表單::更新列數() {
    const int 列 = fml明細->目前列();
    if (m明細筆數 < 列) m明細筆數 = 列;
    cmd刪除->setEnabled(m明細筆數 >= 列);
}

void 庫存調整表單::顯示庫存(int 列) {
    const QString 代號 = fml明細->文字(列, 代號欄).trimmed();
    if (代號.isEmpty()) {
        lbl庫存數->clear();
        return;
    }
    try {
        資料庫連線 cn(g().g連線字串);
        lbl庫存數->setText(產品庫存(cn, 代號));
    } catch (const 資料庫錯誤&) {
        lbl庫存數->clear();
    }
}

void 庫存調整表單::刪除明細列() {
    const int 列 = fml明細->目前列();
    if (列 < 1 || 列 > m明細筆數) return;
    fml明細->刪除列(列);
    --m明細筆數;
    cmd刪除->setEnabled(m明細筆數 >= fml明細->目前列());
    fml明細->setFocus();
}

// ---- Query panel ------------------------------------------------------------

void 庫存調整表單::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    p->lbl查詢名稱[2]->setText(QStringLiteral("起始日期:"));
    p->lbl查詢名稱[3]->setText(QStringLiteral("結束日期:"));
    p->txt查詢內容[2]->setMaxLength(7);
    p->txt查詢內容[3]->setMaxLength(7);
    p->txt查詢內容[2]->setText(六十天前日期().left(5) + QStringLiteral("01"));
    p->txt查詢內容[3]->setText(本月最後一天());
    const QString 首 =
        種類_ == 種類::出庫 ? QStringLiteral("出庫單號:") : QStringLiteral("入庫單號:");
    const QString 標籤[] = {首, QStringLiteral("產品代號:"), QStringLiteral("產品名稱:"),
                            QStringLiteral("備　　註:")};
    const int 長度[] = {9, 15, 50, 50};
    if (k < 0 || k > 3) return;
    p->lbl查詢名稱[0]->setText(標籤[k]);
    p->txt查詢內容[0]->setMaxLength(長度[k]);
    p->txt查詢內容[0]->clear();
    p->txt查詢內容[0]->setFocus();
}

void 庫存調整表單::開始查詢() {
    auto* p = pic查詢明細表;
    const int 選項 = qMax(0, p->選擇());
    執行查詢(
        [&] {
            資料庫連線 cn(g().g連線字串);
            return 查詢清單(cn, 種類_, 選項, p->條件(0), p->條件(2), p->條件(3));
        },
        {1000, 800, 1600, 3600, 800, 2100, 0});
}

// ---- Print panel --------------------------------------------------------------

void 庫存調整表單::準備列印面板() {
    auto* p = pic列印;
    p->lbl列印單筆->setText(m目前單號);
    p->txt列印範圍[0]->setText(六十天前日期().left(5) + QStringLiteral("01"));
    p->txt列印範圍[1]->setText(本月最後一天());
    p->txt列印範圍[3]->setText(QString(15, QLatin1Char('z')));
    if (p->選擇() < 0) p->選擇條件(2);
}

void 庫存調整表單::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    const int 選 = p->選擇();
    const 庫存報表::列印範圍 範圍 = 選 == 0   ? 庫存報表::列印範圍::單筆
                                    : 選 == 1 ? 庫存報表::列印範圍::全部
                                              : 庫存報表::列印範圍::範圍;
    if (範圍 == 庫存報表::列印範圍::範圍 && (!庫存表單::檢查日期欄(p->txt列印範圍[0], this) ||
                                             !庫存表單::檢查日期欄(p->txt列印範圍[1], this)))
        return;
    庫存報表::列印參數 參數;
    if (範圍 == 庫存報表::列印範圍::範圍) {
        參數.參數5 = p->txt列印範圍[0]->text().trimmed();
        參數.參數6 = p->txt列印範圍[1]->text().trimmed();
        參數.參數1 = p->txt列印範圍[2]->text().trimmed();
        參數.參數2 = p->txt列印範圍[3]->text().trimmed();
        參數.參數3 = p->txt列印範圍[4]->text().trimmed();
    }
    if (參數.參數6.isEmpty()) 參數.參數6 = QStringLiteral("9999999");
    if (參數.參數2.isEmpty()) 參數.參數2 = QString(15, QLatin1Char('z'));
    s.g列印參數5 = 參數.參數5;
    s.g列印參數6 = 參數.參數6;
    s.g列印參數1 = 參數.參數1;
    s.g列印參數2 = 參數.參數2;
    s.g列印參數3 = 參數.參數3;
    const auto 語法 = 庫存報表::明細表語法(種類_, 範圍, m目前單號, 參數);
    try {
        {
            忙碌游標 忙;
            資料庫連線 cn(s.g連線字串);
            const 資料集 rs = cn.查詢(語法.sql, 語法.參數);
            if (rs.空的()) {
                提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"),
                         this);
                return;
            }
            if (範圍 == 庫存報表::列印範圍::單筆)
                參數.參數5 = 參數.參數6 = rs.文字(QStringLiteral("日期"));
            公司資料::讀取公司抬頭(s.g連線字串);
        }
        const bool 預覽 = 方式 != QStringLiteral("列印");
        if (種類_ == 種類::出庫) {
            rpt產品出庫明細表 v(s.g連線字串, 語法, 參數, s.g公司名稱);
            庫存表單::輸出版面(v, 預覽, this);
        } else {
            rpt產品入庫明細表 v(s.g連線字串, 語法, 參數, s.g公司名稱);
            庫存表單::輸出版面(v, 預覽, this);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
    }
}
