// The purchase slip form's slip steps: the newest slip, the moves, the
// display with a paid slip's locks, the save with its checks and the delete,
// through the purchase slip service.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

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
#include "core/表單交接.h"

using namespace 進貨表單;

namespace {

進貨作業環境 環境() {
    進貨作業環境 e;
    e.連線字串 = g().g連線字串;
    e.依日編號 = g().g設定1 == QLatin1String("1");
    e.不產生傳票 = g().g設定8 == QLatin1String("1");
    e.使用者 = g().g使用者;
    e.時刻 = 系統時鐘::現在();
    return e;
}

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

int frm進貨作業系統1::顯示單據(const QString& 單號) {
    進貨單 單;
    進貨廠商 v;
    QString 傳票ID;
    try {
        資料庫連線 cn(g().g連線字串);
        清除畫面();
        if (!進貨資料::讀取(cn, 單號, &單) || !進貨查詢::廠商(cn, 單.表頭.廠商代號, true, &v)) {
            txt廠商代號->clear();
            return 9;
        }
        傳票ID = 傳票過帳::讀取ID(cn, QStringLiteral("進") + 單號);
        m顯示影像 = 進貨資料::戳記(cn, 單號);
    } catch (const 資料庫錯誤&) {
        return 9;
    }
    新單據();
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
    陣列轉表格(單.明細);
    m明細筆數 = 單.明細.size();
    m原明細 = 單.明細;
    m原帳款確認 = h.帳款確認.trimmed();
    m異動日期 = h.異動日期;
    m原單號 = 單號;
    顯示產品(單.明細.isEmpty() ? 0 : 1);
    設定明細按鈕();
    txt異動日期->setFocus();
    txt異動日期->selectAll();
    return 0;
}

void frm進貨作業系統1::儲存進貨資料(const QString& 種類) {
    const bool 複製 = 種類 == QStringLiteral("複製");
    const bool 新增 = m作業模式() == 模式::新增;
    const bool 修改 = !複製 && !新增;
    fml明細->完成編輯();
    if (g().g設定4 == QLatin1String("1")) {
        if (!連線試行(g().g連線字串, QStringLiteral("依廠商代號取得廠商資料錯誤"), this,
                      [&](資料庫連線& cn) {
                          進貨廠商 v;
                          if (進貨查詢::廠商(cn, txt廠商代號->text(), true, &v))
                              交接區().g發票稅率 = v.發票稅率;
                      }))
            return;
        重算合計();
    }
    補零表頭日期();
    if (lbl廠商簡稱->text().trimmed().isEmpty()) txt廠商代號->clear();
    // A staff code left by Tab is looked up now: a valid one keeps its name,
    // an unknown one is refused.
    for (auto [代號, 名稱] :
         {std::pair{txt申購人員代號, lbl申購人員}, {txt採購人員代號, lbl採購人員}}) {
        名稱->clear();
        人員查找(代號, 名稱, false);
    }
    auto 無人員 = [](QLineEdit* 代號, QLabel* 名稱) {
        return !代號->text().trimmed().isEmpty() && 名稱->text().trimmed().isEmpty();
    };
    if (!通過檢查(
            {{無人員(txt申購人員代號, lbl申購人員), QStringLiteral("查無此申購人員代號!"), false,
              txt申購人員代號},
             {無人員(txt採購人員代號, lbl採購人員), QStringLiteral("查無此採購人員代號!"), false,
              txt採購人員代號},
             {修改 && txt進貨單號->text().trimmed().isEmpty(),
              QStringLiteral("「採購單號」欄位不可為空白!"), true, txt進貨單號},
             {lbl廠商簡稱->text().trimmed().isEmpty() || txt異動日期->text().trimmed().isEmpty(),
              QStringLiteral("「廠商」、「採購日期」欄位不可為空白!"), true, txt廠商代號},
             {檢查日期(txt異動日期->text()) == 9, QStringLiteral("「採購日期」日期輸入錯誤!"),
              false, txt異動日期},
             {檢查日期(txt帳款確認->text()) == 9, QStringLiteral("「入帳確認」日期輸入錯誤!"),
              false, txt帳款確認}},
            this))
        return;
    if (修改 && !詢問訊息(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"), this))
        return;

    進貨儲存要求 q;
    q.種類 = 複製 ? 進貨儲存種類::複製 : (修改 ? 進貨儲存種類::修改 : 進貨儲存種類::新增);
    q.目前單號 = m目前單號;
    q.顯示戳記 = m顯示影像;
    進貨表頭& h = q.表頭;
    表頭讀出(pic表頭, 表頭對應表(), &h);
    h.廠商代號 = txt廠商代號->text();
    if (複製) {
        h.進貨單號 = 交接區().g傳回單號;
        h.異動日期 = 交接區().g傳回日期;
    }
    const QString 標題 = 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    // The billing month comes from the vendor's closing day: a look-up that
    // fails ends the save with its message before anything is written.
    if (!連線試行(g().g連線字串, 標題, this, [&](資料庫連線& cn) {
            進貨廠商 v;
            if (進貨查詢::廠商(cn, h.廠商代號, true, &v))
                h.請款年月 = 取得請款年月(v.結帳日, h.帳款確認.trimmed());
        }))
        return;
    q.明細 = 表格轉陣列(m明細筆數);
    for (auto& 列 : q.明細) 列 = 列.mid(0, 進貨欄::欄數);
    const auto r = 進貨資料::儲存(環境(), q, 標題);
    if (!r.成功) {
        顯示單據失敗(r.訊息, r.標題, this);
        return;
    }
    儲存完畢訊息(複製);
    依進貨單號顯示資料(r.單號);
}

void frm進貨作業系統1::刪除進貨單(const QString& 單號) {
    if (!進貨資料::可刪除(g().是管理者(), g().g進貨作業細部)) {
        警告訊息(進貨資料::權限訊息, QStringLiteral("警告"), this);
        return;
    }
    if (付款鎖定) {
        警告訊息(進貨資料::付款訊息, QStringLiteral("警告"), this);
        return;
    }
    刪除單據([&] { return 進貨資料::刪除(環境(), 單號, m顯示影像); });
}
