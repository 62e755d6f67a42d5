#include "transfer/maintenance/frm系統維護作業.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "accounting/books/科目月計.h"
#include "core/frm系統設定.h"
#include "core/修復資料庫.h"
#include "core/工作階段.h"
#include "menu/註冊表單開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "reports/common/排行月計.h"
#include "transfer/maintenance/frm歷史資料刪除.h"
#include "transfer/maintenance/frm資料匯入.h"
#include "transfer/maintenance/frm資料匯出.h"
#include "transfer/maintenance/frm資料庫資料清除.h"
#include "transfer/maintenance/rpt代號改號清單.h"
#include "transfer/maintenance/歷史資料刪除.h"
#include "transfer/maintenance/系統維護.h"
#include "transfer/maintenance/維護執行.h"

註冊功能表單類別(frm系統維護作業);

frm系統維護作業::frm系統維護作業(QWidget* 父) : QWidget(父, Qt::Window) {
    setObjectName(QStringLiteral("frm系統維護作業"));
    setWindowTitle(QStringLiteral("系統維護作業"));
    auto 鈕 = [this](const QString& 名, const QString& 文字) {
        auto* b = new QPushButton(文字, this);
        b->setObjectName(名);
        return b;
    };
    scmd系統設定 = 鈕(QStringLiteral("scmd系統設定"), QStringLiteral("系統設定"));
    scmd資料備份 = 鈕(QStringLiteral("scmd資料備份"), QStringLiteral("資料備份"));
    scmd資料重整 = 鈕(QStringLiteral("scmd資料重整"), QStringLiteral("資料重整"));
    scmd資料轉檔 = 鈕(QStringLiteral("scmd資料轉檔"), QStringLiteral("資料轉檔"));
    scmd資料匯入 = 鈕(QStringLiteral("scmd資料匯入"), QStringLiteral("資料匯入"));
    scmd資料匯出 = 鈕(QStringLiteral("scmd資料匯出"), QStringLiteral("資料匯出"));
    scmd歷史資料刪除 = 鈕(QStringLiteral("scmd歷史資料刪除"), QStringLiteral("歷史資料刪除"));
    scmd清除資料 = 鈕(QStringLiteral("scmd清除資料"), QStringLiteral("清除資料"));
    scmd代號改號清單 = 鈕(QStringLiteral("scmd代號改號清單"), QStringLiteral("代號改號清單"));
    scmd離開 = 鈕(QStringLiteral("scmd離開"), QStringLiteral("回前畫面"));
    auto 標籤 = [this](const QString& 名) {
        auto* l = new QLabel(this);
        l->setObjectName(名);
        return l;
    };
    lbl備份時間 = 標籤(QStringLiteral("lbl備份時間"));
    lbl重整時間 = 標籤(QStringLiteral("lbl重整時間"));
    lbl刪除時間 = 標籤(QStringLiteral("lbl刪除時間"));

    auto* 格 = new QGridLayout;
    const std::pair<QPushButton*, QLabel*> 列們[] = {
        {scmd系統設定, nullptr},         {scmd資料備份, lbl備份時間}, {scmd資料重整, lbl重整時間},
        {scmd資料轉檔, nullptr},         {scmd資料匯入, nullptr},     {scmd資料匯出, nullptr},
        {scmd歷史資料刪除, lbl刪除時間}, {scmd清除資料, nullptr},     {scmd代號改號清單, nullptr}};
    int r = 0;
    for (const auto& [b, l] : 列們) {
        格->addWidget(b, r, 0);
        if (l) 格->addWidget(l, r, 1);
        ++r;
    }
    格->setColumnMinimumWidth(1, 320);
    auto* 排 = new QVBoxLayout(this);
    排->addLayout(格);
    排->addWidget(scmd離開, 0, Qt::AlignRight);

    取得備份資料夾 = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("資料備份"), g().g程式資料夾);
    };
    顯示對話框 = [](QDialog& d) { d.exec(); };
    顯示註冊 = [this](const QString& 表單, const QString& 功能) { 顯示註冊表單(表單, 功能, this); };
    輸出改號清單 = [](bool 預覽, QWidget* 父) { rpt代號改號清單::輸出(預覽, 父); };

    connect(scmd系統設定, &QPushButton::clicked, this, [this] { 開啟<frm系統設定>(); });
    connect(scmd資料備份, &QPushButton::clicked, this, [this] { 資料備份(); });
    connect(scmd資料重整, &QPushButton::clicked, this, [this] { 資料重整(); });
    connect(scmd資料轉檔, &QPushButton::clicked, this, [this] {
        顯示註冊(QStringLiteral("frm資料轉檔"), QStringLiteral("資料轉檔"));
        顯示維護時間();
    });
    connect(scmd資料匯入, &QPushButton::clicked, this, [this] { 開啟<frm資料匯入>(); });
    connect(scmd資料匯出, &QPushButton::clicked, this, [this] { 開啟<frm資料匯出>(); });
    connect(scmd歷史資料刪除, &QPushButton::clicked, this, [this] {
        開啟<frm歷史資料刪除>([this](frm歷史資料刪除& f) {
            f.刪除完成 = [this](const QString& 時間) { lbl刪除時間->setText(時間); };
        });
    });
    connect(scmd清除資料, &QPushButton::clicked, this, [this] { 開啟<frm資料庫資料清除>(); });
    connect(scmd代號改號清單, &QPushButton::clicked, this, [this] { 輸出改號清單(true, this); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { close(); });
    畫面置中(this);
    顯示維護時間();
}

template <class 表單> void frm系統維護作業::開啟(const std::function<void(表單&)>& 準備) {
    表單 f(this);
    if (準備) 準備(f);
    顯示對話框(f);
    // The form may have replaced the database's rows (conversion, clearing).
    顯示維護時間();
}

void frm系統維護作業::顯示維護時間() {
    try {
        資料庫連線 cn(g().g連線字串);
        const auto t = 維護::讀取維護時間(cn);
        lbl備份時間->setText(t.備份時間);
        lbl重整時間->setText(t.重整時間);
        lbl刪除時間->setText(t.刪除時間);
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("讀取維護時間錯誤"), this);
    }
}

namespace {
// Stores one timestamp of the maintenance form; its failure is shown and
// the run's outcome stands.
void 記下維護時間(QWidget* 父, const QString& 備份, const QString& 重整) {
    try {
        資料庫連線 cn(g().g連線字串);
        維護::儲存維護時間(cn, 備份, 重整, {});
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤,
                 QStringLiteral("儲存備份時間與重整時間錯誤"), 父);
    }
}
}  // namespace

void frm系統維護作業::資料備份() {
    const QString 資料夾 = 取得備份資料夾();
    if (資料夾.isEmpty()) return;
    QString 路徑;
    try {
        忙碌游標 忙;
        QApplication::processEvents();
        路徑 = 維護::備份資料庫(g().g連線字串, 資料夾);
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("資料備份錯誤"), this);
        return;
    }
    const QString 時間 = 維護::維護時間文字();
    記下維護時間(this, 時間, {});
    顯示維護時間();
    提示訊息(QStringLiteral("資料備份完畢！\n%1").arg(QDir::toNativeSeparators(路徑)),
             QStringLiteral("訊息"), this);
}

void frm系統維護作業::資料重整() {
    if (!確認其他電腦(this, QStringLiteral("修復資料庫錯誤"))) return;
    int 答覆;
    {
        忙碌游標 忙;
        QApplication::processEvents();
        答覆 = 修復資料庫(g());
        // The repaired file's monthly totals refilled from its voucher lines,
        // the rankings' sums from its sales lines.
        if (答覆 == 0) {
            try {
                資料庫連線 cn(g().g連線字串);
                重建科目月計(cn);
                排行月計::重建(cn);
            } catch (const 資料庫錯誤& e) {
                答覆 = 9;
                顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, QStringLiteral("修復資料庫錯誤"), this);
            }
        }
    }
    if (答覆 != 0) return;
    記下維護時間(this, {}, 維護::維護時間文字());
    顯示維護時間();
    提示訊息(QStringLiteral("資料重整完畢！"), QStringLiteral("訊息"), this);
}
