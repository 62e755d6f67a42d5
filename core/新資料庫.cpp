#include "core/新資料庫.h"

#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <cstdio>

#include "core/使用者權限.h"
#include "core/安裝設定.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"

namespace {

// Moves the finished file into place unless a file of that name appeared
// meanwhile (another workstation creating the database at the same moment).
bool 不覆蓋改名(const QString& 來源, const QString& 目標) {
    const QByteArray from = QFile::encodeName(來源), to = QFile::encodeName(目標);
    if (::link(from.constData(), to.constData()) == 0) {
        ::unlink(from.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    // File systems without hard links.
    if (QFileInfo::exists(目標)) return false;
    return std::rename(from.constData(), to.constData()) == 0;
}

}  // namespace

namespace 新資料庫 {

void 寫入初始資料(const QString& 連線字串, const 安裝設定& 設定) {
    const QString 管理者 = QStringLiteral("admin");
    const QString 雜湊值 = 密碼雜湊::雜湊(設定.管理者初始密碼);

    QStringList 使用者欄{QStringLiteral("管理者"), QStringLiteral("使用者"),
                         QStringLiteral("密碼")};
    QVariantList 使用者值{QStringLiteral("Y"), 管理者, 雜湊值};
    QStringList 明細欄{QStringLiteral("使用者")};
    QVariantList 明細值{管理者};
    for (const 模組定義& m : 全部模組()) {
        使用者欄 << m.權限欄();
        使用者值 << QStringLiteral("1");
        明細欄 << m.名稱 << m.細部欄();
        明細值 << QStringLiteral("1") << m.管理者細部;
    }

    資料庫連線 cn(連線字串);
    auto 插入 = [&cn](const QString& 表, const QStringList& 欄, const QVariantList& 值) {
        QStringList q;
        for (int i = 0; i < 欄.size(); ++i) q << QStringLiteral("?");
        cn.執行(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(表, 欄.join(QStringLiteral(", ")), q.join(QStringLiteral(", "))),
                值);
    };
    交易 t(cn);
    插入(QStringLiteral("使用者資料"), 使用者欄, 使用者值);
    插入(QStringLiteral("使用者資料明細"), 明細欄, 明細值);
    寫入公司預設(cn, 設定);
    for (const 預設列& r : 單列設定預設()) {
        // A table the data model does not hold yet is left out; new databases
        // get its row once it does.
        if (!cn.資料表存在(r.表)) continue;
        QStringList 欄;
        QVariantList 值;
        for (const auto& [名, v] : r.欄值) {
            欄 << 名;
            值 << v;
        }
        插入(r.表, 欄, 值);
    }
    t.認可();
}

bool 寫入公司預設(資料庫連線& cn, const 安裝設定& 設定) {
    if (cn.單值(QStringLiteral("SELECT count(*) FROM 公司基本資料")).toInt() > 0) return false;
    const QString 名稱 = 設定.公司名稱.trimmed();
    cn.執行(QStringLiteral("INSERT INTO 公司基本資料 (公司名稱, 請款名稱, 公司地址, 電話, 傳真, "
                           "統一編號, 稅藉編號, 系統設定, 判斷) VALUES (?, ?, ?, ?, ?, ?, NULL, ?, "
                           "'0')"),
            {名稱, 名稱, 設定.公司地址.trimmed(), 設定.公司電話.trimmed(), 設定.公司傳真.trimmed(),
             設定.公司統一編號.trimmed(), 設定.公司附註.trimmed()});
    return true;
}

QString 送貨附註預設() {
    return QStringLiteral(
        "附註：貨款未清及票據未兌現前，上列貨物所有權，概屬賣方所有。"
        "  第一聯：收款聯  第二聯：銷貨人  第三聯：客戶聯");
}

const QVector<預設列>& 單列設定預設() {
    auto 零 = [](const QStringList& 欄) {
        QList<QPair<QString, QString>> r;
        for (const QString& c : 欄) r.append({c, QStringLiteral("0")});
        return r;
    };
    auto 設定欄 = [](int n) {
        QStringList r;
        for (int i = 1; i <= n; ++i) r << QStringLiteral("設定%1").arg(i);
        return r;
    };
    static const QVector<預設列> 清單 = [&] {
        QVector<預設列> v;
        // The footnote of the first delivery-note copy; the other two stay empty.
        v.append({QStringLiteral("送貨附註說明"), {{QStringLiteral("第一聯"), 送貨附註預設()}}});
        // Billing statements: every switch off.
        v.append({QStringLiteral("系統設定"), 零(設定欄(4))});
        // The statement dialog: layout 表1 on A4, remarks printed, no box checked.
        auto 請款 = 零(設定欄(5));
        請款.prepend({QStringLiteral("列印欄位"), QStringLiteral("1")});
        請款.prepend({QStringLiteral("紙張大小"), QStringLiteral("1")});
        請款.prepend({QStringLiteral("選擇報表"), QStringLiteral("1")});
        v.append({QStringLiteral("請款單設定"), 請款});
        // Slips numbered by date, every other switch off.
        auto 系統 = 零(設定欄(11));
        系統[0].second = QStringLiteral("1");
        v.append({QStringLiteral("設定"), 系統});
        // The delivery-note print: layout 表1, no amounts, remarks or heading,
        // the large font, 中一刀 paper.
        v.append({QStringLiteral("送貨單選項設定"),
                  {{QStringLiteral("報表"), QStringLiteral("1")},
                   {QStringLiteral("列印金額"), QStringLiteral("2")},
                   {QStringLiteral("列印備註"), QStringLiteral("2")},
                   {QStringLiteral("列印抬頭"), QStringLiteral("2")},
                   {QStringLiteral("字體大小"), QStringLiteral("1")},
                   {QStringLiteral("紙張大小"), QStringLiteral("1")}}});
        // Paid on the 5th of each month, payslips on the first paper of the list.
        v.append({QStringLiteral("發薪日期設定"),
                  {{QStringLiteral("發薪方式"), QStringLiteral("1")},
                   {QStringLiteral("發薪日期"), QStringLiteral("05")},
                   {QStringLiteral("員工薪資表預設"), QStringLiteral("0")}}});
        return v;
    }();
    return 清單;
}

namespace {

// The complete new database under a name of its own beside the file, so two
// workstations starting at once do not meet. Answers that name.
QString 建立暫存檔(const QString& 檔案, const QString& 密碼, const 安裝設定& 設定) {
    const QString 暫存 = 檔案 + QStringLiteral(".%1.new").arg(隨機密碼(8));
    const QString 暫存連線 = 連線設定::組成(暫存, 密碼);
    try {
        資料模型::準備資料庫(暫存, 密碼);
        寫入初始資料(暫存連線, 設定);
    } catch (...) {
        資料庫::清空連線池(暫存連線);
        QFile::remove(暫存);
        throw;
    }
    資料庫::清空連線池(暫存連線);
    return 暫存;
}

bool 是空檔(const QString& 檔案) {
    const QFileInfo fi(檔案);
    return fi.exists() && fi.isFile() && fi.size() == 0;
}

}  // namespace

void 建立(const QString& 檔案, const QString& 密碼, const 安裝設定& 設定) {
    if (QFileInfo::exists(檔案))
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("檔案已存在: ") + 檔案);
    const QString 暫存 = 建立暫存檔(檔案, 密碼, 設定);
    if (!不覆蓋改名(暫存, 檔案)) {
        QFile::remove(暫存);
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("無法建立資料庫檔案: ") + 檔案);
    }
}

bool 建立或取代空檔(const QString& 檔案, const QString& 密碼, const 安裝設定& 設定) {
    if (QFileInfo::exists(檔案) && !是空檔(檔案)) return false;
    const QString 暫存 = 建立暫存檔(檔案, 密碼, 設定);
    bool 已建立 = false;
    if (!QFileInfo::exists(檔案)) {
        已建立 = 不覆蓋改名(暫存, 檔案);
    } else if (是空檔(檔案)) {
        const QByteArray from = QFile::encodeName(暫存), to = QFile::encodeName(檔案);
        已建立 = std::rename(from.constData(), to.constData()) == 0;
    }
    if (已建立) return true;
    QFile::remove(暫存);
    // Something stands there now: a database made meanwhile is used as it is.
    if (QFileInfo::exists(檔案) && !是空檔(檔案)) return false;
    throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("無法建立資料庫檔案: ") + 檔案);
}

}  // namespace 新資料庫
