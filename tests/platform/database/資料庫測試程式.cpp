// A second program on the same database file, for the tests of several
// workstations writing at once.
//
//   資料庫測試程式 write <file> <key> <tag> <rows> <batch>
//       opens the file, prints "ready", waits for a line on its input, then
//       inserts <rows> rows (tag, n) into 寫入紀錄, <batch> rows a transaction,
//       pausing a millisecond between transactions as a user's program would
//   資料庫測試程式 hold <file> <key> <ms>
//       takes the write lock, writes one row, prints "locked", waits <ms>, commits

#include <QString>
#include <QThread>
#include <cstdio>

#include "platform/database/資料庫.h"

int main(int argc, char** argv) {
    if (argc < 4) return 2;
    const QString 模式 = QString::fromLocal8Bit(argv[1]);
    const QString cs =
        連線設定::組成(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    try {
        if (模式 == QLatin1String("write") && argc == 7) {
            資料庫::設定忙碌逾時(60000);
            const QString tag = QString::fromLocal8Bit(argv[4]);
            const int rows = QString::fromLocal8Bit(argv[5]).toInt();
            const int batch = QString::fromLocal8Bit(argv[6]).toInt();
            { 資料庫連線 cn(cs); }  // the key derivation, before the start
            std::printf("ready\n");
            std::fflush(stdout);
            char line[16];
            if (!std::fgets(line, sizeof line, stdin)) return 2;
            for (int i = 0; i < rows;) {
                {
                    資料庫連線 cn(cs);
                    交易 t(cn);
                    for (int j = 0; j < batch && i < rows; ++j, ++i)
                        cn.執行(QStringLiteral("INSERT INTO 寫入紀錄 (來源, 序號) VALUES (?, ?)"),
                                {tag, i});
                    t.認可();
                }
                // A pause far longer than a transaction: a writer that waits
                // in the busy handler (whose sleeps grow to 100 ms) finds the
                // lock free on one of its tries, so the writers take turns.
                QThread::msleep(10);
            }
            return 0;
        }
        if (模式 == QLatin1String("hold") && argc == 5) {
            資料庫連線 cn(cs);
            交易 t(cn);
            cn.執行(QStringLiteral("INSERT INTO 寫入紀錄 (來源, 序號) VALUES ('hold', 0)"));
            std::printf("locked\n");
            std::fflush(stdout);
            QThread::msleep(QString::fromLocal8Bit(argv[4]).toULong());
            t.認可();
            return 0;
        }
    } catch (const 資料庫錯誤& e) {
        std::fprintf(stderr, "%s\n", e.訊息().toLocal8Bit().constData());
        return 1;
    }
    return 2;
}
