#include "core/使用者權限.h"

#include <sodium.h>

#include <QByteArray>
#include <stdexcept>

namespace {

const QString 二十個一 = QString(20, QLatin1Char('1'));

}  // namespace

const QVector<模組定義>& 全部模組() {
    static const QVector<模組定義> 清單 = {
        {"銷貨作業", "銷貨作業", 12, true, "111111100000", &工作階段::g銷貨作業權限,
         &工作階段::g銷貨作業細部},
        {"生產管理", "統計分析", 7, false, 二十個一, &工作階段::g生產管理權限,
         &工作階段::g生產管理細部},
        {"應收帳款", "應收帳款", 8, false, 二十個一, &工作階段::g應收帳款權限,
         &工作階段::g應收帳款細部},
        {"基本資料", "基本資料", 12, true, "111111100000", &工作階段::g基本資料權限,
         &工作階段::g基本資料細部},
        {"進貨作業", "採購作業", 8, true, "111111100", &工作階段::g進貨作業權限,
         &工作階段::g進貨作業細部},
        {"報價作業", "報價作業", 8, true, "11111110", &工作階段::g報價作業權限,
         &工作階段::g報價作業細部},
        {"應付帳款", "應付帳款", 8, false, 二十個一, &工作階段::g應付帳款權限,
         &工作階段::g應付帳款細部},
        {"產品管理", "產品管理", 9, true, "111111100", &工作階段::g產品管理權限,
         &工作階段::g產品管理細部},
        {"會計", "會計", 5, false, 二十個一, &工作階段::g會計權限, &工作階段::g會計細部},
        {"薪資", "薪資", 13, false, 二十個一, &工作階段::g薪資權限, &工作階段::g薪資細部},
        {"電子發票", "電子發票", 10, false, 二十個一, &工作階段::g電子發票權限,
         &工作階段::g電子發票細部},
        {"票據兌現", "兌現", 2, false, 二十個一, &工作階段::g票據兌現權限,
         &工作階段::g票據兌現細部},
        {"系統維護", "維護", 7, false, 二十個一, &工作階段::g系統維護權限,
         &工作階段::g系統維護細部},
    };
    return 清單;
}

const 模組定義* 找模組(const QString& 名稱) {
    for (const 模組定義& m : 全部模組())
        if (m.名稱 == 名稱) return &m;
    return nullptr;
}

QString 計算模組權限(const QString& 模組名稱, const QString& 細部) {
    const 模組定義* m = 找模組(模組名稱);
    const QString 計入 = (m && m->僅計前七位) ? 細部.left(7) : 細部;
    if (計入.isEmpty() || !計入.contains(QLatin1Char('1'))) return QStringLiteral("0");
    return 計入.contains(QLatin1Char('0')) ? QStringLiteral("2") : QStringLiteral("1");
}

bool 功能允許(const QString& 細部, int 位置) {
    if (細部.isEmpty()) return false;
    if (位置 < 1 || 位置 > 細部.size()) return true;
    return 細部.at(位置 - 1) != QLatin1Char('0');
}

bool 受限制(const 工作階段& s, const QString& 細部, int 位置) {
    if (s.是管理者()) return false;
    if (位置 < 1 || 細部.size() < 位置) return false;
    return 細部.at(位置 - 1) == QLatin1Char('1');
}

void 套用管理者權限(工作階段& s) {
    for (const 模組定義& m : 全部模組()) {
        s.*m.權限 = QStringLiteral("1");
        s.*m.細部 = m.管理者細部;
    }
}

namespace 密碼雜湊 {
namespace {
unsigned long long g運算次數 = crypto_pwhash_OPSLIMIT_INTERACTIVE;
std::size_t g記憶體 = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void 初始化() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot be initialised");
}
}  // namespace

QString 雜湊(const QString& 密碼) {
    初始化();
    const QByteArray 明文 = 密碼.trimmed().toUtf8();
    char 結果[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(結果, 明文.constData(), static_cast<unsigned long long>(明文.size()),
                              g運算次數, g記憶體, crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("password hashing failed (out of memory)");
    return QString::fromLatin1(結果);
}

bool 是雜湊值(const QString& 儲存值) {
    return 儲存值.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX)) ||
           儲存值.startsWith(QLatin1String(crypto_pwhash_argon2i_STRPREFIX));
}

bool 相符(const QString& 輸入, const QString& 儲存值) {
    if (是雜湊值(儲存值)) {
        初始化();
        const QByteArray h = 儲存值.toLatin1();
        const QByteArray 明文 = 輸入.trimmed().toUtf8();
        return crypto_pwhash_str_verify(h.constData(), 明文.constData(),
                                        static_cast<unsigned long long>(明文.size())) == 0;
    }
    return 儲存值.trimmed() == 輸入;
}

void 設定強度(unsigned long long 運算次數, std::size_t 記憶體位元組) {
    g運算次數 = 運算次數;
    g記憶體 = 記憶體位元組;
}

void 還原預設強度() {
    g運算次數 = crypto_pwhash_OPSLIMIT_INTERACTIVE;
    g記憶體 = crypto_pwhash_MEMLIMIT_INTERACTIVE;
}
}  // namespace 密碼雜湊
