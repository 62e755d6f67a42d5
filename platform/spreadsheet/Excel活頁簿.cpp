// The workbook: its sheets and their names, the export period, the save, the
// notice of what was cut, the export and the opening of a finished file (see
// Excel活頁簿.h for the map of the kit's files).
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <filesystem>

#include "platform/spreadsheet/Excel寫入器.h"
#include "platform/spreadsheet/匯出檔案.h"

using namespace Excel寫出;

// ---- Workbook ----

namespace {
// Handed out by reference so that Excel匯出期間's constructor and destructor can assign through it;
// null while no period is alive.
const Excel匯出期間*& 目前匯出期間() {
    static const Excel匯出期間* 目前 = nullptr;
    return 目前;
}
}  // namespace

// 外層_ is read in the initializer list, before the body puts this object in place, so periods nest
// like a stack. They must end in the reverse order of their making, or 目前() would be set back to
// the wrong one.
Excel匯出期間::Excel匯出期間(const QString& 路徑_, std::function<void(qint64)> 進度_)
    : 路徑(路徑_), 進度(std::move(進度_)), 外層_(目前匯出期間()) {
    目前匯出期間() = this;
}

Excel匯出期間::~Excel匯出期間() { 目前匯出期間() = 外層_; }

const Excel匯出期間* Excel匯出期間::目前() { return 目前匯出期間(); }

Excel活頁簿::Excel活頁簿() {
    工作表_.push_back(std::make_unique<Excel工作表>(QStringLiteral("Sheet1")));
    工作表_.back()->簿_ = this;
    // Path and progress are copied once, here: a workbook made before the period began takes
    // nothing from it, and one that outlives it keeps its copies.
    if (const Excel匯出期間* 期間 = Excel匯出期間::目前()) {
        預定路徑_ = 期間->路徑;
        進度_ = 期間->進度;
    }
}

// An index out of range is clamped: -1 gives the first sheet, 99 the last. The sheet made in the
// constructor keeps the upper bound from falling below 0.
Excel工作表& Excel活頁簿::工作表(int 索引) { return *工作表_.at(qBound(0, 索引, 工作表數() - 1)); }

Excel工作表& Excel活頁簿::新增工作表(const QString& 名稱) {
    QStringList 已用;
    for (const auto& 表 : 工作表_) 已用 << 表->名稱();
    const QString 名 = 名稱.isEmpty() ? QStringLiteral("Sheet%1").arg(工作表數() + 1) : 名稱;
    // The sheets are held by pointer, so references handed out earlier stay valid when the vector
    // grows.
    工作表_.push_back(std::make_unique<Excel工作表>(有效工作表名稱(名, 已用)));
    Excel工作表& 表 = *工作表_.back();
    表.簿_ = this;
    // Once rows have begun to go out, a later sheet has to join the running writer as well.
    if (串流_) 串流加入(表);
    return 表;
}

QString 有效工作表名稱(const QString& 名稱, const QStringList& 已用名稱) {
    constexpr int 上限 = 31;
    QString 名;
    for (const QChar c : 名稱) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') ||
            c == QLatin1Char('*') || c == QLatin1Char(':') || c == QLatin1Char('[') ||
            c == QLatin1Char(']'))
            名 += QLatin1Char('_');
        else if (c.unicode() >= 0x20 && c.unicode() < 0xFFFE)  // no XML character past U+FFFD
            名 += c;
    }
    名 = 名.trimmed();
    while (名.startsWith(QLatin1Char('\''))) 名.remove(0, 1);
    while (名.endsWith(QLatin1Char('\''))) 名.chop(1);
    // Lengths count UTF-16 units; a cut that would fall inside a surrogate pair drops its first
    // half too, giving one unit less.
    auto 截 = [](QString s, int 長) {
        if (s.size() <= 長) return s;
        s.truncate(長);
        if (s.back().isHighSurrogate()) s.chop(1);
        return s;
    };
    名 = 截(名, 上限);
    if (名.isEmpty()) 名 = QStringLiteral("Sheet%1").arg(已用名稱.size() + 1);
    auto 已用 = [&](const QString& s) {
        // Excel keeps "History" for itself.
        return s.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0 ||
               已用名稱.contains(s, Qt::CaseInsensitive);
    };
    if (!已用(名)) return 名;
    for (int n = 2;; ++n) {
        const QString 尾 = QStringLiteral(" (%1)").arg(n);
        // The base is shortened to make room for the suffix: a 31-unit name keeps 27 before " (2)"
        // and 26 before " (10)".
        const QString 候選 = 截(名, 上限 - 尾.size()) + 尾;
        if (!已用(候選)) return 候選;
    }
}

bool Excel活頁簿::儲存(const QString& 路徑, QString* 錯誤) const {
    auto 失敗 = [&](const QString& 原因) {
        if (錯誤) *錯誤 = 原因;
        return false;
    };
    const QFileInfo 目標(路徑);
    if (路徑.trimmed().isEmpty()) return 失敗(QStringLiteral("沒有指定檔名"));
    if (const QString 不可 = 匯出檔案::資料夾錯誤(路徑); !不可.isEmpty()) return 失敗(不可);
    if (串流_) return 儲存串流(路徑, 錯誤);
    // The row writer changes the workbook's writing state while it runs, hence the cast in a const
    // method.
    if (!整份經寫入器_) return const_cast<Excel活頁簿*>(this)->整份逐列儲存(路徑, 錯誤);

    const QString 暫存 = 暫存檔名(目標.absoluteFilePath());
    const QByteArray 暫存位元組 = QFile::encodeName(暫存);
    const QByteArray 暫存資料夾 = QFile::encodeName(目標.absolutePath());
    lxw_workbook_options 選項{};
    選項.tmpdir = const_cast<char*>(暫存資料夾.constData());
    lxw_workbook* 簿 = workbook_new_opt(暫存位元組.constData(), &選項);
    if (!簿) return 失敗(QStringLiteral("無法建立活頁簿"));
    格式表 格式們(簿);
    lxw_error e = LXW_NO_ERROR;
    // Emptied first, so that saving again does not list the same cells twice.
    截斷_.clear();
    QVector<長文字> 長文字們;
    for (const auto& 表 : 工作表_) {
        e = 寫入工作表(簿, 格式們, *表, &截斷_, &長文字們);
        if (e != LXW_NO_ERROR) break;
    }
    // Closed even after a failed sheet, since closing is what frees the writer's workbook; 簿 must
    // not be used afterwards. The earlier error is the one reported.
    const lxw_error 關閉 = workbook_close(簿);
    if (e == LXW_NO_ERROR) e = 關閉;
    if (e != LXW_NO_ERROR) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, QString::fromUtf8(lxw_strerror(e))));
    }
    QString 原因;
    // Works on the finished file, so it has to come after the close and before the rename.
    if (!長文字們.isEmpty() && !換入長文字(暫存位元組, 長文字們, &原因)) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, 原因));
    }
    std::error_code 錯;
    // Replaces an existing target, which QFile::rename would refuse to do; the error_code form
    // reports failure without throwing.
    std::filesystem::rename(
        std::filesystem::path(暫存位元組.toStdString()),
        std::filesystem::path(QFile::encodeName(目標.absoluteFilePath()).toStdString()), 錯);
    if (錯) {
        QFile::remove(暫存);
        return 失敗(匯出檔案::寫入錯誤(路徑, QString::fromLocal8Bit(錯.message().c_str())));
    }
    return true;
}

QString Excel活頁簿::截斷提醒() const {
    QStringList 段落;
    if (!截斷_.isEmpty()) {
        constexpr int 列出 = 20;
        QString 名單 = 截斷_.mid(0, 列出).join(QStringLiteral("、"));
        // The number is the total, not the remainder: 25 cut cells give 20 names followed by " 等
        // 25 格".
        if (截斷_.size() > 列出) 名單 += QStringLiteral(" 等 %1 格").arg(截斷_.size());
        段落 << QStringLiteral("下列儲存格的文字超過 Excel 一格可容納的 32,767 個字元，已截斷：%1")
                    .arg(名單);
    }
    for (const auto& 表 : 工作表_)
        if (表->超出最大列())
            段落 << QStringLiteral(
                        "工作表「%1」超過 Excel 可容納的 1,048,576 列，"
                        "第 1,048,577 列以後未寫入。")
                        .arg(表->名稱());
    return 段落.join(QLatin1Char('\n'));
}

namespace {

std::function<void(const QString&)>& 匯出提醒處理() {
    static std::function<void(const QString&)> 處理;
    return 處理;
}

}  // namespace

void 設定匯出提醒(std::function<void(const QString&)> 處理) { 匯出提醒處理() = std::move(處理); }

// The notice comes before the file is opened. The result tells of the save alone, not of whether a
// program opened the file.
bool Excel活頁簿::匯出(const QString& 路徑, QString* 錯誤) const {
    if (!儲存(路徑, 錯誤)) return false;
    if (匯出提醒處理())
        if (const QString 提醒 = 截斷提醒(); !提醒.isEmpty()) 匯出提醒處理()(提醒);
    開啟匯出檔案(路徑);
    return true;
}

// "a.XLS" becomes "a.XLSx", "a" becomes "a.xlsx", and "a.csv" stays as it is; a blank name comes
// back empty.
QString 建議Excel檔名(const QString& 檔名) {
    const QString t = 檔名.trimmed();
    if (t.isEmpty()) return t;
    if (t.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return t;
    if (t.endsWith(QStringLiteral(".xls"), Qt::CaseInsensitive)) return t + QLatin1Char('x');
    const QFileInfo 資訊(t);
    if (資訊.suffix().isEmpty()) return t + QStringLiteral(".xlsx");
    return t;
}

namespace {

std::function<void(const QString&)>& 開啟處理() {
    static std::function<void(const QString&)> 處理;
    return 處理;
}

bool& 已停用開啟() {
    static bool 停用 = false;
    return 停用;
}

}  // namespace

// Also lifts an earlier 停用匯出後開啟, even when the handler given is empty.
void 設定匯出後開啟(std::function<void(const QString&)> 處理) {
    開啟處理() = std::move(處理);
    已停用開啟() = false;
}

void 停用匯出後開啟() { 已停用開啟() = true; }

void 開啟匯出檔案(const QString& 路徑) {
    // Checked first, so switching off wins over a handler that is still set.
    if (已停用開啟()) return;
    if (開啟處理()) return 開啟處理()(路徑);
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(路徑).absoluteFilePath()));
}

