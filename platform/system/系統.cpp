#include "platform/system/系統.h"

#include <QFile>
#include <QOperatingSystemVersion>
#include <QSysInfo>
#include <QtGlobal>
#include <cerrno>
#include <iconv.h>
#include <pwd.h>
#include <unistd.h>

namespace {
std::optional<QDateTime> 固定時刻;
std::optional<QString> 使用者覆寫, 電腦覆寫, 環境覆寫, 系統覆寫;

// Encodes one character (one or two UTF-16 units); empty when Big5 lacks it.
QByteArray 編碼一字(iconv_t cd, const QString& 字) {
    QByteArray in = 字.toUtf8();
    char out[16];
    char* ip = in.data();
    size_t il = in.size();
    char* op = out;
    size_t ol = sizeof out;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return {};
    return QByteArray(out, static_cast<int>(op - out));
}

template <typename F>
void 逐字(const QString& 文字, F&& f) {
    for (int i = 0; i < 文字.size();) {
        int n = (文字.at(i).isHighSurrogate() && i + 1 < 文字.size()) ? 2 : 1;
        f(文字.mid(i, n));
        i += n;
    }
}

struct Iconv {
    iconv_t cd;
    Iconv(const char* to, const char* from) : cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
};

// One converter each way per thread, opened on first use: opening one costs
// more than converting a short text, and a file of many records converts a
// name or two on each. Every conversion starts from the initial state.
Iconv& 編碼器() {
    thread_local Iconv c("CP950", "UTF-8");
    return c;
}
Iconv& 解碼器() {
    thread_local Iconv c("UTF-8", "CP950");
    return c;
}

// The whole text through the converter at once, or false when any of it
// does not convert: a code page without shift states converts a text as the
// concatenation of its characters, so only a text with something
// unconvertible needs the walk character by character.
bool 整段轉換(iconv_t cd, const QByteArray& 入, QByteArray* 出) {
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    出->resize(入.size() * 4 + 4);
    char* ip = const_cast<char*>(入.constData());
    size_t il = size_t(入.size());
    char* op = 出->data();
    size_t ol = size_t(出->size());
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &ip, &il, &op, &ol) == size_t(-1) || il != 0) return false;
    出->truncate(int(op - 出->data()));
    return true;
}
}  // namespace

namespace 系統時鐘 {
QDateTime 現在() { return 固定時刻 ? *固定時刻 : QDateTime::currentDateTime(); }
QDate 今天() { return 現在().date(); }
void 固定(const QDateTime& 時刻) { 固定時刻 = 時刻; }
void 解除固定() { 固定時刻.reset(); }
}  // namespace 系統時鐘

namespace 系統資訊 {
QString 使用者名稱() {
    if (使用者覆寫) return *使用者覆寫;
    if (passwd* pw = getpwuid(geteuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}
QString 電腦名稱() {
    if (電腦覆寫) return *電腦覆寫;
    return QSysInfo::machineHostName();
}
QString 環境使用者名稱() {
    if (環境覆寫) return *環境覆寫;
    QString v = qEnvironmentVariable("USERNAME");
    return v.isEmpty() ? qEnvironmentVariable("USER") : v;
}
QString 作業系統名稱() {
    if (系統覆寫) return *系統覆寫;
#ifdef Q_OS_WIN
    // Qt reads the real version (10.0 on Windows 10 and 11), not the one an
    // application without a manifest is told.
    const QOperatingSystemVersion v = QOperatingSystemVersion::current();
    return Windows版本名稱(2, v.majorVersion(), v.minorVersion());
#else
    return Windows版本名稱(0, 0, 0);
#endif
}
QString Windows版本名稱(int 平台, int 主版本, int 次版本) {
    if (平台 == 1) {
        if (次版本 == 0) return QStringLiteral("Windows 95");
        if (次版本 == 10) return QStringLiteral("Windows 98");
        return {};
    }
    if (平台 != 2) return QStringLiteral("Failed");
    switch (主版本) {
        case 3:
            return QStringLiteral("Windows NT 3.51");
        case 4:
            return QStringLiteral("Windows NT 4.0");
        case 5:
            if (次版本 == 0) return QStringLiteral("Windows 2000");
            if (次版本 == 1) return QStringLiteral("Windows XP");
            if (次版本 == 2) return QStringLiteral("Windows 2003");
            return {};
        case 6:  // every 6.x: Vista, 7, 8 and 8.1
            return QStringLiteral("Windows Vista");
        default:
            return {};
    }
}
void 設定使用者名稱(std::optional<QString> v) { 使用者覆寫 = std::move(v); }
void 設定電腦名稱(std::optional<QString> v) { 電腦覆寫 = std::move(v); }
void 設定環境使用者名稱(std::optional<QString> v) { 環境覆寫 = std::move(v); }
void 設定作業系統名稱(std::optional<QString> v) { 系統覆寫 = std::move(v); }
}  // namespace 系統資訊

namespace Big5 {
QByteArray 編碼(const QString& 文字) {
    Iconv& c = 編碼器();
    QByteArray out;
    if (整段轉換(c.cd, 文字.toUtf8(), &out)) return out;
    out.clear();
    逐字(文字, [&](const QString& 字) {
        QByteArray b = 編碼一字(c.cd, 字);
        out += b.isEmpty() ? QByteArray("?") : b;
    });
    return out;
}

QString 解碼(const QByteArray& 位元組) {
    Iconv& c = 解碼器();
    if (QByteArray u; 整段轉換(c.cd, 位元組, &u)) return QString::fromUtf8(u);
    QString out;
    int i = 0;
    while (i < 位元組.size()) {
        unsigned char b = static_cast<unsigned char>(位元組[i]);
        int n = (b >= 0x81 && b <= 0xFE && i + 1 < 位元組.size()) ? 2 : 1;
        QByteArray in = 位元組.mid(i, n);
        char buf[16];
        char* ip = in.data();
        size_t il = in.size();
        char* op = buf;
        size_t ol = sizeof buf;
        iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(c.cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1))
            out += QLatin1Char('?');
        else
            out += QString::fromUtf8(buf, static_cast<int>(op - buf));
        i += n;
    }
    return out;
}

int 位元組數(const QString& 文字) {
    Iconv& c = 編碼器();
    int n = 0;
    逐字(文字, [&](const QString& 字) {
        QByteArray b = 編碼一字(c.cd, 字);
        n += b.isEmpty() ? 1 : b.size();
    });
    return n;
}

QString 截取(const QString& 文字, int 最多位元組) {
    Iconv& c = 編碼器();
    QString out;
    int n = 0;
    bool 滿 = false;
    逐字(文字, [&](const QString& 字) {
        if (滿) return;
        QByteArray b = 編碼一字(c.cd, 字);
        int w = b.isEmpty() ? 1 : b.size();
        if (n + w > 最多位元組) {
            滿 = true;
            return;
        }
        n += w;
        out += 字;
    });
    return out;
}

嚴格結果 嚴格解碼(const QByteArray& 位元組) {
    if (位元組.isEmpty()) return {};
    QByteArray 出;
    if (!整段轉換(解碼器().cd, 位元組, &出)) return {{}, false};
    return {QString::fromUtf8(出), true};
}
}  // namespace Big5
