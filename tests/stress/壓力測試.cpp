// Crash and concurrency stress: child processes post every kind of slip
// against one file through the program's own services, while the parent
// kills a random child with SIGKILL and starts it again. After every few
// kills, and at the end, the parent stops every child and checks that the
// books still add up (support/帳冊不變量.h).
//
//   tallyforge_stress [--procs 2] [--kills 30] [--every 10] [--max-delay-ms 150]
//                     [--seed N] [--dir FOLDER] [--setting4]
//
// The partners are of every tax kind (外稅, 內稅, 零稅, taken by their slips
// and quotations), the sales slips name salespeople (mostly the customer's,
// sometimes another or none, changed now and then) and some are samples
// (備註 "樣品", set and taken away by changes), and one in six new ones has
// 5 to 9 lines, which the split issues over two or three invoices, lines
// repeating now and then; --setting4 runs the firm
// under 設定4, amounts not typed: the sales save counts every amount from
// the lines, handed as a caller that never counts them hands them.
//
// The mix: sales, purchase and stock slips saved, changed (goods moved,
// amounts raised and lowered by a line added, taken away or re-priced),
// renumbered (typed numbers), their 單別 and 帳款確認 changed and deleted,
// each picked in every state it can be in (nothing written off, partly and
// fully settled, invoiced or not, received or not, one of the last saved);
// quotations saved and converted, some at once, some later from a screen
// read a moment before (two stations converting one); receipts and
// payments by cash and by cheque, changed and deleted, picked in cash, with
// a cheque held, collected or cashed; received cheques handed to a bank
// (票據代收) and cheques of both sides cashed on slips and by the batch run,
// whose undo deletes a batch cashing's voucher, contending with the
// receipts' and payments' changes; invoices issued one at a time and split
// four lines to a form (分張開立) a moment after the slip was read, for the
// few newest slips without one that other children delete, renumber and
// change, voided and deleted; cash and transfer vouchers typed by hand
// (some under typed numbers), changed and deleted; pay slips saved, changed
// and deleted through the pay slip form's own save and delete; stock slips
// linked to sales and purchase slips (made in the preparation, as converted
// files hold them) refused by the stock service and dropped or relinked by
// their slips' services. Beside the books the run checks that no quotation
// became two sales slips: no screen it converts from shows a slip made, and,
// until its history deletion, that the receivable, payable and notes
// accounts equal their lists and cheque registers.
//
// A collection slip is changed too (a cheque taken off or added, the slip
// re-dated) and deleted, picked holding a cheque cashed since or none; the
// bill of materials of K is edited under its sales; receipts and payments
// are written off by the batch (整批銷帳, the money spread over the open
// slips); the bank transfer file is written for a stored pay date while
// its pay slips change, and checked whole after every kill; and the history
// of the first month is deleted as the maintenance form deletes it (a
// backup, then the run in one transaction) while the other stations write
// off, cash and change what it keeps: the slips later write-offs name, with
// their receipts, stay; what it took from the stock's movements is kept in
// the file (壓力歷史調整) for the check's opening stock, and the check takes
// the vouchers of the deleted months as gone with them.
//
// A service's refusal for a reason that contention gives (stale record,
// already invoiced, cheque already cashed, ...) is counted by reason. Each
// kind of work names the locks that explain its refusals (拒絕理由::鎖: a
// slip written off, a cheque cashed or collected, a slip invoiced, a linked
// stock slip, a record changed since it was read, ...); a refusal whose text
// names none of them is a violation, reported with its text at the next
// check. One for a used-up number series, or one carrying the engine's own
// text, ends the child, and a child that ends by itself fails the run with
// its output.
//
// The kills: a child reports once its connections are open. Each kill waits
// a random 0 to --max-delay-ms after that and then, on most kills, until the
// child holds the file's write lock (or is committing) plus a small random
// offset; the child is stopped (SIGSTOP), the locks it holds on the database
// file are read (SQLite's POSIX locks: the reserved byte while a write
// transaction is open, the pending byte or the exclusive lock while it
// commits) and it is killed. The run prints each kill's phase and the kills
// per phase, the saves committed and the refusals per kind and the refusals
// per reason.
//
// Every seed is printed (the run's and each child's start). --seed replays
// the kill schedule only (which child, the delay after its start, whether
// the kill waits for a transaction or a commit, the offset) and each child's
// choices; how the children interleave follows the machine's timing, so a
// seed does not give a run back step for step. Exit status 0 when no
// violation was found and no child exited by itself.

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <vector>

#include "accounting/cash/現金傳票.h"
#include "accounting/轉帳傳票.h"
#include "cheques/collection/票據代收.h"
#include "cheques/票據兌現.h"
#include "data/資料模型.h"
#include "data/銷貨單別.h"
#include "invoices/發票資料.h"
#include "masters/products/產品明細.h"
#include "payroll/payslip/發薪資料庫.h"
#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "purchases/進貨資料.h"
#include "quotations/報價資料.h"
#include "receivables/銷帳作業.h"
#include "receivables/銷帳輸入規則.h"
#include "sales/銷貨資料.h"
#include "slips/單據編號.h"
#include "stock/庫存調整.h"
#include "support/帳冊不變量.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "媒體檔檢查.h"
#include "寫鎖階段.h"
#include "拒絕理由.h"

namespace {

const QString 密碼 = QStringLiteral("stress-key");
const QStringList 客戶們 = {QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3")};
const QStringList 廠商們 = {QStringLiteral("V1"), QStringLiteral("V2"), QStringLiteral("V3")};
// Every tax kind among the partners (the slip forms take the partner's), one
// of each side for each kind.
const QHash<QString, QString> 稅率別們 = {
    {QStringLiteral("C1"), QStringLiteral("外稅")}, {QStringLiteral("C2"), QStringLiteral("內稅")},
    {QStringLiteral("C3"), QStringLiteral("零稅")}, {QStringLiteral("V1"), QStringLiteral("外稅")},
    {QStringLiteral("V2"), QStringLiteral("內稅")}, {QStringLiteral("V3"), QStringLiteral("零稅")}};
// The salespeople: C1's and C2's own, C3 has none; a slip may name another.
const QStringList 業務們 = {QStringLiteral("S1"), QStringLiteral("S2")};
QString 客戶業務(const QString& 客戶) {
    return 客戶 == QStringLiteral("C1")   ? QStringLiteral("S1")
           : 客戶 == QStringLiteral("C2") ? QStringLiteral("S2")
                                          : QString();
}
const QStringList 員工們 = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3"),
                           QStringLiteral("E4"), QStringLiteral("E5"), QStringLiteral("E6")};
// K has no stock of its own: sold, it takes its components (P1 ×2, P2 ×1).
const QStringList 產品們 = {QStringLiteral("P1"), QStringLiteral("P2"), QStringLiteral("P3"),
                            QStringLiteral("P4"), QStringLiteral("K")};
// The firm's bank the cheques are collected and cashed at.
const QString 銀行代號 = QStringLiteral("01");
const QString 銀行名稱 = QStringLiteral("台灣銀行");
const QString 銀行帳號 = QStringLiteral("001-23456");

QString 參數(const QStringList& a, const QString& 名, const QString& 預設 = {}) {
    const int i = a.indexOf(名);
    return i >= 0 && i + 1 < a.size() ? a[i + 1] : 預設;
}

// Where a child writes the refusals no lock explains, beside its refusals.
QString 未解釋檔(const QString& 拒絕檔) {
    return QString(拒絕檔).replace(QStringLiteral(".refused"), QStringLiteral(".unexplained"));
}

// The first of the days the saves are dated on: 120 days from here run over
// the ends of four months and of a year.
const QDate 首日(2025, 11, 20);
constexpr int 日數 = 120;
// The history the deletion runs take: the month of the first day. Its slips
// sell K too (what their "2" lines moved is kept with them and taken into
// the check's opening stock with them), its purchases may be received
// after it (the slip stays with its later voucher) and its quotations are
// made into slips (kept while a kept slip names them); the slips linked to
// stock slips are dated after it.
const QString 歷史年月 = 單據編號::民國日期(首日).left(5);

// How long a child tries its start again while another station holds the
// file, within the minute the parent waits for its report.
constexpr qint64 就緒等候毫秒 = 45000;

qint64 單調毫秒() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}
qint64 單調微秒() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

using 拒絕理由::引擎原文;
using 拒絕理由::理由;
using 拒絕理由::號碼用完;

// ---- The child: a workstation saving at random ---------------------------------------

class 工作站 {
  public:
    工作站(QString 連線字串, QString 資料夾, quint64 種子, QString 記錄檔, QString 拒絕檔,
           bool 設定4)
        : 字串_(std::move(連線字串)),
          資料夾_(std::move(資料夾)),
          亂_(種子),
          記錄_(std::move(記錄檔)),
          拒絕_(std::move(拒絕檔)),
          設定4_(設定4) {}

    // Opens the connections a save uses (the encrypted file's keys are
    // derived on opening, the slow part of a start), then tells the parent
    // on the descriptor when, on the monotonic clock, it was ready. Another
    // station (a history deletion's backup, the parent's check on a slow
    // disk) may hold the file past the busy time-out meanwhile: the start is
    // tried again, and only a start that stays refused for the parent's
    // whole wait, or any other error, ends the child, with its text.
    void 就緒(int fd) {
        const qint64 止 = 單調毫秒() + 就緒等候毫秒;
        for (int 次 = 1;; ++次) {
            try {
                資料庫連線 一(字串_);
                資料庫連線 二(字串_);
                一.單值(QStringLiteral("SELECT count(*) FROM 產品資料"));
                二.單值(QStringLiteral("SELECT count(*) FROM 銷貨資料"));
                break;
            } catch (const 資料庫錯誤& e) {
                if (e.種類() != 錯誤種類::忙碌 || 單調毫秒() >= 止) {
                    std::fprintf(stderr, "stress child: start refused after %d tries: %s\n", 次,
                                 qPrintable(e.訊息()));
                    std::fflush(stderr);
                    _exit(8);
                }
                std::fprintf(stderr, "stress child: start tried again (%d): %s\n", 次,
                             qPrintable(e.訊息()));
                std::fflush(stderr);
                QThread::msleep(50);
            }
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
            } catch (const 資料庫錯誤& e) {
                // Thrown past a service (a read outside its transaction):
                // nothing was written.
                看(false, e.訊息());
            } catch (const std::exception& e) {
                // Nothing else may leave a service: the child ends with the
                // text, which the parent shows as a child that ended by itself.
                std::fprintf(stderr, "stress child: %s threw: %s\n", 種_, e.what());
                std::fflush(stderr);
                _exit(9);
            }
            if (成) 記一筆(記錄_, QByteArray(種_));
        }
    }

  private:
    int 亂(int n) { return static_cast<int>(亂_.bounded(n)); }
    static void 記一筆(const QString& 檔, const QByteArray& 行) {
        QFile f(檔);
        if (f.open(QIODevice::Append)) f.write(行 + '\n');
    }
    QString 日期() const { return 單據編號::民國日期(日_); }
    QDateTime 時刻() const { return QDateTime(日_, QTime::currentTime()); }
    // A refusal: counted by reason. One for a used-up number series ends the
    // child (the run would go on saving nothing of that kind while reporting
    // the books sound), and so does the engine's own text, which no
    // refusal of the program shows. An empty text: there was nothing to do.
    bool 看(bool 成, const QString& 訊息) {
        if (成 || 訊息.isEmpty()) return 成;
        const bool 用完 = 號碼用完(訊息);
        if (用完 || 引擎原文(訊息)) {
            std::fprintf(stderr, "stress child: %s refused, %s on %s: %s\n", 種_,
                         用完 ? "number series used up" : "engine text", qPrintable(日期()),
                         qPrintable(訊息));
            std::fflush(stderr);
            _exit(用完 ? 3 : 6);
        }
        記一筆(拒絕_, QByteArray(種_) + '\t' + 理由(訊息).toUtf8());
        // A refusal no lock of this work explains: its whole text, for the
        // parent to report.
        if (!拒絕理由::可解釋(拒絕理由::鎖(訊息), QString::fromUtf8(鎖們_)))
            記一筆(未解釋檔(拒絕_), QByteArray(種_) + '\t' + 訊息.simplified().toUtf8());
        return false;
    }

    // Each kind of work with its weight in the mix and the locks (拒絕理由::鎖)
    // that explain its refusals: the records it picks may be written off,
    // cashed, invoiced, made by another slip, or changed by another station
    // between the read and the save. A new slip meets none.
    struct 動作 {
        const char* 名;
        int 權重;
        bool (工作站::*做)();
        const char* 鎖們;
    };
    bool 一步() {
        static const 動作 表[] = {
            {"新銷貨", 6, &工作站::新銷貨, ""},
            {"改銷貨", 1, &工作站::改銷貨, "收款,異動"},
            {"銷貨改金額", 2, &工作站::銷貨改金額, "收款,異動"},
            {"銷貨改號", 2, &工作站::銷貨改號, "收款,異動"},
            {"銷貨改單別", 2, &工作站::銷貨改單別, "收款,異動"},
            {"刪銷貨", 2, &工作站::刪銷貨, "收款,異動"},
            {"新進貨", 4, &工作站::新進貨, ""},
            {"改進貨", 1, &工作站::改進貨, "付款,異動"},
            {"進貨改金額", 2, &工作站::進貨改金額, "付款,異動"},
            {"進貨改號", 1, &工作站::進貨改號, "付款,異動"},
            {"進貨改帳款確認", 2, &工作站::進貨改帳款確認, "付款,異動"},
            {"刪進貨", 2, &工作站::刪進貨, "付款,異動"},
            {"新出庫", 2, &工作站::新出庫, "異動"},
            {"新入庫", 2, &工作站::新入庫, "異動"},
            {"改或刪庫存", 2, &工作站::改或刪庫存, "連結,異動"},
            {"改刪連結庫存", 1, &工作站::改刪連結庫存, "連結,異動"},
            {"改刪連結單據", 1, &工作站::改刪連結單據, "收款,付款,異動"},
            {"新報價", 2, &工作站::新報價, "異動"},
            {"報價轉銷貨", 2, &工作站::報價轉銷貨, "成交,異動"},
            {"新收款現金", 2, &工作站::新收款現金, "異動"},
            {"新收款票據", 3, &工作站::新收款票據, "異動"},
            {"整批收款", 1, &工作站::整批收款, "異動"},
            {"改收款", 2, &工作站::改收款, "兌現,代收,異動"},
            {"刪收款", 1, &工作站::刪收款, "兌現,代收,異動"},
            {"新付款現金", 2, &工作站::新付款現金, "異動"},
            {"新付款票據", 2, &工作站::新付款票據, "異動"},
            {"整批付款", 1, &工作站::整批付款, "異動"},
            {"改付款", 2, &工作站::改付款, "兌現,異動"},
            {"刪付款", 1, &工作站::刪付款, "兌現,異動"},
            {"票據代收", 2, &工作站::新代收, "兌現,代收,異動"},
            {"改代收", 2, &工作站::改代收, "兌現,代收,異動"},
            {"刪代收", 2, &工作站::刪代收, "兌現,異動"},
            {"應收票據兌現", 2, &工作站::應收兌現, "兌現,代收,異動"},
            {"應付票據兌現", 2, &工作站::應付兌現, "兌現,異動"},
            {"刪兌現", 2, &工作站::刪兌現, "審單,異動"},
            {"整批兌現", 1, &工作站::整批兌現, "異動"},
            {"整批還原", 3, &工作站::整批還原, "審單,異動"},
            {"開發票", 2, &工作站::開發票, "發票,異動"},
            {"分張開立", 2, &工作站::分張開立, "發票,異動"},
            {"作廢發票", 1, &工作站::作廢發票, "列印,異動"},
            {"刪發票", 1, &工作站::刪發票, "列印,異動"},
            {"新現金傳票", 2, &工作站::新現金傳票, "重複"},
            {"改現金傳票", 1, &工作站::改現金傳票, "審單,異動"},
            {"刪現金傳票", 1, &工作站::刪現金傳票, "審單,異動"},
            {"新轉帳傳票", 2, &工作站::新轉帳傳票, "重複"},
            {"改轉帳傳票", 1, &工作站::改轉帳傳票, "審單,異動"},
            {"刪轉帳傳票", 1, &工作站::刪轉帳傳票, "審單,異動"},
            {"新薪資單", 2, &工作站::新薪資單, "重複"},
            {"改薪資單", 1, &工作站::改薪資單, "重複,異動"},
            {"刪薪資單", 1, &工作站::刪薪資單, "異動"},
            {"改產品明細", 1, &工作站::改產品明細, ""},
            {"薪資媒體檔", 1, &工作站::薪資媒體檔, ""},
            {"歷史刪除", 1, &工作站::歷史刪除, ""},
        };
        // TALLYFORGE_STRESS_ONLY (kinds, comma-separated) narrows the mix
        // down, to find which work a violation comes from;
        // TALLYFORGE_STRESS_SKIP leaves kinds out.
        static const QStringList 只 = qEnvironmentVariable("TALLYFORGE_STRESS_ONLY")
                                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        static const QStringList 略 = qEnvironmentVariable("TALLYFORGE_STRESS_SKIP")
                                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        auto 權重 = [](const 動作& a) {
            const QString 名 = QString::fromUtf8(a.名);
            return (只.isEmpty() || 只.contains(名)) && !略.contains(名) ? a.權重 : 0;
        };
        static const int 總權重 = [&] {
            int t = 0;
            for (const auto& a : 表) t += 權重(a);
            return t;
        }();
        if (總權重 == 0) {
            std::fprintf(stderr, "stress child: no work of TALLYFORGE_STRESS_ONLY is known\n");
            _exit(7);
        }
        日_ = 首日.addDays(亂(日數));
        // TALLYFORGE_STRESS_FIRST (kinds, comma-separated): the work each
        // start of a child does first, in that order, before the mix: a test
        // that needs a kind done does not wait on the draw.
        static const QStringList 先 = qEnvironmentVariable("TALLYFORGE_STRESS_FIRST")
                                          .split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (先做_ < 先.size()) {
            const QString 名 = 先[先做_++];
            for (const auto& a : 表)
                if (名 == QString::fromUtf8(a.名)) {
                    種_ = a.名;
                    鎖們_ = a.鎖們;
                    return (this->*a.做)();
                }
        }
        int n = 亂(總權重);
        for (const auto& a : 表) {
            if (n < 權重(a)) {
                種_ = a.名;
                鎖們_ = a.鎖們;
                return (this->*a.做)();
            }
            n -= 權重(a);
        }
        return false;
    }

    單據作業環境 環境() const {
        單據作業環境 e;
        e.連線字串 = 字串_;
        e.元件扣庫存 = true;
        e.固定金額 = 設定4_;
        e.使用者 = QStringLiteral("壓力");
        e.時刻 = 時刻();
        return e;
    }

    // A product of the lines, K among them.
    QString 亂產品() { return 產品們[亂(產品們.size())]; }
    // 1 to 3 lines of 1 to 5 units at 100 each.
    QVector<QPair<QString, int>> 亂明細() {
        QVector<QPair<QString, int>> r;
        const int n = 1 + 亂(3);
        for (int i = 0; i < n; ++i) r.append({亂產品(), 1 + 亂(5)});
        return r;
    }
    // 5 to 9 lines: a slip the invoice split issues over two or three
    // invoices, lines repeating now and then.
    QVector<QPair<QString, int>> 長明細() {
        QVector<QPair<QString, int>> r;
        for (int n = 5 + 亂(5); n > 0; --n) r.append({亂產品(), 1 + 亂(2)});
        return r;
    }
    // The same total quantity spread over other products: the slip's amount
    // stays, its stock moves.
    QVector<QPair<QString, int>> 重分(int 總量) {
        QVector<QPair<QString, int>> r;
        while (總量 > 0) {
            const int q = 1 + 亂(總量);
            r.append({亂產品(), q});
            總量 -= q;
        }
        return r;
    }
    // A number typed over a slip's own: out of every date prefix, so the
    // numbering of the months goes on as it was.
    QString 打號(char 字) { return QString(QChar(字)) + QString::number(1000000 + 亂(9000000)); }

    // A line of a sales or purchase slip (the two grids share their first
    // nine columns): 量 units of 產品 at 價 each, costed at 60.
    template <class 列>
    static 列 一列(int 序, const QString& 產品, int 量, int 價) {
        列 l;
        l.序 = QString::number(序);
        l.產品代號 = 產品;
        l.產品名稱 = 產品 + QStringLiteral("名");
        l.數量 = QString::number(量);
        l.單位 = QStringLiteral("個");
        l.單價 = QString::number(價);
        l.小計 = QString::number(量 * 價);
        l.成本價格 = QStringLiteral("60");
        l.成本 = QString::number(量 * 60);
        return l;
    }
    template <class 列>
    static QVector<列> 各列(const QVector<QPair<QString, int>>& m) {
        QVector<列> r;
        for (int i = 0; i < m.size(); ++i) r.append(一列<列>(i + 1, m[i].first, m[i].second, 100));
        return r;
    }
    static QVector<銷貨明細列> 銷貨列(const QVector<QPair<QString, int>>& m) {
        return 各列<銷貨明細列>(m);
    }
    static QVector<進貨明細列> 進貨列(const QVector<QPair<QString, int>>& m) {
        return 各列<進貨明細列>(m);
    }
    // The amount changed as a clerk changes it: a line added, one taken
    // away (of two or more) or one re-priced, the rest as stored; the
    // amount goes up or down by it.
    template <class 列>
    void 改金額(QVector<列>& 明細) {
        static const int 單價們[] = {40, 80, 120, 150, 250};
        const int 如何 = 明細.isEmpty() ? 0 : 明細.size() > 1 ? 亂(3) : 2 * 亂(2);
        if (如何 == 0)
            明細.append(一列<列>(0, 亂產品(), 1 + 亂(3), 100));
        else if (如何 == 1)
            明細.removeAt(亂(明細.size()));
        else
            明細[亂(明細.size())].單價 = QString::number(單價們[亂(5)]);
        for (int i = 0; i < 明細.size(); ++i) 明細[i].序 = QString::number(i + 1);
    }
    // The header's totals as the slip form counts them from the lines
    // (each 小計 and 成本 counted again; at the partners' 5% under their tax
    // kind). Under 設定4 the lines go as a caller that never counts them
    // hands them (a re-priced line keeps its old 小計, the header sums the
    // lines as they stand): the sales save counts every amount itself.
    template <class 表頭, class 合計金額>
    static void 填總額(表頭& h, const 合計金額& t) {
        h.合計 = t.合計;
        h.稅額 = t.稅額;
        h.總計 = t.總計;
        h.成本 = t.成本;
    }
    void 定總額(銷貨表頭& h, QVector<銷貨明細列>& 明細) const {
        填總額(h, 銷貨資料::重算合計(明細, h.稅率別, 5, !設定4_));
    }
    static void 定總額(進貨表頭& h, QVector<進貨明細列>& 明細) {
        填總額(h, 進貨資料::重算合計(明細, h.稅率別, 5, true));
    }

    // One of the first columns a statement gives, taken at random; "" when
    // it gives none.
    QString 任取(資料庫連線& cn, const QString& sql) {
        QStringList 號們;
        for (資料集 rs = cn.查詢(sql); !rs.eof(); rs.MoveNext()) 號們 << rs.文字(0).trimmed();
        return 號們.isEmpty() ? QString() : 號們[亂(號們.size())];
    }
    // The states a slip is picked in, so that every change and delete meets
    // each of them: one of the last saved, nothing written off, partly and
    // fully settled, with a valid invoice and without one (sales; a purchase
    // slip not received in its place). Among the last saved of a state:
    // what the other stations are working on.
    enum class 狀態 { 最新, 未沖, 部分, 結清, 有發票, 無發票 };
    static constexpr int 狀態數 = 6;
    狀態 亂狀態() { return static_cast<狀態>(亂(狀態數)); }
    QString 挑單(資料庫連線& cn, bool 銷, 狀態 s) {
        const QString 已 = 銷 ? QStringLiteral("coalesce(val(h.已收金額), 0)")
                              : QStringLiteral("coalesce(val(h.已付金額), 0)");
        const QString 應 = 銷 ? QStringLiteral("val(h.應收總計)") : QStringLiteral("val(h.總計)");
        const QString 有效發票 = QStringLiteral(
            "EXISTS (SELECT 1 FROM 發票列印作業 f WHERE f.銷貨單號 = h.銷貨單號 AND "
            "coalesce(trim(f.作廢), '') <> 'Y')");
        QString 條件;
        int 筆 = 24;
        switch (s) {
            case 狀態::未沖:
                條件 =
                    已 + (銷 ? QStringLiteral(" = 0 AND NOT EXISTS (SELECT 1 FROM 收款銷帳明細 d "
                                              "WHERE d.銷貨單號 = h.銷貨單號)")
                             : QStringLiteral(" = 0 AND NOT EXISTS (SELECT 1 FROM 付款銷帳明細 d "
                                              "WHERE d.進貨單號 = h.進貨單號)"));
                break;
            case 狀態::部分:
                條件 = QStringLiteral("%1 <> 0 AND abs(%1) < abs(%2) - 0.005").arg(已, 應);
                break;
            case 狀態::結清:
                條件 = QStringLiteral("%1 <> 0 AND abs(%1) >= abs(%2) - 0.005").arg(已, 應);
                break;
            case 狀態::有發票:
                條件 = 銷 ? 有效發票 : QStringLiteral("trim(coalesce(h.帳款確認, '')) = ''");
                break;
            case 狀態::無發票:
                // The few the invoice kinds race the changes and deletes for.
                條件 = 銷 ? QStringLiteral("NOT ") + 有效發票 : QStringLiteral("1 = 1");
                筆 = 8;
                break;
            default:
                條件 = QStringLiteral("1 = 1");
                筆 = 6;
        }
        const QString 號 =
            任取(cn, QStringLiteral("SELECT h.%1 FROM %2 h WHERE %3 ORDER BY h.rowid DESC LIMIT %4")
                         .arg(銷 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號"),
                              銷 ? QStringLiteral("銷貨資料") : QStringLiteral("進貨資料"), 條件)
                         .arg(筆));
        return 號.isEmpty() && s != 狀態::最新 ? 挑單(cn, 銷, 狀態::最新) : 號;
    }
    QString 挑銷貨(資料庫連線& cn) { return 挑單(cn, true, 亂狀態()); }
    // The salesperson of a slip: mostly the customer's own, sometimes
    // another or none.
    QString 亂業務(const QString& 客戶) {
        switch (亂(6)) {
            case 0:
                return QString();
            case 1:
                return 業務們[亂(業務們.size())];
            default:
                return 客戶業務(客戶);
        }
    }
    // The remark: a sample delivery ("樣品", which the rankings keep apart)
    // now and then.
    QString 亂備註(const QString& 平常) { return 亂(6) == 0 ? QStringLiteral("樣品") : 平常; }
    QString 挑進貨(資料庫連線& cn) { return 挑單(cn, false, 亂狀態()); }
    // A clerk's screen: the slip was read a moment before the save.
    void 看一下() {
        const int 毫秒 = 亂(30);
        if (毫秒 > 0) QThread::msleep(static_cast<unsigned long>(毫秒));
    }

    bool 新銷貨() {
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::新增;
        銷貨表頭& h = q.表頭;
        h.異動日期 = 日期();
        h.單別 = 亂(6) == 0 ? QStringLiteral("退貨") : QStringLiteral("銷貨");
        h.客戶代號 = 客戶們[亂(客戶們.size())];
        h.稅率別 = 稅率別們.value(h.客戶代號);
        h.業務員代號 = 亂業務(h.客戶代號);
        h.備註 = 亂備註(QString());
        h.請款 = QStringLiteral("N");
        h.回簽 = QStringLiteral("0");
        q.明細 = 銷貨列(亂(6) == 0 ? 長明細() : 亂明細());
        定總額(h, q.明細);
        const auto 存 = 銷貨資料::儲存(環境(), q, QStringLiteral("儲存錯誤"));
        return 看(存.成功, 存.訊息);
    }
    // A change as the form makes it from the stored slip, picked in any
    // state: 如何 0 moves its goods to other products at 100 each, 1 types a
    // new number over it, 2 turns a sale into a return or back, 3 changes
    // its amount (改金額). The totals are counted from the lines.
    bool 改銷貨(int 如何, QString 號 = {}) {
        資料庫連線 cn(字串_);
        if (號.isEmpty()) 號 = 挑銷貨(cn);
        銷貨單 單;
        if (號.isEmpty() || !銷貨資料::讀取(cn, 號, &單)) return false;
        int 量 = 0;
        for (const auto& l : 單.明細) 量 += static_cast<int>(資料庫::val(l.數量));
        銷貨儲存要求 q;
        q.種類 = 銷貨儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 銷貨資料::影像(單);
        q.表頭 = 單.表頭;
        q.明細 = 如何 == 0 || 單.明細.isEmpty() ? 銷貨列(重分(qMax(1, 量))) : 單.明細;
        if (如何 == 1) q.表頭.銷貨單號 = 打號('R');
        if (如何 == 2)
            q.表頭.單別 = 銷貨資料::是銷貨(單.表頭.單別) ? QStringLiteral("退貨") : QStringLiteral("銷貨");
        if (如何 == 3) 改金額(q.明細);
        定總額(q.表頭, q.明細);
        // The salesperson and the sample mark change too, now and then.
        if (亂(3) == 0) q.表頭.業務員代號 = 亂業務(q.表頭.客戶代號);
        q.表頭.備註 = 亂備註(QStringLiteral("改 %1").arg(亂(1000)));
        const auto 存 = 銷貨資料::儲存(環境(), q, QStringLiteral("更新錯誤"));
        return 看(存.成功, 存.訊息);
    }
    bool 改銷貨() { return 改銷貨(0); }
    bool 銷貨改號() { return 改銷貨(1); }
    bool 銷貨改單別() { return 改銷貨(2); }
    bool 銷貨改金額() { return 改銷貨(3); }
    bool 刪銷貨(QString 號 = {}) {
        資料庫連線 cn(字串_);
        if (號.isEmpty()) 號 = 挑銷貨(cn);
        if (號.isEmpty()) return false;
        const auto r = 銷貨資料::刪除(環境(), 號, 銷貨資料::影像(cn, 號));
        return 看(r.成功, r.訊息);
    }
    bool 刪銷貨() { return 刪銷貨(QString()); }

    bool 新進貨() {
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::新增;
        進貨表頭& h = q.表頭;
        h.異動日期 = 日期();
        // Most are received at once; some wait for their receipt.
        if (亂(4) != 0) h.帳款確認 = h.異動日期;
        h.廠商代號 = 廠商們[亂(廠商們.size())];
        h.稅率別 = 稅率別們.value(h.廠商代號);
        q.明細 = 進貨列(亂明細());
        定總額(h, q.明細);
        const auto r = 進貨資料::儲存(環境(), q, QStringLiteral("儲存錯誤"));
        return 看(r.成功, r.訊息);
    }
    // 如何 0 moves its goods, 1 types a new number, 2 receives an unreceived
    // slip or takes a received one's receipt back, 3 changes its amount.
    bool 改進貨(int 如何, QString 號 = {}) {
        資料庫連線 cn(字串_);
        if (號.isEmpty()) 號 = 挑進貨(cn);
        進貨單 單;
        if (號.isEmpty() || !進貨資料::讀取(cn, 號, &單)) return false;
        int 量 = 0;
        for (const auto& l : 單.明細) 量 += static_cast<int>(資料庫::val(l.數量));
        進貨儲存要求 q;
        q.種類 = 進貨儲存種類::修改;
        q.目前單號 = 號;
        q.顯示影像 = 進貨資料::戳記(cn, 號);
        q.表頭 = 單.表頭;
        q.明細 = 如何 == 0 || 單.明細.isEmpty() ? 進貨列(重分(qMax(1, 量))) : 單.明細;
        if (如何 == 1) q.表頭.進貨單號 = 打號('Q');
        if (如何 == 2) {
            if (q.表頭.帳款確認.trimmed().isEmpty()) {
                q.表頭.帳款確認 = 日期();
                q.表頭.請款年月 = q.表頭.帳款確認.left(5);
            } else {
                q.表頭.帳款確認.clear();
                q.表頭.請款年月.clear();
            }
        }
        if (如何 == 3) 改金額(q.明細);
        定總額(q.表頭, q.明細);
        const auto 存 = 進貨資料::儲存(環境(), q, QStringLiteral("更新錯誤"));
        return 看(存.成功, 存.訊息);
    }
    bool 改進貨() { return 改進貨(0); }
    bool 進貨改號() { return 改進貨(1); }
    bool 進貨改帳款確認() { return 改進貨(2); }
    bool 進貨改金額() { return 改進貨(3); }
    bool 刪進貨(QString 號 = {}) {
        資料庫連線 cn(字串_);
        if (號.isEmpty()) 號 = 挑進貨(cn);
        if (號.isEmpty()) return false;
        const auto r = 進貨資料::刪除(環境(), 號, 進貨資料::戳記(cn, 號));
        return 看(r.成功, r.訊息);
    }
    bool 刪進貨() { return 刪進貨(QString()); }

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
    bool 新出庫() { return 新庫存(庫存調整::種類::出庫); }
    bool 新入庫() { return 新庫存(庫存調整::種類::入庫); }
    // Changes or deletes the stock slip 號 as the stock form does (a linked
    // one is refused there).
    bool 改或刪庫存(庫存調整::種類 k, const QString& 號) {
        const bool 刪 = 亂(2);
        std::optional<庫存調整::單據> 原;
        {
            資料庫連線 cn(字串_);
            原 = 庫存調整::讀取(cn, k, 號);
        }
        if (刪) {
            const auto r = 庫存調整::刪除(字串_, k, 號, 原.value_or(庫存調整::單據{}));
            return 看(r.成功了(), r.訊息);
        }
        if (!原) return false;
        庫存調整::儲存要求 r;
        r.新增 = false;
        r.目前單號 = 號;
        r.原單據 = *原;
        r.新單據 = 庫存單(號, 亂明細());
        const auto 存 = 庫存調整::儲存(字串_, k, r);
        return 看(存.成功了(), 存.訊息);
    }
    bool 改或刪庫存() {
        const auto k = 亂(2) ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫;
        QStringList 號們;
        {
            資料庫連線 cn(字串_);
            號們 = 庫存調整::所有單號(cn, k);
        }
        if (號們.isEmpty()) return false;
        return 改或刪庫存(k, 號們[qMax(0, 號們.size() - 1 - 亂(6))]);
    }
    // The stock slips made for a sales or purchase slip, and those slips.
    QStringList 連結(庫存調整::種類 k, bool 來源) {
        資料庫連線 cn(字串_);
        const auto& c = 庫存調整::設定(k);
        QStringList r;
        for (資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE coalesce(trim(%3), '') <> '' "
                                                "ORDER BY 單號")
                                     .arg(來源 ? c.來源欄 : QStringLiteral("單號"), c.表頭表,
                                          c.來源欄));
             !rs.eof(); rs.MoveNext())
            r << rs.文字(0).trimmed();
        return r;
    }
    bool 改刪連結庫存() {
        const auto k = 亂(2) ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫;
        const QStringList 號們 = 連結(k, false);
        if (號們.isEmpty()) return false;
        return 改或刪庫存(k, 號們[亂(號們.size())]);
    }
    // The sales or purchase slip a stock slip was made for: changed,
    // renumbered or deleted through its own service, which drops or relinks
    // the stock slip.
    bool 改刪連結單據() {
        const bool 銷 = 亂(2);
        const QStringList 號們 = 連結(銷 ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫, true);
        if (號們.isEmpty()) return false;
        const QString 號 = 號們[亂(號們.size())];
        const int 如何 = 亂(4);
        if (如何 == 3) return 銷 ? 刪銷貨(號) : 刪進貨(號);
        return 銷 ? 改銷貨(如何 == 2 ? 1 : 0, 號) : 改進貨(如何 == 2 ? 1 : 0, 號);
    }

    // A quotation converted into a sales slip as its screen shows it (the
    // 銷貨單號 it was read with), under the number the dialog proposes.
    bool 轉銷貨(const 報價表頭& 表頭, const QVector<報價明細列>& 明細, const QString& 影像) {
        轉單要求 t;
        t.表頭 = 表頭;
        t.明細 = 明細;
        t.顯示影像 = 影像;
        t.日期 = 日期();
        {
            資料庫連線 cn(字串_);
            t.建議單號 = 銷貨資料::下一單號(cn, 單據編號::前置(t.日期, true, false, 日_), false);
        }
        t.單號 = t.建議單號;
        t.管理者 = true;
        t.細部 = QStringLiteral("1");
        const auto 轉 = 報價資料::轉銷貨(環境(), t);
        return 看(轉.成功, 轉.訊息);
    }
    // A new quotation, converted at once half of the time; the others wait
    // for 報價轉銷貨.
    bool 新報價() {
        報價儲存要求 q;
        q.種類 = 報價儲存種類::新增;
        報價表頭& h = q.表頭;
        h.報價日期 = 日期();
        h.客戶代號 = 客戶們[亂(客戶們.size())];
        h.稅率別 = 稅率別們.value(h.客戶代號);
        h.業務員代號 = 亂業務(h.客戶代號);
        const auto m = 亂明細();
        for (int i = 0; i < m.size(); ++i)
            q.明細.append({QString::number(i + 1), m[i].first, m[i].first + QStringLiteral("名"),
                           QString(), QString::number(m[i].second), QStringLiteral("個"),
                           QStringLiteral("100"), QString::number(m[i].second * 100),
                           QStringLiteral("60"), QString::number(m[i].second * 60), QString(),
                           QString()});
        填總額(h, 報價資料::重算合計(q.明細, h.稅率別, 5, true));
        const 報價儲存結果 存 = 報價資料::儲存(環境(), q, QStringLiteral("儲存錯誤"));
        if (!看(存.成功, 存.訊息)) return false;
        if (亂(2)) return true;
        h.報價單號 = 存.單號;
        QString 影像;
        {
            資料庫連線 cn(字串_);
            影像 = 報價資料::影像(cn, 存.單號);  // the form shows what it saved
        }
        return 轉銷貨(h, q.明細, 影像);
    }
    // One of the newest quotations no slip was made from, converted from a
    // screen read a moment before: two stations converting one quotation
    // (the run never answers the question of a second conversion: every
    // screen it converts from shows none).
    bool 報價轉銷貨() {
        報價單 單;
        QString 影像;
        {
            資料庫連線 cn(字串_);
            const QString 號 = 任取(cn, QStringLiteral("SELECT 報價單號 FROM 報價作業 WHERE "
                                                       "coalesce(trim(銷貨單號), '') = '' "
                                                       "ORDER BY 報價單號 DESC LIMIT 4"));
            if (號.isEmpty() || !報價資料::讀取(cn, 號, &單)) return false;
            // Another station may have converted it since the list was read:
            // the screen then shows the slip made, and the run never converts
            // from such a screen (it would answer the repeated conversion's
            // question).
            if (!單.表頭.銷貨單號.trimmed().isEmpty()) return false;
            影像 = 報價資料::影像(cn, 號);
        }
        看一下();
        return 轉銷貨(單.表頭, 單.明細, 影像);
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
    // The money of a write-off: all in cash, or a cheque of all of it or of
    // half with the rest in cash; the cheque's number, due date and banks
    // as the form takes them.
    void 付法(const 銷帳::銷帳設定& s, bool 收, double 合計, bool 票據,
              QMap<QString, QVariant>& 表頭) {
        const double 票 = !票據 || 合計 <= 0 ? 0 : (亂(2) ? 合計 : std::trunc(合計 / 2));
        表頭[s.現金欄] = 資料庫::數字文字(合計 - 票);
        表頭[s.票據欄] = 資料庫::數字文字(票);
        if (票 == 0) return;
        表頭[QStringLiteral("支票號碼")] = QStringLiteral("CK%1").arg(100000 + 亂(900000));
        表頭[QStringLiteral("到期日")] = 單據編號::民國日期(日_.addDays(亂(60)));
        if (收) {
            表頭[QStringLiteral("入帳銀行")] = 銀行名稱;
            表頭[s.票面銀行欄] = QStringLiteral("第一銀行");
            表頭[s.帳號欄] = QStringLiteral("8%1").arg(亂(5));
            表頭[QStringLiteral("外埠")] = QStringLiteral("0");
        } else {
            表頭[QStringLiteral("付款銀行")] = 銀行名稱;
        }
    }
    bool 新銷帳(銷帳::種類 k, bool 票據) {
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
        付法(s, k == 銷帳::種類::收款, 合計, 票據, r.表頭);
        r.明細 = 明細;
        r.使用者 = QStringLiteral("壓力");
        const auto 存 = 銷帳::儲存(字串_, s, r);
        return 看(存.成功, 存.訊息);
    }
    // The batch write-off as the form makes it: the money typed (in cash, or
    // a cheque of it), then 整批銷帳 spreads its total over the partner's open
    // slips in their order, each in full while the money lasts, the first it
    // does not reach with the rest, the allowances 0.
    bool 整批銷帳(銷帳::種類 k) {
        const auto& s = 銷帳::設定(k);
        const QString 對象 = 對象們(k)[亂(對象們(k).size())];
        QVector<QStringList> 明細;
        {
            資料庫連線 cn(字串_);
            明細 = 銷帳::未銷明細(cn, s, 對象, {});
        }
        double 未 = 0;
        for (const QStringList& 列 : 明細) 未 += 資料庫::val(列.value(s.未額位));
        if (明細.isEmpty() || 未 <= 0) return false;
        const double 合計 = 亂(3) == 0 ? 未 : std::trunc(未 * (1 + 亂(9)) / 10);
        if (合計 <= 0) return false;
        銷帳::儲存要求 r;
        r.新增 = true;
        r.表頭.insert(s.單號欄, QString());
        r.表頭.insert(s.對象欄, 對象);
        r.表頭.insert(s.日期欄, 日期());
        付法(s, k == 銷帳::種類::收款, 合計, 亂(2), r.表頭);
        const auto 分 = 銷帳::整批沖帳(s, 資料庫::數字文字(合計), 明細);
        for (int i = 0; i < 分.size() && i < 明細.size(); ++i) {
            if (!分[i]) continue;
            明細[i][s.沖帳位] = *分[i];
            明細[i][s.折讓位] = QStringLiteral("0");
        }
        r.明細 = 明細;
        r.使用者 = QStringLiteral("壓力");
        看一下();
        const auto 存 = 銷帳::儲存(字串_, s, r);
        return 看(存.成功, 存.訊息);
    }
    bool 整批收款() { return 整批銷帳(銷帳::種類::收款); }
    bool 整批付款() { return 整批銷帳(銷帳::種類::付款); }
    bool 新收款現金() { return 新銷帳(銷帳::種類::收款, false); }
    bool 新收款票據() { return 新銷帳(銷帳::種類::收款, true); }
    bool 新付款現金() { return 新銷帳(銷帳::種類::付款, false); }
    bool 新付款票據() { return 新銷帳(銷帳::種類::付款, true); }
    // A receipt or payment picked in any state, among the last saved of it:
    // in cash only, with a cheque still held, handed to the bank (receipts),
    // cashed (on a cashing slip or by the batch), or one of the last saved.
    QString 挑銷帳(const 銷帳::銷帳設定& s) {
        QString 條件 = QStringLiteral("1 = 1");
        int 筆 = 24;
        const bool 收 = s.表頭表 == QStringLiteral("收款銷帳資料");
        switch (亂(5)) {
            case 0:
                條件 = QStringLiteral("coalesce(val(h.%1), 0) = 0").arg(s.票據欄);
                break;
            case 1:
                條件 = QStringLiteral(
                           "coalesce(val(h.%1), 0) <> 0 AND coalesce(trim(h.已兌現), '') <> "
                           "'Y'%2")
                           .arg(s.票據欄,
                                收 ? QStringLiteral(" AND coalesce(trim(h.代收單號), '') = ''")
                                   : QString());
                break;
            case 2:
                if (收) {
                    條件 = QStringLiteral("coalesce(trim(h.代收單號), '') <> ''");
                    break;
                }
                [[fallthrough]];
            case 3:
                條件 = QStringLiteral("trim(h.已兌現) = 'Y'");
                break;
            default:
                筆 = 4;
        }
        資料庫連線 cn(字串_);
        const QString 號 =
            任取(cn, QStringLiteral("SELECT h.%1 FROM %2 h WHERE %3 ORDER BY h.rowid "
                                    "DESC LIMIT %4")
                         .arg(s.單號欄, s.表頭表, 條件)
                         .arg(筆));
        if (!號.isEmpty()) return 號;
        QString 最高 = 銷帳::最高單號(cn, s);
        for (int i = 亂(4); i > 0 && !最高.isEmpty(); --i) 最高 = 銷帳::上一筆(cn, s, 最高);
        return 最高;
    }
    // A change as the screen makes it: the stored lines and the partner's
    // open slips, written off anew; the cheque stays as it was while the
    // lines take it, the cash is the rest.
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
        const double 票 = r.原單->數值(s.票據欄);
        if (票 > 0 && 票 <= 合計) {
            r.表頭[s.現金欄] = 資料庫::數字文字(合計 - 票);
        } else {
            r.表頭[s.現金欄] = 資料庫::數字文字(合計);
            r.表頭[s.票據欄] = QStringLiteral("0");
        }
        r.使用者 = QStringLiteral("壓力");
        const auto 存 = 銷帳::儲存(字串_, s, r);
        return 看(存.成功, 存.訊息);
    }
    bool 改收款() { return 改銷帳(銷帳::種類::收款); }
    bool 改付款() { return 改銷帳(銷帳::種類::付款); }
    bool 刪銷帳(銷帳::種類 k) {
        const auto& s = 銷帳::設定(k);
        const QString 號 = 挑銷帳(s);
        if (號.isEmpty()) return false;
        std::optional<銷帳::銷帳單> 原;
        {
            資料庫連線 cn(字串_);
            原 = 銷帳::讀取(cn, s, 號);
        }
        if (!原) return false;
        const auto r = 銷帳::刪除(字串_, s, 號, *原);
        return 看(r.成功, r.訊息);
    }
    bool 刪收款() { return 刪銷帳(銷帳::種類::收款); }
    bool 刪付款() { return 刪銷帳(銷帳::種類::付款); }

    // Hands one to three of the uncollected received cheques to the bank.
    bool 新代收() {
        代收儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭 = {QString(), 日期(), 銀行代號, 銀行名稱, 銀行帳號, QStringLiteral("1102")};
        {
            資料庫連線 cn(字串_);
            q.明細 = 票據代收::未代收票據(cn);
        }
        if (q.明細.isEmpty()) return false;
        for (int n = 1 + 亂(3); n > 0; --n) q.明細[亂(q.明細.size())].代收 = QStringLiteral("V");
        const 代收檢查 c = 票據代收::檢查(q.表頭, q.明細, false);
        // A question is answered Yes, as a user going on would.
        if (c.結果 == 代收檢查::錯誤) return 看(false, c.訊息);
        const auto r = 票據代收::儲存(環境(), q, 日_);
        return 看(r.成功, r.訊息);
    }
    // A collection slip near the newest: one holding a cheque cashed since
    // (its number, date, bank and account and that cheque's line locked),
    // one holding none, or one of the last saved.
    QString 挑代收(資料庫連線& cn) {
        const QString 有兌現 = QStringLiteral(
            "EXISTS (SELECT 1 FROM 收款銷帳資料 r WHERE r.代收單號 = h.代收單號 AND "
            "trim(coalesce(r.兌現日期, '')) <> '')");
        const int 如何 = 亂(3);
        const QString 條件 = 如何 == 0   ? 有兌現
                             : 如何 == 1 ? QStringLiteral("NOT ") + 有兌現
                                         : QStringLiteral("1 = 1");
        const QString 號 = 任取(cn, QStringLiteral("SELECT h.代收單號 FROM 票據代收資料 h WHERE %1 "
                                                   "ORDER BY h.rowid DESC LIMIT 6")
                                        .arg(條件));
        return 號.isEmpty() ? 票據代收::最大單號(cn) : 號;
    }
    // A change as the collection form makes it from the slip shown: a cheque
    // taken off (its row unticked), one more handed over, or the slip
    // re-dated; the form's checks first, a question answered Yes.
    bool 改代收() {
        代收儲存要求 q;
        {
            資料庫連線 cn(字串_);
            const QString 號 = 挑代收(cn);
            if (號.isEmpty()) return false;
            const auto d = 票據代收::讀取(cn, 號);
            if (!d) return false;
            q.種類 = 單據儲存種類::修改;
            q.目前單號 = 號;
            q.顯示影像 = 票據代收::影像(*d);
            q.表頭 = d->表頭;
            q.明細 = d->明細;
            const int 如何 = 亂(3);
            if (如何 == 0 && q.明細.size() > 1) {
                q.明細[亂(q.明細.size())].代收.clear();
            } else if (如何 == 1) {
                const auto 可 = 票據代收::可新增票據(cn, q.明細);
                if (可.isEmpty()) return false;
                代收明細列 l = 可[亂(可.size())];
                l.代收 = QStringLiteral("V");
                q.明細 << l;
            } else {
                q.表頭.代收日期 = 日期();
            }
        }
        const 代收檢查 c = 票據代收::檢查(q.表頭, q.明細, true);
        if (c.結果 == 代收檢查::錯誤) return 看(false, c.訊息);
        看一下();
        const auto r = 票據代收::儲存(環境(), q, 日_);
        return 看(r.成功, r.訊息);
    }
    bool 刪代收() {
        資料庫連線 cn(字串_);
        const QString 號 = 挑代收(cn);
        if (號.isEmpty()) return false;
        const auto d = 票據代收::讀取(cn, 號);
        if (!d) return false;
        const auto r = 票據代收::刪除(字串_, 號, 票據代收::影像(*d));
        return 看(r.成功, r.訊息);
    }
    // Cashes one or two of the side's uncashed cheques on a new slip.
    bool 兌現(票據兌現種類 種類) {
        const auto& s = 票據兌現::單據設定(種類);
        QVector<票據兌現::未兌現支票> 清單;
        {
            資料庫連線 cn(字串_);
            清單 = 票據兌現::未兌現清單(cn, s, QString(), QString(), QString());
        }
        if (清單.isEmpty()) return false;
        兌現儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭 = {QString(), 日期(), 銀行代號, 銀行名稱, 銀行帳號};
        QSet<QString> 已取;
        for (int n = 1 + 亂(2); n > 0; --n) {
            兌現明細列 l = 清單[亂(清單.size())].列;
            if (已取.contains(l.登記單號)) continue;
            已取.insert(l.登記單號);
            l.兌現日 = 日期();
            l.修改 = true;
            q.明細 << l;
        }
        const auto r = 票據兌現::儲存(s, 環境(), q, 日_);
        return 看(r.成功, r.訊息);
    }
    bool 應收兌現() { return 兌現(票據兌現種類::應收); }
    bool 應付兌現() { return 兌現(票據兌現種類::應付); }
    bool 刪兌現() {
        const auto& s = 票據兌現::單據設定(亂(2) ? 票據兌現種類::應收 : 票據兌現種類::應付);
        資料庫連線 cn(字串_);
        const QString 號 = 任取(cn, QStringLiteral("SELECT 兌現單號 FROM %1 ORDER BY rowid DESC "
                                                   "LIMIT 6")
                                        .arg(s.表頭表));
        if (號.isEmpty()) return false;
        const auto d = 票據兌現::讀取(cn, s, 號);
        if (!d) return false;
        const auto r = 票據兌現::刪除(s, 字串_, 號, 票據兌現::影像(*d));
        return 看(r.成功, r.訊息);
    }
    // The batch run up to a due date about a month behind the day's (the
    // later cheques stay to be cashed one by one, changed or deleted with
    // their receipts), and its undo: the voucher of one cheque it cashed
    // deleted, which takes the cheque's cashing back.
    bool 整批兌現() {
        const auto r = 票據兌現::整批兌現(字串_, 單據編號::民國日期(日_.addDays(-30)));
        return 看(r.成功, r.訊息) && r.兌現張數 > 0;
    }
    bool 整批還原() {
        std::optional<轉帳傳票資料> d;
        {
            資料庫連線 cn(字串_);
            const QString ID =
                任取(cn, QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE 單號 LIKE "
                                        "'收兌%' OR 單號 LIKE '付兌%' ORDER BY rowid "
                                        "DESC LIMIT 12"));
            if (ID.isEmpty()) return false;
            d = 轉帳傳票::讀取(cn, ID);
        }
        if (!d) return false;
        const auto r = 轉帳傳票::刪除(環境(), d->表頭.ID, 轉帳傳票::影像(*d));
        return 看(r.成功, r.訊息);
    }

    發票環境 發票環境值() const { return {字串_, 時刻(), QStringLiteral("壓力")}; }
    // One invoice for one of the newest slips without one, as the invoice
    // form fills it from the slip (its first four lines), under the number it
    // proposes, saved a moment later: the slip may have been deleted,
    // renumbered, changed or split at another station meanwhile.
    bool 開發票() {
        const 發票環境 e = 發票環境值();
        發票資料::儲存要求 q;
        {
            資料庫連線 cn(字串_);
            const QString 號 = 挑單(cn, true, 狀態::無發票);
            if (號.isEmpty()) return false;
            const 發票資料::銷貨帶入 b = 發票資料::讀取銷貨(cn, 號);
            if (!b.有銷貨 || b.明細.isEmpty()) return false;
            發票表頭& h = q.表頭;
            h.發票月份 = 發票資料::期別(e.時刻);
            h.發票號碼 = 發票資料::下一發票號碼(cn, h.發票月份);
            if (h.發票號碼.isEmpty()) return 看(false, 發票資料::號碼用完訊息);
            q.提議號碼 = h.發票號碼;
            h.建檔日期 = 發票資料::建檔日期(e.時刻);
            h.建檔時間 = 發票資料::建檔時間(e.時刻);
            h.客戶代號 = b.客戶代號;
            h.統一編號 = b.統一編號;
            h.銷貨單號 = 號;
            // The kind the clerk picks for the slip's: tax inside for 內稅,
            // the zero rate for 零稅.
            const QString 稅別 = cn.單值(QStringLiteral("SELECT trim(稅率別) FROM 銷貨資料 "
                                                        "WHERE 銷貨單號 = ?"),
                                         {號})
                                     .toString();
            if (稅別 == QStringLiteral("零稅")) h.課稅別 = QStringLiteral("零稅率");
            if (稅別 == QStringLiteral("內稅")) h.內稅 = QStringLiteral("1");
            q.明細 = b.明細;
            q.銷貨影像 = b.影像;
            const 發票金額 m = 發票資料::計算金額(q.明細, h.課稅別, h.內稅 == QStringLiteral("1"));
            h.合計 = m.合計;
            h.稅額 = m.稅額;
            h.總計 = m.總計;
        }
        看一下();
        const auto r = 發票資料::儲存(e, q);
        return 看(r.成功, r.訊息);
    }
    bool 分張開立() {
        QString 號;
        {
            資料庫連線 cn(字串_);
            號 = 挑單(cn, true, 狀態::無發票);
        }
        if (號.isEmpty()) return false;
        看一下();
        const auto r = 發票資料::分張開立(發票環境值(), 號);
        return 看(r.成功, r.訊息);
    }
    QString 挑發票(資料庫連線& cn) {
        QString 號 = 發票資料::相鄰發票(cn, {}, 3);
        for (int i = 亂(6); i > 0 && !號.isEmpty(); --i) 號 = 發票資料::相鄰發票(cn, 號, 1);
        return 號;
    }
    bool 作廢發票() {
        發票資料::儲存要求 q;
        {
            資料庫連線 cn(字串_);
            const QString 號 = 挑發票(cn);
            if (號.isEmpty()) return false;
            const auto f = 發票資料::讀取(cn, 號);
            if (!f || f->表頭.作廢.trimmed() == QStringLiteral("Y")) return false;
            q.種類 = 發票資料::儲存種類::修改;
            q.表頭 = f->表頭;
            q.表頭.作廢 = QStringLiteral("Y");
            q.明細 = f->明細;
            q.原號碼 = 號;
            q.原戳記 = f->戳記;
            q.銷貨影像 = f->銷貨影像;
        }
        const auto r = 發票資料::儲存(發票環境值(), q);
        return 看(r.成功, r.訊息);
    }
    bool 刪發票() {
        QString 號, 戳記;
        {
            資料庫連線 cn(字串_);
            號 = 挑發票(cn);
            戳記 = 發票資料::戳記(cn, 號);
        }
        if (號.isEmpty()) return false;
        const auto r = 發票資料::刪除(發票環境值(), 號, 戳記);
        return 看(r.成功, r.訊息);
    }

    // A number typed for a voucher: the date and a tail no drawing counts.
    QString 打傳票號() { return 日期() + QStringLiteral("T%1").arg(亂(1000), 3, 10, QLatin1Char('0')); }
    QVector<現金傳票明細> 現金明細() {
        QVector<現金傳票明細> r;
        for (int n = 1 + 亂(2); n > 0; --n)
            r.append({QStringLiteral("6101"), QStringLiteral("薪資支出"),
                      QString::number(10 * (1 + 亂(100))), QStringLiteral("61"),
                      QStringLiteral("營業費用"), QStringLiteral("壓力")});
        return r;
    }
    bool 新現金傳票() {
        const auto 種類 = 亂(2) ? 現金傳票種類::支出 : 現金傳票種類::收入;
        現金傳票儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.傳票單號 = 亂(4) == 0 ? 打傳票號() : QString();
        q.表頭.異動日期 = 日期();
        q.明細 = 現金明細();
        // A line without its account, on purpose, to show the run reports a
        // refusal no lock explains.
        if (qEnvironmentVariableIsSet("TALLYFORGE_STRESS_REFUSAL_FAULT")) q.明細[0].會計科目.clear();
        if (const auto c = 現金傳票::檢查(q, QString()); !c.通過()) return 看(false, c.訊息);
        const auto r = 現金傳票::儲存(環境(), 種類, q);
        return 看(r.成功, r.訊息);
    }
    // A cash voucher near the newest of its kind.
    std::optional<std::pair<QString, 現金傳票資料>> 挑現金傳票(現金傳票種類 種類) {
        資料庫連線 cn(字串_);
        QString 號 = 現金傳票::最新單號(cn, 種類);
        for (int i = 亂(4); i > 0 && !號.isEmpty(); --i)
            號 = 現金傳票::鄰近單號(cn, 種類, QStringLiteral("上一筆"), 號);
        if (號.isEmpty()) return std::nullopt;
        auto d = 現金傳票::讀取(cn, 種類, 號);
        if (!d) return std::nullopt;
        return std::pair{號, *d};
    }
    bool 改現金傳票() {
        const auto 種類 = 亂(2) ? 現金傳票種類::支出 : 現金傳票種類::收入;
        const auto 選 = 挑現金傳票(種類);
        if (!選) return false;
        現金傳票儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = 選->first;
        q.顯示影像 = 現金傳票::影像(選->second);
        q.表頭 = 選->second.表頭;
        q.表頭.合計.clear();
        q.明細 = 現金明細();
        const auto r = 現金傳票::儲存(環境(), 種類, q);
        return 看(r.成功, r.訊息);
    }
    bool 刪現金傳票() {
        const auto 種類 = 亂(2) ? 現金傳票種類::支出 : 現金傳票種類::收入;
        const auto 選 = 挑現金傳票(種類);
        if (!選) return false;
        const auto r = 現金傳票::刪除(環境(), 種類, 選->first, 現金傳票::影像(選->second));
        return 看(r.成功, r.訊息);
    }

    QVector<傳票分錄> 轉帳分錄() {
        QVector<傳票分錄> r;
        for (int n = 1 + 亂(2); n > 0; --n) {
            const QString 額 = QString::number(10 * (1 + 亂(100)));
            傳票分錄 e;
            e.借方代號 = QStringLiteral("6101");
            e.借方科目 = QStringLiteral("薪資支出");
            e.借方金額 = 額;
            e.說明 = QStringLiteral("壓力");
            e.貸方代號 = QStringLiteral("1101");
            e.貸方科目 = QStringLiteral("現金");
            e.貸方金額 = 額;
            r << e;
        }
        return r;
    }
    bool 新轉帳傳票() {
        轉帳傳票儲存要求 q;
        q.種類 = 單據儲存種類::新增;
        q.表頭.ID = 亂(4) == 0 ? 打傳票號() : QString();
        q.表頭.日期 = 日期();
        q.明細 = 轉帳分錄();
        if (const auto c = 轉帳傳票::檢查(q, false); !c.通過()) return 看(false, c.訊息);
        const auto r = 轉帳傳票::儲存(環境(), q);
        return 看(r.成功, r.訊息);
    }
    // A voucher typed by hand (no document reference) near the newest: the
    // slips' own vouchers are theirs to change.
    std::optional<轉帳傳票資料> 挑轉帳傳票() {
        資料庫連線 cn(字串_);
        QStringList 號們;
        for (資料集 rs = cn.查詢(QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE "
                                                "coalesce(trim(單號), '') = '' ORDER BY ID DESC "
                                                "LIMIT 6"));
             !rs.eof(); rs.MoveNext())
            號們 << rs.文字(0).trimmed();
        if (號們.isEmpty()) return std::nullopt;
        return 轉帳傳票::讀取(cn, 號們[亂(號們.size())]);
    }
    bool 改轉帳傳票() {
        const auto d = 挑轉帳傳票();
        if (!d) return false;
        轉帳傳票儲存要求 q;
        q.種類 = 單據儲存種類::修改;
        q.目前單號 = d->表頭.ID;
        q.顯示影像 = 轉帳傳票::影像(*d);
        q.表頭 = d->表頭;
        q.明細 = 轉帳分錄();
        const auto r = 轉帳傳票::儲存(環境(), q);
        return 看(r.成功, r.訊息);
    }
    bool 刪轉帳傳票() {
        const auto d = 挑轉帳傳票();
        if (!d) return false;
        const auto r = 轉帳傳票::刪除(環境(), d->表頭.ID, 轉帳傳票::影像(*d));
        return 看(r.成功, r.訊息);
    }

    // A pay slip as the pay form makes it: the employee's defaults, the pay
    // date, an amount of other additions, the totals.
    bool 新薪資單() {
        const QString 員工 = 員工們[亂(員工們.size())];
        const auto 預設 = 發薪資料庫::讀取員工(字串_, 員工);
        if (!預設) return false;
        發薪計算::薪資單 單;
        單.清除();
        const 發薪計算::加減項名稱 名稱;
        單.套用員工(*預設, 名稱);
        單.設定發薪日期(日期(), 發薪計算::應到天數(單.值(QStringLiteral("日月薪")), 日期()));
        單.設定(QStringLiteral("其他加項"), QString::number(100 * 亂(20)));
        單.計算合計();
        發薪資料庫::列值 值 = 單.全部();
        值.insert(QStringLiteral("員工代號"), 員工);
        const auto r =
            發薪資料庫::儲存薪資單(字串_, true, {}, {}, 值, 名稱, QStringLiteral("儲存錯誤"));
        return 看(r.成功, r.訊息);
    }
    std::optional<QString> 挑薪資單() {
        auto 號 = 發薪資料庫::移動(字串_, 發薪資料庫::方向::最末筆);
        for (int i = 亂(6); i > 0 && 號; --i) {
            const auto 前 = 發薪資料庫::移動(字串_, 發薪資料庫::方向::上一筆, *號);
            if (!前 || *前 == *號) break;
            號 = 前;
        }
        return 號;
    }
    bool 改薪資單() {
        const auto 號 = 挑薪資單();
        if (!號) return false;
        const auto 原 = 發薪資料庫::讀取(字串_, *號);
        if (!原) return false;
        發薪計算::薪資單 單;
        單.載入(*原, 發薪資料庫::讀取費率(字串_, 原->value(QStringLiteral("員工代號"))));
        單.設定(QStringLiteral("其他減項"), QString::number(10 * 亂(50)));
        單.計算合計();
        發薪資料庫::列值 值 = 單.全部();
        發薪計算::加減項名稱 名稱;
        for (int i = 0; i < 8; ++i) 名稱.加項[i] = 原->value(QStringLiteral("加項%1").arg(i + 1));
        for (int i = 0; i < 4; ++i) 名稱.減項[i] = 原->value(QStringLiteral("減項%1").arg(i + 1));
        const auto r =
            發薪資料庫::儲存薪資單(字串_, false, *號, *原, 值, 名稱, QStringLiteral("更新錯誤"));
        return 看(r.成功, r.訊息);
    }
    bool 刪薪資單() {
        const auto 號 = 挑薪資單();
        if (!號) return false;
        const auto 原 = 發薪資料庫::讀取(字串_, *號);
        if (!原) return false;
        const auto r = 發薪資料庫::刪除薪資單(字串_, *號, *原);
        return 看(r.成功, r.訊息);
    }

    // What the stored lines move, by product, as the books check counts it
    // (帳冊不變量.h): a line flagged "2" by what its save kept of its
    // components (銷貨明細元件), or through today's list when nothing is kept.
    // The stress run's own count of what a history deletion takes, which the
    // deletion's transaction keeps in 壓力歷史調整 for the check's opening
    // stock.
    QHash<QString, double> 明細移動(資料庫連線& cn) {
        QHash<QString, double> m;
        // A sales line moves its goods the way its slip's kind reads by the
        // one rule (銷貨單別): a sale takes, a return puts back.
        const QString 號 = 銷貨單別::號語法(QStringLiteral("h"));
        const QString 移動[] = {
            QStringLiteral("SELECT trim(d.產品代號), total(-(%1) * val(d.數量)) FROM 銷貨明細 d "
                           "JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號 "
                           "WHERE trim(coalesce(d.BOM扣庫存, '')) <> '2' GROUP BY 1")
                .arg(號),
            "SELECT trim(k.子產品代號), total(val(k.異動數量)) FROM 銷貨明細元件 k JOIN 銷貨明細 d "
            "ON d.銷貨單號 = k.銷貨單號 AND d.序 = k.序 JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號 "
            "WHERE trim(coalesce(d.BOM扣庫存, '')) = '2' GROUP BY 1",
            QStringLiteral(
                "SELECT trim(b.子產品代號), total(-(%1) * val(d.數量) * val(b.使用量)) "
                "FROM 銷貨明細 d JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號 JOIN 產品明細 b "
                "ON b.產品代號 = trim(d.產品代號) WHERE trim(coalesce(d.BOM扣庫存, '')) = "
                "'2' AND NOT EXISTS (SELECT 1 FROM 銷貨明細元件 k WHERE k.銷貨單號 = "
                "d.銷貨單號 AND k.序 = d.序) GROUP BY 1")
                .arg(號),
            "SELECT trim(d.產品代號), total(val(d.數量)) FROM 進貨明細 d JOIN 進貨資料 h ON "
            "h.進貨單號 = d.進貨單號 WHERE trim(coalesce(h.帳款確認, '')) <> '' GROUP BY 1",
            "SELECT trim(d.產品代號), total(val(d.數量)) FROM 入庫明細 d JOIN 入庫作業 h ON "
            "h.單號 = d.單號 GROUP BY 1",
            "SELECT trim(d.產品代號), -total(val(d.數量)) FROM 出庫明細 d JOIN 出庫作業 h ON "
            "h.單號 = d.單號 GROUP BY 1"};
        for (const QString& sql : 移動)
            for (資料集 rs = cn.查詢(sql); !rs.eof(); rs.MoveNext())
                m[rs.文字(0)] += 資料庫::val(rs.文字(1));
        return m;
    }
    // The history deletion of the first month, as the maintenance form runs
    // it (a backup taken under the write lock, the run in that transaction),
    // while the other stations write off, cash and change what it keeps and
    // takes. What it took from the stock's movements goes into
    // 壓力歷史調整 in the same transaction.
    bool 歷史刪除() {
        const auto r = 維護::安全執行(
            字串_, 資料夾_, QStringLiteral("刪除"),
            [&](資料庫連線& cn) {
                const auto 前 = 明細移動(cn);
                維護::刪除歷史資料(cn, 歷史年月);
                const auto 後 = 明細移動(cn);
                for (auto it = 前.begin(); it != 前.end(); ++it)
                    if (std::fabs(it.value() - 後.value(it.key())) > 0.005)
                        cn.執行(QStringLiteral("INSERT INTO 壓力歷史調整 (產品代號, 數量) "
                                               "VALUES (?, ?)"),
                                {it.key(), it.value() - 後.value(it.key())});
            });
        if (r.成功) QFile::remove(r.備份檔);
        return 看(r.成功, r.訊息);
    }

    // The bill of materials of K edited as the product master edits it: one
    // or two lines of other components and usages (never none: a "2" line
    // moves its components). Sales of K before it moved the list of their
    // save.
    bool 改產品明細() {
        static const QStringList 元件們 = {QStringLiteral("P1"), QStringLiteral("P2"),
                                          QStringLiteral("P3"), QStringLiteral("P4")};
        QVector<產品明細::明細列> 列;
        for (int n = 1 + 亂(2); n > 0; --n) {
            const QString 子 = 元件們[亂(元件們.size())];
            列.append({子, 子 + QStringLiteral("名"), QString::number(1 + 亂(3)), QString()});
        }
        try {
            產品明細::儲存(字串_, QStringLiteral("K"), 列);
        } catch (const std::invalid_argument& e) {
            return 看(false, QString::fromUtf8(e.what()));
        }
        return true;
    }
    // The bank transfer file of a stored pay date, as the media window
    // writes it into the program folder while pay slips of the date are
    // saved, changed and deleted: a value that does not fit (every employee
    // has an account and an ID) or an employee paid twice is a refusal no
    // lock explains. The file is written whole or not at all (the parent
    // checks it after every kill).
    // What the bank file of a pay date must pay, from the pay slips
    // themselves: per slip of the date whose employee has an account, "date
    // account amount" as 媒體檔檢查::轉帳記錄 reads a record, sorted.
    QStringList 應轉帳(const QString& 日) {
        資料庫連線 cn(字串_);
        QStringList r;
        for (資料集 rs = cn.查詢(QStringLiteral("SELECT trim(e.轉帳帳號), p.實發金額 FROM 發薪資料 p "
                                                "JOIN 員工資料 e ON e.員工代號 = p.員工代號 WHERE "
                                                "p.薪資月份 = ? AND trim(coalesce(e.轉帳帳號, '')) <> ''"),
                                 {日.trimmed()});
             !rs.eof(); rs.MoveNext())
            r << QStringLiteral("0%1 %2 %3")
                     .arg(日.trimmed(), rs.文字(0))
                     .arg(static_cast<qint64>(資料庫::val(rs.文字(1))));
        r.sort();
        return r;
    }
    bool 薪資媒體檔() {
        QString 日;
        {
            資料庫連線 cn(字串_);
            日 = 任取(cn, QStringLiteral("SELECT DISTINCT 薪資月份 FROM 發薪資料 ORDER BY 1 DESC "
                                         "LIMIT 6"));
        }
        if (日.isEmpty()) return false;
        const QString 路徑 = 資料夾_ + QLatin1Char('/') + 薪資媒體檔::檔名();
        const QStringList 前 = 應轉帳(日);
        const auto r = 薪資媒體檔::匯出(字串_, 日, QStringLiteral("1"), 路徑);
        switch (r.狀態) {
            case 薪資媒體檔::匯出結果::完成: {
                // The file pays what the slips it was made from pay: when
                // they read the same before the export and after the file is
                // read back, and the file is still of this date (another
                // station may have written its own since), it holds exactly
                // them.
                const QStringList 檔 = 媒體檔檢查::轉帳記錄(路徑);
                if (前 != 應轉帳(日) || 檔.isEmpty() ||
                    !檔.first().startsWith(QLatin1Char('0') + 日.trimmed()))
                    return true;
                if (檔 == 前) return true;
                return 看(false, QStringLiteral("薪資媒體檔 %1 與發薪資料不符: 檔案 (%2), 發薪資料 (%3)")
                                     .arg(日.trimmed(), 檔.join(QStringLiteral(", ")),
                                          前.join(QStringLiteral(", "))));
            }
            case 薪資媒體檔::匯出結果::查無資料:
                return false;  // deleted since the list was read
            case 薪資媒體檔::匯出結果::資料不符:
                return 看(false, 薪資媒體檔::不符說明(r.問題));
            default:
                return 看(false, r.錯誤);
        }
    }

    QString 字串_;
    QString 資料夾_;  // the program folder: the file's, the bank file's
    QRandomGenerator64 亂_;
    QString 記錄_;
    QString 拒絕_;
    bool 設定4_ = false;  // amounts not typed: the sales service counts them from the lines
    QDate 日_ = 首日;
    const char* 種_ = "";
    const char* 鎖們_ = "";  // the locks that explain a refusal of 種_
    int 先做_ = 0;           // how many of TALLYFORGE_STRESS_FIRST are done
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
          const QString& 拒絕, const QString& 輸出, bool 設定4) {
    int 管[2];
    if (::pipe2(管, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(2);
    }
    const QByteArray a0 = QFile::encodeName(程式), f = QFile::encodeName(檔案),
                     n = QByteArray::number(編號), s = QByteArray::number(c.種子),
                     l = QFile::encodeName(記錄), j = QFile::encodeName(拒絕),
                     o = QFile::encodeName(輸出), r = QByteArray::number(管[1]);
    const pid_t pid = fork();
    if (pid == 0) {
        const int 出 = ::open(o.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (出 >= 0) {
            ::dup2(出, 1);
            ::dup2(出, 2);
        }
        ::fcntl(管[1], F_SETFD, 0);
        // The setting, when on, goes last (a null ends the list there otherwise).
        char* argv[] = {const_cast<char*>(a0.constData()), const_cast<char*>("--child"),
                        const_cast<char*>(n.constData()),  const_cast<char*>("--file"),
                        const_cast<char*>(f.constData()),  const_cast<char*>("--seed"),
                        const_cast<char*>(s.constData()),  const_cast<char*>("--log"),
                        const_cast<char*>(l.constData()),  const_cast<char*>("--refused"),
                        const_cast<char*>(j.constData()),  const_cast<char*>("--ready-fd"),
                        const_cast<char*>(r.constData()),
                        設定4 ? const_cast<char*>("--setting4") : nullptr, nullptr};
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

// ---- Where a kill lands: the child's phase, read from its locks (寫鎖階段.h) ----------

using 階段 = 寫鎖::階段;

// Kills a running child and reaps it: stopped first, its phase read, then
// SIGKILL. False when it had ended by itself first (anything but our
// signals): its status is put into *狀態.
bool 殺(子行程& c, int 檔, 階段* 落點 = nullptr, int* 狀態 = nullptr) {
    if (c.pid <= 0) return true;
    int st = 0;
    if (落點) {
        ::kill(c.pid, SIGSTOP);
        if (::waitpid(c.pid, &st, WUNTRACED) == c.pid && !WIFSTOPPED(st)) {
            放下(c);
            if (狀態) *狀態 = st;
            return false;
        }
        *落點 = 寫鎖::階段於(檔, c.pid);
    }
    ::kill(c.pid, SIGKILL);
    do {
        if (::waitpid(c.pid, &st, 0) != c.pid) break;
    } while (WIFSTOPPED(st));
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
bool 等就緒(子行程& c, int 檔, int* 狀態) {
    for (int 次 = 0; c.就緒時 < 0; ++次) {
        if (已自行結束(c, 狀態)) return false;
        if (次 > 600) {
            *狀態 = -1;
            殺(c, 檔);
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

// Waits, up to 上限 ms, until the child is at least in the phase sought;
// false when it never got there (or ended meanwhile).
bool 等階段(const 子行程& c, int 檔, 階段 求, int 上限) {
    const qint64 止 = 單調微秒() + static_cast<qint64>(上限) * 1000;
    // Polled without sleeping (a sleep would pass over short transactions),
    // yielding the processor to the children between looks.
    while (單調微秒() < 止) {
        if (c.pid <= 0) return false;
        const 階段 p = 寫鎖::階段於(檔, c.pid);
        if (p == 階段::認可中 || (求 == 階段::交易中 && p == 階段::交易中)) return true;
        sched_yield();
    }
    return false;
}

QString 狀態文字(int st) {
    if (st == -1) return QStringLiteral("no start reported within a minute");
    if (WIFEXITED(st)) return QStringLiteral("exit status %1").arg(WEXITSTATUS(st));
    if (WIFSIGNALED(st)) return QStringLiteral("signal %1").arg(WTERMSIG(st));
    return QStringLiteral("status %1").arg(st);
}

// The lines of every child's file of a kind, counted.
QMap<QString, int> 逐行計數(const QString& 資料夾, const QString& 樣式) {
    QMap<QString, int> n;
    for (const QString& f : QDir(資料夾).entryList({樣式})) {
        QFile file(資料夾 + QLatin1Char('/') + f);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QByteArray& 行 : file.readAll().split('\n'))
            if (!行.isEmpty()) ++n[QString::fromUtf8(行)];
    }
    return n;
}
QMap<QString, int> 已存筆數(const QString& 資料夾) {
    return 逐行計數(資料夾, QStringLiteral("child-*.log"));
}

int 合計(const QMap<QString, int>& n) {
    int t = 0;
    for (int v : n) t += v;
    return t;
}

// A sales or purchase slip of the preparation, through its service.
QString 備單(const QString& 字串, bool 銷, const QString& 對象, const QString& 日期) {
    單據作業環境 e;
    e.連線字串 = 字串;
    e.元件扣庫存 = true;
    e.使用者 = QStringLiteral("準備");
    e.時刻 = QDateTime(首日, QTime(9, 0));
    if (銷) {
        銷貨儲存要求 q;
        q.表頭.異動日期 = 日期;
        q.表頭.單別 = QStringLiteral("銷貨");
        q.表頭.客戶代號 = 對象;
        q.表頭.稅率別 = QStringLiteral("外稅");
        q.表頭.請款 = QStringLiteral("N");
        q.表頭.回簽 = QStringLiteral("0");
        q.明細 = {{QStringLiteral("1"), QStringLiteral("P3"), QStringLiteral("P3名"),
                   QStringLiteral("2"), QStringLiteral("個"), QStringLiteral("100"),
                   QStringLiteral("200"), QStringLiteral("60"), QStringLiteral("120"), QString(),
                   QString()}};
        q.表頭.合計 = 200;
        q.表頭.稅額 = 10;
        q.表頭.總計 = 210;
        const auto r = 銷貨資料::儲存(e, q, QStringLiteral("儲存錯誤"));
        return r.成功 ? r.單號 : QString();
    }
    進貨儲存要求 q;
    q.表頭.異動日期 = 日期;
    q.表頭.帳款確認 = 日期;
    q.表頭.廠商代號 = 對象;
    q.表頭.稅率別 = QStringLiteral("外稅");
    q.明細 = {{QStringLiteral("1"), QStringLiteral("P4"), QStringLiteral("P4名"), QStringLiteral("2"),
               QStringLiteral("個"), QStringLiteral("100"), QStringLiteral("200"),
               QStringLiteral("60"), QStringLiteral("120"), QString()}};
    q.表頭.合計 = 200;
    q.表頭.稅額 = 10;
    q.表頭.總計 = 210;
    const auto r = 進貨資料::儲存(e, q, QStringLiteral("儲存錯誤"));
    return r.成功 ? r.單號 : QString();
}

// A new file with the masters every posting of the mix needs, and slips
// with stock slips linked to them as a converted file holds them (no
// service makes one). Returns the opening stock, before any slip.
QHash<QString, double> 準備(const QString& 檔案) {
    資料模型::準備資料庫(檔案, 密碼);
    const QString 字串 = 連線設定::組成(檔案, 密碼);
    QHash<QString, double> 期初;
    {
        資料庫連線 cn(字串);
        交易 t(cn);
        for (const QString& m : 業務們)
            cn.執行(QStringLiteral("INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES (?, ?)"),
                    {m, m + QStringLiteral("業務")});
        for (const QString& c : 客戶們)
            cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 結帳日, 統一編號, "
                                   "發票稅率, 稅率別, 業務員代號) VALUES (?, ?, '0', '12345675', "
                                   "'5', ?, ?)"),
                    {c, c + QStringLiteral("公司"), 稅率別們.value(c), 客戶業務(c)});
        for (const QString& v : 廠商們)
            cn.執行(QStringLiteral("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 發票稅率, 稅率別) "
                                   "VALUES (?, ?, '5', ?)"),
                    {v, v + QStringLiteral("行"), 稅率別們.value(v)});
        for (const QString& p : 產品們) {
            const double 量 = p == QStringLiteral("K") ? 0 : 1000;
            cn.執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 成本價格, "
                                   "建議售價, 單位) VALUES (?, ?, ?, '60', '100', '個')"),
                    {p, p + QStringLiteral("名"), 資料庫::數字文字(量)});
            期初.insert(p, 量);
        }
        cn.執行(QStringLiteral(
            "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) "
            "VALUES ('K', 1, 'P1', 'P1名', 2), ('K', 2, 'P2', 'P2名', 1)"));
        // What the history deletions took from the stock's movements (the
        // run's own table): the opening stock of what they kept.
        cn.執行(QStringLiteral("CREATE TABLE 壓力歷史調整 (產品代號 TEXT, 數量 REAL)"));
        cn.執行(QStringLiteral("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 戶名, 帳號, 會計科目代號) "
                               "VALUES (?, ?, ?, ?, '1102')"),
                {銀行代號, 銀行名稱, QStringLiteral("壓力公司"), 銀行帳號});
        // The expense account the hand-typed vouchers book on, beside the
        // chart a new file starts with.
        cn.執行(QStringLiteral("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                               "SELECT '6101', '薪資支出', '61', '營業費用', '借方' WHERE NOT EXISTS "
                               "(SELECT 1 FROM 會計科目資料 WHERE 會計科目 = '6101')"));
        // Each with the account and ID number the bank file carries.
        for (int i = 0; i < 員工們.size(); ++i)
            cn.執行(QStringLiteral("INSERT INTO 員工資料 (員工代號, 員工姓名, 月薪, 全勤獎金, "
                                   "轉帳帳號, 身份證號) VALUES (?, ?, '30000', '1000', ?, ?)"),
                    {員工們[i], 員工們[i] + QStringLiteral("員工"),
                     QStringLiteral("0012345%1").arg(i, 4, 10, QLatin1Char('0')),
                     QStringLiteral("A12345%1").arg(i, 4, 10, QLatin1Char('0'))});
        t.認可();
    }
    // Invoice number ranges for every period the saves fall in: 80 ranges
    // of 250 numbers each, letters of their own per period.
    {
        QVector<發票資料::期別列> 列;
        QStringList 期們;
        for (int d = 0; d < 日數; ++d) {
            const QString 期 = 發票資料::期別(QDateTime(首日.addDays(d), QTime(12, 0)));
            if (!期們.contains(期)) 期們 << 期;
        }
        for (int p = 0; p < 期們.size(); ++p)
            for (int k = 0; k < 80; ++k)
                列.append({期們[p], QStringLiteral("A%1%2")
                                        .arg(QChar('A' + p))
                                        .arg(k * 發票資料::每本張數 + 1, 8, 10, QLatin1Char('0'))});
        發票資料::儲存期別({字串, QDateTime(首日, QTime(9, 0)), QStringLiteral("準備")}, {}, 列);
    }
    // Linked stock slips: a stock-out slip for each of a few sales slips and
    // a stock-in slip for each of a few purchase slips, their lines moving
    // the stock as any stock slip's line does.
    for (int i = 0; i < 8; ++i) {
        const bool 銷 = i % 2 == 0;
        const QString 日期 = 單據編號::民國日期(首日.addDays(15 + i * 13));
        const QString 號 = 備單(字串, 銷, 銷 ? 客戶們[i % 客戶們.size()] : 廠商們[i % 廠商們.size()],
                                日期);
        if (號.isEmpty()) {
            std::printf("stress: preparing a linked slip failed\n");
            std::exit(2);
        }
        const auto& c = 庫存調整::設定(銷 ? 庫存調整::種類::出庫 : 庫存調整::種類::入庫);
        const QString 產品 = 銷 ? QStringLiteral("P3") : QStringLiteral("P4");
        資料庫連線 cn(字串);
        交易 t(cn);
        const QString 庫號 = QStringLiteral("L%1").arg(i + 1, 4, 10, QLatin1Char('0'));
        cn.執行(QStringLiteral("INSERT INTO %1 (單號, 日期, 備註, %2) VALUES (?, ?, '連結', ?)")
                    .arg(c.表頭表, c.來源欄),
                {庫號, 日期, 號});
        cn.執行(QStringLiteral("INSERT INTO %1 (產品代號, 產品名稱, 數量, 單號, 序) VALUES (?, ?, "
                               "'3', ?, 1)")
                    .arg(c.明細表),
                {產品, 產品 + QStringLiteral("名"), 庫號});
        cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?"),
                {資料庫::數字文字(資料庫::val(cn.單值(QStringLiteral("SELECT 庫存數量 FROM 產品資料 "
                                                                      "WHERE 產品代號 = ?"),
                                                      {產品})
                                                   .toString()) +
                                  c.符號 * 3),
                 產品});
        t.認可();
    }
    return 期初;
}

// What holds for this run beside the books: the children convert a
// quotation only from a screen that shows no slip made from it (they never
// answer the question of a second conversion), so no quotation is the
// origin of two sales slips at once; a slip deleted unlinks its quotation,
// and a later conversion from the screen that shows it so is another
// quotation's only slip again.
QStringList 轉單檢查(const QString& 字串) {
    QStringList 違反;
    資料庫連線 cn(字串);
    for (資料集 rs = cn.查詢(
             QStringLiteral("SELECT trim(報價單號), count(*), group_concat(trim(銷貨單號), ', ') "
                            "FROM 銷貨資料 WHERE coalesce(trim(報價單號), '') <> '' "
                            "GROUP BY trim(報價單號) HAVING count(*) > 1"));
         !rs.eof(); rs.MoveNext())
        違反 << QStringLiteral("報價作業 %1: 沒有再次轉單, 卻轉成 %2 張銷貨單 (%3)")
                    .arg(rs.文字(0), rs.文字(1), rs.文字(2));
    return 違反;
}

// The receivable, payable and notes accounts against their lists and
// registers (帳冊不變量::檢查帳款科目: every voucher of the run is a posting's
// own), before and after the run's history deletion: it keeps every slip
// still open and every receipt or payment whose cheque is still in play.
QStringList 帳款科目檢查(const QString& 字串) { return 帳冊不變量::檢查帳款科目(字串); }

// The opening stock of the books as they stand: the preparation's, plus what
// the history deletions took from the movements.
QHash<QString, double> 期初及歷史(const QString& 字串, QHash<QString, double> 期初) {
    資料庫連線 cn(字串);
    for (資料集 rs = cn.查詢(QStringLiteral("SELECT 產品代號, total(數量) FROM 壓力歷史調整 "
                                            "GROUP BY 產品代號"));
         !rs.eof(); rs.MoveNext())
        期初[rs.文字(0)] += 資料庫::val(rs.文字(1));
    return 期初;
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
    // The firm's setting 4: amounts are not typed, the sales save counts them.
    const bool 設定4 = a.contains(QStringLiteral("--setting4"));
    QTemporaryDir 暫存;
    const QString 資料夾 = 參數(a, QStringLiteral("--dir"), 暫存.path());
    QDir().mkpath(資料夾);
    const QString 檔案 = 資料夾 + QStringLiteral("/Tallyforge.mdb");
    QFile::remove(檔案);
    for (const QString& f : QDir(資料夾).entryList(
             {QStringLiteral("child-*.log"), QStringLiteral("child-*.out"),
              QStringLiteral("child-*.refused"), QStringLiteral("child-*.unexplained"),
              薪資媒體檔::檔名()}))
        QFile::remove(資料夾 + QLatin1Char('/') + f);
    std::printf("stress: seed %llu, %d processes, %d kills, check every %d%s, file %s\n",
                static_cast<unsigned long long>(種子), 行程數, 殺數, 每,
                設定4 ? ", under 設定4" : "", qPrintable(檔案));
    const qint64 開始 = 單調毫秒();
    const QHash<QString, double> 期初 = 準備(檔案);
    const QString 字串 = 連線設定::組成(檔案, 密碼);
    資料庫::清空連線池();
    // Read for the locks only; kept open to the end (closing it would drop
    // any lock this process's own SQLite holds on the file).
    const int 檔 = ::open(QFile::encodeName(檔案).constData(), O_RDWR | O_CLOEXEC);
    if (檔 < 0) {
        std::perror("open");
        return 2;
    }

    QRandomGenerator64 亂(種子);
    std::vector<子行程> 子(行程數);
    auto 記錄檔 = [&](int i) { return 資料夾 + QStringLiteral("/child-%1.log").arg(i); };
    auto 拒絕檔 = [&](int i) { return 資料夾 + QStringLiteral("/child-%1.refused").arg(i); };
    auto 輸出檔 = [&](int i) { return 資料夾 + QStringLiteral("/child-%1.out").arg(i); };
    auto 開 = [&](int i) {
        子[i].種子 = 亂.generate64() | 1;
        啟動(子[i], 程式, 檔案, i, 記錄檔(i), 拒絕檔(i), 輸出檔(i), 設定4);
    };
    for (int i = 0; i < 行程數; ++i) 開(i);
    // TALLYFORGE_STRESS_HOLD_AT_START_MS: the file held locked while the
    // children start, as a history deletion's backup holds it, to show a
    // start that waits past the busy time-out is tried again.
    if (const int 持有 = qEnvironmentVariableIntValue("TALLYFORGE_STRESS_HOLD_AT_START_MS");
        持有 > 0) {
        資料庫連線 cn(字串);
        cn.執行(QStringLiteral("BEGIN EXCLUSIVE"));
        QThread::msleep(static_cast<unsigned long>(持有));
        cn.執行(QStringLiteral("COMMIT"));
    }

    // A child that ended by itself ends the run: it was refused a number,
    // shown the engine's text, crashed or failed to start, and the run would
    // go on without it.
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
    QStringList 末次違反;
    // The refusals no lock explains, each reported at the first check after
    // it (the children append them).
    QSet<QString> 已報未解釋;
    auto 未解釋拒絕 = [&] {
        QStringList v;
        const QMap<QString, int> n = 逐行計數(資料夾, QStringLiteral("child-*.unexplained"));
        for (auto it = n.begin(); it != n.end(); ++it) {
            if (已報未解釋.contains(it.key())) continue;
            已報未解釋.insert(it.key());
            const int t = it.key().indexOf(QLatin1Char('\t'));
            v << QStringLiteral("%1 refused %2 time(s), no lock explains it: %3")
                     .arg(it.key().left(t))
                     .arg(it.value())
                     .arg(it.key().mid(t + 1));
        }
        return v;
    };
    auto 檢查 = [&](int 已殺) {
        for (int i = 0; i < 行程數; ++i) {
            int st = 0;
            if (!殺(子[i], 檔, nullptr, &st)) 報結束(i, st);
        }
        // The backups the history deletions took (those a kill left behind
        // too): the run never reads them.
        for (const QString& f : QDir(資料夾).entryList({QStringLiteral("Tallyforge-*前-*.mdb*")}))
            QFile::remove(資料夾 + QLatin1Char('/') + f);
        const QStringList v =
            帳冊不變量::檢查(字串, 期初及歷史(字串, 期初)) + 帳款科目檢查(字串) + 轉單檢查(字串) +
            媒體檔檢查::檢查(資料夾 + QLatin1Char('/') + 薪資媒體檔::檔名()) + 未解釋拒絕();
        資料庫::清空連線池();
        std::printf("check after %d kills: %d saves committed, %lld violations\n", 已殺,
                    合計(已存筆數(資料夾)), static_cast<long long>(v.size()));
        for (const QString& s : v) std::printf("  VIOLATION %s\n", qPrintable(s));
        std::fflush(stdout);
        違反總數 += v.size();
        末次違反 = v;
    };
    // Kills by phase hit, and by what they waited for.
    QMap<階段, int> 落點數;
    int 已殺數 = 0;
    for (int k = 1; k <= 殺數 && !自行結束; ++k) {
        // The schedule: every kill draws the same four numbers, so a seed
        // gives the same schedule back.
        const int 等 = static_cast<int>(亂.bounded(最長));
        const int i = static_cast<int>(亂.bounded(行程數));
        const int 模式 = static_cast<int>(亂.bounded(8));  // 0 unaimed, 1-2 a commit, else a transaction
        const int 偏移 = static_cast<int>(亂.bounded(400));  // µs after the phase was seen
        int st = 0;
        if (!等就緒(子[i], 檔, &st)) {
            報結束(i, st);
            break;
        }
        const qint64 剩 = 子[i].就緒時 + 等 - 單調毫秒();
        if (剩 > 0) QThread::msleep(static_cast<unsigned long>(剩));
        if (!巡查()) break;
        const 階段 求 = 模式 == 0 ? 階段::閒置 : 模式 <= 2 ? 階段::認可中 : 階段::交易中;
        bool 等到 = true;
        if (求 != 階段::閒置) {
            等到 = 等階段(子[i], 檔, 求, 1500);
            if (等到 && 求 == 階段::交易中 && 偏移 > 0) {
                const timespec 歇{0, 偏移 * 1000L};
                nanosleep(&歇, nullptr);
            }
        }
        階段 落點 = 階段::閒置;
        if (!殺(子[i], 檔, &落點, &st)) {
            報結束(i, st);
            break;
        }
        ++落點數[落點];
        已殺數 = k;
        std::printf("kill %d: child %d (seed %llu) %d ms after it started, %s%s, hit %s\n", k, i,
                    static_cast<unsigned long long>(子[i].種子), 等,
                    求 == 階段::閒置   ? "unaimed"
                    : 求 == 階段::認可中 ? "aimed at a commit"
                                         : "aimed at a write transaction",
                    等到 ? "" : " (not reached in 1.5 s)", 寫鎖::名稱(落點));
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
    ::close(檔);

    const QMap<QString, int> 筆 = 已存筆數(資料夾);
    QStringList 各種;
    for (auto it = 筆.begin(); it != 筆.end(); ++it)
        各種 << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    std::printf("saves per kind: %s\n", qPrintable(各種.join(QStringLiteral(", "))));
    // Refusals by reason, each with the kinds of work refused.
    const QMap<QString, int> 拒 = 逐行計數(資料夾, QStringLiteral("child-*.refused"));
    QMap<QString, QMap<QString, int>> 依理由;
    for (auto it = 拒.begin(); it != 拒.end(); ++it) {
        const int t = it.key().indexOf(QLatin1Char('\t'));
        依理由[it.key().mid(t + 1)][it.key().left(t)] += it.value();
    }
    QVector<QPair<int, QString>> 排;
    for (auto it = 依理由.begin(); it != 依理由.end(); ++it) {
        QStringList 種們;
        for (auto j = it->begin(); j != it->end(); ++j)
            種們 << QStringLiteral("%1 %2").arg(j.key()).arg(j.value());
        排.append({合計(*it), QStringLiteral("%1 (%2)").arg(it.key(), 種們.join(QStringLiteral(", ")))});
    }
    std::sort(排.begin(), 排.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    // Saves and refusals per kind of work, side by side.
    QMap<QString, int> 拒種;
    for (auto it = 拒.begin(); it != 拒.end(); ++it)
        拒種[it.key().left(it.key().indexOf(QLatin1Char('\t')))] += it.value();
    QStringList 種名 = 筆.keys() + 拒種.keys();
    種名.removeDuplicates();
    std::sort(種名.begin(), 種名.end());
    std::printf("saves / refusals per kind:\n");
    for (const QString& k : 種名)
        std::printf("  %-16s %6d saved %6d refused\n", qPrintable(k), 筆.value(k), 拒種.value(k));
    std::printf("refusals per reason: %d in all\n", 合計(拒));
    for (const auto& r : 排) std::printf("  %6d  %s\n", r.first, qPrintable(r.second));
    // The last check's violations by kind (the numbers they name as "#").
    QMap<QString, int> 違反種類;
    for (const QString& v : 末次違反) ++違反種類[理由(v)];
    std::printf("violations at the last check by kind: %lld\n",
                static_cast<long long>(末次違反.size()));
    for (auto it = 違反種類.begin(); it != 違反種類.end(); ++it)
        std::printf("  %6d  %s\n", it.value(), qPrintable(it.key()));
    const int 鎖中 = 落點數.value(階段::交易中) + 落點數.value(階段::認可中);
    std::printf("kills per phase: %d outside a write transaction, %d holding the write lock "
                "(%d in a write transaction, %d committing) of %d\n",
                落點數.value(階段::閒置), 鎖中, 落點數.value(階段::交易中),
                落點數.value(階段::認可中), 已殺數);
    // Starts a child had to try again while the file was held.
    int 重試 = 0;
    for (const QString& f : QDir(資料夾).entryList({QStringLiteral("child-*.out")})) {
        QFile file(資料夾 + QLatin1Char('/') + f);
        if (file.open(QIODevice::ReadOnly)) 重試 += file.readAll().count("start tried again");
    }
    std::printf("starts tried again on a busy file: %d\n", 重試);
    std::printf("stress: seed %llu, %d processes, %d kills, %d saves committed, %d refusals, "
                "%d violations, %.1f s%s\n",
                static_cast<unsigned long long>(種子), 行程數, 已殺數, 合計(筆), 合計(拒), 違反總數,
                (單調毫秒() - 開始) / 1000.0, 自行結束 ? ", a child ended by itself" : "");
    return 違反總數 == 0 && !自行結束 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.contains(QStringLiteral("--child"))) {
        const QString 檔案 = 參數(a, QStringLiteral("--file"));
        工作站 w(連線設定::組成(檔案, 密碼), QFileInfo(檔案).absolutePath(),
                 參數(a, QStringLiteral("--seed")).toULongLong(),
                 參數(a, QStringLiteral("--log")), 參數(a, QStringLiteral("--refused")),
                 a.contains(QStringLiteral("--setting4")));
        // A shorter busy time-out, for the test of a start on a held file.
        if (qEnvironmentVariableIsSet("TALLYFORGE_STRESS_BUSY_MS"))
            資料庫::設定忙碌逾時(qEnvironmentVariableIntValue("TALLYFORGE_STRESS_BUSY_MS"));
        w.就緒(參數(a, QStringLiteral("--ready-fd")).toInt());
        // A child made to fail on purpose, to show the run notices it.
        if (qEnvironmentVariableIsSet("TALLYFORGE_STRESS_CHILD_FAULT")) {
            std::fprintf(stderr, "stress child: failing on purpose\n");
            return 5;
        }
        w.執行();
    }
    try {
        return 父行程(QCoreApplication::applicationFilePath(), a);
    } catch (const 資料庫錯誤& e) {
        std::printf("FAILED the run stopped on a database error: %s\n", qPrintable(e.訊息()));
    } catch (const std::exception& e) {
        std::printf("FAILED the run stopped on an error: %s\n", e.what());
    }
    std::fflush(stdout);
    return 1;
}
