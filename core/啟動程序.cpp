#include "core/啟動程序.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QLockFile>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <cerrno>
#include <exception>
#include <thread>

#include "core/frm登入畫面.h"
#include "core/frm登入畫面1.h"
#include "core/修復資料庫.h"
#include "core/共用模式.h"
#include "core/安裝設定.h"
#include "core/工作檔.h"
#include "core/工作階段.h"
#include "core/新資料庫.h"
#include "core/資料庫使用鎖.h"
#include "core/通用工具.h"
#include "core/進度視窗.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "core/表單交接.h"

namespace {

QString 執行鎖路徑(const QString& 資料夾) {
    if (資料夾.isEmpty()) return 啟動程序::預設執行鎖路徑();
    QDir().mkpath(資料夾);
    return QDir(資料夾).filePath(QStringLiteral("Tallyforge.lock"));
}

// A folder of this account alone: created 0700, and refused when it is
// someone else's or others may write into it.
bool 私人資料夾(const QString& 路徑) {
    const QByteArray p = QFile::encodeName(路徑);
    if (::mkdir(p.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    return ::lstat(p.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 022) == 0;
}

int 主螢幕寬度() {
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() : 1024;
}

// Upgrades the file on a thread of its own (the database layer opens its own
// connection there) while this thread keeps the window painted and shows
// how far it is; what the upgrade throws is thrown here again.
void 升級資料庫(const QString& 檔案, const QString& 密碼) {
    // A bar and "n / N" of the upgrade's one total (資料模型::更新進度: the
    // rows its fills read and write and a share for each other step),
    // counted before its first step (a busy bar until then).
    進度視窗 視窗(QStringLiteral("進度資料庫更新"), QStringLiteral("資料庫更新"),
                 QStringLiteral("資料庫更新中，請稍候!"));
    視窗.show();
    QEventLoop 迴圈;
    std::exception_ptr 錯誤;
    QPointer<進度視窗> 目標(&視窗);
    std::thread 工作([&] {
        try {
            資料模型::準備資料庫(檔案, 密碼, [&](qint64 已完成, qint64 總數) {
                QMetaObject::invokeMethod(
                    &迴圈,
                    [目標, 已完成, 總數] {
                        if (目標) 目標->顯示進度(已完成, 總數);
                    },
                    Qt::QueuedConnection);
            });
        } catch (...) {
            錯誤 = std::current_exception();
        }
        QMetaObject::invokeMethod(&迴圈, &QEventLoop::quit, Qt::QueuedConnection);
    });
    迴圈.exec();
    工作.join();
    if (錯誤) std::rethrow_exception(錯誤);
}

// The database exists and is of this program's version afterwards, unless it
// cannot be read: that the login finds out and repairs.
bool 準備資料庫檔案(const QString& 檔案, const 安裝設定& 設定) {
    try {
        // A missing or empty file becomes a new database; one that another
        // workstation has just made is taken as it is. Reading the version
        // fails as the upgrade would, for a wrong key or a damaged file.
        if (!新資料庫::建立或取代空檔(檔案, 設定.資料庫密碼, 設定)) {
            if (資料模型::檔案版本(檔案, 設定.資料庫密碼) < 資料模型::目前版本())
                升級資料庫(檔案, 設定.資料庫密碼);
            else
                資料模型::準備資料庫(檔案, 設定.資料庫密碼);
        }
    } catch (const 資料庫錯誤& e) {
        if (e.種類() == 錯誤種類::一般錯誤 && QFileInfo::exists(檔案)) return true;
        錯誤訊息(e.訊息(), QStringLiteral("資料庫錯誤"));
        return false;
    } catch (const std::exception& e) {
        錯誤訊息(QString::fromLocal8Bit(e.what()), QStringLiteral("資料庫錯誤"));
        return false;
    }
    return true;
}

}  // namespace

啟動程序::啟動程序(選項 設定) : 選項_(std::move(設定)) {}

啟動程序::~啟動程序() = default;

bool 啟動程序::使用寬版面(int 螢幕寬度) { return 螢幕寬度 >= 1024; }

QString 啟動程序::預設執行鎖路徑() {
    // The account's home folder as the system records it, not as the
    // environment says: every start of this account finds the same lock.
    // Its name carries the computer's, since a home folder may be shared.
    const QString 檔名 = QStringLiteral("Tallyforge-%1.lock").arg(檔名用文字(取得電腦名稱()));
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        const QString 資料夾 =
            QDir(QFile::decodeName(pw->pw_dir)).filePath(QStringLiteral(".tallyforge"));
        if (私人資料夾(資料夾)) return QDir(資料夾).filePath(檔名);
    }
    // No usable home folder: a private folder of this account under /tmp.
    const QString 資料夾 = QStringLiteral("/tmp/tallyforge-%1").arg(::getuid());
    私人資料夾(資料夾);
    return QDir(資料夾).filePath(檔名);
}

QString 啟動程序::顏色文字(int 紅, int 綠, int 藍) {
    return QString::number(紅 + 256 * 綠 + 65536 * 藍);
}

登入畫面* 啟動程序::登入表單() const { return dynamic_cast<登入畫面*>(登入_.data()); }

啟動程序::結果 啟動程序::Main(const QString& 程式資料夾) {
    工作階段& s = g();
    s.重設();

    // A second copy on this computer ends before it writes or shows anything.
    執行鎖_ = std::make_unique<QLockFile>(執行鎖路徑(選項_.執行鎖資料夾));
    執行鎖_->setStaleLockTime(0);
    if (!執行鎖_->tryLock(0)) {
        執行鎖_.reset();
        return 結果::已有執行中程式;
    }

    s.g傳票列數 = 8;

    // A program folder shared by a group: what this copy creates is the group's too.
    共用模式::套用(程式資料夾);

    // New random secrets would never open a database that already exists.
    const QString 檔案 = 資料庫檔案路徑(程式資料夾);
    if (!QFileInfo::exists(安裝設定::檔案路徑(程式資料夾)) && QFileInfo::exists(檔案)) {
        錯誤訊息(QStringLiteral("找不到安裝設定檔 %1, 無法開啟資料庫 %2!\n"
                                "請將原來的安裝設定檔放回程式資料夾。")
                     .arg(安裝設定::檔案路徑(程式資料夾), 檔案),
                 QStringLiteral("安裝設定錯誤"));
        return 結果::無法啟動;
    }

    安裝設定 設定;
    try {
        // Lines that read both as UTF-8 and as Big5 are asked, never guessed.
        const auto 問 = [](const QString& 內容, 文字編碼::編碼 建議) {
            const 訊息回答 a =
                顯示訊息(內容, 訊息按鈕::是否取消, 訊息圖示::詢問, QStringLiteral("安裝設定"),
                         nullptr, 建議 == 文字編碼::編碼::Big5 ? 1 : 0);
            return a == 訊息回答::是   ? 文字編碼::編碼::UTF8
                   : a == 訊息回答::否 ? 文字編碼::編碼::Big5
                                       : 文字編碼::編碼::未定;
        };
        設定 = 安裝設定::讀取或建立(程式資料夾, nullptr, 問);
    } catch (const 安裝設定錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("安裝設定錯誤"));
        return 結果::無法啟動;
    }
    // A file keyed by an older reading with the blanks around the value.
    if (const 選定密碼 金鑰 = 選擇資料庫密碼(檔案, 設定); 金鑰.用原樣) {
        設定.資料庫密碼 = 金鑰.密碼;
        顯示訊息(原樣密碼說明(安裝設定::檔案路徑(程式資料夾)), 訊息按鈕::確定, 訊息圖示::資訊,
                 QStringLiteral("安裝設定"));
    }
    s.g資料庫密碼 = 設定.資料庫密碼;
    s.g電腦使用者 = 取得電腦名稱() + QLatin1Char('\\') + 取得使用者名稱();
    s.g程式資料夾 = 程式資料夾;
    s.g連線字串 = 連線設定::組成(檔案, s.g資料庫密碼);

    s.g表格顏色1 = 顏色文字(0, 192, 192);
    s.g表格顏色2 = 顏色文字(253, 254, 239);
    s.g表格顏色3 = 顏色文字(0, 0, 217);
    s.g表格顏色4 = 顏色文字(255, 255, 255);
    s.g表格顏色5 = 顏色文字(62, 139, 255);
    s.g表格顏色6 = 顏色文字(255, 255, 255);
    s.g表格顏色7 = 顏色文字(255, 74, 74);

    if (!準備資料庫檔案(檔案, 設定)) return 結果::無法啟動;
    共用模式::開放群組讀寫(程式資料夾, 檔案);
    資料庫使用鎖::登記(檔案);

    const int 寬 = 選項_.螢幕寬度 ? 選項_.螢幕寬度() : 主螢幕寬度();
    登入畫面* 表單 = 使用寬版面(寬) ? static_cast<登入畫面*>(new frm登入畫面1)
                                    : static_cast<登入畫面*>(new frm登入畫面);
    登入_ = 表單;
    交接區().g目前表單 = 表單;
    表單->show();
    return 結果::已顯示登入畫面;
}
