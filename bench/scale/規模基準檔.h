#pragma once
// The two firms the scale benchmarks run on, both generated the same way
// (十年資料產生器): the big one of TALLYFORGE_SCALE and a nearly empty one.
// TALLYFORGE_SCALE_DIR keeps the generated files between runs (and between
// the benchmark programs: every one finds the same files there); without it
// they are made in a temporary folder for the run.

#include <QByteArray>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "bench/scale/十年資料產生器.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"

inline const QString 規模密碼 = QStringLiteral("scale-bench");

struct 基準檔 {
    QTemporaryDir 暫存;
    QString 檔案, 連線字串;
    十年資料規模 規模;
    QString 改單號;  // a 20-line slip that the change case saves again and again
    QString 銷貨中間, 進貨中間, 進貨中間日期;  // slips in the middle of the history

    explicit 基準檔(double 比例) : 規模(十年資料規模::依比例(比例)) {
        const QByteArray 夾 = qgetenv("TALLYFORGE_SCALE_DIR");
        const QString 名 = QStringLiteral("/scale-%1.mdb").arg(比例);
        檔案 = (夾.isEmpty() ? 暫存.path() : QString::fromLocal8Bit(夾)) + 名;
        if (!QFileInfo::exists(檔案)) {
            QDir().mkpath(QFileInfo(檔案).path());
            產生十年資料(檔案, 規模密碼, 規模);
        } else {
            // A file kept from an older build gets the migrations added since.
            (void)資料模型::準備資料庫(檔案, 規模密碼);
        }
        連線字串 = 連線設定::組成(檔案, 規模密碼);
    }
};

inline 基準檔& 大檔() {
    static 基準檔 f(環境比例());
    return f;
}
inline 基準檔& 空檔() {
    static 基準檔 f(0.0001);
    return f;
}

// A field of the process's /proc status in KiB ("VmRSS:", "VmHWM:"), and the
// kernel's peak (VmHWM) reset to the present resident size, where the
// kernel allows it.
inline long 常駐KB(const char* 欄) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& 行 : f.readAll().split('\n'))
        if (行.startsWith(欄)) return 行.mid(qstrlen(欄)).trimmed().split(' ').value(0).toLong();
    return 0;
}
inline void 重設峰值() {
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// The seconds f takes.
template <class F>
double 計時(F f) {
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e9;
}
