// The quotation form's save, delete and its two conversions: the screen read
// into the quotation service's request, declared on the slip kit.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "purchases/進貨資料.h"
#include "quotations/frm報價作業系統.h"
#include "quotations/報價資料.h"
#include "sales/銷貨資料.h"

const QVector<表頭對應<報價表頭>>& frm報價作業系統::表頭對應表() {
    using H = 報價表頭;
    static const QVector<表頭對應<H>> 對應{
        {"txt報價單號", &H::報價單號},   {"txt報價日期", &H::報價日期},
        {"txt成交", &H::成交, true},     {"txt銷貨單號", &H::銷貨單號},
        {"txt進貨單號", &H::進貨單號},   {"txt客戶代號", &H::客戶代號},
        {"txt聯絡電話", &H::聯絡電話},   {"txt傳真電話", &H::傳真電話},
        {"txt行動電話", &H::行動電話},   {"txt聯絡人", &H::聯絡人},
        {"txt印件名稱", &H::印件名稱},   {"txt成品規格", &H::成品規格},
        {"txt業務代號", &H::業務員代號}, {"cbo稅率別", &H::稅率別, true},
        {"txt數量", &H::數量},           {"txt成交單價", &H::成交單價},
        {"txt成交總價", &H::成交總價},   {"txt合計", &H::合計},
        {"txt稅額", &H::稅額},           {"txt總計", &H::總計},
        {"lbl成本", &H::成本},           {"txt備註", &H::備註},
    };
    return 對應;
}

報價表頭 frm報價作業系統::畫面表頭() const {
    報價表頭 h;
    表頭讀出(pic表頭, 表頭對應表(), &h);
    return h;
}

void frm報價作業系統::儲存報價單(const QString& 種類) { 儲存單據(種類 == QStringLiteral("複製")); }

報價儲存要求 frm報價作業系統::儲存要求(單據儲存種類 種類) const {
    報價儲存要求 q = 畫面要求(種類, 表頭對應表(), 報價明細欄());
    if (種類 == 單據儲存種類::複製) {
        q.表頭.報價單號 = 交接區().g傳回單號;
        q.建議單號 = 複製提案單號;
        q.表頭.報價日期 = 交接區().g傳回日期;
        q.表頭.成交.clear();
    }
    return q;
}

void frm報價作業系統::宣告儲存刪除() {
    const auto 錯誤標題 = [this] {
        return 目前模式() == 模式::新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    };
    宣告儲存({
        .準備 =
            [this](單據儲存種類) {
                if (g().g設定4 == QLatin1String("1")) 明細重算();
                return true;
            },
        // The service's checks come before the question, so a refused entry
        // is not asked.
        .檢查 = [this, 錯誤標題](單據儲存種類 種類) -> QVector<欄位檢查> {
            if (lbl客戶簡稱->text().isEmpty()) txt客戶代號->clear();
            報價儲存要求 q = 儲存要求(種類);
            const auto c = 報價資料::儲存檢查(單據環境(g()), q, 錯誤標題());
            if (c.成功) return {};
            return {{true, c.訊息, c.標題 != QStringLiteral("警告"),
                     c.焦點.isEmpty() ? nullptr : findChild<QWidget*>(c.焦點), false, c.標題}};
        },
        .呼叫 = [this](單據儲存種類 種類, const QString& 標題) -> 單據存檔 {
            const auto r = 報價資料::儲存(單據環境(g()), 儲存要求(種類), 標題);
            if (r.成功 && 種類 == 單據儲存種類::新增) txt報價單號->setText(r.單號);
            return r;
        },
        .儲存後 = [this](const 單據存檔& r) { 開啟報價單(r.單號); },
    });
    宣告刪除({
        .拒絕 =
            [this] {
                return 報價資料::刪除檢查(g().是管理者(), g().g報價作業細部, txt成交->text());
            },
        .刪除 = [this] { return 報價資料::刪除(單據環境(g()), m目前單號, m顯示影像); },
        .一律嚴重 = true,
    });
}

轉單要求 frm報價作業系統::轉單內容(const QString& 建議單號, const QString& 細部) {
    fml明細->完成編輯();
    轉單要求 q;
    q.表頭 = 畫面表頭();
    q.明細 = 表格轉明細(報價明細欄(), m明細筆數);
    q.單號 = 交接區().g傳回單號;
    q.日期 = 交接區().g傳回日期;
    q.建議單號 = 建議單號;
    q.管理者 = g().是管理者();
    q.細部 = 細部;
    return q;
}

void frm報價作業系統::轉單完成(const 轉單結果& r) {
    if (!r.成功) {
        錯誤訊息(r.訊息, r.標題, this);
        return;
    }
    提示訊息(QStringLiteral("資料轉單完畢!"), QStringLiteral("轉單"), this);
    開啟報價單(txt報價單號->text().trimmed());
}

void frm報價作業系統::轉銷貨(const QString& 建議單號) {
    轉單完成(報價資料::轉銷貨(單據環境(g()), 轉單內容(建議單號, g().g銷貨作業細部)));
}

void frm報價作業系統::轉進貨(const QString& 建議單號) {
    轉單要求 q = 轉單內容(建議單號, g().g進貨作業細部);
    q.廠商代號 = 交接區().g主檔代號;
    轉單完成(報價資料::轉進貨(單據環境(g()), q));
}
