// The purchase slip form's slip steps: the newest slip, the moves, and the
// display, save and delete declared on the slip kit around the purchase slip
// service (a paid slip's locks, the checks, the billing month).
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "core/表單交接.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/formats/十進位.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "purchases/frm進貨作業系統1.h"
#include "purchases/frm進貨作業系統1_工具.h"
#include "purchases/進貨查詢.h"
#include "purchases/進貨資料.h"
#include "slips/傳票過帳.h"

using namespace 進貨表單;

namespace {

// The header's controls and the stored slip (the vendor aside: the display
// shows the vendor's own code), in the order the display fills them.
const QVector<表頭對應<進貨表頭>>& 表頭對應表() {
    using H = 進貨表頭;
    static const QVector<表頭對應<H>> 對應{
        {"txt進貨單號", &H::進貨單號, true},
        {"txt異動日期", &H::異動日期, true},
        {"txt聯絡電話", &H::聯絡電話, true},
        {"txt傳真號碼", &H::傳真號碼, true},
        {"txt申購人員代號", &H::申購人員代號, true},
        {"lbl申購人員", &H::申購人員, true},
        {"txt採購人員代號", &H::採購人員代號, true},
        {"lbl採購人員", &H::採購人員, true},
        {"txt發票號碼", &H::發票號碼, true},
        {"txt帳款確認", &H::帳款確認, true},
        {"cbo稅率別", &H::稅率別, true},
        {"txt備註", &H::備註, true},
        {"txt成本", &H::成本},
        {"txt合計", &H::合計},
        {"txt稅額", &H::稅額},
        {"txt總計", &H::總計},
        {"txt報價單號", &H::報價單號, true},
    };
    return 對應;
}

}  // namespace

QString frm進貨作業系統1::最新單號(bool* 錯誤) {
    QString 單號;
    if (!連線試行(g().g連線字串, QStringLiteral("取得所有進貨單號錯誤"), this,
                  [&](資料庫連線& cn) { 單號 = 進貨資料::最新單號(cn); }))
        *錯誤 = true;
    return 單號;
}

int frm進貨作業系統1::移動單號(移動方向 方向, QString* 單號) {
    static const char* 名[] = {"第一筆", "上一筆", "下一筆", "最末筆"};
    int r = 9;
    連線試行(g().g連線字串, QStringLiteral("移動資料錯誤"), this, [&](資料庫連線& cn) {
        r = 進貨資料::移動(cn, QString::fromUtf8(名[int(方向)]), m異動日期, 單號);
    });
    return r;
}

namespace {

// What the display reads: the slip, its vendor, its voucher and its stamp.
struct 進貨顯示 {
    進貨單 單;
    進貨廠商 廠商;
    QString 傳票ID, 戳記;
};

}  // namespace

void frm進貨作業系統1::宣告單據步驟() {
    宣告顯示<進貨顯示, 進貨明細列>({
        .讀取 = [](資料庫連線& cn, const QString& 單號, 進貨顯示* d) {
            if (!進貨資料::讀取(cn, 單號, &d->單) ||
                !進貨查詢::廠商(cn, d->單.表頭.廠商代號, true, &d->廠商))
                return false;
            d->傳票ID = 傳票過帳::讀取ID(cn, QStringLiteral("進") + 單號);
            d->戳記 = 進貨資料::戳記(cn, 單號);
            return true;
        },
        .填入 = [this](const 進貨顯示& d) { 顯示表頭(d.單, d.廠商, d.傳票ID, d.戳記); },
        .明細 = [](const 進貨顯示& d) { return d.單.明細; },
        .欄 = 進貨明細欄(),
        .顯示後 = [this](const 進貨顯示& d) {
            顯示產品(d.單.明細.isEmpty() ? 0 : 1);
            txt異動日期->setFocus();
            txt異動日期->selectAll();
        },
    });
    宣告儲存({
        .準備 = [this](單據儲存種類) {
            if (g().g設定4 != QLatin1String("1")) return true;
            if (!連線試行(g().g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
                          [&](資料庫連線& cn) {
                              進貨廠商 v;
                              if (進貨查詢::廠商(cn, txt廠商代號->text(), true, &v))
                                  交接區().g發票稅率 = v.發票稅率;
                          }))
                return false;
            重算合計();
            return true;
        },
        .檢查 = [this](單據儲存種類 種類) { return 儲存檢查(種類 == 單據儲存種類::修改); },
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            進貨儲存要求 q;
            q.種類 = 種類;
            q.目前單號 = m目前單號;
            q.顯示影像 = m顯示影像;
            進貨表頭& h = q.表頭;
            表頭讀出(pic表頭, 表頭對應表(), &h);
            h.廠商代號 = txt廠商代號->text();
            if (種類 == 單據儲存種類::複製) {
                h.進貨單號 = 複製單號(*this);
                h.異動日期 = 交接區().g傳回日期;
            }
            // The billing month comes from the vendor's closing day: a look-up
            // that fails ends the save with its message before anything is
            // written.
            if (!連線試行(g().g連線字串, 標題, this, [&](資料庫連線& cn) {
                    進貨廠商 v;
                    if (進貨查詢::廠商(cn, h.廠商代號, true, &v))
                        h.請款年月 = 取得請款年月(v.結帳日, h.帳款確認.trimmed());
                }))
                return 單據存檔::已說明失敗();
            q.明細 = 表格轉明細(進貨明細欄(), m明細筆數);
            return 進貨資料::儲存(單據環境(g()), q, 標題);
        },
    });
    宣告刪除({
        .拒絕 = [this] {
            if (!進貨資料::可刪除(g().是管理者(), g().g進貨作業細部)) return 進貨資料::權限訊息;
            return 付款鎖定 ? 進貨資料::付款訊息 : QString();
        },
        .刪除 = [this] { return 進貨資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
    });
}

void frm進貨作業系統1::顯示表頭(const 進貨單& 單, const 進貨廠商& v, const QString& 傳票ID,
                                const QString& 戳記) {
    m顯示影像 = 戳記;
    const 進貨表頭& h = 單.表頭;
    txt廠商代號->setText(v.廠商代號);
    lbl廠商簡稱->setText(v.廠商簡稱);
    交接區().g發票稅率 = v.發票稅率;
    txt廠商產品->setText(v.廠商產品);
    txt特別注意->setPlainText(v.特別注意);
    表頭顯示(pic表頭, h, 表頭對應表());
    lbl已付金額->setText(QStringLiteral("已付金額: ") +
                         (單.已付金額.trimmed().isEmpty()
                              ? QString()
                              : 數字格式化(數(四捨五入(val(單.已付金額), 0)))));
    txt傳票單號->setText(傳票ID);
    // A paid slip keeps its vendor, receipt date and tax kind.
    付款鎖定 = val(單.已付金額) != 0;
    pic付款紀錄->setVisible(付款鎖定);
    for (QWidget* w : {static_cast<QWidget*>(txt廠商代號), static_cast<QWidget*>(txt帳款確認),
                       static_cast<QWidget*>(cbo稅率別)})
        w->setEnabled(!付款鎖定);
    scmd廠商代號->setEnabled(!付款鎖定);
    txt進貨單號->setEnabled(!付款鎖定);
    m原帳款確認 = h.帳款確認.trimmed();
    m異動日期 = h.異動日期;
}

QVector<欄位檢查> frm進貨作業系統1::儲存檢查(bool 修改) {
    if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
    // A staff code left by Tab is looked up now: a valid one keeps its name,
    // an unknown one is refused.
    for (auto [代號, 名稱] :
         {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        QString 名;
        const QString 碼 = 查詢人員(代號->text().trimmed(), &名);
        名稱->setText(名);
        if (!碼.isEmpty()) 代號->setText(碼);
    }
    auto 無人員 = [](QLineEdit* 代號, QLabel* 名稱) {
        return !代號->text().trimmed().isEmpty() && 名稱->text().trimmed().isEmpty();
    };
    return {{無人員(txt申購人員代號, lbl申購人員), QStringLiteral("查無此申購人員代號!"), false,
             txt申購人員代號},
            {無人員(txt採購人員代號, lbl採購人員), QStringLiteral("查無此採購人員代號!"), false,
             txt採購人員代號},
            {修改 && txt進貨單號->text().trimmed().isEmpty(),
             QStringLiteral("「採購單號」欄位不可為空白!"), true, txt進貨單號},
            {lbl廠商簡稱->text().trimmed().isEmpty() || txt異動日期->text().trimmed().isEmpty(),
             QStringLiteral("「廠商」、「採購日期」欄位不可為空白!"), true, txt廠商代號},
            {檢查日期(txt異動日期->text()) == 9, QStringLiteral("「採購日期」日期輸入錯誤!"), false,
             txt異動日期},
            {檢查日期(txt帳款確認->text()) == 9, QStringLiteral("「入帳確認」日期輸入錯誤!"), false,
             txt帳款確認}};
}
