#include "invoiceregisters/frm發票登錄.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "invoiceregisters/rpt客戶發票明細表.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"
#include "platform/reporting/報表資料來源.h"
#include "reports/common/報表陳述.h"

註冊功能表單類別(frm客戶發票登錄);
註冊功能表單類別(frm廠商發票登錄);

namespace {

// The boxes a save reads as typed.
const QVector<表頭對應<發票登錄::登錄輸入>>& 輸入欄() {
    using I = 發票登錄::登錄輸入;
    static const QVector<表頭對應<I>> 欄{
        {"txt發票日期", &I::日期}, {"txt說明", &I::說明},     {"txt金額", &I::金額},
        {"txt發票稅額", &I::稅額}, {"txt發票總額", &I::總額},
    };
    return 欄;
}

}  // namespace

frm發票登錄::frm發票登錄(const 宣告& 定義, QWidget* 父)
    : 主檔表單(父), 登錄_(定義.登錄), 宣告_(定義) {
    setObjectName(定義.物件名稱);
    setWindowTitle(定義.標題);
    離開詢問 = 定義.離開詢問;
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依發票號碼顯示資料發生錯誤!");
    載入錯誤標題 = QStringLiteral("取得所有發票號碼錯誤");
    重複訊息 = QStringLiteral("發票號碼重複!");
    顯示焦點欄位 = QStringLiteral("txt發票日期");
    新增焦點欄位 = QStringLiteral("txt發票號碼");
    移動重讀 = true;
    兩端解鎖 = true;
    // A change or a delete carries the row as it was shown over these columns.
    資料表.欄位 = 發票登錄::影像欄位();
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
    挑選視窗 = [this](const QString& 鍵) { return 宣告_.挑選(鍵, this); };

    建立卡片();

    // The query panel: three kinds over box 0 (letters in capitals), the
    // date range on boxes 2 and 3, allowances only at a tick. Box 1 stays on
    // the panel without a caption, takes any character as typed and no part
    // in the query.
    查詢定義 q;
    q.選項 = {{.標題 = "發票號碼", .標籤 = "發票號碼:", .長度 = 10, .取焦點 = false},
              {.標題 = 登錄_->代號欄, .標籤 = 定義.代號欄標籤, .長度 = 10},
              {.標題 = 登錄_->名稱欄位, .標籤 = 定義.名稱欄標籤, .長度 = 20}};
    q.區間 = {{.欄 = "發票日期",
               .起方塊 = 2,
               .迄方塊 = 3,
               .起標籤 = "起始日期:",
               .迄標籤 = "結束日期:",
               .長度 = 7,
               .起預設 = 六十天前月初,
               .迄預設 = [] { return 本月最後一天(); }}};
    q.方塊數 = 4;
    查詢面板設定 面板;
    面板.首框轉大寫 = true;
    面板.條件框名稱 = QStringLiteral("frame查詢條件");
    面板.確定標題 = QStringLiteral(" 確 定     ");
    面板.取消標題 = QStringLiteral(" 取 消     ");
    宣告查詢(q, 面板);
    chk查詢折讓 = 加入查詢篩選(QStringLiteral("chk查詢折讓"), QStringLiteral("折讓"), false);
    for (int i : {2, 3}) 安裝按鍵過濾(pic查詢明細表->txt查詢內容[i], 1);

    建立列印面板();

    resize(760, 480);
    畫面置中(this);
    清除畫面();
}

void frm發票登錄::建立卡片() {
    const 登錄定義& d = *登錄_;
    const auto 數字欄 = [](const char* 名稱, const char* 欄, const char* 標籤, QLineEdit*& 成員) {
        卡片欄位 f{.名稱 = 名稱, .欄 = 欄, .標籤 = 標籤, .長度 = 10, .按鍵 = 1};
        f.成員 = 綁定(成員);
        return f;
    };
    // clang-format off
    宣告卡片({
        {.名稱 = "txt發票號碼", .種類 = 欄位種類::代號, .欄 = "發票號碼", .標籤 = "發票號碼:",
         .長度 = 12, .列 = 0, .成員 = 綁定(txt發票號碼)},
        {.名稱 = "chk折讓", .種類 = 欄位種類::核取, .欄 = "折讓", .項目 = {"折讓"}, .值 = {"1", "0"},
         .列 = 0, .行 = 1, .成員 = 綁定(chk折讓)},
        {.名稱 = "txt發票日期", .種類 = 欄位種類::民國日期, .欄 = "發票日期", .標籤 = "發票日期:",
         .列 = 1, .成員 = 綁定(txt發票日期)},
        {.名稱 = d.代號框, .種類 = 欄位種類::代號, .欄 = d.代號欄, .標籤 = 宣告_.名稱欄標籤,
         .長度 = 10, .列 = 2, .跨行 = 3, .成員 = 綁定(txt代號)},
        數字欄("txt金額", "金額", "金　　額:", txt金額),
        數字欄("txt發票稅額", "發票稅額", "發票稅額:", txt發票稅額),
        數字欄("txt發票總額", "發票總額", "發票總額:", txt發票總額),
        {.名稱 = "txt說明", .欄 = "說明", .標籤 = "說　　明:", .長度 = 50, .跨行 = 3,
         .成員 = 綁定(txt說明)},
    });
    // clang-format on
    for (QLineEdit* t : {txt金額, txt發票稅額, txt發票總額})
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* 旁 = new QWidget(pic基本資料);
    auto* h = new QHBoxLayout(旁);
    h->setContentsMargins(0, 0, 0, 0);
    scmd代號 = new QPushButton(宣告_.視窗鈕文字, 旁);
    scmd代號->setObjectName(宣告_.代號鈕);
    scmd代號->setFocusPolicy(Qt::NoFocus);
    scmd代號->setAutoDefault(false);
    lbl簡稱 = new QLabel(旁);
    lbl簡稱->setObjectName(宣告_.簡稱標籤);
    lbl簡稱->setFrameShape(QFrame::Box);
    lbl簡稱->setAlignment(Qt::AlignCenter);
    lbl簡稱->setMinimumWidth(200);
    lbl簡稱->setStyleSheet(QStringLiteral("background: white; color: black;"));
    h->addWidget(scmd代號);
    h->addWidget(lbl簡稱, 1);
    // The captions are blue.
    for (QLabel* l : pic基本資料->findChildren<QLabel*>())
        if (!旁->isAncestorOf(l)) 面板色彩::設定文字色(l, 面板色彩::藍);
    卡().旁加(txt代號->objectName(), 旁, true);  // the name one box high
    卡().排列({.伸展行 = 1, .餘高在下 = true});

    // A changed code no longer names the counterpart shown.
    QObject::connect(txt代號, &QLineEdit::textChanged, this, [this] {
        lbl簡稱->clear();
        m稅率 = 0;
    });
    QObject::connect(scmd代號, &QPushButton::clicked, this, [this] { 挑選代號(); });
    // Every typed amount brings the tax and total along; the tax brings the total.
    QObject::connect(txt金額, &QLineEdit::textEdited, this, [this] { 計算稅額(); });
    QObject::connect(txt發票稅額, &QLineEdit::textChanged, this, [this] { 計算總額(); });
}

void frm發票登錄::建立列印面板() {
    列印宣告 p;
    p.面板.範圍方塊數 = 5;
    p.面板.方塊標籤 = {QStringLiteral("發票日期:")};
    p.範圍轉大寫 = false;
    宣告列印(p);
    auto* 面 = pic列印;
    auto& 框 = 面->txt列印範圍;
    for (int i : {0, 1}) {
        框[i]->setMaxLength(7);
        安裝按鍵過濾(框[i], 1);
        QLineEdit* t = 框[i];
        離開欄位時(t, [t] {
            const QString s = 補零民國日期(t->text());
            if (s != t->text()) t->setText(s);
        });
    }
    for (int i : {2, 3, 4}) {
        框[i]->setMaxLength(i == 4 ? 20 : 10);
        安裝轉大寫(框[i]);
    }
    // The captions: the dates before box 0, the numbers and the counterpart
    // on rows of their own with the pick button beside box 4.
    scmd對象 = new QPushButton(宣告_.視窗鈕文字, 面);
    scmd對象->setObjectName(宣告_.列印對象鈕);
    scmd對象->setAutoDefault(false);
    列印範圍格({{"lbl列印號碼", "發票號碼:", 2, 3, "lbl列印至"},
                {"lbl列印對象", 宣告_.名稱欄標籤, 4, -1, {}, scmd對象}});
    QObject::connect(scmd對象, &QPushButton::clicked, this, [this] { 挑選列印對象(); });
}

// ---- Counterpart, tax and total -------------------------------------------------

void frm發票登錄::設定對象(const QString& 代號, const QString& 簡稱, double 稅率) {
    txt代號->setText(代號);  // empties the label first
    lbl簡稱->setText(簡稱);
    m稅率 = 簡稱.isEmpty() && 代號.isEmpty() ? 0 : 稅率;
    交接區().g發票稅率 = m稅率;
}

void frm發票登錄::代號Enter() {
    const QString 文字 = txt代號->text().trimmed();
    std::optional<發票登錄::對象> 找到;
    試行(宣告_.查對象錯誤, [&](資料庫連線& cn) { 找到 = 發票登錄::查對象(cn, *登錄_, 文字); });
    if (找到) {
        設定對象(找到->代號, 找到->簡稱, 找到->稅率);
        return;
    }
    const QVector<QVariant> 列 = 挑選視窗(文字);
    設定對象(列.value(0).toString().trimmed(), 列.value(1).toString().trimmed(),
             資料庫::val(列.value(宣告_.稅率位置).toString()));
}

void frm發票登錄::挑選代號() {
    const QVector<QVariant> 列 = 挑選視窗(txt代號->text().trimmed());
    if (列.value(0).toString().trimmed().isEmpty()) return;
    設定對象(列.value(0).toString().trimmed(), 列.value(1).toString().trimmed(),
             資料庫::val(列.value(宣告_.稅率位置).toString()));
    txt金額->setFocus();
}

void frm發票登錄::挑選列印對象() {
    QLineEdit* 框 = pic列印->txt列印範圍[4];
    const QVector<QVariant> 列 = 挑選視窗(框->text().trimmed());
    if (列.value(0).toString().trimmed().isEmpty()) return;
    放入原文(框, 列.value(1).toString().trimmed());
    框->setFocus();
}

void frm發票登錄::計算稅額() {
    const double 金額 = 資料庫::val(txt金額->text());
    txt發票稅額->setText(發票登錄::金額文字(發票登錄::稅額(m稅率, 金額)));
    計算總額();
}

void frm發票登錄::計算總額() {
    // A cleared screen stays blank.
    if (txt金額->text().isEmpty() && txt發票稅額->text().isEmpty()) return;
    const double 總額 =
        四捨五入(資料庫::val(txt金額->text()) + 資料庫::val(txt發票稅額->text()), 0);
    txt發票總額->setText(發票登錄::金額文字(總額));
}

// ---- Record steps -----------------------------------------------------------------

void frm發票登錄::首次載入() {
    按Enter時(txt代號, [this] { 代號Enter(); });
    按Enter時(txt金額, [this] { 計算稅額(); });
    const int r = 載入游標();
    if (r == 9) {
        鎖定畫面();
        return;
    }
    if (r == 0) m目前發票號碼 = 發票登錄::鍵的號碼(游標().最末鍵());
    新增記錄();
}

void frm發票登錄::新增記錄() {
    開始卡片模式(模式::新增);
    設定記錄按鈕(false, true);
    txt發票日期->setText(今日民國日期());
    chk折讓->setChecked(false);
    m稅率 = 0;
    txt發票號碼->setFocus();
    全選文字(txt發票號碼);
}

void frm發票登錄::解除鎖定畫面() {
    主檔表單::解除鎖定畫面();
    // The number of a stored invoice stays as stored.
    if (目前模式() == 模式::新增)
        可編輯欄位(txt發票號碼);
    else
        唯讀欄位(txt發票號碼);
}

void frm發票登錄::顯示狀態列(const QString& 模式) {
    // Only the query shows its count; every other mode leaves the bar blank.
    主檔表單::顯示狀態列(模式 == 模式::查詢 ? 模式 : 模式::列印);
}

QStringList frm發票登錄::讀取所有鍵() {
    資料庫連線 cn(連線字串());
    return 發票登錄::所有順序鍵(cn, *登錄_);
}

std::optional<記錄> frm發票登錄::讀取記錄(const QString& 鍵) {
    資料庫連線 cn(連線字串());
    const auto r = 發票登錄::讀取(cn, *登錄_, 發票登錄::鍵的號碼(鍵));
    if (!r) return std::nullopt;
    return 發票登錄::卡片記錄(*登錄_, *r);
}

int frm發票登錄::顯示記錄(const QString& 鍵) {
    m目前發票號碼 = 發票登錄::鍵的號碼(鍵.trimmed());
    m稅率 = 0;
    return 主檔表單::顯示記錄(鍵);
}

void frm發票登錄::記錄已顯示(const 記錄& r) {
    if (r.contains(QStringLiteral("目前簡稱"))) {
        lbl簡稱->setText(r.value(QStringLiteral("目前簡稱")).toString());
        m稅率 = r.value(QStringLiteral("目前稅率")).toDouble();
        交接區().g發票稅率 = m稅率;
    }
    // The stored total stands, whatever the tax box's rule made of it.
    txt發票總額->setText(r.value(QStringLiteral("發票總額")).toString());
    唯讀欄位(txt發票號碼);
}

QString frm發票登錄::畫面號碼() const { return txt發票號碼->text(); }

void frm發票登錄::儲存記錄() {
    const bool 新增 = 目前模式() == 模式::新增;
    發票登錄::登錄輸入 輸入;
    表頭讀出(pic基本資料, 輸入欄(), &輸入);
    輸入.號碼 = 畫面號碼();
    // A code shown with its name is the one to store (its customer may have
    // been deactivated since); a code typed and never looked up is looked up.
    const bool 已顯示對象 = !lbl簡稱->text().trimmed().isEmpty();
    輸入.代號 = 已顯示對象 ? QString() : txt代號->text();
    輸入.折讓 = chk折讓->isChecked();
    發票登錄::儲存檢查 查;
    if (!試行(新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤"),
              [&](資料庫連線& cn) { 查 = 發票登錄::檢查儲存(cn, *登錄_, 輸入); }))
        return;
    // The number in its stored form goes back into the box once it passed its
    // own checks, so that saving again gives the same number.
    const 發票登錄::號碼結果 號 = 發票登錄::整理號碼(輸入.號碼, 輸入.折讓, 輸入.日期);
    if (號.狀態 == 發票登錄::號碼檢查::可用 && 檢查日期(輸入.日期) != 9)
        txt發票號碼->setText(號.號碼);
    // A check that names no box is said as an error; one that does, as a
    // warning with its box focused and selected.
    if (!查.可存 && !通過檢查({{.失敗 = true,
                                .訊息 = 查.訊息,
                                .嚴重 = 查.焦點.isEmpty(),
                                .焦點 = 查.焦點.isEmpty() ? nullptr : 卡().控制項(查.焦點),
                                .全選 = true,
                                .標題 = 查.標題}},
                              this))
        return;
    if (已顯示對象) {
        查.記錄.代號 = txt代號->text().trimmed();
        查.記錄.簡稱 = lbl簡稱->text().trimmed();
    } else if (查.對象值) {
        設定對象(查.對象值->代號, 查.對象值->簡稱, 查.對象值->稅率);
    } else if (!txt代號->text().isEmpty()) {
        txt代號->clear();
    }
    // A total that is not amount plus tax is stored once the clerk says so.
    if (查.總額不符 && !詢問訊息(發票登錄::總額不符詢問, QStringLiteral("詢問"), this)) return;
    if (!新增 && !記錄訊息::確定更新(this)) return;
    const QString 原號碼 = 新增 ? QString() : 發票登錄::鍵的號碼(目前鍵());
    發票登錄::儲存結果 存;
    {
        忙碌游標 忙碌;
        存 = 發票登錄::儲存(連線字串(), *登錄_, 查.記錄, 原號碼, 顯示影像(), 查.總額不符);
    }
    if (!存.成功) {
        錯誤訊息(存.訊息, 存.標題, this);
        return;
    }
    if (新增) {
        記錄訊息::儲存完畢(this);
        if (載入游標() == 0) m目前發票號碼 = 發票登錄::鍵的號碼(游標().最末鍵());
        新增記錄();
        return;
    }
    記錄訊息::更新完畢(this);
    // The record stays on the screen under the key it is stored under now.
    標準開啟(發票登錄::順序鍵(查.記錄.發票日期, 存.號碼));
}

void frm發票登錄::刪除記錄() {
    if (!記錄訊息::確定刪除(this)) return;
    發票登錄::儲存結果 結果;
    {
        忙碌游標 忙碌;
        結果 = 發票登錄::刪除(連線字串(), *登錄_, 發票登錄::鍵的號碼(目前鍵()), 顯示影像());
    }
    if (!結果.成功) {
        錯誤訊息(結果.訊息, 結果.標題, this);
        return;
    }
    記錄訊息::刪除完畢(this);
    修改記錄();
}

// ---- Query panel ----------------------------------------------------------------------

void frm發票登錄::開始查詢() {
    auto* p = pic查詢明細表;
    const int 種類 = qMax(0, p->選擇());
    執行查詢(連線字串(),
             發票登錄::查詢語法(*登錄_, 種類, p->條件(0), p->條件(2), p->條件(3),
                                chk查詢折讓->isChecked()),
             發票登錄::查詢欄寬());
    p->MSHFlexGrid1->設定欄對齊(1, Qt::AlignCenter);
}

void frm發票登錄::開啟查詢結果(const QString& 號碼) {
    QString 鍵 = 號碼.trimmed();
    // A failed read is passed over: the display below reports a row it cannot read.
    連線靜默試行(連線字串(), [&](資料庫連線& cn) {
        if (const auto r = 發票登錄::讀取(cn, *登錄_, 鍵))
            鍵 = 發票登錄::順序鍵(r->記錄.發票日期, r->記錄.發票號碼);
    });
    標準開啟(鍵);
}

// ---- Print panel ------------------------------------------------------------------------

void frm發票登錄::準備列印面板() {
    auto* p = pic列印;
    for (QLineEdit* t : p->txt列印範圍) 欄位可編輯(t);
    p->lbl列印單筆->setText(m目前發票號碼);
    p->txt列印範圍[0]->setText(六十天前月初());
    p->txt列印範圍[1]->setText(本月最後一天());
    p->txt列印範圍[2]->clear();
    放入原文(p->txt列印範圍[3], QString(10, QLatin1Char('z')));
    p->txt列印範圍[4]->clear();
    p->選擇條件(2);
}

void frm發票登錄::設定列印條件(int 索引) {
    auto* p = pic列印;
    const bool 範圍 = 索引 == 2;
    for (QLineEdit* t : p->txt列印範圍) 範圍 ? 欄位可編輯(t) : 欄位唯讀(t);
    scmd對象->setEnabled(範圍);
    if (範圍) p->txt列印範圍[0]->setFocus();
}

void frm發票登錄::列印(const QString& 方式) {
    auto* p = pic列印;
    QStringList 框;
    for (QLineEdit* t : p->txt列印範圍) 框 << t->text();
    const 發票登錄::列印條件 c = 發票登錄::面板列印條件(p->選擇(), m目前發票號碼, 框);
    QVector<發票登錄::列印列> 列;
    if (!試行(QStringLiteral("印表錯誤"), [&](資料庫連線& cn) {
            列 = 發票登錄::列印資料(cn, *登錄_, c);
            // A company without its record prints an empty heading.
            if (!列.isEmpty()) 公司資料::讀取公司抬頭(連線字串());
        }))
        return;
    if (列.isEmpty()) {
        記錄訊息::查無任何資料(this);
        return;
    }
    // The heading states the dates of what is printed, not the boxes'.
    const auto [起, 迄] = 發票登錄::抬頭日期(c, 列);
    寫入列印參數(g(), {{5, 起}, {6, 迄}, {1, c.號碼起}, {2, 發票登錄::補z(c.號碼迄)}, {3, c.對象}});
    const 列印陣列 陣列 = 列印陣列::由列建立(發票登錄::列印表列(列), rpt客戶發票明細表::欄名());
    try {
        列印版面(宣告_.版面(), 陣列, 方式 == QStringLiteral("預覽列印"), this);
    } catch (const std::exception& e) {
        錯誤訊息(QString::fromUtf8(e.what()), QStringLiteral("印表錯誤"), this);
    }
}

// ---- The two registers ------------------------------------------------------------------

frm客戶發票登錄::frm客戶發票登錄(QWidget* 父)
    : frm發票登錄({.登錄 = &發票登錄::客戶登錄(),
                   .物件名稱 = QStringLiteral("frm客戶發票登錄"),
                   .標題 = QStringLiteral("客戶發票登錄"),
                   .離開詢問 = QStringLiteral("確定離開客戶發票登錄嗎？"),
                   .代號鈕 = QStringLiteral("scmd客戶代號"),
                   .簡稱標籤 = QStringLiteral("lbl客戶簡稱"),
                   .列印對象鈕 = QStringLiteral("scmd客戶"),
                   .視窗鈕文字 = QStringLiteral("客戶視窗"),
                   .代號欄標籤 = QStringLiteral("客戶代號:"),
                   .名稱欄標籤 = QStringLiteral("客戶名稱:"),
                   .查對象錯誤 = QStringLiteral("依客戶代號取得客戶資料錯誤"),
                   .稅率位置 = 5,
                   .挑選 = [](const QString& 鍵,
                              QWidget* 父視窗) { return 開啟客戶輔助視窗(鍵, false, 父視窗); },
                   .版面 = [] { return std::make_unique<rpt客戶發票明細表>(); }},
                  父) {}

frm廠商發票登錄::frm廠商發票登錄(QWidget* 父)
    : frm發票登錄(
          {.登錄 = &發票登錄::廠商登錄(),
           .物件名稱 = QStringLiteral("frm廠商發票登錄"),
           .標題 = QStringLiteral("廠商發票登錄"),
           .離開詢問 = QStringLiteral("確定離開廠商發票登錄嗎？"),
           .代號鈕 = QStringLiteral("scmd廠商代號"),
           .簡稱標籤 = QStringLiteral("lbl廠商簡稱"),
           .列印對象鈕 = QStringLiteral("scmd廠商"),
           .視窗鈕文字 = QStringLiteral("廠商視窗"),
           .代號欄標籤 = QStringLiteral("廠商代號:"),
           .名稱欄標籤 = QStringLiteral("廠商名稱:"),
           .查對象錯誤 = QStringLiteral("依廠商代號取得廠商資料錯誤"),
           .稅率位置 = 3,
           .挑選 = [](const QString& 鍵, QWidget* 父視窗) { return 開啟廠商輔助視窗(鍵, 父視窗); },
           .版面 = [] { return std::make_unique<rpt廠商發票明細表>(); }},
          父) {}
