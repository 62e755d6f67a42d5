#pragma once
// The installation settings: the values that come with an installation and
// are not kept in the database. They live in one file in the program folder,
// "Tallyforge.ini", readable only by its owner (and its group in a shared
// installation). When the file is absent the
// program creates it with fresh random secrets; a file a firm prepared with
// its [Company] section alone is completed with them on the first start.
// Nothing here is ever logged or shown by the program.
//
//   [Database]  Password              the key of Tallyforge.mdb and its copies
//   [Login]     InitialAdminPassword  the password of "admin" in a new database
//   [SMS]       GatewayHost           the SMS gateway's host
//   [Service]   Password              the service password of the maintenance
//   [Company]   Name, Address, Phone, Fax, TaxId, Note
//                                     defaults of a new company record

#include <QString>
#include <functional>
#include <stdexcept>

#include "platform/legacy/文字編碼.h"

class 安裝設定錯誤 : public std::runtime_error {
  public:
    explicit 安裝設定錯誤(const QString& 訊息)
        : std::runtime_error(訊息.toStdString()), 訊息_(訊息) {}
    QString 訊息() const { return 訊息_; }

  private:
    QString 訊息_;
};

// The question asked on a start when lines of the settings file read both as
// UTF-8 and as Big5, differently, and no line proves either: 內容 shows the
// lines both ways (never a secret's value), 建議 the way most lean; the
// answer is the encoding to read the file in, 未定 for none.
using 安裝設定編碼詢問 = std::function<文字編碼::編碼(const QString& 內容, 文字編碼::編碼 建議)>;

struct 安裝設定 {
    QString 資料庫密碼;
    // The database password as the file writes it, blanks around it kept, when
    // that differs from 資料庫密碼 ("Password = k1" gives " k1"): an older
    // reading kept them, so a firm's file and its backups may be keyed so.
    // Empty when the value has no blanks around it. See 選擇資料庫密碼.
    QString 資料庫密碼原樣;
    QString 管理者初始密碼;
    QString 簡訊主機;
    QString 服務密碼;
    QString 公司名稱;
    QString 公司地址;
    QString 公司電話;
    QString 公司傳真;
    QString 公司統一編號;
    QString 公司附註;

    static QString 檔案名稱();  // "Tallyforge.ini"
    static QString 檔案路徑(const QString& 程式資料夾);

    // Reads the settings of the program folder; when the file does not exist,
    // first creates it (mode 0600) with fresh random secrets. A file prepared
    // by hand before the first start (only [Company], say) is completed while
    // no database stands beside it: the secrets it leaves out, and the
    // company name when it names none, are appended to it, its own lines
    // kept. A file that others may read is made private. In a program folder
    // shared by a group (共用模式.h) the file is 0640 instead: every account
    // of the group reads the database password from it. 已新建: the file was
    // created or completed. Throws 安裝設定錯誤, saying which file and why,
    // when the file cannot be created, completed or read, or holds no
    // database password. A file whose lines read both as UTF-8 and as Big5
    // while none proves either is refused naming them; with 問, the reading
    // is asked first, and the answer kept: the file is saved as UTF-8 with a
    // BOM, its text as read that way.
    static 安裝設定 讀取或建立(const QString& 程式資料夾, bool* 已新建 = nullptr,
                               const 安裝設定編碼詢問& 問 = {});
    // Reads an existing file (throws 安裝設定錯誤).
    static 安裝設定 讀取(const QString& 路徑);
    // New settings with fresh random secrets and the company defaults.
    static 安裝設定 產生();
    // Writes a new file with mode 0600 (0640 for a folder shared by a group);
    // fails when the file already exists.
    void 建立檔案(const QString& 路徑, int 權限 = 0600) const;
};

// The lock of a rewrite of the settings file 設定檔: "Tallyforge.ini.lock"
// beside it, holding the process id, program and host of its holder (one a
// line), and held by a native lock on the open file as long as the holder
// runs. A lock its holder left behind is taken over, not waited for: one
// that no running process holds and that is empty (a kill between its
// creation and its writing, once a second old) or names a process of this
// computer that no longer runs; one naming a running process, or another
// computer's, only once it is 30 seconds old. A take-over rewrites the lock
// file itself under its native lock, and the file is checked to be still the
// one in the folder, so two starts racing for a left lock never both take it.
class 安裝設定鎖 {
  public:
    // 共用: a folder shared by a group, whose accounts may take over each
    // other's left locks (the lock file is group-writable).
    explicit 安裝設定鎖(const QString& 設定檔, bool 共用 = false);
    ~安裝設定鎖();
    安裝設定鎖(const 安裝設定鎖&) = delete;
    安裝設定鎖& operator=(const 安裝設定鎖&) = delete;

    // Waits up to 等待毫秒 for the lock: false when another program still
    // holds it then. Throws 安裝設定錯誤 when no lock can be made there (the
    // folder refuses it).
    bool 取得(int 等待毫秒 = 15000);
    static QString 鎖檔路徑(const QString& 設定檔);  // 設定檔 + ".lock"

  private:
    bool 試取();
    QString 路徑_;
    bool 共用_;
    int fd_ = -1;
};

// The key that opens the database 檔案: 設定.資料庫密碼, or, when the file
// refuses that as the wrong key and the settings write the value with blanks
// around it, the value as written (資料庫密碼原樣) when that opens it. The
// file is not rekeyed: its backups and the stations still running an older
// program keep opening with the key it has. 用原樣: the value as written was
// taken. A file that does not exist (or is empty) or that neither key opens
// gets 資料庫密碼, and what is wrong with it is found where it is opened.
struct 選定密碼 {
    QString 密碼;
    bool 用原樣 = false;
};
選定密碼 選擇資料庫密碼(const QString& 檔案, const 安裝設定& 設定);
// What the clerk is told when 用原樣: the file opened only with the blanks.
QString 原樣密碼說明(const QString& 設定檔);

// A random text of letters and digits without look-alike characters
// (no 0/O, 1/l/I), from the system's secure random source.
QString 隨機密碼(int 長度);
