// The sales slip's newest slip, moves, display, save and delete declared on
// the slip kit: the stored slip into the header and the grid, the save's
// checks and its values for the sales slip service.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "slips/傳票過帳.h"

namespace {

// The header's controls and the stored header, in the order the display
// fills them (a customer code's change clears its look-ups; the return stamp
// dates itself when ticked; the salesperson's and driver's names follow).
const QVector<表頭對應<銷貨表頭>>& 表頭對應表() {
    using H = 銷貨表頭;
    static const QVector<表頭對應<H>> 對應{
        {"cbo單別", &H::單別, true},     {"txt銷貨單號", &H::銷貨單號},
        {"txt異動日期", &H::異動日期},   {"txt下單號碼", &H::下單號碼},
        {"txt客戶代號", &H::客戶代號},   {"cbo稅率別", &H::稅率別, true},
        {"txt聯絡電話", &H::聯絡電話},   {"txt傳真號碼", &H::傳真號碼},
        {"txt聯絡人", &H::聯絡人},       {"cbo送貨地址", &H::送貨地址},
        {"txt業務代號", &H::業務員代號}, {"txt司機", &H::司機},
        {"txt司機代號", &H::司機代號},   {"txt備註", &H::備註},
        {"txt請款年月", &H::請款年月},   {"txt發票號碼", &H::發票號碼},
        {"cbo請款", &H::請款, true},     {"txt報價單號", &H::報價單號},
        {"txt審單", &H::審單},           {"chk回簽", &H::回簽, true},
        {"txt回簽日期", &H::回簽日期},   {"txt合計", &H::合計},
        {"txt稅額", &H::稅額},           {"txt總計", &H::總計},
        {"lbl成本", &H::成本},
    };
    return 對應;
}

}  // namespace

void frm銷貨作業系統::修改記錄() {
    客戶審單複製鈕啟用();
    m目前單號.clear();
    單據表單::修改記錄();
    if (m目前單號.isEmpty()) 客戶審單複製鈕停用();
}

int frm銷貨作業系統::顯示單據(const QString& 單號) {
    客戶審單複製鈕啟用();
    picMEMO->hide();
    return 單據表單::顯示單據(單號);
}

bool frm銷貨作業系統::依銷貨單號顯示資料(const QString& 單號) { return 依單號顯示(單號.trimmed()); }

void frm銷貨作業系統::更新顯示影像() {
    try {
        資料庫連線 cn(g().g連線字串);
        m顯示影像 = 銷貨資料::影像(cn, m目前單號);
    } catch (const 資料庫錯誤&) {
    }
}

void frm銷貨作業系統::儲存銷貨資料(const QString& 種類) {
    儲存單據(種類 == QStringLiteral("複製"));
}

void frm銷貨作業系統::宣告步驟() {
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有銷貨單號錯誤"),
        .最新 = [this](資料庫連線& cn) { return 銷貨資料::最新單號(cn, 限定業務員()); },
        .移動 = [this](資料庫連線& cn, const QString& 方向,
                       QString* 單號) { return 銷貨資料::移動(cn, 方向, 限定業務員(), 單號); },
    });
    宣告顯示<銷貨顯示, 銷貨明細列>({
        .讀取 =
            [](資料庫連線& cn, const QString& 單號, 銷貨顯示* d) {
                if (!銷貨資料::讀取(cn, 單號, &d->單)) return false;
                const 銷貨表頭& h = d->單.表頭;
                if (銷貨查詢::客戶(cn, h.客戶代號, true, {}, &d->客戶)) {
                    交接區().g發票稅率 = d->客戶.發票稅率;
                    交接區().g結帳日 = d->客戶.結帳日;
                    d->客戶.經驗傳承 = 銷貨查詢::經驗傳承(cn, d->客戶.客戶代號);
                }
                d->業務名稱 = 銷貨查詢::業務名稱(cn, h.業務員代號.trimmed(), false);
                d->傳票ID = 傳票過帳::讀取ID(cn, h.單別.trimmed() + 單號);
                return true;
            },
        .填入 = [this](const 銷貨顯示& d) { 顯示表頭(d); },
        .明細 = [](const 銷貨顯示& d) { return d.單.明細; },
        .欄 = 銷貨明細欄(),
        .顯示後 =
            [this](const 銷貨顯示& d) {
                m原單別 = d.單.表頭.單別.trimmed();
                m已收金額 = d.單.已收金額;
                收款鎖定(資料庫::val(d.單.已收金額));
                for (QLineEdit* t : {txt合計, txt稅額, txt總計})
                    if (g().g設定4 == QLatin1String("1")) 唯讀欄位(t);
                固定業務員();
                明細選取變更();
                txt異動日期->setFocus();
                全選文字(txt異動日期);
            },
        .新單據 = false,
        .讀取錯誤標題 = QStringLiteral("依銷貨單號顯示資料錯誤"),
    });
    宣告儲存({
        .拒絕 =
            [](單據儲存種類 種類) {
                using A = 銷貨資料::銷貨動作;
                const A 動作 = 種類 == 單據儲存種類::複製   ? A::複製
                               : 種類 == 單據儲存種類::新增 ? A::儲存新增
                                                            : A::儲存修改;
                return 銷貨資料::權限訊息(g().是管理者(), g().g銷貨作業細部, 動作);
            },
        .準備 =
            [this](單據儲存種類) {
                if (g().g設定4 != QLatin1String("1")) return true;
                // The amounts are the lines' own: the customer's tax rate again first.
                連線試行(g().g連線字串, QStringLiteral("依客戶代號取得客戶資料錯誤"), this,
                         [&](資料庫連線& cn) {
                             銷貨客戶 c;
                             if (銷貨查詢::客戶(cn, txt客戶代號->text().trimmed(), true, {}, &c))
                                 交接區().g發票稅率 = c.發票稅率;
                         });
                計算合計金額();
                return true;
            },
        .檢查 = [this](單據儲存種類 種類) { return 儲存檢查(種類 == 單據儲存種類::修改); },
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            銷貨儲存要求 q = 畫面要求(種類, 表頭對應表(), 銷貨明細欄());
            銷貨表頭& h = q.表頭;
            if (種類 == 單據儲存種類::複製) {
                h.銷貨單號 = 複製單號(*this);
                h.異動日期 = 交接區().g傳回日期;
                h.請款年月 = 取得請款年月(交接區().g結帳日, 交接區().g傳回日期);
            }
            return 銷貨資料::儲存(單據環境(g()), q, 標題);
        },
        .一律嚴重 = true,
    });
    宣告刪除({
        .拒絕 =
            [this] {
                const QString 拒絕 =
                    銷貨資料::權限訊息(g().是管理者(), g().g銷貨作業細部, 銷貨資料::銷貨動作::刪除);
                if (!拒絕.isEmpty()) return 拒絕;
                return 資料庫::val(m已收金額) != 0 ? 銷貨資料::收款訊息 : QString();
            },
        .刪除 = [this] { return 銷貨資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
    });
}

void frm銷貨作業系統::顯示表頭(const 銷貨顯示& d) {
    const 銷貨表頭& h = d.單.表頭;
    const 銷貨客戶& 客戶 = d.客戶;
    m顯示影像 = 銷貨資料::影像(d.單);
    // The customer's addresses first: the stored one is then chosen among them.
    if (!客戶.客戶代號.isEmpty()) {
        cbo送貨地址->addItem((客戶.郵遞區號 + QLatin1Char(' ') + 客戶.通訊地址).trimmed());
        cbo送貨地址->addItems(客戶.送貨地址);
    }
    // The stored totals stand.
    表頭顯示(pic表頭, h, 表頭對應表());
    // A tax kind outside the list (an older slip's "免稅") is shown as stored,
    // so that a save keeps it; clearing the card gives the list back.
    if (const QString 稅別 = h.稅率別.trimmed(); !稅別.isEmpty() && cbo稅率別->findText(稅別) < 0) {
        cbo稅率別->addItem(稅別);
        cbo稅率別->setCurrentText(稅別);
    }
    if (!客戶.客戶代號.isEmpty()) {
        lbl客戶簡稱->setText(客戶.客戶簡稱);
        chk月結發票->setChecked(資料庫::val(客戶.月結發票) != 0);
        chk不開發票->setChecked(資料庫::val(客戶.不開發票) != 0);
        txt客戶產品->setText(客戶.客戶產品);
        txt經驗傳承->setPlainText(客戶.經驗傳承);
    }
    lbl業務名稱->setText(d.業務名稱);
    txt傳票單號->setText(d.傳票ID);
}

// The checks of a save in their order, after the boxes are tidied: the
// billing month padded, a code whose name was not found emptied.
QVector<欄位檢查> frm銷貨作業系統::儲存檢查(bool 修改) {
    QString 月 = txt請款年月->text();
    補零日期字串(月, 5);
    txt請款年月->setText(月);
    if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
    if (lbl業務名稱->text().isEmpty()) txt業務代號->clear();
    if (txt司機代號->text().isEmpty()) txt司機->clear();
    return {
        {修改 && txt銷貨單號->text().trimmed().isEmpty(),
         QStringLiteral("「銷貨單號」欄位不可為空白!"), true, txt銷貨單號},
        {lbl客戶簡稱->text().trimmed().isEmpty() || txt異動日期->text().trimmed().isEmpty(),
         QStringLiteral("「客戶」、「銷貨日期」欄位不可為空白!"), true, txt客戶代號},
        {檢查日期(txt異動日期->text()) == 9, QStringLiteral("「銷貨日期」日期輸入錯誤!"), false,
         txt異動日期},
        {檢查日期(txt回簽日期->text()) == 9, QStringLiteral("「回簽日期」日期輸入錯誤!"), false,
         txt回簽日期},
        {!txt請款年月->text().trimmed().isEmpty() && 檢查日期(txt請款年月->text() + "01") == 9,
         QStringLiteral("「請款年月」日期輸入錯誤!"), false, txt請款年月},
    };
}

void frm銷貨作業系統::其他工具鈕(const QString& 鍵) { 周邊工具鈕(鍵); }
