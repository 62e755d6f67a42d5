// Crash and concurrency stress: child processes save, change and delete
// sales, purchase and stock slips, convert quotations and write receipts and
// payments off against one file through the program's own services, while the parent
// kills a random child with SIGKILL at random instants and starts it again.
// After every few kills, and at the end, the parent stops every child and
// checks that the books still add up (support/帳冊不變量.h).
//
//   tallyforge_stress [--procs 2] [--kills 30] [--every 10] [--max-delay-ms 150]
//                     [--seed N] [--dir FOLDER]
//
// A child reports once its connections are open; the kill delay (0 to
// --max-delay-ms) counts from then, so the kills land in saves rather than in
// start-up. Every save is dated on one of 120 days running over month ends
// and a year end, so no number series runs out; a save refused for a used-up
// series stops the child, and a child that exits by itself fails the run with
// its output. The run prints the saves committed per kind and the kills.
//
// Every seed is printed (the run's and each child's start). --seed replays the
// kill schedule only (which child, how long after it started) and each
// child's choices; how the children interleave follows the machine's timing,
// so a seed does not give a run back step for step. Exit status 0 when no
// violation was found and no child exited by itself.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <vector>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "purchases/進貨資料.h"
#include "quotations/報價資料.h"
#include "receivables/銷帳作業.h"
#include "sales/銷貨資料.h"
#include "slips/單據編號.h"
#include "stock/庫存調整.h"
#include "support/帳冊不變量.h"

namespace {

const QString 密碼 = QStringLiteral("stress-key");
const QStringList 客戶們 = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
const QStringList 廠商們 = {QStringLiteral("V1"), QStringLiteral("V2")};
// K has no stock of its own: sold, it takes its components (P1 ×2, P2 ×1).
const QStringList 產品們 = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                            QStringLiteral("P4"), QStringLiteral("K")};

QString 參數(const QStringList& a, const QString& 名, const QString& 預設 = {}) {
    const int i = a.indexOf(名);
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : 預設;
}

// The first of the days the saves are dated on: 120 days from here run over
// the ends of four months and of a year.
const QDate 首日(2025, 11, 20);
constexpr int 日數 = 120;

qint64 單調毫秒() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// ---- The child: a workstation saving at random ---------------------------------------

class 工作站 {
  public:
    工作站(QString 連線字串, quint64 種子, QString 記錄檔)
        : 字串_(std::move(連線字串)), 亂_(種子), 記錄_(std::move(記錄檔)) {}

    // Opens the connections a save uses (the encrypted file's keys are
    // derived on opening, the slow part of a start), then tells the parent
    // on the descriptor when, on the monotonic clock, it was ready.
    void 就緒(int fd) {
        {
            資料庫連線 一(字串_);
            資料庫連線 二(字串_);
            一.單值(QStringLiteral("SELECT count(*) FROM 產品資料"));
            二.單值(QStringLiteral("SELECT count(*) FROM 銷貨資料"));
        }
        const qint64 時 = 單調毫秒();
        if (::write(fd, &時, sizeof 時) != static_cast<ssize_t>(sizeof 時)) _exit(4);
        ::close(fd);
    }

    [[noreturn]] void 執行() {
        for (;;) {
            bool 成 = false;
            try {
                成 = 一步();
            } catch (const 資料庫錯誤&) {
                // A busy file or a conflict: the service rolled back.
            }
            if (成) 記一筆();
        }
    }

  private:
    int 亂(int n) { return static_cast<int>(亂_.bounded(n)); }
    void 記一筆() {
        QFile f(記錄_);
        if (f.open(QIODevice::Append)) f.write(QByteArray(種_) + '\n');
    }
    QString 日期() const { return 單據編號::民國日期(日_); }
    // A refusal for a used-up number series ends the child: the run would
    // go on saving nothing of that kind while reporting the books sound.
    bool 看(bool 成, const QString& 訊息) {
        if (!成 && 訊息.contains(QStringLiteral("用完"))) {
            std::fprintf(stderr, "stress child: %s refused, number series used up on %s: %s\n", 種_,
                         qPrintable(日期()), qPrintable(訊息));
            std::fflush(stderr);
            _exit(3);
        }
        return 成;
    }

    bool 一步() {
        日_ = 首日.addDays(亂(日數));
        const int n = 亂(21);
        static constexpr const char* 名[21] = {
            "新銷貨", "新銷貨", "新銷貨", "改銷貨", "刪銷貨",     "新進貨",     "新進貨",
            "改進貨", "刪進貨", "新庫存", "新庫存", "改或刪庫存", "報價轉銷貨", "新收款",
            "新收款", "改收款", "刪收款", "新付款", "新付款",     "改付款",     "刪付款"};
        種_ = 名[n];
        switch (n) {
            case 0:
            case 1:
            case 2:
                return 新銷貨();
            case 3:
                return 改銷貨();
            case 4:
                return 刪銷貨();
            case 5:
            case 6:
                return 新進貨();
            case 7:
                return 改進貨();
            case 8:
                return 刪進貨();
            case 9:
            case 10:
                return 新庫存(亂(2) ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫);
            case 11:
                return 改或刪庫存(亂(2) ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫);
            case 12:
                return 報價轉銷貨();
            case 13:
            case 14:
                return 新銷帳(銷帳::種類::收款);
            case 15:
                return 改銷帳(銷帳::種類::收款);
            case 16:
                return 刪銷帳(銷帳::種類::收款);
            case 17:
            case 18:
                return 新銷帳(銷帳::種類::付款);
            case 19:
                return 改銷帳(銷帳::種類::付款);
            default:
                return 刪銷帳(銷帳::種類::付款);
        }
    }

    // 1 to 3 lines of 1 to 5 units at 100 each.
    QVector<QPair<QString, int>> 亂明細() {
        QVector<QPair<QString, int>> r;
        const int n = 1 + 亂(3);
        for (int i = 0; i < n; ++i) r.append({產品們[亂(產品們.size())], 1 + 亂(5)});
        return r;
    }
    // The same total quantity spread over other products: the slip's amount
    // stays, its stock moves.
    QVector<QPair<QString, int>> 重分(int 總量) {
        QVector<QPair<QString, int>> r;
        while (總量 > 0) {
            const int q = 1 + 亂(總量);
            r.append({產品們[亂(產品們.size())], q});
            總量 -= q;
        }
        return r;
    }

    銷貨作業環境 銷貨環境() const {
        銷貨作業環境 e;
        e.連線字串 = 字串_;
        e.元件扣庫存 = true;
        e.使用者 = QStringLiteral("壓力");
        e.時刻 = QDateTime(日_, QTime::currentTime());
        return e;
    }
    進貨作業環境 進貨環境() const {
        進貨作業環境 e;
        e.連線字串 = 字串_;
        e.使用者 = QStringLiteral("壓力");
        e.時刻 = QDateTime(日_, QTime::currentTime());
        return e;
    }

    static QVector<銷貨明細列> 銷貨列(const QVector<QPair<QString, int>>& m) {
        QVector<銷貨明細列> r;
        for (int i = 0; i < m.size(); ++i)
            r.append({QString::number(i + 1), m[i].first, m[i].first + QStringLiteral("名"),
                      QString::number(m[i].second), QStringLiteral("個"), QStringLiteral("100"),
                      QString::number(m[i].second * 100), QStringLiteral("60"),
                      QString::number(m[i].second * 60), QString(), QString()});
        return r;
    }
    static void 定總額(double 合計, double& 合, double& 稅, double& 總) {
        合 = 合計;
        稅 = 四捨五入(合計 * 0.05, 0);
        總 = 合 + 稅;
    }

    // A sales slip near the newest: the last one, then a few steps back.
    QString 挑銷貨(資料庫連線& cn) {
        QString 號;
        銷貨資料::移動(cn, QStringLiteral("最末筆"), {}, &號);
        for (int i = 亂(6); i > 0 && !號.isEmpty(); --i)
            銷貨資料::移動(cn, QStringLiteral("上一筆"), {}, &號);
        return 號;
    }
    QString 挑進貨(資料庫連線& cn) {
        QString 號 = 進貨資料::最新單號(cn);
        for (int i = 亂(6); i > 0 && !號.isEmpty(); --i) {
            進貨單 單;
            if (!進貨資料::讀取(cn, 號, &單)) break;
            進貨資料::移動(cn, QStringLiteral("上一筆"), 單.表頭.異動日期, &號);
        }
        return 號;
    }

    bool 新銷貨() {
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::新增;
        銷貨表頭& h = q.表頭;
        h.異動日期 = 日期();
        h.單別 = 亂(6) == 0 ? QStringLiteral("退貨") : QStringLiteral("銷貨");
        h.客戶代號 = 客戶們[亂(客戶們.size())];
        h.稅率別 = QStringLiteral("外稅");
        h.請款 = QStringLiteral("N");
        h.回簽 = QStringLiteral("0");
        const auto m = 亂明細();
        q.明細 = 銷貨列(m);
        int 量 = 0;
        for (const auto& l : m) 量 += l.second;
        定總額(量 * 100, h.合計, h.稅額, h.總計);
        const auto 存 = 銷貨資料::儲存(銷貨環境(), q, QStringLiteral("儲存錯誤"));
        return 看(存.成功, 存.訊息);
    }
    bool 改銷貨() {
        資料庫連線 cn(字串_);
        const QString 號 = 挑銷貨(cn);
        銷貨單 單;
        if (號.isEmpty() || !銷貨資料::讀取(cn, 號, &單)) return false;
        int 量 = 0;
        for (const auto& l : 單.明細) 量 += static_cast<int>(資料庫::val(l.數量));
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 銷貨資料::影像(單);
        q.表頭 = 單.表頭;
        q.明細 = 銷貨列(重分(qMax(1, 量)));
        if (量 < 1) 定總額(100, q.表頭.合計, q.表頭.稅額, q.表頭.總計);
        q.表頭.備註 = QStringLiteral("改 %1").arg(亂(1000));
        const auto 存 = 銷貨資料::儲存(銷貨環境(), q, QStringLiteral("更新錯誤"));
        return 看(存.成功, 存.訊息);
    }
    bool 刪銷貨() {
        資料庫連線 cn(字串_);
        const QString 號 = 挑銷貨(cn);
        if (號.isEmpty()) return false;
        return 銷貨資料::刪除(銷貨環境(), 號, 銷貨資料::影像(cn, 號)).成功;
    }

    static QVector<進貨明細列> 進貨列(const QVector<QPair<QString, int>>& m) {
        QVector<進貨明細列> r;
        for (int i = 0; i < m.size(); ++i)
            r.append({QString::number(i + 1), m[i].first, m[i].first + QStringLiteral("名"),
                      QString::number(m[i].second), QStringLiteral("個"), QStringLiteral("100"),
                      QString::number(m[i].second * 100), QStringLiteral("60"),
                      QString::number(m[i].second * 60), QString()});
        return r;
    }
    bool 新進貨() {
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::新增;
        進貨表頭& h = q.表頭;
        h.異動日期 = 日期();
        h.帳款確認 = h.異動日期;
        h.廠商代號 = 廠商們[亂(廠商們.size())];
        h.稅率別 = QStringLiteral("外稅");
        const auto m = 亂明細();
        q.明細 = 進貨列(m);
        int 量 = 0;
        for (const auto& l : m) 量 += l.second;
        定總額(量 * 100, h.合計, h.稅額, h.總計);
        const auto r = 進貨資料::儲存(進貨環境(), q, QStringLiteral("儲存錯誤"));
        if (!r.成功 && qEnvironmentVariableIsSet("TF_STRESS_DEBUG"))
            std::fprintf(stderr, "purchase: %s\n", qPrintable(r.訊息));
        return 看(r.成功, r.訊息);
    }
    bool 改進貨() {
        資料庫連線 cn(字串_);
        const QString 號 = 挑進貨(cn);
        進貨單 單;
        if (號.isEmpty() || !進貨資料::讀取(cn, 號, &單)) return false;
        int 量 = 0;
        for (const auto& l : 單.明細) 量 += static_cast<int>(資料庫::val(l.數量));
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 進貨資料::戳記(cn, 號);
        q.表頭 = 單.表頭;
        q.明細 = 進貨列(重分(qMax(1, 量)));
        if (量 < 1) 定總額(100, q.表頭.合計, q.表頭.稅額, q.表頭.總計);
        const auto 存 = 進貨資料::儲存(進貨環境(), q, QStringLiteral("更新錯誤"));
        return 看(存.成功, 存.訊息);
    }
    bool 刪進貨() {
        資料庫連線 cn(字串_);
        const QString 號 = 挑進貨(cn);
        if (號.isEmpty()) return false;
        return 進貨資料::刪除(進貨環境(), 號, 進貨資料::戳記(cn, 號)).成功;
    }

    庫存調整::單據 庫存單(const QString& 號, const QVector<QPair<QString, int>>& m) {
        庫存調整::單據 s;
        s.單號 = 號;
        s.日期 = 日期();
        s.備註 = QStringLiteral("壓力");
        for (const auto& l : m)
            s.明細們.append({l.first, l.first + QStringLiteral("名"), QString::number(l.second)});
        return s;
    }
    bool 新庫存(庫存調整::種類 k) {
        QString 提案;
        {
            資料庫連線 cn(字串_);
            提案 = 庫存調整::下一單號(cn, k, 日_);
        }
        庫存調整::儲存要求 r;
        r.新增 = true;
        r.新單據 = 庫存單(提案, 亂明細());
        r.提案單號 = 提案;
        const auto 存 = 庫存調整::儲存(字串_, k, r);
        return 看(存.成功了(), 存.訊息);
    }
    bool 改或刪庫存(庫存調整::種類 k) {
        資料庫連線 cn(字串_);
        const QStringList 號們 = 庫存調整::所有單號(cn, k);
        if (號們.isEmpty()) return false;
        const QString 號 = 號們[qMax(0, 號們.size() - 1 - 亂(6))];
        if (亂(2)) return 庫存調整::刪除(字串_, k, 號).結果值 == 庫存調整::結果::成功;
        const auto 原 = 庫存調整::讀取(cn, k, 號);
        if (!原) return false;
        庫存調整::儲存要求 r;
        r.新增 = false;
        r.目前單號 = 號;
        r.原單據 = *原;
        r.新單據 = 庫存單(號, 亂明細());
        const auto 存 = 庫存調整::儲存(字串_, k, r);
        return 看(存.成功了(), 存.訊息);
    }

    bool 報價轉銷貨() {
        報價作業環境 e;
        e.連線字串 = 字串_;
        e.使用者 = QStringLiteral("壓力");
        e.時刻 = QDateTime(日_, QTime::currentTime());
        報價儲存要求 q;
        q.種類 = 報價儲存種類::新增;
        報價表頭& h = q.表頭;
        h.報價日期 = 日期();
        h.客戶代號 = 客戶們[亂(客戶們.size())];
        h.稅率別 = QStringLiteral("外稅");
        const auto m = 亂明細();
        int 量 = 0;
        for (int i = 0; i < m.size(); ++i) {
            量 += m[i].second;
            q.明細.append({QString::number(i + 1), m[i].first, m[i].first + QStringLiteral("名"),
                           QString(), QString::number(m[i].second), QStringLiteral("個"),
                           QStringLiteral("100"), QString::number(m[i].second * 100),
                           QStringLiteral("60"), QString::number(m[i].second * 60), QString(),
                           QString()});
        }
        定總額(量 * 100, h.合計, h.稅額, h.總計);
        const 報價儲存結果 存 = 報價資料::儲存(e, q, QStringLiteral("儲存錯誤"));
        if (!看(存.成功, 存.訊息)) return false;
        轉單要求 t;
        t.表頭 = h;
        t.表頭.報價單號 = 存.單號;
        t.明細 = q.明細;
        t.日期 = 日期();
        {
            資料庫連線 cn(字串_);
            t.建議單號 = 銷貨資料::下一單號(cn, 單據編號::前置(t.日期, true, false, 日_), false);
        }
        t.單號 = t.建議單號;
        t.管理者 = true;
        t.細部 = QStringLiteral("1");
        const auto 轉 = 報價資料::轉銷貨(銷貨環境(), t);
        return 看(轉.成功, 轉.訊息);
    }

    // Receipts against customers' sales slips, payments against vendors'
    // received purchase slips: one write-off service, two sides.
    static const QStringList& 對象們(銷帳::種類 k) {
        return k == 銷帳::種類::收款 ? 客戶們 : 廠商們;
    }
    // Writes a grid row off at random: all that is open, half of it, half
    // with an allowance of a tenth of the rest, or nothing. The amounts keep
    // the open amount's sign (a return is written off below zero).
    double 沖一列(const 銷帳::銷帳設定& s, QStringList& 列, double 未) {
        double 額 = 0, 折 = 0;
        switch (亂(4)) {
            case 0:
                額 = 未;
                break;
            case 1:
                額 = std::trunc(未 / 2);
                break;
            case 2:
                額 = std::trunc(未 / 2);
                折 = std::trunc((未 - 額) / 10);
                break;
            default:
                break;
        }
        列[s.沖帳位] = 資料庫::數字文字(額);
        列[s.折讓位] = 折 == 0 ? QString() : 資料庫::數字文字(折);
        return 額;
    }
    bool 新銷帳(銷帳::種類 k) {
        const auto& s = 銷帳::設定(k);
        const QString 對象 = 對象們(k)[亂(對象們(k).size())];
        QVector<QStringList> 明細;
        {
            資料庫連線 cn(字串_);
            明細 = 銷帳::未銷明細(cn, s, 對象, {});
        }
        double 合計 = 0;
        bool 有 = false;
        for (QStringList& 列 : 明細) {
            合計 += 沖一列(s, 列, 資料庫::val(列.value(s.未額位)));
            有 = 有 || 資料庫::val(列[s.沖帳位]) != 0 || 資料庫::val(列[s.折讓位]) != 0;
        }
        if (!有) return false;
        銷帳::儲存要求 r;
        r.新增 = true;
        r.表頭.insert(s.單號欄, QString());
        r.表頭.insert(s.對象欄, 對象);
        r.表頭.insert(s.日期欄, 日期());
        r.表頭.insert(s.現金欄, 資料庫::數字文字(合計));
        r.表頭.insert(s.票據欄, QStringLiteral("0"));
        r.明細 = 明細;
        r.使用者 = QStringLiteral("壓力");
        const auto 存 = 銷帳::儲存(字串_, s, r);
        return 看(存.成功, 存.訊息);
    }
    // A write-off near the newest.
    QString 挑銷帳(const 銷帳::銷帳設定& s) {
        資料庫連線 cn(字串_);
        QString 號 = 銷帳::最高單號(cn, s);
        for (int i = 亂(4); i > 0 && !號.isEmpty(); --i) 號 = 銷帳::上一筆(cn, s, 號);
        return 號;
    }
    // A change as the screen makes it: the stored lines and the partner's
    // open slips, written off anew; the cash is what the lines take.
    bool 改銷帳(銷帳::種類 k) {
        const auto& s = 銷帳::設定(k);
        const QString 號 = 挑銷帳(s);
        if (號.isEmpty()) return false;
        銷帳::儲存要求 r;
        QHash<QString, double> 未額;
        {
            資料庫連線 cn(字串_);
            r.原單 = 銷帳::讀取(cn, s, 號);
            if (!r.原單) return false;
            r.明細 = r.原單->明細;
            for (const QStringList& o : 銷帳::未銷明細(cn, s, r.原單->文字(s.對象欄), {})) {
                未額.insert(o[s.單據位], 資料庫::val(o[s.未額位]));
                bool 在 = false;
                for (const auto& 列 : r.明細) 在 = 在 || 列[s.單據位] == o[s.單據位];
                if (!在) r.明細 << o;
            }
        }
        double 合計 = 0;
        for (QStringList& 列 : r.明細) {
            // What is open to this write-off: the slip's open amount now
            // plus what the stored line already takes.
            const double 未 = 未額.value(列[s.單據位]) + 資料庫::val(列.value(s.沖帳位)) +
                              資料庫::val(列.value(s.折讓位));
            合計 += 沖一列(s, 列, 未);
        }
        r.新增 = false;
        r.目前單號 = 號;
        r.表頭 = r.原單->表頭;
        r.表頭[s.現金欄] = 資料庫::數字文字(合計);
        r.表頭[s.票據欄] = QStringLiteral("0");
        r.使用者 = QStringLiteral("壓力");
        const auto 存 = 銷帳::儲存(字串_, s, r);
        return 看(存.成功, 存.訊息);
    }
    bool 刪銷帳(銷帳::種類 k) {
        const auto& s = 銷帳::設定(k);
        const QString 號 = 挑銷帳(s);
        if (號.isEmpty()) return false;
        return 銷帳::刪除(字串_, s, 號).成功;
    }

    QString 字串_;
    QRandomGenerator64 亂_;
    QString 記錄_;
    QDate 日_ = 首日;
    const char* 種_ = "";
};

// ---- The parent ---------------------------------------------------------------------

struct 子行程 {
    pid_t pid = -1;  // -1 once reaped: never signalled again
    quint64 種子 = 0;
    int 就緒管 = -1;     // the read end the child reports its start on
    qint64 就緒時 = -1;  // when it was ready (monotonic ms), -1 until reported
};

// Starts a child: its output appended to 輸出, its start reported on a pipe.
void 啟動(子行程& c, const QString& 程式, const QString& 檔案, int 編號, const QString& 記錄,
          const QString& 輸出) {
    int 管[2];
    if (::pipe2(管, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(2);
    }
    const QByteArray a0 = QFile::encodeName(程式), f = QFile::encodeName(檔案),
                     n = QByteArray::number(編號), s = QByteArray::number(c.種子),
                     l = QFile::encodeName(記錄), o = QFile::encodeName(輸出),
                     r = QByteArray::number(管[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        const int 出 = ::open(o.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (出 >= 0) {
            ::dup2(出, 1);
            ::dup2(出, 2);
        }
        ::fcntl(管[1], F_SETFD, 0);
        char* argv[] = {const_cast<char*>(a0.constData()), const_cast<char*>("--child"),
                        const_cast<char*>(n.constData()),  const_cast<char*>("--file"),
                        const_cast<char*>(f.constData()),  const_cast<char*>("--seed"),
                        const_cast<char*>(s.constData()),  const_cast<char*>("--log"),
                        const_cast<char*>(l.constData()),  const_cast<char*>("--ready-fd"),
                        const_cast<char*>(r.constData()),  nullptr};
        execv(a0.constData(), argv);
        _exit(127);
    }
    ::close(管[1]);
    c.pid = pid;
    c.就緒管 = 管[0];
    c.就緒時 = -1;
}

void 放下(子行程& c) {
    c.pid = -1;
    if (c.就緒管 >= 0) ::close(c.就緒管);
    c.就緒管 = -1;
    c.就緒時 = -1;
}

// Kills a running child and reaps it. False when it had ended by itself
// first (anything but our SIGKILL): its status is put into *狀態.
bool 殺(子行程& c, int* 狀態 = nullptr) {
    if (c.pid <= 0) return true;
    ::kill(c.pid, SIGKILL);
    int st = 0;
    ::waitpid(c.pid, &st, 0);
    放下(c);
    if (狀態) *狀態 = st;
    return WIFSIGNALED(st) && WTERMSIG(st) == SIGKILL;
}

// Reaps a child that has ended by itself; false while it runs.
bool 已自行結束(子行程& c, int* 狀態) {
    if (c.pid <= 0) return false;
    if (::waitpid(c.pid, 狀態, WNOHANG) != c.pid) return false;
    放下(c);
    return true;
}

// Waits until the child has reported its start. False when it ended first
// (reaped, status in *狀態) or stayed silent for a minute.
bool 等就緒(子行程& c, int* 狀態) {
    for (int 次 = 0; c.就緒時 < 0; ++次) {
        if (已自行結束(c, 狀態)) return false;
        if (次 > 600) {
            *狀態 = -1;
            殺(c);
            return false;
        }
        pollfd p{c.就緒管, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        qint64 時 = 0;
        if (::read(c.就緒管, &時, sizeof 時) == static_cast<ssize_t>(sizeof 時)) {
            c.就緒時 = 時;
        } else {
            // The pipe closed without a report: the child is ending.
            ::waitpid(c.pid, 狀態, 0);
            放下(c);
            return false;
        }
    }
    return true;
}

QString 狀態文字(int st) {
    if (st == -1) return QStringLiteral("no start reported within a minute");
    if (WIFEXITED(st)) return QStringLiteral("exit status %1").arg(WEXITSTATUS(st));
    if (WIFSIGNALED(st)) return QStringLiteral("signal %1").arg(WTERMSIG(st));
    return QStringLiteral("status %1").arg(st);
}

// The saves committed, by kind, from every child's log.
QMap<QString, int> 已存筆數(const QString& 資料夾) {
    QMap<QString, int> n;
    for (const QString& f : QDir(資料夾).entryList({QStringLiteral("child-*.log")})) {
        QFile file(資料夾 + QLatin1Char('/') + f);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& 行 : file.readAll().split('\n'))
            if (!行.isEmpty()) ++n[QString::fromUtf8(行)];
    }
    return n;
}

int 合計(const QMap<QString, int>& n) {
    int t = 0;
    for (int v : n) t += v;
    return t;
}

void 準備(const QString& 檔案) {
    資料模型::準備資料庫(檔案, 密碼);
    資料庫連線 cn(連線設定::組成(檔案, 密碼));
    交易 t(cn);
    for (const QString& c : 客戶們)
        cn.執行(
            QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 結帳日) VALUES (?, ?, '0')"),
            {c, c + QStringLiteral("公司")});
    for (const QString& v : 廠商們)
        cn.執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES (?, ?)"),
                {v, v + QStringLiteral("行")});
    for (const QString& p : 產品們)
        cn.執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 成本價格, "
                               "建議售價, 單位) VALUES (?, ?, ?, '60', '100', '個')"),
                {p, p + QStringLiteral("名"),
                 p == QStringLiteral("K") ? QStringLiteral("0") : QStringLiteral("1000")});
    cn.執行(
        QStringLiteral("INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) "
                       "VALUES ('K', 1, 'P1', 'P1名', 2), ('K', 2, 'P2', 'P2名', 1)"));
    t.認可();
}

int 父行程(const QString& 程式, const QStringList& a) {
    const int 行程數 =
        qBound(1, 參數(a, QStringLiteral("--procs"), QStringLiteral("2")).toInt(), 8);
    const int 殺數 = qMax(0, 參數(a, QStringLiteral("--kills"), QStringLiteral("30")).toInt());
    const int 每 = qMax(1, 參數(a, QStringLiteral("--every"), QStringLiteral("10")).toInt());
    const int 最長 =
        qMax(1, 參數(a, QStringLiteral("--max-delay-ms"), QStringLiteral("150")).toInt());
    quint64 種子 = 參數(a, QStringLiteral("--seed")).toULongLong();
    if (種子 == 0) 種子 = QRandomGenerator::system()->generate64();
    QTemporaryDir 暫存;
    const QString 資料夾 = 參數(a, QStringLiteral("--dir"), 暫存.path());
    QDir().mkpath(資料夾);
    const QString 檔案 = 資料夾 + QStringLiteral("/Tallyforge.mdb");
    QFile::remove(檔案);
    for (const QString& f :
         QDir(資料夾).entryList({QStringLiteral("child-*.log"), QStringLiteral("child-*.out")}))
        QFile::remove(資料夾 + QLatin1Char('/') + f);
    std::printf("stress: seed %llu, %d processes, %d kills, check every %d, file %s\n",
                static_cast<unsigned long long>(種子), 行程數, 殺數, 每, qPrintable(檔案));
    準備(檔案);
    const QString 字串 = 連線設定::組成(檔案, 密碼);
    QHash<QString, double> 期初;
    {
        資料庫連線 cn(字串);
        for (資料集 rs = cn.查詢(QStringLiteral("SELECT 產品代號, 庫存數量 FROM 產品資料"));
             !rs.eof(); rs.MoveNext())
            期初.insert(rs.文字(0).trimmed(), 資料庫::val(rs.文字(1)));
    }
    資料庫::清空連線池();

    QRandomGenerator64 亂(種子);
    std::vector<子行程> 子(行程數);
    auto 記錄檔 = [&](int i) { return 資料夾 + QStringLiteral("/child-%1.log").arg(i); };
    auto 輸出檔 = [&](int i) { return 資料夾 + QStringLiteral("/child-%1.out").arg(i); };
    auto 開 = [&](int i) {
        子[i].種子 = 亂.generate64() | 1;
        啟動(子[i], 程式, 檔案, i, 記錄檔(i), 輸出檔(i));
    };
    for (int i = 0; i < 行程數; ++i) 開(i);

    // A child that ended by itself ends the run: it was refused a number,
    // crashed or failed to start, and the run would go on without it.
    bool 自行結束 = false;
    auto 報結束 = [&](int i, int st) {
        自行結束 = true;
        std::printf("FAILED child %d (seed %llu) ended by itself: %s; its output:\n", i,
                    static_cast<unsigned long long>(子[i].種子), qPrintable(狀態文字(st)));
        QFile f(輸出檔(i));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray 全 = f.readAll();
            std::fwrite(全.constData() + qMax<qsizetype>(0, 全.size() - 4000), 1,
                        static_cast<size_t>(qMin<qsizetype>(全.size(), 4000)), stdout);
        }
        std::fflush(stdout);
    };
    auto 巡查 = [&] {
        for (int i = 0; i < 行程數; ++i) {
            int st = 0;
            if (已自行結束(子[i], &st)) 報結束(i, st);
        }
        return !自行結束;
    };

    int 違反總數 = 0;
    auto 檢查 = [&](int 已殺) {
        for (int i = 0; i < 行程數; ++i) {
            int st = 0;
            if (!殺(子[i], &st)) 報結束(i, st);
        }
        const QStringList v = 帳冊不變量::檢查(字串, 期初);
        資料庫::清空連線池();
        std::printf("check after %d kills: %d saves committed, %lld violations\n", 已殺,
                    合計(已存筆數(資料夾)), static_cast<long long>(v.size()));
        for (const QString& s : v) std::printf("  VIOLATION %s\n", qPrintable(s));
        std::fflush(stdout);
        違反總數 += v.size();
    };
    int 已殺數 = 0;
    for (int k = 1; k <= 殺數 && !自行結束; ++k) {
        const int 等 = static_cast<int>(亂.bounded(最長));
        const int i = static_cast<int>(亂.bounded(行程數));
        int st = 0;
        if (!等就緒(子[i], &st)) {
            報結束(i, st);
            break;
        }
        const qint64 剩 = 子[i].就緒時 + 等 - 單調毫秒();
        if (剩 > 0) QThread::msleep(static_cast<unsigned long>(剩));
        if (!巡查()) break;
        if (!殺(子[i], &st)) {
            報結束(i, st);
            break;
        }
        已殺數 = k;
        std::printf("kill %d: child %d (seed %llu) %d ms after it started\n", k, i,
                    static_cast<unsigned long long>(子[i].種子), 等);
        std::fflush(stdout);
        if (k % 每 == 0 || k == 殺數) {
            檢查(k);
            if (k == 殺數 || 自行結束) break;
            for (int j = 0; j < 行程數; ++j) 開(j);
        } else {
            開(i);
        }
    }
    if (殺數 == 0 || 自行結束) 檢查(已殺數);
    const QMap<QString, int> 筆 = 已存筆數(資料夾);
    QStringList 各種;
    for (auto it = 筆.begin(); it != 筆.end(); ++it)
        各種 << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("saves per kind: %s\n", qPrintable(各種.join(QStringLiteral(", "))));
    std::printf("stress: seed %llu, %d kills, %d saves committed, %d violations%s\n",
                static_cast<unsigned long long>(種子), 已殺數, 合計(筆), 違反總數,
                自行結束 ? ", a child ended by itself" : "");
    return 違反總數 == 0 && !自行結束 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.contains(QStringLiteral("--child"))) {
        const QString 檔案 = 參數(a, QStringLiteral("--file"));
        工作站 w(連線設定::組成(檔案, 密碼), 參數(a, QStringLiteral("--seed")).toULongLong(),
                 參數(a, QStringLiteral("--log")));
        w.就緒(參數(a, QStringLiteral("--ready-fd")).toInt());
        // A child made to fail on purpose, to show the run notices it.
        if (qEnvironmentVariableIsSet("TALLYFORGE_STRESS_CHILD_FAULT")) {
            std::fprintf(stderr, "stress child: failing on purpose\n");
            return 5;
        }
        w.執行();
    }
    return 父行程(QCoreApplication::applicationFilePath(), a);
}
