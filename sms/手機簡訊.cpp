#include "sms/手機簡訊.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>

#include "platform/database/資料庫.h"
#include "platform/formats/半形數字.h"
#include "platform/system/系統.h"

namespace 手機簡訊 {

namespace {

constexpr int 雙位元組則長 = 70;
constexpr int 單位元組則長 = 159;

QString 兩位(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

std::optional<QDateTime> 時刻(const 預約時刻& t) {
    const QDate d(t.民國年 + 1911, t.月, t.日);
    const QTime h(t.時, t.分);
    if (!d.isValid() || !h.isValid()) return std::nullopt;
    return QDateTime(d, h);
}

QByteArray 位元組(const QString& s) { return s.toUtf8(); }

}  // namespace

QString 修剪空白(const QString& 文字) {
    qsizetype 起 = 0, 末 = 文字.size();
    while (起 < 末 && 文字.at(起) == QLatin1Char(' ')) ++起;
    while (末 > 起 && 文字.at(末 - 1) == QLatin1Char(' ')) --末;
    return 文字.mid(起, 末 - 起);
}

QString 取出數字(const QString& 文字) {
    QString 數字;
    bool 加號 = false;
    for (const QChar c : 文字) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            數字 += c;
        else if (c == QLatin1Char('+') && 數字.isEmpty())
            加號 = true;
    }
    return 加號 && !數字.isEmpty() ? QStringLiteral("+") + 數字 : 數字;
}

QString 換行為CRLF(const QString& 文字) {
    QString s = 文字;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return s;
}

QStringList 分割簡訊內容(const QString& 內容) {
    QStringList 則;
    QString 餘 = 內容;
    while (!餘.isEmpty()) {
        // Every character is one or two Big5 bytes: more bytes than
        // characters means a double-byte one is in the rest.
        const bool 雙位元組 = Big5::位元組數(餘) > 餘.size();
        const int 長 = 雙位元組 ? 雙位元組則長 : 單位元組則長;
        則 << 餘.left(長);
        餘 = 餘.mid(長);
    }
    return 則;
}

QString 字元說明(const QString& 內容, int 則數) {
    return QStringLiteral("輸入 %1 個字元，需要 %2 則簡訊發送。").arg(內容.size()).arg(則數);
}

QString 預約時間字串(const 預約時刻& t) {
    if (!時刻(t)) return {};
    return 兩位((t.民國年 + 1911) % 100) + 兩位(t.月) + 兩位(t.日) + 兩位(t.時) + 兩位(t.分) +
           QStringLiteral("00");
}

閘道位址 解析閘道主機(const QString& 設定值) {
    const QString s = 設定值.trimmed();
    const qsizetype 冒號 = s.lastIndexOf(QLatin1Char(':'));
    if (冒號 > 0 && s.indexOf(QLatin1Char(':')) == 冒號) {
        const QString 埠 = s.mid(冒號 + 1).trimmed();
        return {s.left(冒號).trimmed(), 埠.isEmpty() ? QString::fromLatin1(預設埠) : 埠};
    }
    return {s, QString::fromLatin1(預設埠)};
}

QStringList 拆分號碼(const QString& 號碼框) {
    QStringList 號碼們;
    for (const QString& 片 : 半形數字(號碼框).split(QLatin1Char(','))) {
        // A line break or tab at a number's end (the box has several lines)
        // is no part of it.
        const QString n = 片.trimmed();
        if (!n.isEmpty()) 號碼們 << n;
    }
    return 號碼們;
}

namespace {

// Digits, with a "+" before them (an international number: "+ 8613333333333")
// and blanks, "-" and brackets among them ("(02) 2345-6789").
bool 是號碼(const QString& 號碼) {
    bool 有數字 = false, 有加號 = false;
    for (const QChar c : 號碼) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            有數字 = true;
        else if (c == QLatin1Char('+') && !有數字 && !有加號)
            有加號 = true;
        else if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('(') &&
                 c != QLatin1Char(')'))
            return false;
    }
    return 有數字;
}

}  // namespace

std::optional<QString> 號碼錯誤(const QString& 號碼框) {
    const QStringList 號碼們 = 拆分號碼(號碼框);
    const bool 有數字 = std::any_of(號碼們.begin(), 號碼們.end(), [](const QString& n) {
        return std::any_of(n.begin(), n.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    if (!有數字) return QStringLiteral("請輸入「手機號碼」！");
    for (const QString& n : 號碼們)
        if (!是號碼(n))
            return QStringLiteral(
                       "手機號碼「%1」格式錯誤：號碼只能有數字、空白、「-」與括號，國際號碼前加一個"
                       "半形「+」；多個號碼請以半形逗號「,」分隔！")
                .arg(n);
    // No phone number has more digits (ITU-T E.164): more are two numbers
    // run together, or a mistyped one.
    for (const QString& n : 號碼們)
        if (std::count_if(n.begin(), n.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }) >
            最多位數)
            return QStringLiteral(
                       "手機號碼「%1」超過 %2 位數字，不是一個電話號碼；多個號碼請以半形逗號"
                       "「,」分隔！")
                .arg(n)
                .arg(最多位數);
    return std::nullopt;
}

QString 無法傳送的字(const QString& 內容) {
    for (qsizetype i = 0; i < 內容.size(); ++i) {
        const qsizetype 長 = 內容[i].isHighSurrogate() && i + 1 < 內容.size() ? 2 : 1;
        const QString 字 = 內容.mid(i, 長);
        if (字 != QLatin1String("?") && Big5::編碼(字) == "?") return 字;
        i += 長 - 1;
    }
    return {};
}

std::optional<提示> 檢查傳送(const QString& 內容, const QString& 號碼框, int 則數,
                             const std::optional<預約時刻>& 預約, const QDateTime& 現在) {
    const QString 警告 = QStringLiteral("警告");
    if (修剪空白(內容).isEmpty()) return 提示{QStringLiteral("請輸入「簡訊內容」！"), 警告};
    // The gateway takes Big5: a character it lacks would reach the phone as "?".
    if (const QString 字 = 無法傳送的字(內容); !字.isEmpty())
        return 提示{QStringLiteral("簡訊內容中的「%1」無法以簡訊傳送，請改用其他字！").arg(字),
                    警告};
    // Separators or signs alone (",", " , , ", "--") are no number either.
    if (const auto 錯 = 號碼錯誤(號碼框)) return 提示{*錯, 警告};
    if (則數 > 最多則數) return 提示{QStringLiteral("簡訊內容超過6則，請減少內容!"), 警告};
    if (預約) {
        const auto t = 時刻(*預約);
        if (!t) return 提示{QStringLiteral("預約傳送日期錯誤!"), 警告};
        const QDateTime 本分(現在.date(), QTime(現在.time().hour(), 現在.time().minute()));
        if (*t < 本分) return 提示{QStringLiteral("預約傳送不可為過去時間！"), 警告};
    }
    return std::nullopt;
}

QString 連線訊息(short 狀態, const QString& 閘道文字) {
    switch (狀態) {
        case 1: return QStringLiteral("密碼錯誤！");
        case 2: return QStringLiteral("帳號不存在！");
        case 3: return QStringLiteral("超過准許最大連線數！");
        case -1: return QStringLiteral("Socket 連結失敗！");
        case -2: return QStringLiteral("查server dns -> ip 錯誤！");
        case -3: return QStringLiteral("Socket初始化錯誤！");
        case -4: return QStringLiteral("Socket 傳送/接收資料錯誤！");
        default: {
            // A status the gateway gives no words for: never an empty box.
            const QString 摘要 = 回應摘要(閘道文字);
            return 摘要.isEmpty() ? QStringLiteral("簡訊主機回應狀態 %1，沒有說明！").arg(狀態)
                                  : 摘要;
        }
    }
}

QString 失敗原因(short 狀態, const QString& 閘道文字) {
    switch (狀態) {
        case 2: return QStringLiteral(" [編碼格式錯誤!]");
        case 6: return QStringLiteral(" [手機號碼格式錯誤!]");
        case 8: return QStringLiteral(" [重送截止時間格式錯誤!]");
        case 9: return QStringLiteral(" [預約傳送時間格式錯誤!]");
        case 11: return QStringLiteral(" [系統暫時無法傳送訊息!]");
        case corvane::kStatusTransfer: return QStringLiteral(" [Socket 傳送/接收資料錯誤!]");
        case corvane::kStatusRequestSize: return QStringLiteral(" [簡訊內容或號碼過長!]");
        case corvane::kStatusForeignReply:
            return QStringLiteral(" [簡訊主機回應無法辨識!]");
        default: {
            const QString 摘要 = 回應摘要(閘道文字);
            return QStringLiteral(" [") +
                   (摘要.isEmpty() ? QStringLiteral("簡訊主機回應狀態 %1").arg(狀態) : 摘要) +
                   QStringLiteral("!]");
        }
    }
}

QString 回應無法辨識(const QString& 主機, const QString& 埠, const QString& 收到) {
    return QStringLiteral(
               "簡訊主機回應無法辨識：%1 埠 %2 回應的不是簡訊閘道的資料，"
               "請檢查 Tallyforge.ini 的 [SMS] GatewayHost!\n詳細：%3")
        .arg(主機, 埠, 可讀摘要(收到));
}

namespace {

// The bytes a foreign host sent, as the client escaped them, back to text:
// \r, \n and \t as blanks, \\ as one backslash, a byte \xHH that is no
// printable ASCII left out.
QString 還原用戶端跳脫(const QString& 收到) {
    QString t;
    t.reserve(收到.size());
    for (qsizetype i = 0; i < 收到.size(); ++i) {
        const QChar c = 收到.at(i);
        if (c == QLatin1Char('\\') && i + 1 < 收到.size()) {
            const QChar n = 收到.at(i + 1);
            if (n == QLatin1Char('r') || n == QLatin1Char('n') || n == QLatin1Char('t')) {
                t += QLatin1Char(' ');
                ++i;
                continue;
            }
            if (n == QLatin1Char('\\')) {
                t += n;
                ++i;
                continue;
            }
            if (n == QLatin1Char('x') && i + 3 < 收到.size()) {
                i += 3;
                continue;
            }
        }
        t += c;
    }
    return t;
}

}  // namespace

QString 回應摘要(const QString& 文字, int 長度) {
    QString t;
    t.reserve(文字.size());
    for (const QChar c : 文字) t += c.unicode() < 0x20 || c.unicode() == 0x7f ? QChar(u' ') : c;
    // A web server's page: its tags are no words.
    static const QRegularExpression 標籤(QStringLiteral("<[^<>]*>"));
    t.replace(標籤, QStringLiteral(" "));
    t = t.simplified();
    if (長度 > 0 && t.size() > 長度) {
        // Cut on a character: never between the halves of a surrogate pair.
        qsizetype n = 長度 - 1;
        if (n > 0 && t.at(n - 1).isHighSurrogate()) --n;
        t = t.left(n) + QChar(0x2026);
    }
    return t;
}

QString 可讀摘要(const QString& 收到, int 長度) { return 回應摘要(還原用戶端跳脫(收到), 長度); }

QString 停止原因() { return QStringLiteral(" [已停止傳送!]"); }

namespace {

// The parts to send: each without its edge blanks, blank ones left out.
QStringList 要送的則(const 傳送要求& 要求) {
    QStringList 則;
    for (const QString& p : 要求.則) {
        const QString t = 修剪空白(p);
        if (!t.isEmpty()) 則 << t;
    }
    return 則;
}

// A run with nothing to send, refused before anything is created or
// connected: with no number (or no text) it would report every number sent.
std::optional<傳送結果> 無可傳送(const 傳送要求& 要求) {
    傳送結果 r;
    r.標題 = QStringLiteral("警告");
    if (要送的則(要求).isEmpty())
        r.訊息 = QStringLiteral("請輸入「簡訊內容」！");
    else if (const auto 錯 = 號碼錯誤(要求.號碼框))
        r.訊息 = *錯;
    else
        return std::nullopt;
    return r;
}

}  // namespace

傳送結果 傳送簡訊(corvane::IDrusilSMS& 用戶端, const 傳送要求& 要求, const 傳送控制& 控制) {
    if (auto 不送 = 無可傳送(要求)) return *不送;
    傳送結果 r;
    const auto 停了 = [&] { return 控制.已停止 && 控制.已停止(); };
    const short 連線 = 用戶端.StartCon(位元組(要求.主機).constData(), 位元組(要求.埠).constData(),
                                      位元組(修剪空白(要求.帳號)).constData(),
                                      位元組(修剪空白(要求.密碼)).constData());
    if (連線 != 0) {
        const QString 文字 = QString::fromStdString(用戶端.Get_Message());
        r.訊息 = 連線 == corvane::kStatusForeignReply ? 回應無法辨識(要求.主機, 要求.埠, 文字)
                                                      : 連線訊息(連線, 文字);
        r.標題 = QStringLiteral("錯誤");
        用戶端.EndCon();
        return r;
    }
    r.已連線 = true;

    const QStringList 則 = 要送的則(要求);
    const QByteArray 預約 = 位元組(要求.預約時間);
    bool 已斷線 = false;
    QString 無法辨識;  // what a host that is not the gateway sent, readable
    const QStringList 號碼們 = 拆分號碼(要求.號碼框);
    for (int k = 0; k < 號碼們.size(); ++k) {
        const QString& 號碼 = 號碼們.at(k);
        號碼結果 n;
        n.號碼 = 號碼;
        if (!已斷線 && 停了()) r.已停止 = true;
        if (r.已停止) {
            n.失敗則 = 0;
            n.原因 = 停止原因();
            r.號碼們 << n;
            continue;
        }
        if (控制.進度) 控制.進度(k, 號碼們.size());
        if (已斷線) {
            n.失敗則 = 0;
            n.狀態 = corvane::kStatusTransfer;
            n.原因 = 失敗原因(n.狀態, {});
            r.號碼們 << n;
            continue;
        }
        const QByteArray 號 = 位元組(號碼);
        for (int i = 0; i < 則.size(); ++i) {
            const QByteArray 文 = 位元組(則.at(i));
            const short s = 預約.isEmpty()
                                ? 用戶端.SendMsg(號.constData(), 文.constData())
                                : 用戶端.SendMsg_Reserve(號.constData(), 文.constData(),
                                                         預約.constData());
            if (s != 0 && n.失敗則 < 0) {
                n.失敗則 = i;
                n.狀態 = s;
                n.原因 = 失敗原因(s, QString::fromStdString(用戶端.Get_Message()));
            }
            if (s == corvane::kStatusForeignReply)
                無法辨識 = QString::fromStdString(用戶端.Get_Message());
            // The connection is gone (the client closed it on a foreign reply).
            if (s == corvane::kStatusTransfer || s == corvane::kStatusForeignReply) {
                已斷線 = true;
                break;
            }
        }
        n.成功 = n.失敗則 < 0;
        r.號碼們 << n;
    }
    用戶端.EndCon();

    QStringList 行;
    for (const 號碼結果& n : r.號碼們) {
        if (n.成功) continue;
        const bool 分則 = 則.size() > 1 && n.原因 != 停止原因();
        行 << n.號碼 + (分則 ? QStringLiteral(" 第%1則").arg(n.失敗則 + 1) : QString()) + n.原因;
    }
    r.成功 = 行.isEmpty();
    if (r.成功) {
        r.訊息 = QStringLiteral("訊息傳送成功！");
        r.標題 = QStringLiteral("訊息");
    } else {
        if (!無法辨識.isEmpty()) 行 << 回應無法辨識(要求.主機, 要求.埠, 無法辨識);
        r.訊息 = 行.join(QLatin1Char('\n'));
        r.標題 = QStringLiteral("錯誤");
    }
    return r;
}

用戶端工廠 程式資料夾用戶端(const QString& 程式資料夾) {
    return [程式資料夾](QString* 錯誤) {
        return 元件::建立<corvane::IDrusilSMS>(程式資料夾, QString::fromLatin1(corvane::kProgID),
                                               錯誤);
    };
}

傳送結果 傳送簡訊(const 用戶端工廠& 工廠, const 傳送要求& 要求, const 傳送控制& 控制) {
    傳送結果 r;
    r.標題 = QStringLiteral("錯誤");
    if (要求.主機.trimmed().isEmpty()) {
        r.訊息 = QStringLiteral("尚未設定簡訊主機(Tallyforge.ini 的 [SMS] GatewayHost)!");
        return r;
    }
    if (auto 不送 = 無可傳送(要求)) return *不送;
    QString 錯誤;
    元件::指標<corvane::IDrusilSMS> 用戶端 = 工廠(&錯誤);
    if (!用戶端) {
        r.訊息 = 錯誤.isEmpty() ? QStringLiteral("無法建立簡訊元件!") : 錯誤;
        return r;
    }
    return 傳送簡訊(*用戶端, 要求, 控制);
}

帳號資料 讀取帳號(資料庫連線& cn) {
    帳號資料 a;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 帳號, 密碼 FROM 手機簡訊設定"));
    if (rs.空的()) return a;
    rs.MoveFirst();
    a.帳號 = 修剪空白(rs.文字(0));
    a.密碼 = 修剪空白(rs.文字(1));
    return a;
}

QStringList 讀取片語(資料庫連線& cn, const QString& 類別) {
    QStringList 內容;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 內容 FROM 片語資料 WHERE 類別 = ? ORDER BY 代號"),
                        {類別});
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) 內容 << 修剪空白(rs.文字(0));
    return 內容;
}

QString 公司簡稱(const QString& 簡稱, const QString& 名稱) {
    const QString s = 修剪空白(簡稱);
    return s.isEmpty() ? 名稱.left(4) : s;
}

客戶聯絡 讀取客戶聯絡(資料庫連線& cn, const QString& 客戶代號) {
    客戶聯絡 c;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 行動電話, EMAIL FROM 客戶資料 WHERE 客戶代號 = ?"),
                        {修剪空白(客戶代號)});
    if (rs.空的()) return c;
    rs.MoveFirst();
    c.手機號碼 = 取出數字(修剪空白(rs.文字(0)));
    c.EMAIL = 修剪空白(rs.文字(1));
    return c;
}

QString 通知內容(const QString& 種類, const QString& 公司, const QString& 產品,
                 const QDateTime& 現在, const QString& 電話) {
    const QTime t = 現在.time();
    QString s = QStringLiteral("您好，我是") + 修剪空白(公司) + QStringLiteral("，您的訂購商品【") +
                產品 + QStringLiteral("】於") +
                QStringLiteral("%1月%2日").arg(現在.date().month()).arg(現在.date().day()) +
                (t.hour() < 12 ? QStringLiteral("上午") : QStringLiteral("下午")) +
                QStringLiteral("%1:%2 ").arg(兩位(t.hour()), 兩位(t.minute()));
    if (種類 == QStringLiteral("送貨")) s += QStringLiteral("已經送出！");
    return s + QStringLiteral("若有問題可來電查詢") + 電話 + QStringLiteral("。");
}

}  // namespace 手機簡訊
