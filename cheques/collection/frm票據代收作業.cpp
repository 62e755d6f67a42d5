#include "cheques/collection/frm票據代收作業.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cheques/collection/frm整批代收.h"
#include "cheques/兌現畫面.h"
#include "cheques/票據挑選視窗.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "masters/accounts/frm會計科目輔助視窗.h"
#include "picklists/forms/挑選視窗.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/附屬工具列區.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm票據代收作業);

namespace {

const QVector<QString 代收明細列::*>& 明細欄() {
    using L = 代收明細列;
    static const QVector<QString L::*> 欄{&L::銷帳單號, &L::客戶代號, &L::客戶簡稱, &L::票面銀行,
                                        &L::支票金額, &L::支票號碼, &L::到期日,   &L::天數,
                                        &L::入帳銀行, &L::代收,     &L::種類,     &L::代收單號,
                                        &L::序};
    return 欄;
}

QString 挑選文字(const 挑選結果& r, int i) { return r.value(i).toString().trimmed(); }

}  // namespace

frm票據代收作業::frm票據代收作業(QWidget* 父) : 單據表單(父) {
    宣告單據名稱({"frm票據代收作業", "票據代收作業", "確定離開票據代收作業嗎？", "依代收單號顯示資料發生錯誤!", "代收"});
    新增完畢標題 = QStringLiteral("資料儲存");
    停用F2 = true;
    按鈕(QStringLiteral("add"))->setText(QStringLiteral("新增  "));
    按鈕(QStringLiteral("edit"))->setText(QStringLiteral("修改  "));
    按鈕(QStringLiteral("first"))->setText(QStringLiteral("  第一筆  "));
    清單鍵修剪 = true;  // an empty list's row opens nothing
    // The first activation fills the query list's kinds and opens a new slip
    // (no newest number nor phrases to read first).
    首次新增 = true;
    首次讀取最新 = false;
    首次讀取片語 = false;
    首次準備 = [this] {
        cbo查詢種類->clear();
        cbo查詢種類->addItems({QString(), 票據代收::銷帳, 票據代收::人工});
        cbo查詢種類->setCurrentIndex(0);
    };
    建立畫面();
    新增焦點 = txt銀行名稱;
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    // The slip on screen previewed without entering print mode.
    宣告工具鈕({{.鍵 = "預覽列印", .標題 = "列印", .提示 = "列印票據代收明細表", .之後 = "print",
                 .動作 = [this] { 列印(QStringLiteral("預覽列印")); }, .記錄按鈕 = true}});
    清除畫面();
    畫面置中(this);
}

void frm票據代收作業::建立畫面() {
    using K = 欄位種類;
    auto 欄 = [](const char* 名稱, K 種類, const char* 標籤, int 長度, int 列, int 行,
                std::function<void(QWidget*)> 成員) {
        卡片欄位 f = 表頭欄(名稱, 種類, 標籤, 列, 行, std::move(成員));
        f.長度 = 長度;
        return f;
    };
    卡片欄位 單號 = 欄("txt代收單號", K::代號, "代收單號:", 10, 0, 0, 綁定(txt代收單號));
    單號.解鎖詢問 = QStringLiteral("確定修改代收單號?");
    // The bank over the whole line (its window button and code beside it);
    // the account code and the bank's account number below it.
    卡片欄位 銀行 = 欄("txt銀行名稱", K::文字, "銀行名稱:", 20, 1, 0, 綁定(txt銀行名稱));
    銀行.跨行 = 3;
    卡片欄位 帳號 = 欄("txt帳號", K::文字, "帳　　號:", 20, 2, 1, 綁定(txt帳號));
    帳號.唯讀 = true;
    // Each field with the member it shows and saves; the bank's code beside
    // its name follows them in the display's map.
    using H = 代收表頭;
    const QVector<存放表頭欄<H>> 表頭欄位{
        {單號, &H::代收單號},
        {欄("txt代收日期", K::民國日期, "代收日期:", 7, 0, 1, 綁定(txt代收日期)), &H::代收日期},
        {銀行, &H::銀行名稱},
        {帳號, &H::帳號},
        {欄("txt會計科目代號", K::代號, "會計科目:", 10, 2, 0, 綁定(txt會計科目代號)), &H::會計科目代號},
    };
    表頭欄_ = 存放表頭對應(表頭欄位) << 表頭對應<H>("txt銀行代號", &H::銀行代號);

    const auto 中 = Qt::AlignCenter;
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const auto 左 = Qt::AlignLeft | Qt::AlignVCenter;
    // Nothing is typed into a cell: only Enter reaches the grid.
    const auto 只有Enter = [](int c) { return c == '\r' || c == '\n' ? c : 0; };
    const auto 不清除 = [](int) { return false; };
    auto 欄位 = [&](const char* 標題, double 寬, Qt::Alignment 對齊, bool 隱藏 = false) {
        return 明細欄位{.標題 = QString::fromUtf8(標題), .寬 = 寬, .隱藏 = 隱藏, .鎖定 = true,
                        .對齊 = 對齊, .過濾 = 只有Enter, .可清除 = 不清除};
    };
    明細欄位 入帳銀行 = 欄位("入帳銀行", 16, 左);
    入帳銀行.F9 = [this](int 列) { 明細銀行(列); };
    const QVector<明細欄位> 明細{
        欄位("銷帳單號", 11, 中),       欄位("客戶代號", 10, 左, true), 欄位("客戶簡稱", 12, 左),
        欄位("票面銀行", 14, 左),       欄位("支票金額", 11, 右),       欄位("支票號碼", 13, 左),
        欄位("到期日", 9, 中),          欄位("天數", 6, 右),            入帳銀行,
        欄位("代收", 5, 中),            欄位("種類", 6, 中, true),      欄位("代收單號", 11, 中, true),
        欄位("序", 5, 中, true),        欄位("修改", 5, 中, true),
    };
    建立單據(存放表頭欄位(表頭欄位), QStringLiteral("fml明細"), 明細, 1);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);

    // Each look-up's button in the cell of its box, right of it: the bank's
    // window button and code after its name, the account's button and name
    // after its code.
    auto 旁 = [this](const char* 名稱) {
        auto* w = new QWidget(pic表頭);
        w->setObjectName(QString::fromUtf8(名稱));
        auto* 版 = new QHBoxLayout(w);
        版->setContentsMargins(0, 0, 0, 0);
        return w;
    };
    QWidget* 銀行列 = 旁("pic銀行");
    scmd銀行代號 = new QPushButton(QStringLiteral("銀行視窗"), 銀行列);
    scmd銀行代號->setObjectName(QStringLiteral("scmd銀行代號"));
    txt銀行代號 = new QLineEdit(銀行列);
    txt銀行代號->setObjectName(QStringLiteral("txt銀行代號"));
    txt銀行代號->setMaxLength(10);
    最少字寬(txt銀行代號, 10);
    txt銀行代號->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    唯讀欄位(txt銀行代號);
    銀行列->layout()->addWidget(scmd銀行代號);
    銀行列->layout()->addWidget(txt銀行代號);
    表頭_.旁加(QStringLiteral("txt銀行名稱"), 銀行列);
    QWidget* 科目列 = 旁("pic會計科目");
    scmd會計科目 = new QPushButton(QStringLiteral("..."), 科目列);
    scmd會計科目->setObjectName(QStringLiteral("scmd會計科目"));
    lbl科目名稱 = new QLabel(科目列);
    lbl科目名稱->setObjectName(QStringLiteral("lbl科目名稱"));
    科目列->layout()->addWidget(scmd會計科目);
    科目列->layout()->addWidget(lbl科目名稱);
    表頭_.旁加(QStringLiteral("txt會計科目代號"), 科目列, true);
    宣告顯示標籤({lbl科目名稱});
    connect(scmd會計科目, &QPushButton::clicked, this, [this] { 會計科目視窗(); });

    // The bank by its name or code (a cancelled pick-list empties the
    // three), or from 銀行視窗. A typed change leaves the looked-up half
    // behind: a new bank name has no code or account yet, a new account
    // code no name.
    auto 銀行框 = 銀行查找框(txt銀行名稱, scmd銀行代號, this);
    銀行框.填入欄 = {{txt銀行名稱, &兌現銀行::名稱}, {txt銀行代號, &兌現銀行::代號},
               {txt帳號, &兌現銀行::帳號}};
    // The bank's own ledger account replaces the one shown.
    銀行框.填入 = [this](const 兌現銀行& b) {
        if (!b.科目.isEmpty()) 填入科目(b.科目, 取得科目名稱(b.科目));
    };
    銀行框.挑選焦點 = txt會計科目代號;
    銀行框.隨改清除 = {txt銀行代號, txt帳號};
    宣告查找框(銀行框);
    connect(txt會計科目代號, &QLineEdit::textEdited, this, [this] { lbl科目名稱->clear(); });
    // A stored slip holding a cashed cheque says why its date and account
    // are read-only.
    for (auto [框, 欄] :
         {std::pair{txt代收日期, "「代收日期」"}, std::pair{txt會計科目代號, "「會計科目」"}})
        按下滑鼠時(框, [this, 欄 = QString::fromUtf8(欄)] {
            const QString 訊息 = 已兌現鎖定訊息(欄);
            if (!訊息.isEmpty()) 警告訊息(訊息, QStringLiteral("警告"), this);
        });
    停用Enter換欄(txt會計科目代號);
    connect(txt會計科目代號, &QLineEdit::returnPressed, this, [this] { 會計科目Enter(); });

    建立明細按鈕列({{"scmd明細新增", "明細新增", [this] { 明細新增(); }, &scmd明細新增}}, QStringLiteral("明細刪除"));
    fml明細->點選.連接(this, [this](int 列, int 欄) { 點選儲存格(列, 欄); });

    Toolbar2 = 加入下列工具列(QStringLiteral("Toolbar2"), {{"整批", "整批", "整批"}}, [this](const QString& 鍵) {
        if (鍵 == QStringLiteral("整批")) 整批代收();
    });
}

// ---- Slips ------------------------------------------------------------------------------

void frm票據代收作業::新單據() {
    m已兌現.clear();
    可編輯欄位(txt代收日期);
    可編輯欄位(txt會計科目代號);
    scmd會計科目->setEnabled(true);
    txt代收單號->clear();
    // The bank's code and account beside its name go with it: a new slip
    // shows no bank and stores none.
    txt銀行代號->clear();
    txt帳號->clear();
    可編輯欄位(txt代收單號);
    // A new slip takes its bank; a stored one keeps it (the display locks it).
    可編輯欄位(txt銀行名稱);
    scmd銀行代號->setEnabled(true);
    txt代收日期->setText(今日民國日期());
    // The bank account of the deposit; never the notes account itself.
    填入科目(票據代收::預設科目, 取得科目名稱(票據代收::預設科目));
    載入未代收票據();
}

代收表頭 frm票據代收作業::畫面表頭() const {
    代收表頭 h;
    表頭修剪讀出(pic表頭, 表頭欄_, &h);
    return h;
}

QVector<代收明細列> frm票據代收作業::畫面明細() const { return 表格轉明細(明細欄(), m明細筆數); }

void frm票據代收作業::顯示狀態列(const QString& 名稱) {
    單據表單::顯示狀態列(名稱);
    if (名稱 == 模式::新增 || 名稱 == 模式::修改) 狀態面板(1)->setText(QStringLiteral("總筆數"));
}

void frm票據代收作業::顯示筆數() { 顯示明細筆數(); }

void frm票據代收作業::填入明細(const QVector<代收明細列>& 列) { 取代明細(列, 明細欄()); }

void frm票據代收作業::明細已變更(int 列, int) {
    收攏明細(列);
    鎖定兌現明細();
}

void frm票據代收作業::明細游標已移動() { 鎖定兌現明細(); }

QString frm票據代收作業::已兌現日期(int 列) const {
    if (列 < 1 || 列 > m明細筆數 || fml明細->文字(列, 欄種類).trimmed() != 票據代收::銷帳)
        return {};
    return m已兌現.value(fml明細->文字(列, 欄銷帳單號).trimmed());
}

QString frm票據代收作業::已兌現鎖定訊息(const QString& 欄) const {
    if (m已兌現.isEmpty() || 目前模式() != 模式::修改) return {};
    return 票據代收::已兌現訊息(m已兌現.firstKey(), m已兌現.first(),
                                欄 + QStringLiteral("不可更改!"));
}

void frm票據代收作業::鎖定兌現明細() {
    if (cmd刪除 && !已兌現日期(fml明細->目前列()).isEmpty()) cmd刪除->setEnabled(false);
}

bool frm票據代收作業::可修改單號() const {
    const QString 訊息 = 已兌現鎖定訊息(QStringLiteral("「代收單號」"));
    if (訊息.isEmpty()) return true;
    警告訊息(訊息, QStringLiteral("警告"), const_cast<frm票據代收作業*>(this));
    return false;
}

int frm票據代收作業::移動單號(移動方向 方向, QString* 單號) {
    const int r = 單據表單::移動單號(方向, 單號);
    if (r == 0 && (方向 == 移動方向::上一筆 || 方向 == 移動方向::下一筆)) 解除鎖定畫面();
    return r;
}

void frm票據代收作業::宣告單據步驟() {
    宣告移動(鄰近單號移動(
        QStringLiteral("取得所有代收單號錯誤"), [](資料庫連線& cn) { return 票據代收::最大單號(cn); },
        [](資料庫連線& cn, const QString& 方向, const QString& 從) {
            if (方向 == QStringLiteral("第一筆")) return 票據代收::最小單號(cn);
            if (方向 == QStringLiteral("最末筆")) return 票據代收::最大單號(cn);
            return 方向 == QStringLiteral("上一筆") ? 票據代收::上一筆(cn, 從) : 票據代收::下一筆(cn, 從);
        }));
    宣告顯示<代收資料, 代收明細列>({
        .讀取 = 選用讀取<代收資料>([this](資料庫連線& cn, const QString& 單號) {
            auto 讀到 = 票據代收::讀取(cn, 單號);  // an empty number is never opened
            m已兌現.clear();
            if (讀到) {
                m顯示影像 = 票據代收::影像(*讀到);
                m已兌現 = 讀到->已兌現;
            }
            return 讀到;
        }),
        .填入 = [this](const 代收資料& d) {
            const QString 科目名稱 = 取得科目名稱(d.表頭.會計科目代號);
            表頭顯示(pic表頭, d.表頭, 表頭欄_);
            lbl科目名稱->setText(科目名稱);
        },
        .明細 = [](const 代收資料& d) { return d.明細; },
        .欄 = 明細欄(),
        .顯示後 = [this](const 代收資料&) {
            fml明細->設定列數(qMax(1, m明細筆數));
            唯讀欄位(txt代收單號);
            唯讀欄位(txt銀行名稱);
            scmd銀行代號->setEnabled(false);
            // A cashed cheque was booked on the slip's date and account;
            // an open box takes its editable look back.
            for (QLineEdit* t : {txt代收日期, txt會計科目代號})
                if (!m已兌現.isEmpty())
                    唯讀欄位(t);
                else if (!t->isReadOnly())
                    可編輯欄位(t);
            scmd會計科目->setEnabled(!txt會計科目代號->isReadOnly() &&
                                     txt會計科目代號->isEnabled());
            顯示筆數();
            fml明細->設定作用中儲存格(1, 1);
            設定明細按鈕();
            鎖定兌現明細();
        },
        .新單據 = false,
    });
    // The checks tidy the boxes as the save stores them; the bank question,
    // when the lines name another bank, stands in for the update question.
    宣告儲存({
        .檢查 = [this](單據儲存種類 種類) -> QVector<欄位檢查> {
            // A bank is stored only as the screen shows it: its name with its code.
            if (txt銀行代號->text().trimmed().isEmpty() || txt銀行名稱->text().trimmed().isEmpty()) {
                txt銀行名稱->clear();
                txt銀行代號->clear();
                txt帳號->clear();
            }
            代收表頭 h = 畫面表頭();
            const bool 科目空白 = h.會計科目代號.isEmpty();
            檢查_ = 票據代收::檢查(h, 畫面明細(), 種類 == 單據儲存種類::修改);
            txt代收日期->setText(h.代收日期);
            if (科目空白 && !h.會計科目代號.isEmpty())
                填入科目(h.會計科目代號, 取得科目名稱(h.會計科目代號));
            if (檢查_.結果 != 代收檢查::錯誤) return {};
            return {{true, 檢查_.訊息, false, findChild<QWidget*>(檢查_.焦點), false, 檢查_.標題}};
        },
        .詢問 = [this](單據儲存種類) {
            if (檢查_.結果 != 代收檢查::詢問) return 儲存詢問{};
            return 儲存詢問{檢查_.訊息, 檢查_.標題, 檢查_.警告 ? 訊息圖示::驚嘆 : 訊息圖示::詢問};
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            忙碌游標 忙;
            return 票據代收::儲存(單據環境(g()), 畫面要求(種類, 表頭欄_, 畫面明細(), 表頭讀法::修剪),
                                  系統時鐘::今天());
        },
    });
    // Nothing is deleted while no stored slip is shown: an empty number
    // would release every receipt on no slip.
    宣告刪除({.拒絕 =
                  [this] {
                      return m已兌現.isEmpty()
                                 ? QString()
                                 : 票據代收::已兌現訊息(m已兌現.firstKey(), m已兌現.first(),
                                                        票據代收::不可刪除代收單);
                  },
              .刪除 =
                  [this] {
                      忙碌游標 忙;
                      return 票據代收::刪除(g().g連線字串, m目前單號, m顯示影像);
                  },
              .無單號拒絕 = true});
}

// ---- Lines ------------------------------------------------------------------------------

void frm票據代收作業::載入未代收票據() {
    QVector<代收明細列> 列;
    const bool 成功 = 連線試行(
        g().g連線字串, QStringLiteral("顯示資料錯誤"), this,
        [&](資料庫連線& cn) {
            忙碌游標 忙;
            列 = 票據代收::未代收票據(cn);
        },
        true);
    填入明細(成功 ? 列 : QVector<代收明細列>{});
    if (成功 && !列.isEmpty()) fml明細->setFocus();
}

void frm票據代收作業::點選儲存格(int 列, int 欄) {
    if (列 < 1 || 列 > m明細筆數 || 欄 < 1) return;
    if (fml明細->欄標題(欄).trimmed() != QStringLiteral("代收")) return;
    const bool 已勾 = fml明細->文字(列, 欄).trimmed() == QStringLiteral("V");
    if (const QString 兌現 = 已兌現日期(列); 已勾 && !兌現.isEmpty()) {
        警告訊息(票據代收::已兌現訊息(fml明細->文字(列, 欄銷帳單號).trimmed(), 兌現,
                                      票據代收::不可取消代收),
                 QStringLiteral("警告"), this);
        return;
    }
    fml明細->設定文字(列, 欄, 已勾 ? QString() : QStringLiteral("V"));
}

void frm票據代收作業::整批代收() {
    {
        frm整批代收 d(this);
        d.exec();
        if (!d.已確認()) return;
    }
    int 變更 = 0;
    for (int r = 1; r <= m明細筆數; ++r)
        if (fml明細->文字(r, 欄代收).trimmed().isEmpty()) {
            fml明細->設定文字(r, 欄代收, QStringLiteral("V"));
            ++變更;
        }
    if (變更 == 0) 警告訊息(QStringLiteral("無相關資料!"), QStringLiteral("訊息"), this);
}

void frm票據代收作業::明細新增() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    const QVector<代收明細列> 已有 = 畫面明細();
    QStringList 已選{QString()};
    for (const auto& l : 已有) 已選 << l.銷帳單號.trimmed() + l.種類.trimmed();
    交接區().g已選代號 = 已選;
    const auto 查詢 = [已有](資料庫連線& cn, const QString&) {
        return 票據代收::可新增票據清單(cn, 已有);
    };
    const 挑選結果 r = 挑選明細票據(QStringLiteral("frm票據代收作業_新增輔助視窗"), 10400,
                                    {1100, 0, 1000, 1600, 1000, 1500, 900, 2000}, 查詢, this, true);
    const QString 單號 = 挑選文字(r, 0), 種類 = 挑選文字(r, 1);
    if (單號.isEmpty()) return;
    // Nothing is added for a cheque taken or cashed since the list was
    // read, or one the slip holds already; the new line becomes current.
    附加讀取明細(
        已有, 明細欄(), QStringLiteral("明細新增錯誤"),
        [&](資料庫連線& cn) {
            std::optional<代收明細列> c = 票據代收::未代收票據(cn, 單號, 種類);
            for (const auto& l : 已有)
                if (l.銷帳單號.trimmed() == 單號 && l.種類.trimmed() == 種類) c.reset();
            return c;
        },
        0, true);
}

void frm票據代收作業::明細銀行(int 列) {
    if (列 < 1 || 列 > m明細筆數) return;
    const 挑選結果 r = 開啟銀行輔助視窗(QString(), this);  // every bank
    const QString 名稱 = 挑選文字(r, 1);
    if (名稱.isEmpty()) return;
    fml明細->設定文字(列, 欄入帳銀行, 名稱);
    設定明細按鈕();
    鎖定兌現明細();
}

// ---- Bank and account -------------------------------------------------------------------

QString frm票據代收作業::取得科目名稱(const QString& 科目) {
    QString 名稱;
    連線試行(g().g連線字串, QStringLiteral("依代號取得科目資料錯誤"), this,
             [&](資料庫連線& cn) { 名稱 = 票據代收::科目名稱(cn, 科目); });
    return 名稱;
}

void frm票據代收作業::填入科目(const QString& 代號, const QString& 名稱) {
    txt會計科目代號->setText(代號);
    lbl科目名稱->setText(名稱);
}

void frm票據代收作業::會計科目Enter() {
    // A locked account is not looked up again (a pick-list would refill it).
    if (txt會計科目代號->isReadOnly()) {
        fml明細->setFocus();
        return;
    }
    std::optional<代收科目> a;
    if (!連線試行(g().g連線字串, QStringLiteral("依代號取得科目資料錯誤"), this,
                  [&](資料庫連線& cn) { a = 票據代收::科目(cn, txt會計科目代號->text()); }))
        return;
    if (!a) {
        const 挑選結果 r = 開啟會計科目輔助視窗(txt會計科目代號->text().trimmed(), this);
        // A cancel keeps the typed code, without a name.
        if (挑選文字(r, 0).isEmpty())
            lbl科目名稱->clear();
        else
            a = 代收科目{挑選文字(r, 0), 挑選文字(r, 1)};
    }
    if (a) 填入科目(a->代號, a->名稱);
    fml明細->setFocus();
}

void frm票據代收作業::會計科目視窗() {
    const 挑選結果 r = 開啟會計科目輔助視窗(QString(), this);
    if (挑選文字(r, 0).isEmpty()) return;
    填入科目(挑選文字(r, 0), 挑選文字(r, 1));
}
