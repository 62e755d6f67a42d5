/*
 * Shows a result list with a criteria frame laid over it, and hands each decision to the form
 * through callbacks. 查詢條件 disables the panel's buttons and raises the frame; 確定 hides it, enables
 * them again and lets the form run its query, whose result comes in through one of the 載入結果
 * overloads. Each load raises 載入代_ and stops the earlier count, so a count that ends late on a
 * pool thread cannot report for a newer list. Opening a row passes the key in its last column to
 * 開啟.
 */
#include "platform/forms/查詢面板.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QThreadPool>
#include <QVBoxLayout>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/卡片欄位.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/面板色彩.h"
#include "platform/grid/清單表格.h"

查詢面板::查詢面板(const 查詢面板設定& 設定, QWidget* 父) : QWidget(父) {
    setObjectName(QStringLiteral("pic查詢明細表"));
    auto* 外 = new QVBoxLayout(this);

    // The grid and, over it, the criteria frame.
    表格區_ = new QWidget(this);
    auto* 表格版面 = new QVBoxLayout(表格區_);
    表格版面->setContentsMargins(0, 0, 0, 0);
    MSHFlexGrid1 = new 清單表格(表格區_);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->設定開啟方式(清單表格::Enter鍵 | 清單表格::右鍵);
    表格版面->addWidget(MSHFlexGrid1);
    外->addWidget(表格區_, 1);

    // The frame is a child of the grid's area but belongs to no layout there, so it floats over
    // the grid and 放置條件框 has to size and place it.
    條件框 = new QFrame(表格區_);
    條件框->setObjectName(設定.條件框名稱);
    條件框->setFrameStyle(QFrame::Panel | QFrame::Raised);
    條件框->setAutoFillBackground(true);
    auto* 框版面 = new QVBoxLayout(條件框);
    條件框標題 = new QLabel(設定.條件框標題, 條件框);
    條件框標題->setObjectName(QStringLiteral("Label22"));
    框版面->addWidget(條件框標題);
    auto* 選項版面 = new QGridLayout;
    框版面->addLayout(選項版面);
    for (int i = 0; i < 設定.條件選項.size(); ++i) {
        auto* r = new QRadioButton(設定.條件選項.at(i), 條件框);
        r->setObjectName(QStringLiteral("sopt查詢條件(%1)").arg(i));
        sopt查詢條件.append(r);
        選項版面->addWidget(r, i / 3, i % 3);
        選項點選時(r, [this, i] { 選擇條件(i); });
    }
    // At design time the first option is the chosen one.
    if (!sopt查詢條件.isEmpty()) sopt查詢條件[0]->setChecked(true);
    auto* 方塊版面 = new QGridLayout;
    框版面->addLayout(方塊版面);
    for (int i = 0; i < 設定.條件方塊數; ++i) {
        auto* l = new QLabel(條件框);
        l->setObjectName(QStringLiteral("lbl查詢名稱(%1)").arg(i));
        auto* t = new QLineEdit(條件框);
        t->setObjectName(QStringLiteral("txt查詢內容(%1)").arg(i));
        lbl查詢名稱.append(l);
        txt查詢內容.append(t);
        方塊版面->addWidget(l, i, 0);
        方塊版面->addWidget(t, i, 1);
        if (設定.選取全文) 安裝選取全文(t);
    }
    if (設定.首框轉大寫 && !txt查詢內容.isEmpty()) 安裝轉大寫(txt查詢內容[0]);
    // value(i) gives null for a number that has no box, so such an entry in 日期方塊 is skipped.
    for (int i : 設定.日期方塊)
        if (QLineEdit* t = txt查詢內容.value(i)) 安裝日期方塊(t, 設定.日期只收數字);
    條件框額外區_ = new QHBoxLayout;
    框版面->addLayout(條件框額外區_);
    auto* 確定列 = new QHBoxLayout;
    確定列->addStretch();
    scmd確定 = new QPushButton(設定.確定標題, 條件框);
    scmd確定->setObjectName(QStringLiteral("scmd確定"));
    scmd取消 = new QPushButton(設定.取消標題, 條件框);
    scmd取消->setObjectName(QStringLiteral("scmd取消"));
    確定列->addWidget(scmd確定);
    確定列->addWidget(scmd取消);
    框版面->addLayout(確定列);
    條件框->hide();

    // The form's filters and sorts, then the panel's buttons: one row, or
    // the buttons on a row of their own under them on a narrow screen.
    鈕列_ = new QGridLayout;
    額外區_ = new QHBoxLayout;
    鈕列_->addLayout(額外區_, 0, 0);
    鈕列_->setColumnStretch(0, 1);
    按鈕區_ = new QHBoxLayout;
    按鈕區_->addStretch(1);
    鈕列_->addLayout(按鈕區_, 0, 1);
    scmd查詢條件 = new QPushButton(QStringLiteral("查詢條件"), this);
    scmd查詢條件->setObjectName(QStringLiteral("scmd查詢條件"));
    scmd看此資料 = new QPushButton(QStringLiteral("看此資料"), this);
    scmd看此資料->setObjectName(QStringLiteral("scmd看此資料"));
    scmd回前畫面_查詢 = new QPushButton(QStringLiteral("回前畫面"), this);
    scmd回前畫面_查詢->setObjectName(QStringLiteral("scmd回前畫面_查詢"));
    // scmd確定 and scmd取消 have the frame as their parent, so the test below keeps them out of the
    // panel's own row.
    for (QPushButton* b : {scmd查詢條件, scmd看此資料, scmd回前畫面_查詢, scmd確定, scmd取消}) {
        b->setAutoDefault(false);
        if (b->parentWidget() == this) 按鈕區_->addWidget(b);
    }
    外->addLayout(鈕列_);

    connect(scmd查詢條件, &QPushButton::clicked, this, [this] {
        啟用按鈕(false);
        顯示條件框(true);
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] {
        顯示條件框(false);
        // This enables 看此資料 whatever the list holds, so the row check has to come after it.
        啟用按鈕(true);
        // An empty list has no row to open.
        列數已載入(MSHFlexGrid1->列數());
    });
    connect(scmd確定, &QPushButton::clicked, this, &查詢面板::確定查詢);
    connect(scmd看此資料, &QPushButton::clicked, this, &查詢面板::開啟目前列);
    connect(scmd回前畫面_查詢, &QPushButton::clicked, this, [this] {
        if (回前畫面) 回前畫面();
    });
    MSHFlexGrid1->開啟列.連接(this, [this](int, 清單表格::開啟來源) { 開啟目前列(); });
    MSHFlexGrid1->讀取失敗.連接(
        this, [this](const QString& 訊息) { 錯誤訊息(訊息, QStringLiteral("開始查詢錯誤"), this); });
}

void 查詢面板::確定查詢() {
    顯示條件框(false);
    // Enabled before the form's query runs: a load made inside 確定 then sets 看此資料 by its row count,
    // which the other order would overwrite.
    啟用按鈕(true);
    if (確定) 確定();
}

void 查詢面板::啟用按鈕(bool 啟用) {
    for (QPushButton* b : {scmd查詢條件, scmd看此資料, scmd回前畫面_查詢}) b->setEnabled(啟用);
}

void 查詢面板::顯示條件框(bool 在前) {
    if (在前) {
        放置條件框();
        條件框->show();
        條件框->raise();
    } else {
        條件框->hide();
    }
}

// isHidden, unlike isVisible, still tells a raised frame from a sent-back one while the window
// itself is not on the screen.
bool 查詢面板::條件框在前() const { return !條件框->isHidden(); }

void 查詢面板::放置條件框() {
    // Activating the layout first lets rows just shown or hidden count in the size hint. The frame
    // is then held to the grid area and centred: 300 wide in an area of 500, it starts at x = 100.
    條件框->layout()->activate();
    條件框->adjustSize();
    QSize s = 條件框->sizeHint().boundedTo(表格區_->size());
    條件框->setGeometry((表格區_->width() - s.width()) / 2, (表格區_->height() - s.height()) / 2,
                        s.width(), s.height());
}

// The width that filters and buttons need side by side; 排列鈕列 switches to two rows below it.
int 查詢面板::一列寬() const {
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    return 額外區_->minimumSize().width() + 按鈕區_->minimumSize().width() +
           鈕列_->horizontalSpacing() + m.left() + m.right();
}

void 查詢面板::排列鈕列(int 寬) {
    const bool 兩列 = 寬 < 一列寬();
    // Without this return each resize would take the buttons out and put them back.
    if (兩列 == 兩列_) return;
    兩列_ = 兩列;
    // removeItem detaches the button layout without deleting it. It must come first, as addLayout
    // refuses a layout that still has a parent.
    鈕列_->removeItem(按鈕區_);
    if (兩列)
        鈕列_->addLayout(按鈕區_, 1, 0);
    else
        鈕列_->addLayout(按鈕區_, 0, 1);
}

QSize 查詢面板::minimumSizeHint() const {
    // As narrow as the buttons under the filters allow: a narrow screen
    // gets the two rows instead of a panel wider than the window.
    QSize s = QWidget::minimumSizeHint();
    const QMargins m = contentsMargins() + layout()->contentsMargins();
    const int 窄 = qMax(額外區_->minimumSize().width(), 按鈕區_->minimumSize().width()) + m.left() +
                   m.right();
    // The grid's own minimum is the floor. With a normal hint of 600, stacked rows needing 350 and
    // a grid needing 200, the width is 350.
    s.setWidth(qMax(qMin(s.width(), 窄), MSHFlexGrid1->minimumSizeHint().width()));
    return s;
}

void 查詢面板::resizeEvent(QResizeEvent* e) {
    排列鈕列(e->size().width());
    QWidget::resizeEvent(e);
    if (條件框在前()) 放置條件框();
}

void 查詢面板::選擇條件(int 索引) {
    // An index without an option leaves ticks and colours alone and does not call 條件已選.
    if (索引 < 0 || 索引 >= sopt查詢條件.size()) return;
    sopt查詢條件[索引]->setChecked(true);
    for (int i = 0; i < sopt查詢條件.size(); ++i)
        面板色彩::設定文字色(sopt查詢條件[i], i == 索引 ? 面板色彩::紅 : 面板色彩::灰);
    if (條件已選) 條件已選(索引);
    // The option may have shown or hidden rows: the frame takes their height.
    if (條件框在前()) 放置條件框();
}

int 查詢面板::選擇() const {
    for (int i = 0; i < sopt查詢條件.size(); ++i)
        if (sopt查詢條件[i]->isChecked()) return i;
    return -1;
}

void 查詢面板::保存條件() {
    保存_.clear();
    for (QLineEdit* t : txt查詢內容) 保存_ << t->text().trimmed();
}

void 查詢面板::恢復條件() {
    // A box with nothing kept gets an empty text, so calling this before the first 保存條件 clears the
    // boxes.
    for (int i = 0; i < txt查詢內容.size(); ++i) txt查詢內容[i]->setText(保存_.value(i));
}

QString 查詢面板::條件(int 索引) const {
    return 索引 >= 0 && 索引 < txt查詢內容.size() ? txt查詢內容[索引]->text().trimmed() : QString();
}

int 查詢面板::載入結果(const 資料集& 結果, const QVector<int>& 欄寬) {
    return 載入結果(結果.欄位名稱(), 結果.全部列(), 欄寬);
}

int 查詢面板::載入結果(const QStringList& 欄名, const QVector<QVector<QVariant>>& 列,
                       const QVector<int>& 欄寬) {
    // Raised although this load starts no count, so that an answer still under way for an earlier
    // list is dropped.
    ++載入代_;
    停止計數();
    MSHFlexGrid1->設定資料(欄名, 列);
    MSHFlexGrid1->設定欄寬(欄寬);
    // A list shown for the first time starts at row 1.
    if (!列.isEmpty() && MSHFlexGrid1->目前列() == 0) MSHFlexGrid1->設定目前列(1);
    列數已載入(列.size());
    return 列.size();
}

int 查詢面板::載入結果(std::shared_ptr<分批查詢> 查詢, const QVector<int>& 欄寬,
                       std::function<void(int 筆數)> 筆數已知) {
    // The report compares this number with 載入代_ to see whether its list is still the one shown.
    const int 代 = ++載入代_;
    停止計數();
    MSHFlexGrid1->設定來源(查詢);
    MSHFlexGrid1->設定欄寬(欄寬);
    if (MSHFlexGrid1->列數() > 0 && MSHFlexGrid1->目前列() == 0) MSHFlexGrid1->設定目前列(1);
    列數已載入(MSHFlexGrid1->列數());
    if (const auto n = 查詢->已知筆數()) {
        if (筆數已知) 筆數已知(*n);
        return MSHFlexGrid1->列數();
    }
    if (筆數已知) 筆數已知(-1);
    const auto 工作 = 查詢->準備計數();
    // Without a job the form keeps the -1 it was just given and hears no more.
    if (!工作) return MSHFlexGrid1->列數();
    // Panel, worker and report share the flag, so it stays valid for the thread after the panel
    // has let go of it.
    auto 取消 = std::make_shared<std::atomic<bool>>(false);
    計數取消_ = 取消;
    // The answer comes back to this thread through the application object,
    // which outlives the panel; the panel itself is looked at only here.
    QPointer<查詢面板> 面板(this);
    // Held weakly, so that a waiting count does not itself keep the query alive.
    std::weak_ptr<分批查詢> 弱(查詢);
    auto 回報 = [面板, 代, 弱, 取消, 筆數已知 = std::move(筆數已知)](std::optional<int> n,
                                                               QString 錯誤) {
        // The panel is tested first because 載入代_ lies in it. If load 4 starts while the answer for
        // load 3 waits in the event queue, 3 no longer matches and the answer is dropped.
        if (!面板 || *取消 || 代 != 面板->載入代_) return;
        if (!錯誤.isEmpty()) {
            錯誤訊息(錯誤, QStringLiteral("開始查詢錯誤"), 面板);
            return;
        }
        if (!n) return;
        if (const auto q = 弱.lock()) q->記下筆數(*n);
        if (筆數已知) 筆數已知(*n);
    };
    // The worker gets its own copy of the job and does not touch the panel, which may be gone
    // before the count ends.
    QThreadPool::globalInstance()->start([工作 = *工作, 取消, 回報 = std::move(回報)]() mutable {
        std::optional<int> n;
        QString 錯誤;
        // A database error travels back as text, because widgets may be used only on the GUI
        // thread, where the report shows it.
        try {
            n = 執行計數(工作, *取消);
        } catch (const 資料庫錯誤& e) {
            錯誤 = e.訊息();
        }
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [回報 = std::move(回報), n, 錯誤]() mutable { 回報(n, 錯誤); }, Qt::QueuedConnection);
    });
    return MSHFlexGrid1->列數();
}

int 查詢面板::載入結果(std::shared_ptr<分批查詢> 查詢, const QVector<int>& 欄寬) {
    ++載入代_;
    停止計數();
    MSHFlexGrid1->設定來源(查詢);
    MSHFlexGrid1->設定欄寬(欄寬);
    if (MSHFlexGrid1->列數() > 0 && MSHFlexGrid1->目前列() == 0) MSHFlexGrid1->設定目前列(1);
    // This waits for the count on the calling thread. The result can exceed the rows loaded so
    // far, while 看此資料 goes by the rows in the grid.
    const int 筆數 = 查詢->筆數();
    列數已載入(MSHFlexGrid1->列數());
    return 筆數;
}

// Tells a running count to stop; a report already queued then finds its QPointer null and returns.
查詢面板::~查詢面板() { 停止計數(); }

void 查詢面板::停止計數() {
    // Setting the flag does not wait for the thread. The reset below drops only the panel's share,
    // and the worker still reads its own.
    if (計數取消_) *計數取消_ = true;
    計數取消_.reset();
}

void 查詢面板::列數已載入(int 列數) { scmd看此資料->setEnabled(列數 > 0); }

QString 查詢面板::目前鍵() const {
    // Row 0 means that no row is current. Columns count from 0, so in a list of six the key is
    // read from column 5.
    if (MSHFlexGrid1->目前列() == 0 || MSHFlexGrid1->欄數() == 0) return {};
    return MSHFlexGrid1->文字(MSHFlexGrid1->目前列(), MSHFlexGrid1->欄數() - 1).trimmed();
}

// The button and the grid's own open signal both end here; with no current row the key is empty
// and nothing opens.
void 查詢面板::開啟目前列() {
    const QString 鍵 = 目前鍵();
    if (!鍵.isEmpty() && 開啟) 開啟(鍵);
}

void 查詢面板::焦點至表格() { MSHFlexGrid1->setFocus(); }
