/*
 * Turns what the invoice form shows into decisions without touching a widget: refusals and
 * questions come back as data naming the box to focus, while pick-list rows, billing slips and
 * panel choices become values the form can take over. A save's checks are built on 表頭檢查 with the
 * line check appended, so the header rules stand in one place. For printing, 讀取列印 opens a
 * connection and gathers a run's data into one 列印內容, which 無資料訊息 can then judge.
 */
#include "invoices/發票輸入規則.h"

#include "core/公司資料.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace 發票資料 {

namespace {

const QString 日期格式訊息 = QStringLiteral("建檔日期不是9碼,請修改! 格式參考( 999-99-99 )");
const QString 日期錯誤訊息 = QStringLiteral("「建檔日期」輸入錯誤!");

// yyy-MM-dd as the ROC date yyyMMdd the date check reads.
QString 民國(const QString& d) { return d.mid(0, 3) + d.mid(4, 2) + d.mid(7, 2); }

}  // namespace

建檔日期結果 建檔日期輸入(const QString& d) {
    // The length is tested on the text as typed, before 民國 cuts it at fixed positions: "112-03-05"
    // becomes "1120305".
    if (d.size() != 9) return {{}, 畫面訊息{日期格式訊息, QStringLiteral("txt建檔日期")}};
    if (檢查日期(民國(d)) != 0)
        return {{}, 畫面訊息{日期錯誤訊息, QStringLiteral("txt建檔日期"), true}};
    return {發票期別(d.trimmed()), std::nullopt};
}

QString 另取號碼訊息(const QString& 號碼) {
    return QStringLiteral("發票號碼已被使用, 本張發票號碼為 %1!").arg(號碼);
}

// v is a copy, so its three lists can be refilled from the grid's rows while the caller's content
// stays as it was. The call at the end passes one argument and so reaches the other overload.
QVector<命名檢查> 儲存檢查(畫面內容 v, const QVector<發票顯示列>& 明細) {
    v.品名.clear();
    v.數量.clear();
    v.單價.clear();
    for (const 發票顯示列& l : 明細) {
        v.品名 << l.發票品名;
        v.數量 << l.數量;
        v.單價 << l.單價;
    }
    return 儲存檢查(v);
}

const QStringList& 課稅別() {
    static const QStringList 種類{QStringLiteral("應稅"), QStringLiteral("零稅率"), QStringLiteral("免稅")};
    return 種類;
}

const QVector<QString 發票顯示列::*>& 顯示欄() {
    using L = 發票顯示列;
    // Entry 0 stands for grid column 1, so the order here must follow the grid's.
    static const QVector<QString L::*> 欄{&L::品名代號, &L::發票品名, &L::數量, &L::單價, &L::金額};
    return 欄;
}

QVector<發票顯示列> 顯示列(const QVector<發票明細列>& 明細) {
    const auto 數字 = [](double v) { return 資料庫::數字文字(v); };
    QVector<發票顯示列> r;
    for (const auto& l : 明細) r.push_back({l.品名代號, l.發票品名, 數字(l.數量), 數字(l.單價), 數字(l.金額)});
    return r;
}

QVector<命名檢查> 表頭檢查(const 畫面內容& v) {
    const QString& 日期 = v.建檔日期;
    // 品名.isEmpty() asks whether there is a line at all; a line with a blank name still counts here
    // and is left to the line check of 儲存檢查.
    const bool 空白 = v.發票號碼.trimmed().isEmpty() || !v.有客戶 || 日期.trimmed().isEmpty() ||
                      v.發票月份.trimmed().isEmpty() || v.品名.isEmpty();
    const QString 日期框 = QStringLiteral("txt建檔日期");
    // The conditions are all worked out before the list is returned, so the date check also runs
    // on a date of the wrong length; mid() past the end merely gives an empty part.
    return {
        {空白,
         QStringLiteral("(1)「發票號碼」、「建檔日期」、「發票月份」、「客戶」欄位不可為空白!\n"
                        "(2)「發票明細」需至少有一筆資料!"),
         false, QStringLiteral("txt發票號碼")},
        {日期.size() != 9, 日期格式訊息 + QLatin1Char(' '), false, 日期框},
        {檢查日期(民國(日期)) != 0, 日期錯誤訊息, false, 日期框, true},
    };
}

QVector<命名檢查> 儲存檢查(const 畫面內容& v) {
    QVector<命名檢查> r = 表頭檢查(v);
    r.push_back({!明細完整(v.品名, v.數量, v.單價),
                 QStringLiteral("發票明細中不可有空白欄位, 請補輸入空白欄位或刪除有空白欄位的明細資料!"),
                 false, QStringLiteral("fml明細"), false, QStringLiteral("訊息")});
    return r;
}

QVector<畫面訊息> 儲存詢問(const QString& 建檔日期, const QString& 發票月份,
                           const QString& 統一編號) {
    QVector<畫面訊息> r;
    const QString 詢問 = QStringLiteral("詢問");
    if (發票月份.trimmed() != 發票期別(建檔日期.trimmed()))
        r.push_back({QStringLiteral("建檔日期與發票月份不符,是否繼續?"),
                     QStringLiteral("txt發票月份"), false, 詢問});
    const QString 統編 = 統一編號.trimmed();
    // A blank number passes without a question; one of 7 or 9 characters raises it.
    if (!統編.isEmpty() && 統編.size() != 8)
        r.push_back({QStringLiteral("統一編號不是8碼,是否繼續?"), QStringLiteral("txt統一編號"),
                     false, 詢問});
    return r;
}

請款條件 檢查請款條件(const QString& 請款年月, const QString& 銷貨單號) {
    請款條件 c{請款年月.trimmed(), std::nullopt};
    // "9905" becomes "09905", and the date check below then sees "0990501", the first day standing
    // in for the month. A blank month skips that check when a slip number is given.
    if (c.請款年月.size() == 4) c.請款年月 = QStringLiteral("0") + c.請款年月;
    const QString 月框 = QStringLiteral("txt請款年月");
    if (c.請款年月.isEmpty() && 銷貨單號.trimmed().isEmpty()) {
        c.錯誤 = 畫面訊息{
            QStringLiteral("「請款年月」、「銷貨單號」欄位不可都為空白, 請擇一填入欲查詢的資料!"),
            月框};
        c.嚴重 = true;
    } else if (!c.請款年月.isEmpty() && 檢查日期(c.請款年月 + QStringLiteral("01")) != 0) {
        c.錯誤 = 畫面訊息{QStringLiteral("「請款年月」日期輸入錯誤!"), 月框};
    }
    return c;
}

發票明細列 請款明細(const 請款帶入& r) {
    // At quantity 1 the price and the amount are the same figure: with 總計 1050 and 合計 1000, 內稅
    // gives a line of 1050, another kind one of 1000.
    const double v = r.稅率別 == QStringLiteral("內稅") ? r.總計 : r.合計;
    return {{}, {}, 1, v, v};
}

std::optional<客戶查找> 客戶挑選(const QVector<QVariant>& 列) {
    // value(i) gives an empty QVariant past the end of the row, so a short or empty row reads as
    // blank texts.
    const auto 文字 = [&](int i) { return 列.value(i).toString().trimmed(); };
    if (文字(0).isEmpty()) return std::nullopt;
    return 客戶查找{文字(0), 文字(1), 文字(21), 資料庫::val(列.value(5).toString())};
}

std::optional<產品查找> 產品挑選(const QVector<QVariant>& 列) {
    const auto 文字 = [&](int i) { return 列.value(i).toString().trimmed(); };
    if (文字(0).isEmpty()) return std::nullopt;
    return 產品查找{文字(0), 文字(1), 資料庫::val(列.value(2).toString())};
}

稅率別套用 套用稅率別(const QString& 稅率別) {
    if (稅率別 == QStringLiteral("內稅")) return {true, {}};
    if (稅率別 == QStringLiteral("零稅")) return {false, QStringLiteral("零稅率")};
    return {};
}

查詢首框 查詢首框設定(int 條件) {
    switch (條件) {
        case 0:
            return {QStringLiteral("發  票  號  碼:"), 10, {}};
        case 1:
            return {QStringLiteral("客  戶  名  稱:"), 20, {}};
        case 2:
            return {QStringLiteral("發  票  月  份:"), 7, 目前發票期別()};
        default:
            return {QStringLiteral("課    稅    別:"), 0, {}};
    }
}

QString 無資料訊息(const 列印內容& 內容) {
    // Without numbers there are no rows either, so this test must come first for its message to be
    // said.
    if (內容.號碼.isEmpty()) return QStringLiteral("查無任何資料!");
    return 內容.列.isEmpty() ? QStringLiteral("資料庫中沒有符合條件的資料!") : QString();
}

列印選擇 面板選擇(int 選項, const QString& 單筆, const QString& 起, const QString& 迄) {
    列印選擇 r;
    // An option of -1 is raised to 0 and one of 5 lowered to 2 before the cast, which relies on
    // the kinds being numbered 0 to 2.
    r.種類 = static_cast<列印選擇::選擇種類>(qBound(0, 選項, 2));
    r.號碼 = 單筆.trimmed();
    r.起 = 起.trimmed();
    r.迄 = 迄.trimmed();
    return r;
}

列印內容 讀取列印(const 發票環境& 環境, const 列印選擇& 選擇) {
    列印內容 r;
    發票設定值 設定;
    {
        // The connection lives only in this block and is gone before 準備列印 runs, which is given 環境
        // instead.
        資料庫連線 cn(環境.連線字串);
        r.號碼 = 選取發票(cn, 選擇);
        設定 = 讀取設定(cn);
    }
    if (r.號碼.isEmpty()) return r;
    r.列 = 準備列印(環境, r.號碼, &r.戳記);
    if (const auto c = 公司資料::讀取(環境.連線字串)) {
        r.公司名稱 = 兩行公司名稱(c->公司名稱);
        r.公司地址 = c->公司地址.trimmed();
        r.公司電話 = c->電話.trimmed();
        r.公司統一編號 = c->統一編號.trimmed();
    }
    r.上邊界 = static_cast<int>(資料庫::val(設定.上邊界));
    r.左邊界 = static_cast<int>(資料庫::val(設定.左邊界));
    // Must follow the company heading, since the layout name depends on 公司名稱; that is still empty
    // when no company record was read.
    r.版面 = 版面名稱(設定.作業系統, r.公司名稱);
    return r;
}

}  // namespace 發票資料
