/*
 * Adds a filter line above the pick-list grid and builds the three windows that use it. The first
 * activation, the button, Enter in the box and the source buttons all lead to 篩選, which turns the
 * typed text into the declared query and loads it through the base class. Choosing a row stays
 * with the base class.
 */
#include "picklists/forms/篩選挑選視窗.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/grid/清單表格.h"

篩選挑選視窗::篩選挑選視窗(宣告 d, const QString& 標籤, QWidget* 父視窗)
    : 挑選視窗(std::move(d), 父視窗) {
    Label1 = new QLabel(標籤, SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt篩選 = new QLineEdit(SSPanel1);
    txt篩選->setObjectName(QStringLiteral("txt篩選"));
    txt篩選->setMaxLength(20);
    scmd篩選 = new QPushButton(QStringLiteral("篩選"), SSPanel1);
    scmd篩選->setObjectName(QStringLiteral("scmd篩選"));
    // Otherwise the dialog could make this its default button and Enter elsewhere would press it.
    scmd篩選->setAutoDefault(false);
    QHBoxLayout* 上 = 上方列();
    上->addWidget(Label1);
    上->addWidget(txt篩選, 1);
    上->addWidget(scmd篩選);
    connect(scmd篩選, &QPushButton::clicked, this, [this] { 篩選(); });
}

void 篩選挑選視窗::篩選() {
    const QString 鍵 = txt篩選->text();
    const QString 標題 = 宣告_.查詢名稱 + QStringLiteral("錯誤");
    if (宣告_.分批清單)
        載入清單(宣告_.分批清單(鍵), 標題);
    else
        載入清單([&](資料庫連線& cn) { return 宣告_.查詢(cn, 鍵); }, 標題);
    // During the first activation the window is disabled, and showEvent gives the focus
    // afterwards.
    if (isEnabled()) MSHFlexGrid1->setFocus();
}

bool 篩選挑選視窗::eventFilter(QObject* 物件, QEvent* e) {
    if (物件 == txt篩選 && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            if (isEnabled()) 篩選();
            return true;
        }
    }
    return 挑選視窗::eventFilter(物件, e);
}

namespace {
挑選視窗::宣告 篩選宣告(const char* 名稱, const char* 標題, QVector<int> 欄寬, const char* 查詢名稱,
                        std::function<挑選清單::清單查詢(const QString&)> 清單) {
    挑選視窗::宣告 d;
    d.表單名稱 = QString::fromUtf8(名稱);
    d.標題 = QString::fromUtf8(標題);
    d.寬度twips = 5685;
    d.欄寬 = std::move(欄寬);
    d.規則 = 位置規則::固定窄版;
    d.查詢名稱 = QString::fromUtf8(查詢名稱);
    d.分批清單 = std::move(清單);
    return d;
}
}  // namespace

frm客戶輔助視窗1::frm客戶輔助視窗1(QWidget* p)
    : 篩選挑選視窗(
          [] {
              auto d = 篩選宣告("frm客戶輔助視窗1", "客戶輔助視窗",
                                {1300, 2000, 1800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                                "取得所有客戶資料", 挑選清單::客戶篩選清單查詢);
              // Has to be set before the base constructor runs, since that is where the colours
              // are applied.
              d.標題列著色 = true;
              return d;
          }(),
          QStringLiteral("客戶:"), p) {}

frm廠商輔助視窗1::frm廠商輔助視窗1(QWidget* p)
    : 篩選挑選視窗(
          篩選宣告("frm廠商輔助視窗1", "廠商輔助視窗", {1300, 2000, 1800, 0, 0, 0, 0, 0, 0, 0},
                   "取得所有廠商資料", 挑選清單::廠商篩選清單查詢),
          QStringLiteral("廠商:"), p) {}

frm業務輔助視窗1::frm業務輔助視窗1(QWidget* p)
    : 篩選挑選視窗(篩選宣告("frm業務輔助視窗1", "員工輔助視窗", {1300, 2000, 2300, 0},
                            "取得所有業務資料", nullptr),
                   QStringLiteral("篩選:"), p) {
    // Set here and not in the declaration because the query depends on 來源(), whose buttons do not
    // exist until this body runs; the list is first asked for when the window is shown.
    宣告_.分批清單 = [this](const QString& 鍵) {
        return 挑選清單::收件人篩選清單查詢(鍵, 來源());
    };
    const char* 標題[3] = {"客戶", "廠商", "員工"};
    auto* 列 = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        opt來源[i] = new QRadioButton(QString::fromUtf8(標題[i]), SSPanel1);
        opt來源[i]->setObjectName(QStringLiteral("opt來源"));
        opt來源[i]->setProperty("Index", i);
        列->addWidget(opt來源[i]);
        connect(opt來源[i], &QRadioButton::clicked, this, [this] { 篩選(); });
    }
    列->addStretch(1);
    // Index 0 holds the filter line, so 1 lies between it and the grid.
    static_cast<QVBoxLayout*>(SSPanel1->layout())->insertLayout(1, 列);
    // setChecked does not emit clicked, so this starts no load.
    opt來源[2]->setChecked(true);
}

挑選清單::收件來源 frm業務輔助視窗1::來源() const {
    if (opt來源[0]->isChecked()) return 挑選清單::收件來源::客戶;
    if (opt來源[1]->isChecked()) return 挑選清單::收件來源::廠商;
    return 挑選清單::收件來源::員工;
}
