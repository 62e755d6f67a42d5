#include "masters/accounts/會計科目資料.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"

namespace 會計科目資料 {

namespace {
QString 文字(const 記錄& r, const char* 欄) { return r.value(QString::fromUtf8(欄)).toString(); }

}  // namespace

會計科目 轉會計科目(const 記錄& r) {
    return {文字(r, "會計科目"), 文字(r, "科目名稱"), 文字(r, "分類代號"), 文字(r, "科目分類"),
            文字(r, "借貸")};
}

const 資料表定義& 資料表() {
    // Every save of a change carries the code and the name into both sides of
    // the transfer-voucher lines, whether or not either changed; an account
    // deleted meanwhile fails the save before anything is written.
    static const 資料表定義 d{
        .表 = "會計科目資料",
        .鍵欄 = "會計科目",
        .欄位 = {"會計科目", "科目名稱", "分類代號", "科目分類", "借貸"},
        .更新須有原列 = true,
        .改名連動 = {{"轉帳傳票作業明細", "借方代號", {{"借方科目", "科目名稱"}}, false},
                     {"轉帳傳票作業明細", "貸方代號", {{"貸方科目", "科目名稱"}}, false}},
        // An account a voucher line posts on stays: the books would show
        // its postings on an account of no statement. A line's code posts on
        // the account it trims to, and the kit finds it so (代號相符), for
        // the rename as for the delete.
        .使用中 = {{"轉帳傳票作業明細", "借方代號", "『轉帳傳票』"},
                   {"轉帳傳票作業明細", "貸方代號", "『轉帳傳票』"},
                   {"現金支出明細", "會計科目", "『現金支出傳票』"},
                   {"現金收入明細", "會計科目", "『現金收入傳票』"}},
        // Whoever calls: no blank field, no side but the two the list offers
        // (an older account stored without one keeps its empty side).
        .儲存檢查 = [](const 記錄& r) { return 欄位檢查(轉會計科目(r), true); }};
    return d;
}

記錄 轉記錄(const 會計科目& a) {
    return {{"會計科目", a.會計科目},
            {"科目名稱", a.科目名稱},
            {"分類代號", a.分類代號},
            {"科目分類", a.科目分類},
            {"借貸", a.借貸}};
}

const QStringList& 借貸項目() {
    static const QStringList 項目 = {QStringLiteral("借方"), QStringLiteral("貸方")};
    return 項目;
}

const QStringList& 固定科目() {
    static const QStringList 清單 = {QStringLiteral("1101"), QStringLiteral("3211"),
                                     QStringLiteral("3213"), QStringLiteral("4101"),
                                     QStringLiteral("4102"), QStringLiteral("5201"),
                                     QStringLiteral("5202"), QStringLiteral("5203")};
    return 清單;
}

bool 是固定科目(const QString& 代號) { return 固定科目().contains(代號.trimmed()); }

QStringList 所有代號(const QString& 連線字串) { return 記錄程序::所有鍵(連線字串, 資料表()); }

std::optional<會計科目> 讀取(const QString& 連線字串, const QString& 代號) {
    auto r = 記錄程序::讀取(連線字串, 資料表(), 代號);
    if (!r) return std::nullopt;
    return 轉會計科目(*r);
}

QString 下一代號(const QString& 連線字串, int 寬度) {
    const QString 代號 = ::下一代號(所有代號(連線字串));
    return 代號.isEmpty() ? QStringLiteral("0001") : 限寬代號(QStringLiteral("會計科目"), 代號, 寬度);
}

std::optional<科目分類> 依分類代號取得科目分類(const QString& 連線字串, const QString& 分類代號) {
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 分類代號, 分類說明 FROM 科目分類資料 WHERE 分類代號 = ?"),
                {分類代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 科目分類{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

QString 欄位檢查(const 會計科目& a, bool 可無借貸) {
    for (const QString* v : {&a.會計科目, &a.分類代號, &a.科目名稱, &a.科目分類})
        if (v->trimmed().isEmpty()) return QStringLiteral("所有欄位皆不可為空白!");
    const QString 借貸 = a.借貸.trimmed();
    if (借貸.isEmpty() ? !可無借貸 : !借貸項目().contains(借貸))
        return QStringLiteral("「借／貸」只可為「借方」或「貸方」!");
    return {};
}

QString 儲存檢查(bool 允許修改, const QString& 目前代號, const 會計科目& a) {
    if (允許修改 && 是固定科目(目前代號)) return QStringLiteral("固定科目不可修改!");
    return 欄位檢查(a, true);
}

QString 儲存檢查(bool 允許修改, const QString& 目前代號, const 記錄& 資料) {
    return 儲存檢查(允許修改, 目前代號, 轉會計科目(資料));
}

QString 刪除檢查(const QString& 代號) {
    return 是固定科目(代號) ? QStringLiteral("固定科目不可刪除!") : QString();
}

void 新增(const QString& 連線字串, const 會計科目& 資料) {
    // A new account has a side: the list starts on "借方".
    if (const QString 訊息 = 欄位檢查(資料, false); !訊息.isEmpty())
        throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 訊息);
    記錄程序::新增(連線字串, 資料表(), 轉記錄(資料));
}

QString 影像(const QString& 連線字串, const QString& 代號) {
    return 記錄程序::影像(連線字串, 資料表(), 代號);
}

void 更新(const QString& 連線字串, const QString& 原代號, const 會計科目& 資料,
          const QString& 顯示影像, QString* 新影像) {
    const bool 改代號 = 資料.會計科目.trimmed() != 原代號.trimmed();
    if (const QString 訊息 = 儲存檢查(改代號, 原代號.trimmed(), 資料); !訊息.isEmpty())
        throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 訊息);
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const QString 舊 = 記錄程序::存放鍵(cn, 資料表(), 原代號).value_or(原代號.trimmed());
    switch (記錄程序::比對影像(cn, 資料表(), 舊, 顯示影像)) {
        case 影像比對::相符:
            break;
        case 影像比對::已刪除:
            throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 記錄程序::原列不存在訊息());
        case 影像比對::已異動:
            throw 資料庫錯誤(錯誤種類::一般錯誤, 0, 異動訊息);
    }
    記錄程序::更新(cn, 資料表(), 舊, 轉記錄(資料));
    if (新影像) *新影像 = 記錄程序::存後影像(cn, 資料表(), 舊, 轉記錄(資料));
    t.認可();
}

刪除結果 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像) {
    if (const QString 訊息 = 刪除檢查(代號); !訊息.isEmpty()) return {0, 訊息};
    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (記錄程序::比對影像(cn, 資料表(), 代號, 顯示影像) != 影像比對::相符) return {0, 異動訊息};
    const auto r = 記錄程序::刪除(cn, 資料表(), 代號);
    if (!r.使用中功能.isEmpty()) return {0, 記錄程序::使用中訊息(r.使用中功能), r.使用中功能};
    t.認可();
    return {r.筆數, {}};
}

查詢定義 查詢() {
    查詢定義 q;
    q.來源 = QStringLiteral("會計科目資料");
    q.欄 = {{"會計科目", "會計科目", 1500},
            {"科目名稱", "科目名稱", 4000},
            {"COALESCE(分類代號, '') || '  ' || COALESCE(科目分類, '')", "科目分類", 2900},
            {"借貸", "借貸", 1500},
            {"會計科目", "H會計科目", 0}};
    q.選項 = {
        {"會計科目", "會計科目:", 10, {{"會計科目", 比對::開頭為}}},
        {"科目名稱", "科目名稱:", 20, {{"科目名稱", 比對::開頭為}}},
        {"科目分類", "科目分類:", 20, {{"分類代號", 比對::開頭為}, {"科目分類", 比對::開頭為}}},
        {"借／貸", "科目借貸:", 0, {{"借貸", 比對::開頭為}}}};
    q.排序 = QStringLiteral("會計科目");
    q.方塊數 = 1;
    q.轉大寫 = true;
    return q;
}

語法 列印語法(const 列印條件& 條件) {
    // Each criterion matches as the list option of its column does; an empty
    // one adds no condition, so that accounts with a null name or side are
    // printed too when nothing restricts them.
    const 查詢定義 d = 查詢();
    查詢條件 w;
    const QString 文字[] = {條件.會計科目, 條件.科目名稱, 條件.科目分類, 條件.借貸};
    for (int i = 0; i < 4; ++i) 加入查詢條件(d, i, {文字[i]}, w);
    return {QStringLiteral("SELECT ") + 資料表().欄位.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM 會計科目資料") + w.子句() +
                QStringLiteral(" ORDER BY 會計科目"),
            w.參數()};
}

}  // namespace 會計科目資料
