/*
 * Holds the catalogue of modules and the rules that read detail-rights strings, then the hashing
 * and checking of passwords. A detail string has one character per position, counted from 1.
 * 計算模組權限 condenses it to one digit, while 功能允許 and 受限制 look at a single position and treat a short
 * string in their own ways. 套用管理者權限 fills a session straight from the catalogue. The password
 * functions share two cost settings, which affect new hashes only.
 */
#include "core/使用者權限.h"

#include <sodium.h>

#include <QByteArray>
#include <stdexcept>

namespace {

// Longer than the longest module using it, which has 13 positions, so each of their functions is
// granted. 全部模組 copies this value on its first call, so that call must not come before this file's
// static objects are initialised.
const QString 二十個一 = QString(20, QLatin1Char('1'));

}  // namespace

// Each entry follows the field order of 模組定義. Positions with an empty caption must stay, because
// removing one would shift the meaning of each character after it in stored strings. In the
// modules that count only seven positions, the restrictions all start at position 8 or later, and
// the administrator's string has "0" there.
const QVector<模組定義>& 全部模組() {
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const QVector<模組定義> 清單 = {
        {"銷貨作業",
         "銷貨作業",
         "銷貨",
         12,
         true,
         "111111100000",
         &工作階段::g銷貨作業權限,
         &工作階段::g銷貨作業細部,
         {{"銷 貨 作 業 系 統", true, false, 0},
          {"銷貨明細表(客戶)", true, false, 0},
          {"銷貨明細表(日期)", true, false, 0},
          {"銷貨明細表(業務)", true, false, 0},
          {"備忘錄", true, false, 0},
          {"", false, false, 0},
          {"", false, false, 0},
          {"僅自已", true, true, 1},
          {"不可改", true, true, 1},
          {"不可改日期", false, true, 1},
          {"僅查詢", true, true, 1},
          {"不可看成本", true, true, 1}}},
        {"生產管理",
         "統計分析",
         "統計",
         7,
         false,
         二十個一,
         &工作階段::g生產管理權限,
         &工作階段::g生產管理細部,
         {{"銷貨成本表", true, false, 0},
          {"營業額排行榜", true, false, 0},
          {"產品排行榜", true, false, 0},
          {"業務員排行榜", true, false, 0},
          {"客戶銷售毛利分析", true, false, 0},
          {"業務銷售毛利分析", true, false, 0},
          {"營業額總表", true, false, 0}}},
        {"應收帳款",
         "應收帳款",
         "應收",
         8,
         false,
         二十個一,
         &工作階段::g應收帳款權限,
         &工作階段::g應收帳款細部,
         {{"請款明細表", true, false, 0},
          {"收款銷帳作業", true, false, 0},
          {"每月請款總表", true, false, 0},
          {"未收款明細表", true, false, 0},
          {"應收票據明細", true, false, 0},
          {"未收帳齡分析", true, false, 0},
          {"大宗郵件明細", true, false, 0},
          {"票據代收作業", true, false, 0}}},
        {"基本資料",
         "基本資料",
         "基本",
         12,
         true,
         "111111100000",
         &工作階段::g基本資料權限,
         &工作階段::g基本資料細部,
         {{"客戶管理系統", true, false, 0},
          {"廠商管理系統", true, false, 0},
          {"員工管理系統", true, false, 0},
          {"銀行基本資料", true, false, 0},
          {"片語基本資料", true, false, 0},
          {"手機傳簡訊", true, false, 0},
          {"", false, false, 0},
          {"不可看成本", false, true, 1},
          {"不可刪", true, true, 1},
          {"不可刪", true, true, 2},
          {"僅查詢", false, true, 1},
          {"僅自己", true, true, 1}}},
        {"進貨作業",
         "採購作業",
         "採購",
         8,
         true,
         "111111100",
         &工作階段::g進貨作業權限,
         &工作階段::g進貨作業細部,
         {{"採購作業系統", true, false, 0},
          {"採購明細表", true, false, 0},
          {"未到料明細表", true, false, 0},
          {"營業額排行榜", true, false, 0},
          {"產品排行榜", true, false, 0},
          {"", false, false, 0},
          {"", false, false, 0},
          {"不可刪", true, true, 1}}},
        {"報價作業",
         "報價作業",
         "報價",
         8,
         true,
         "11111110",
         &工作階段::g報價作業權限,
         &工作階段::g報價作業細部,
         {{"報價作業系統", true, false, 0},
          {"已成交明細表", true, false, 0},
          {"未成交明細表", true, false, 0},
          {"備註預設值", true, false, 0},
          {"", false, false, 0},
          {"", false, false, 0},
          {"", false, false, 0},
          {"不可刪", true, true, 1}}},
        {"應付帳款",
         "應付帳款",
         "應付",
         8,
         false,
         二十個一,
         &工作階段::g應付帳款權限,
         &工作階段::g應付帳款細部,
         {{"付款銷帳作業", true, false, 0},
          {"廠商應付明細", true, false, 0},
          {"每月付款總表", true, false, 0},
          {"未付款明細表", true, false, 0},
          {"應付票據明細", true, false, 0},
          {"未付帳齡分析", true, false, 0},
          {"大宗郵件明細", true, false, 0},
          {"", false, false, 0}}},
        {"產品管理",
         "產品管理",
         "產品",
         9,
         true,
         "111111100",
         &工作階段::g產品管理權限,
         &工作階段::g產品管理細部,
         {{"產品基本資料", true, false, 0},
          {"入庫調整管理", true, false, 0},
          {"出庫調整管理", true, false, 0},
          {"產品進銷分析", true, false, 0},
          {"產品異動表", true, false, 0},
          {"", false, false, 0},
          {"", false, false, 0},
          {"不可看成本", true, true, 1},
          {"僅查詢", true, true, 1}}},
        {"會計",
         "會計",
         "會計",
         5,
         false,
         二十個一,
         &工作階段::g會計權限,
         &工作階段::g會計細部,
         {{"傳票作業", true, false, 0},
          {"分類帳冊", true, false, 0},
          {"各種報表", true, false, 0},
          {"基本資料", true, false, 0},
          {"票據兌現作業", true, false, 0}}},
        {"薪資",
         "薪資",
         "薪資",
         13,
         false,
         二十個一,
         &工作階段::g薪資權限,
         &工作階段::g薪資細部,
         {{"薪資發放作業", true, false, 0},
          {"加班作業系統", true, false, 0},
          {"請假作業系統", true, false, 0},
          {"遲到扣款作業", true, false, 0},
          {"人事基本資料", true, false, 0},
          {"壽星明細表", true, false, 0},
          {"加項自訂項目", true, false, 0},
          {"減項自訂項目", true, false, 0},
          {"薪資轉帳明細", true, false, 0},
          {"薪資狀況表", true, false, 0},
          {"特休明細表", true, false, 0},
          {"勞健保稅金表", true, false, 0},
          {"發薪日期設定", true, false, 0}}},
        {"電子發票",
         "電子發票",
         "發票",
         10,
         false,
         二十個一,
         &工作階段::g電子發票權限,
         &工作階段::g電子發票細部,
         {{"發票列印作業", true, false, 0},
          {"發票月份資料", true, false, 0},
          {"統一發票明細", true, false, 0},
          {"發票日報明細", true, false, 0},
          {"發票月報明細", true, false, 0},
          {"客戶發票登錄", true, false, 0},
          {"廠商發票登錄", true, false, 0},
          {"已開發票明細", true, false, 0},
          {"未開發票明細", true, false, 0},
          {"發票營業額總表", true, false, 0}}},
        {"票據兌現",
         "兌現",
         "兌現",
         2,
         false,
         二十個一,
         &工作階段::g票據兌現權限,
         &工作階段::g票據兌現細部,
         {{"應收票據兌現", true, false, 0}, {"應付票據兌現", true, false, 0}}},
        {"系統維護",
         "維護",
         "維護",
         7,
         false,
         二十個一,
         &工作階段::g系統維護權限,
         &工作階段::g系統維護細部,
         {{"系統參數設定", true, false, 0},
          {"系統維護設定", true, false, 0},
          {"系統權限設定", true, false, 0},
          {"備忘錄", true, false, 0},
          {"財產目錄作業", true, false, 0},
          {"產品成本結轉", true, false, 0},
          {"手機簡訊設定", true, false, 0}}},
    };
    return 清單;
}

// The name must match exactly. The pointer leads into the static list, so the caller must not
// delete it.
const 模組定義* 找模組(const QString& 名稱) {
    for (const 模組定義& m : 全部模組())
        if (m.名稱 == 名稱) return &m;
    return nullptr;
}

QString 計算模組權限(const QString& 模組名稱, const QString& 細部) {
    const 模組定義* m = 找模組(模組名稱);
    // Cutting to seven keeps restriction digits out of the result: for 銷貨作業, "111111100010" is
    // judged as "1111111" and gives "1", although position 11 restricts. An unknown module name
    // has its whole string counted.
    const QString 計入 = (m && m->僅計前七位) ? 細部.left(7) : 細部;
    // An empty string ends here as "0". After this line at least one "1" is present, so a single
    // "0" is enough to mean "some": "1100000" gives "2".
    if (計入.isEmpty() || !計入.contains(QLatin1Char('1'))) return QStringLiteral("0");
    return 計入.contains(QLatin1Char('0')) ? QStringLiteral("2") : QStringLiteral("1");
}

bool 功能允許(const QString& 細部, int 位置) {
    if (細部.isEmpty()) return false;
    // With "110", position 3 is refused but position 4 is allowed, as is a position below 1. The
    // test also keeps at() within the string.
    if (位置 < 1 || 位置 > 細部.size()) return true;
    return 細部.at(位置 - 1) != QLatin1Char('0');
}

// The opposite default to 功能允許: an empty or short string leaves the user unrestricted. With
// "111111100010", position 11 restricts and position 12 does not.
bool 受限制(const 工作階段& s, const QString& 細部, int 位置) {
    if (s.是管理者()) return false;
    if (位置 < 1 || 細部.size() < 位置) return false;
    return 細部.at(位置 - 1) == QLatin1Char('1');
}

void 套用管理者權限(工作階段& s) {
    for (const 模組定義& m : 全部模組()) {
        // The dot binds tighter than .*, so m.權限 is read first and then selects the session member
        // to write. A module added to the catalogue is covered without a change here.
        s.*m.權限 = QStringLiteral("1");
        s.*m.細部 = m.管理者細部;
    }
}

namespace 密碼雜湊 {
namespace {
// Read only by 雜湊. A stored hash carries its own cost, so changing these values leaves existing
// hashes verifiable.
unsigned long long g運算次數 = crypto_pwhash_OPSLIMIT_INTERACTIVE;
std::size_t g記憶體 = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void 初始化() {
    // sodium_init returns 1 when the library is already initialised, so calling this before each
    // use is fine; only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}
}  // namespace

QString 雜湊(const QString& 密碼) {
    初始化();
    // 相符 must prepare the typed text in the same way, trimmed and then UTF-8, or a correct
    // password would no longer match its hash.
    const QByteArray 明文 = 密碼.trimmed().toUtf8();
    char 結果[crypto_pwhash_STRBYTES];
    // Each call uses a new random salt, so the same password gives a different string every time.
    // Hashes must be checked with 相符, never by comparing two strings.
    if (crypto_pwhash_str_alg(結果, 明文.constData(), static_cast<unsigned long long>(明文.size()),
                              g運算次數, g記憶體, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing failed (out of memory)");
    return QString::fromLatin1(結果);
}

bool 是雜湊值(const QString& 儲存值) {
    // Both Argon2 variants are recognised, although 雜湊 writes only argon2id.
    return 儲存值.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) ||
           儲存值.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX));
}

bool 相符(const QString& 輸入, const QString& 儲存值) {
    if (是雜湊值(儲存值)) {
        初始化();
        const QByteArray h = 儲存值.toLatin1();
        const QByteArray 明文 = 輸入.trimmed().toUtf8();
        // The salt and cost are taken from the stored string. A damaged hash yields a nonzero
        // result and so counts as no match.
        return crypto_pwhash_str_verify(h.constData(), 明文.constData(),
                                        static_cast<unsigned long long>(明文.size())) == 0;
    }
    // Only the stored side is trimmed: a stored "abc " matches "abc", but typing "abc " does not
    // match.
    return 儲存值.trimmed() == 輸入;
}

// Nothing is checked here; values outside libsodium's limits show up later, when 雜湊 throws. The
// setting holds for the whole process until 還原預設強度 is called.
void 設定強度(unsigned long long 運算次數, std::size_t 記憶體位元組) {
    g運算次數 = 運算次數;
    g記憶體 = 記憶體位元組;
}

void 還原預設強度() {
    g運算次數 = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    g記憶體 = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}
}  // namespace 密碼雜湊
