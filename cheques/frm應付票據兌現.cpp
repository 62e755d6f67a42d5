#include "cheques/frm應付票據兌現.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cheques/frm應付票據兌現_單號.h"
#include "cheques/frm應收票據兌現.h"
#include "cheques/frm整批兌現.h"
#include "cheques/frm票號查詢.h"
#include "cheques/票據挑選視窗.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm應付票據兌現);
註冊功能表單類別(frm應收票據兌現);

票據兌現表單::票據兌現表單(票據兌現種類 種類, QWidget* 父) : 單據表單(父), 種類_(種類) {
    宣告單據名稱({設定().表單名稱, 種類 == 票據兌現種類::應付 ? "應付票據兌現" : "應收票據兌現", 設定().離開詢問,
                  "依兌現單號顯示資料發生錯誤!", "兌現"});
    新增完畢標題 = QStringLiteral("資料儲存");
    停用F2 = true;
    清單鍵修剪 = true;
    建立畫面();
    新增焦點 = txt銀行名稱;
    建立明細();
    宣告顯示標籤({lbl合計});
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    // Both keys work on the slip screen only.
    宣告工具鈕({{"單號", "單號", "單號", "print", [this] { 單號對話(); }, true},
                {"票號查詢", "票號查詢", "票號查詢", "單號", [this] { 票號查詢(); }, true}});
    清除畫面();
    畫面置中(this);
}

void 票據兌現表單::建立畫面() {
    using K = 欄位種類;
    using H = 兌現表頭;
    // Each header field with the member it shows and saves, the bank's name
    // before its account and code (setting it empties them).
    const auto 欄 = [](auto 成員, auto... a) { return 存放表頭欄<H>(定長表頭欄(a...), 成員); };
    QVector<存放表頭欄<H>> 表頭欄位{
        欄(&H::兌現單號, "txt兌現單號", K::代號, "兌現單號:", 0, 0, 綁定(txt兌現單號), 10),
        欄(&H::日期, "txt日期", K::民國日期, "日期:", 0, 1, 綁定(txt日期), 7),
        欄(&H::銀行名稱, "txt銀行名稱", K::代號, "銀行名稱:", 1, 0, 綁定(txt銀行名稱), 20),
        欄(&H::帳號, "txt帳號", K::文字, "帳號:", 1, 1, 綁定(txt帳號), 20, true),
        欄(&H::銀行代號, "txt銀行代號", K::文字, "", 1, 2, 綁定(txt銀行代號), 10, true),
    };
    表頭欄位[0].欄.解鎖詢問 = QStringLiteral("確定修改單號?");
    表頭對應_ = 存放表頭對應(表頭欄位);
    const bool 應收 = 設定().有區域;
    const auto 中 = Qt::AlignCenter;
    const auto 右 = Qt::AlignRight | Qt::AlignVCenter;
    const auto 左 = Qt::AlignLeft | Qt::AlignVCenter;
    const auto 欄位 = [](auto... a) { return 唯讀明細欄(a...); };
    QVector<明細欄位> 明細{
        欄位(QStringLiteral("帳號"), 18),
        欄位(設定().銀行欄, 應收 ? 18 : 20),
        欄位(設定().對象代號欄, 12, 左, true),
        欄位(設定().對象簡稱欄, 應收 ? 13 : 15),
    };
    if (應收) 明細 << 欄位(QStringLiteral("地區"), 6, 中);
    明細 << 欄位(QStringLiteral("支票金額"), 11, 右) << 欄位(QStringLiteral("支票號碼"), 應收 ? 15 : 16)
         << 欄位(QStringLiteral("到期日"), 應收 ? 10 : 10.5, 中) << 欄位(QStringLiteral("天數"), 6.5, 右);
    明細欄位 兌現日 = 欄位(QStringLiteral("兌現日"), 應收 ? 10 : 10.5, 中);
    兌現日.鎖定 = false;
    兌現日.過濾 = [](int c) { return 按鍵過濾(c, 1); };
    明細 << 兌現日 << 欄位(設定().登記鍵, 12, 中)
         << 欄位(QStringLiteral("會計科目"), 12, 中, true) << 欄位(QStringLiteral("兌現單號"), 12, 中, true)
         << 欄位(QStringLiteral("序"), 12, 中, true) << 欄位(QStringLiteral("修改"), 12, 左, true);
    建立單據(存放表頭欄位(表頭欄位), QStringLiteral("fml明細"), 明細, 100);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);

    // The bank's window button right of its name, in the name's cell; the
    // due-date range with its list button.
    scmd銀行代號 = 對話按鈕(QStringLiteral("scmd銀行代號"), QStringLiteral("銀行視窗"), pic表頭);
    表頭_.旁加(QStringLiteral("txt銀行名稱"), scmd銀行代號);
    txt到期日_起 = 民國日期框(QStringLiteral("txt到期日_起"));
    txt到期日_末 = 民國日期框(QStringLiteral("txt到期日_末"));
    scmd顯示資料 = 對話按鈕(QStringLiteral("scmd顯示資料"), QStringLiteral("確定"), nullptr);
    pic到期日 = 加入表頭列(QStringLiteral("pic到期日"), 2, 0, 3, QStringLiteral("到期日:"),
                          {txt到期日_起, new QLabel(QStringLiteral("～")), txt到期日_末, scmd顯示資料});
    connect(scmd顯示資料, &QPushButton::clicked, this, [this] { 顯示資料(); });

    // The bank by its name or code (a cancelled pick-list empties the three
    // boxes), or from 銀行視窗. Setting the name empties its code and
    // account: only the look-ups fill them, after the name.
    auto 銀行 = 銀行查找框(txt銀行名稱, scmd銀行代號, this);
    銀行.填入欄 = {{txt銀行名稱, &兌現銀行::名稱}, {txt銀行代號, &兌現銀行::代號},
              {txt帳號, &兌現銀行::帳號}};
    銀行.挑選焦點 = txt到期日_起;
    銀行.隨改清除 = {txt銀行代號, txt帳號};
    銀行.隨寫入清除 = true;
    宣告查找框(銀行);

    Toolbar2 = 加入下列工具列(QStringLiteral("Toolbar2"), {{"整批", "整批", "整批"}}, [this](const QString& 鍵) {
        if (鍵 == QStringLiteral("整批")) 整批兌現();
    });
}

// ---- Slips ------------------------------------------------------------------------------

void 票據兌現表單::首次載入() { 新增記錄(); }

void 票據兌現表單::新單據() {
    txt兌現單號->clear();
    選銀行可用(true);
    欄位反白(txt兌現單號);
    txt日期->setText(今日民國日期());
    預設兌現日 = txt日期->text();
    fml明細->設定列數(100);
    計算合計();
    顯示明細筆數();
}

// A new slip picks its bank and range; a stored one keeps them.
void 票據兌現表單::選銀行可用(bool 可) {
    設定欄位可編輯({txt兌現單號, txt銀行名稱}, 可);
    唯讀欄位(txt帳號);
    設定具名按鈕({QStringLiteral("scmd銀行代號"), QStringLiteral("scmd顯示資料")}, 可);
    pic到期日->setVisible(可);
}

void 票據兌現表單::允許修改單號() {
    m單號可修改 = true;
    可編輯欄位(txt兌現單號);
}

void 票據兌現表單::宣告單據步驟() {
    // 取得所有兌現單號 and 移動資料, in number order; every move unlocks the
    // screen first, a failed step back or on ends as at the edge, and first
    // or last with no slip stored leave the screen as it was.
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有兌現單號錯誤"),
        .最新 = [this](資料庫連線& cn) { return 兌現畫面::最新單號(cn, 設定()); },
        .移動 = [this](資料庫連線& cn, const QString& 方向, QString* 單號) {
            const QString 目標 = 兌現畫面::鄰近單號(cn, 設定(), 方向, *單號);
            if (目標.isEmpty())  // first or last finds none: no slip is stored
                return 方向 == QStringLiteral("第一筆") || 方向 == QStringLiteral("最末筆") ? 2 : 1;
            *單號 = 目標;
            return 0;
        },
        .一律解鎖 = true,
        .失敗如邊界 = true,
    });
    // 依兌現單號顯示資料.
    宣告顯示<兌現顯示, 兌現畫面列>({
        .讀取 = 選用讀取<兌現顯示>([this](資料庫連線& cn, const QString& 單號) -> std::optional<兌現顯示> {
            if (單號.trimmed().isEmpty()) return std::nullopt;  // an empty number is never opened
            return 兌現畫面::讀取顯示(cn, 設定(), 單號);
        }),
        .填入 = [this](const 兌現顯示& v) {
            表頭顯示(pic表頭, v.資料.表頭, 表頭對應_);
            m顯示影像 = 票據兌現::影像(v.資料);
        },
        .明細 = [](const 兌現顯示& v) { return v.列; },
        .欄 = 兌現畫面::欄(設定()),
        .顯示後 = [this](const 兌現顯示&) {
            選銀行可用(false);
            fml明細->設定作用中儲存格(1, 1);
            收攏明細(0);
            計算合計();
            fml明細->setFocus();
        },
        .新單據 = false,
    });
    // 儲存票據兌現.
    宣告儲存({
        .準備 = [this](單據儲存種類) {
            計算合計();
            if (txt銀行代號->text().isEmpty()) txt銀行名稱->clear();
            return true;
        },
        .檢查 = [this](單據儲存種類 種類) {
            return 命名檢查表(兌現查詢::儲存檢查(種類 == 單據儲存種類::修改, txt兌現單號->text(), txt日期->text(),
                                                  畫面明細()));
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            忙碌游標 忙;
            const auto q = 畫面要求(種類, 表頭對應_, 兌現畫面::明細(畫面明細()), 表頭讀法::修剪);
            return 票據兌現::儲存(設定(), 單據環境(g()), q, 系統時鐘::今天());
        },
    });
    // 刪除票據兌現; nothing is deleted while no stored slip is shown: an
    // empty number would reach every cheque stamped outside a slip.
    宣告刪除({.刪除 = [this] {
                  忙碌游標 忙;
                  return 票據兌現::刪除(設定(), g().g連線字串, m目前單號, m顯示影像);
              },
              .無單號拒絕 = true});
}

// ---- Toolbar commands ---------------------------------------------------------------------

void 票據兌現表單::單號對話() {
    兌現單號對話框 d(設定().有區域 ? QStringLiteral("frm應收票據兌現_單號") : QStringLiteral("frm應付票據兌現_單號"),
                     *this, this);
    d.exec();
}

void 票據兌現表單::票號查詢() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    交接區().g傳回單號.clear();
    frm票號查詢 d(兌現畫面::票號補全(畫面明細(), {}), this);
    d.exec();
    if (d.已確認()) 搜尋明細票號(交接區().g傳回單號);
}

bool 票據兌現表單::搜尋明細票號(const QString& 票號) {
    fml明細->setFocus();
    // Every row of the grid, the empty ones below the lines too.
    const int 找到 = 兌現畫面::搜尋票號(表格轉陣列(qMax(fml明細->列數(), m明細筆數)), 票號);
    const int 票號欄 = 欄號(&兌現畫面列::支票號碼);
    fml明細->設定作用中儲存格(找到 > 0 ? 找到 : qMax(1, fml明細->目前列()), 票號欄);
    設定明細按鈕();
    if (找到 == 0) {
        警告訊息(QStringLiteral("找不到支票號碼： ") + 票號, QStringLiteral("明細查詢"), this);
        return false;
    }
    return true;
}

void 票據兌現表單::整批兌現() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    frm整批兌現 d(this);
    d.exec();
    if (!d.已確認()) return;
    QVector<兌現畫面列> 列 = 畫面明細();
    if (兌現查詢::依到期日兌現(列, d.起, d.迄, 預設兌現日) == 0) {
        警告訊息(票據兌現::無到期資料訊息(d.起, d.迄), QStringLiteral("訊息"), this);
        return;
    }
    // Every line keeps what it held but the stamped ones.
    寫回明細(列, 兌現畫面::欄(設定()), {&兌現畫面列::兌現日, &兌現畫面列::修改});
    計算合計();
}
