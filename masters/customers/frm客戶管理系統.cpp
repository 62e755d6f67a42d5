#include "masters/customers/frm客戶管理系統.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/客戶查詢.h"
#include "masters/customers/客戶資料.h"
#include "platform/forms/功能表單登錄.h"
#include "menu/註冊表單開啟.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/名冊列印.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單登錄.h"
#include "platform/forms/記錄訊息.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/面板色彩.h"
#include "platform/records/查詢條件.h"

註冊功能表單類別(frm客戶管理系統);
註冊記錄表單類別(frm客戶管理系統);

const QString frm客戶管理系統::必填 =
    QStringLiteral("「客戶代號」、「客戶簡稱」、「客戶全銜」欄位不可為空白!");

frm客戶管理系統::frm客戶管理系統(QWidget* 父) : 主檔表單(父) {
    宣告主檔名稱(QStringLiteral("frm客戶管理系統"), QStringLiteral("客戶管理系統"),
                 QStringLiteral("客戶"));
    // A move that stops at either end puts the stored code back into the box;
    // every move reads the codes again, so customers added, renamed or
    // deleted elsewhere take part.
    邊界還原鍵 = true;
    移動重讀 = true;
    兩端解鎖 = true;
    開啟指定代號 = true;
    刪除權限 = [] { return 客戶資料::可刪除(!g().g管理者.isEmpty(), g().g基本資料細部); };
    重複檢查 = [](const QString& 連線字串, const 記錄& 畫面) {
        return 客戶資料::重複欄位(連線字串, 畫面);
    };
    資料表 = 客戶資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt客戶簡稱");

    建立卡片();
    建立附屬工具列();
    // The markers follow the notes, the invoice flags, the deactivation and
    // the customer's own prices.
    宣告標記({{{lne銷貨備註}, 有內容(txt銷貨備註), {txt銷貨備註}},
              {{lne經驗傳承},
               [this] {
                   return 有內容(txt經驗傳承)() || chk不開發票->isChecked() ||
                          chk月結發票->isChecked() || chk隨貨附發票->isChecked();
               },
               {chk不開發票, chk月結發票, chk隨貨附發票, txt經驗傳承}},
              {{lbl停用, lne停用}, 有內容(txt停用日期), {txt停用日期}},
              {{lne產品},
               [this] { return txt客戶產品->text().trimmed() == QStringLiteral("V"); },
               {txt客戶產品}}});
    建立速查();
    建立查詢頁();
    建立列印頁();
    resize(960, 680);
    畫面置中(this);
    清除畫面();
}

frm客戶管理系統::~frm客戶管理系統() = default;

bool frm客戶管理系統::限本人() const { return 客戶資料::限本人(g().g基本資料細部); }

// ---- Record steps ------------------------------------------------------------------------

void frm客戶管理系統::首次載入() {
    // Enter in the short name fills the full name, in the address the first
    // delivery address; the focus still moves on.
    空白時帶入(txt客戶簡稱, txt客戶全銜,
               [this] { return txt客戶簡稱->text() + QStringLiteral("有限公司"); });
    空白時帶入(txt通訊地址, txt送貨地址1, [this] {
        return (txt郵遞區號->text() + QLatin1Char(' ') + txt通訊地址->text()).trimmed();
    });
    按Enter時(txt業務代號, [this] { 業務代號查詢(); });
    主檔表單::首次載入();
}

void frm客戶管理系統::清除畫面() {
    主檔表單::清除畫面();
    lbl業務名稱->clear();
}

void frm客戶管理系統::新增記錄() {
    主檔表單::新增記錄();
    for (QLineEdit* t : {txt最後交貨, txt未收金額, txt未兌金額}) 唯讀欄位(t);
    可編輯欄位(txt業務代號);
    scmd業務代號->setEnabled(true);
    if (限本人() && !g().g業務員代號.isEmpty()) {
        txt業務代號->setText(g().g業務員代號);
        // The salesperson's own name, as a roster filtered by it expects.
        QString 名稱;
        試行(QStringLiteral("取得業務資料錯誤"),
             [&] { 名稱 = 客戶資料::業務員名稱(連線字串(), g().g業務員代號); });
        lbl業務名稱->setText(名稱.isEmpty() ? g().g使用者 : 名稱);
    }
    更新標記();
}

QStringList frm客戶管理系統::讀取所有鍵() {
    return 客戶資料::所有代號(連線字串(), 限本人(), g().g業務員代號);
}

int frm客戶管理系統::顯示記錄(const QString& 鍵) {
    // The stored values are shown as stored: the flags' rules do not run.
    int r;
    {
        const QSignalBlocker 不開(chk不開發票), 月結(chk月結發票), 隨貨(chk隨貨附發票);
        r = 主檔表單::顯示記錄(鍵);
    }
    更新標記();
    return r;
}

std::optional<記錄> frm客戶管理系統::讀取記錄(const QString& 鍵) {
    const auto r = 客戶資料::讀取(連線字串(), 鍵);
    if (!r) return std::nullopt;
    記錄 資料 = r->資料;
    資料.insert(QStringLiteral("最後交貨"), r->最後交貨);
    資料.insert(QStringLiteral("未收金額"), r->未收金額);
    資料.insert(QStringLiteral("未兌金額"), r->未兌金額);
    資料.insert(QStringLiteral("有明細"), r->有明細);
    資料.insert(QStringLiteral("有銀行"), r->有銀行);
    資料.insert(QStringLiteral("有發票明細"), r->有發票明細);
    return 資料;
}

void frm客戶管理系統::記錄已顯示(const 記錄& r) {
    for (QLineEdit* t : {txt最後交貨, txt未收金額, txt未兌金額}) 唯讀欄位(t);
    txt最後交貨->setText(r.value(QStringLiteral("最後交貨")).toString());
    txt未收金額->setText(r.value(QStringLiteral("未收金額")).toString());
    txt未兌金額->setText(r.value(QStringLiteral("未兌金額")).toString());
    lbl業務名稱->setText(r.value(QStringLiteral("業務員名稱")).toString());
    if (限本人()) {
        唯讀欄位(txt業務代號);
        scmd業務代號->setEnabled(false);
    } else {
        scmd業務代號->setEnabled(true);
    }
    cbo收款方式->setEditText(r.value(QStringLiteral("收款方式")).toString());
    cbo等級->setEditText(r.value(QStringLiteral("等級")).toString());
    lne明細->setVisible(r.value(QStringLiteral("有明細")).toBool());
    lne銀行->setVisible(r.value(QStringLiteral("有銀行")).toBool());
    lne發票明細->setVisible(r.value(QStringLiteral("有發票明細")).toBool());
    更新標記();
}

記錄 frm客戶管理系統::組成記錄(const QString& 鍵) {
    記錄 r = 卡().讀入();
    r.insert(QStringLiteral("客戶代號"), 鍵);
    r.insert(QStringLiteral("業務員名稱"), lbl業務名稱->text());
    return 客戶資料::整理寫入值(r);
}

void frm客戶管理系統::儲存前整理() {
    // Before the required fields: the padded date, and a salesperson code
    // that found no name emptied.
    txt建檔日期->setText(補零民國日期(txt建檔日期->text()));
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
}

bool frm客戶管理系統::儲存前檢查() {
    if (!檢查日期欄位(QStringLiteral("txt建檔日期"), QStringLiteral("「建檔日期」日期輸入錯誤!")))
        return false;
    return true;
}
