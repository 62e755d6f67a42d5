// A workbook whose rows go out as its sheets grow: giving up a workbook
// being written, the start of the writing and each sheet joined to it, the
// merges handed over, the rows left held after a whole save, and the save of
// the rest (see Excel活頁簿.h for the map of the kit's files).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <string>
#include <vector>

#include "platform/spreadsheet/Excel寫入器.h"
#include "platform/spreadsheet/匯出檔案.h"

using namespace Excel寫出;

// Gives up a workbook being written: the writer's free leaves each sheet's
// temporary file open (its space held until the program ends), so they are
// closed first.
static void 放棄活頁簿(lxw_workbook* 簿, const std::vector<std::unique_ptr<Excel工作表>>& 工作表們,
                       const std::function<lxw_worksheet*(const Excel工作表&)>& 串流表) {
    for (const auto& 表 : 工作表們)
        if (lxw_worksheet* ws = 串流表(*表); ws && ws->optimize_tmpfile) {
            fclose(ws->optimize_tmpfile);
            ws->optimize_tmpfile = nullptr;
            ws->file = nullptr;
        }
    lxw_workbook_free(簿);
}

Excel活頁簿::~Excel活頁簿() {
    if (串流_ && 串流_->簿 && !串流_->已結束)
        放棄活頁簿(串流_->簿, 工作表_, [](const Excel工作表& t) { return t.串流表_; });
}

QString Excel活頁簿::寫入錯誤() const { return 串流_ ? 串流_->錯誤 : QString(); }

void Excel活頁簿::串流失敗(const QString& 原因) {
    if (!串流_) 串流_ = std::make_unique<串流狀態>();
    if (串流_->錯誤.isEmpty()) 串流_->錯誤 = 原因;
}

bool Excel活頁簿::開始串流(const QString& 目標, bool 留列) {
    串流_ = std::make_unique<串流狀態>();
    串流狀態& s = *串流_;
    s.留列 = 留列;
    const QFileInfo 預定(目標);
    const bool 有預定 = !目標.trimmed().isEmpty() && QFileInfo(預定.absolutePath()).isDir();
    const QString 資料夾 = 有預定 ? 預定.absolutePath() : QDir::tempPath();
    s.暫存 =
        暫存檔名(QDir(資料夾).filePath(有預定 ? 預定.fileName() : QStringLiteral("活頁簿.xlsx")));
    s.暫存資料夾 = QFile::encodeName(資料夾);
    lxw_workbook_options 選項{};
    選項.constant_memory = LXW_TRUE;
    選項.tmpdir = s.暫存資料夾.data();
    s.簿 = workbook_new_opt(QFile::encodeName(s.暫存).constData(), &選項);
    if (!s.簿) {
        串流失敗(QStringLiteral("無法建立活頁簿"));
        return false;
    }
    s.格式們 = std::make_unique<格式表>(s.簿);
    for (const auto& 表 : 工作表_) 串流加入(*表);
    return true;
}

void Excel活頁簿::串流加入(Excel工作表& 表) {
    if (!串流_->簿 || 串流_->已結束) return;
    表.串流表_ = workbook_add_worksheet(串流_->簿, 表.名稱().toUtf8().constData());
    if (!表.串流表_) return 串流失敗(QStringLiteral("無法加入工作表「%1」").arg(表.名稱()));
    // The rows are deflated as they go out, beside the filling, when the
    // folder takes the deflated rows' temporary file; else (and for a
    // workbook written whole at its save, whose filling is over) they go to
    // the writer's own.
    if (xlsx部件壓縮::預壓檔 預 =
            串流_->留列 ? xlsx部件壓縮::預壓檔{} : xlsx部件壓縮::開啟預壓(串流_->暫存資料夾.constData());
        預.檔) {
        if (表.串流表_->optimize_tmpfile) fclose(表.串流表_->optimize_tmpfile);
        表.串流表_->optimize_tmpfile = 預.檔;
        表.串流表_->file = 預.檔;
        表.預壓_ = std::move(預);
    }
    // The rows go to the sheet's file in large writes (the stream's own
    // buffer is a page): its buffer lives with the sheet, which outlives the
    // file.
    if (FILE* f = 表.串流表_->file) {
        表.檔案緩衝_.resize(1 << 18);
        setvbuf(f, 表.檔案緩衝_.data(), _IOFBF, 表.檔案緩衝_.size());
    }
}

// The merges of the rows written out, in the order they began, into the
// writer's list at the save, as its worksheet_merge_range would have put them
// (the range kept, the sheet's dimensions reaching its last cell): that call
// pads the range with cells of its own and checks it against the rows
// written, which a sheet written out in order has no use for. Kept until the
// save in a quarter of the writer's own memory for them.
void Excel工作表::交出合併() {
    lxw_worksheet* ws = 串流表_;
    if (!ws || !簿_->串流_ || 簿_->串流_->已結束) return;
    for (const 已寫出合併& m : 已寫出合併_) {
        auto* 範圍 = static_cast<lxw_merged_range*>(calloc(1, sizeof(lxw_merged_range)));
        if (!範圍)
            return 簿_->串流失敗(QString::fromUtf8(lxw_strerror(LXW_ERROR_MEMORY_MALLOC_FAILED)));
        範圍->first_row = m.首列;
        範圍->last_row = m.末列;
        範圍->first_col = m.首欄;
        範圍->last_col = m.末欄;
        STAILQ_INSERT_TAIL(ws->merged_ranges, 範圍, list_pointers);
        ++ws->merged_range_count;
        ws->dim_rowmin = std::min(ws->dim_rowmin, m.末列);
        ws->dim_rowmax = std::max(ws->dim_rowmax, m.末列);
        ws->dim_colmin = std::min(ws->dim_colmin, m.末欄);
        ws->dim_colmax = std::max(ws->dim_colmax, m.末欄);
    }
    已寫出合併_ = {};
}

void Excel工作表::放下串流() {
    串流表_ = nullptr;
    串流格式_.clear();
    欄串流格式_.clear();
    合併填入格式_.fill(nullptr);
    已寫出合併_ = {};
    預壓_ = {};
    檔案緩衝_ = {};
}

bool Excel活頁簿::整份逐列儲存(const QString& 路徑, QString* 錯誤) {
    截斷_.clear();
    bool 成功 = 開始串流(路徑, true);
    if (成功) {
        成功 = 儲存串流(路徑, 錯誤);
    } else if (錯誤) {
        *錯誤 = 串流_->錯誤;
    }
    // Left as before the save: a workbook that has written no rows out.
    for (const auto& 表 : 工作表_) 表->放下串流();
    串流_.reset();
    return 成功;
}

bool Excel活頁簿::儲存串流(const QString& 路徑, QString* 錯誤) const {
    auto 失敗 = [&](const QString& 原因) {
        if (錯誤) *錯誤 = 原因;
        return false;
    };
    串流狀態& s = *串流_;
    if (s.已結束)
        return 失敗(s.錯誤.isEmpty() ? QStringLiteral("活頁簿已寫入檔案，無法再儲存一次") : s.錯誤);
    // The rest of every sheet, then its layout.
    for (const auto& 表 : 工作表_) {
        if (!表->串流表_) continue;
        int 末 = 表->最遠列_;
        if (!表->儲存格_.empty()) 末 = qMax(末, 表->儲存格_.rbegin()->first);
        if (!表->列高_.isEmpty()) 末 = qMax(末, 表->列高_.lastKey());
        表->寫出至(末);
        表->交出合併();
        if (表->已寫出列_ == 1 && 表->預設列高_)
            worksheet_set_default_row(表->串流表_, *表->預設列高_, LXW_FALSE);
        if (const lxw_error e = 寫入版面(表->串流表_, *s.格式們, *表); e != LXW_NO_ERROR)
            const_cast<Excel活頁簿*>(this)->串流失敗(QString::fromUtf8(lxw_strerror(e)));
    }
    s.已結束 = true;
    lxw_workbook* 簿 = s.簿;
    s.簿 = nullptr;
    if (!s.錯誤.isEmpty()) {
        放棄活頁簿(簿, 工作表_, [](const Excel工作表& t) { return t.串流表_; });
        return 失敗(匯出檔案::寫入錯誤(路徑, s.錯誤));
    }
    // The sheets whose rows were deflated as they went out, by the names the
    // writer gives their parts (the worksheets numbered in order).
    std::vector<std::pair<std::string, std::shared_ptr<xlsx部件壓縮::預壓資料>>> 預壓們;
    int 號 = 0;
    for (const auto& 表 : 工作表_) {
        if (!表->串流表_) continue;
        ++號;
        if (表->預壓_.資料)
            預壓們.emplace_back("xl/worksheets/sheet" + std::to_string(號) + ".xml",
                                表->預壓_.資料);
    }
    lxw_error 結果;
    {
        const xlsx部件壓縮::預壓登記 登記(std::move(預壓們));
        結果 = workbook_close(簿);
    }
    // A sheet the writer wrote no rows of left its file open.
    for (const auto& 表 : 工作表_) {
        if (表->預壓_.資料 && !xlsx部件壓縮::已關閉(*表->預壓_.資料)) fclose(表->預壓_.檔);
        表->預壓_ = {};
    }
    if (const lxw_error e = 結果; e != LXW_NO_ERROR) {
        QFile::remove(s.暫存);
        s.錯誤 = QString::fromUtf8(lxw_strerror(e));
        return 失敗(匯出檔案::寫入錯誤(路徑, s.錯誤));
    }
    QString 原因;
    if (!移到目標(s.暫存, 路徑, &原因)) {
        QFile::remove(s.暫存);
        s.錯誤 = 原因;
        return 失敗(匯出檔案::寫入錯誤(路徑, 原因));
    }
    return true;
}
