/*
 * Puts the seal's picture on disk for as long as the object lives, so a layout can load it by
 * path.
 */
#include "quotationprint/列印公司章.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "core/公司章.h"
#include "core/工作階段.h"

namespace 報價單列印 {

列印公司章::列印公司章() {
    auto& s = g();
    s.g列印公司章 = false;
    const 公司章::讀取結果 章 = 公司章::讀取(s.g連線字串);
    if (!章.有列 || !章.圖 || 章.圖->isEmpty()) return;
    const QString 資料夾 = s.g程式資料夾.isEmpty() ? QDir::tempPath() : s.g程式資料夾;
    QTemporaryFile f(資料夾 + QStringLiteral("/公司章XXXXXX.tmp"));
    // The file must outlast f, whose destructor would otherwise delete it here.
    f.setAutoRemove(false);
    if (!f.open()) return;
    // Noted before writing, so the destructor removes a partial file too.
    檔案_ = f.fileName();
    const bool 完整 = f.write(*章.圖) == 章.圖->size();
    f.close();
    s.g公司章檔案 = 檔案_;
    s.g列印公司章 = 完整;
}

列印公司章::~列印公司章() {
    auto& s = g();
    if (!檔案_.isEmpty()) {
        QFile::remove(檔案_);
        // A path set by someone else meanwhile is kept.
        if (s.g公司章檔案 == 檔案_) s.g公司章檔案.clear();
    }
    s.g列印公司章 = false;
}

}  // namespace 報價單列印
