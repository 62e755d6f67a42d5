#include "accounting/傳票表單共用.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QToolBar>

#include "core/frm複製資料.h"
#include "core/frm速查.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/附屬工具列.h"

傳票單據表單::傳票單據表單(QWidget* 父) : 單據表單(父) {
    setAttribute(Qt::WA_DeleteOnClose);
    單據名稱 = QStringLiteral("傳票");
    新增完畢標題 = QStringLiteral("資料儲存");
    離開鈕詢問 = false;
    停用F2 = true;
}

void 傳票單據表單::建立附屬工具列(const QString& 速查種類) {
    Toolbar2 = 傳票表單::加入複製速查列(
        this, [this] { 複製傳票(); }, [this](const QString& 號) { 速查傳票(號); }, 速查種類);
}

void 傳票單據表單::設定複製鈕(bool 可) {
    if (QAction* a = Toolbar2 ? Toolbar2->按鈕(QStringLiteral("複製")) : nullptr) a->setEnabled(可);
}

void 傳票單據表單::詢問並複製(const std::function<QString(資料庫連線&)>& 提案) {
    if (傳票表單::詢問複製(this, 提案, &提案複製單號_)) 儲存單據(true);
}

void 傳票單據表單::速查並顯示(const QString& 單號, const std::function<bool(資料庫連線&)>& 存在) {
    if (傳票表單::速查(this, 單號, 存在)) 依單號顯示(單號, false);
}

void 傳票單據表單::首次載入() {
    const QString 號 = 交接區().g顯示代號.trimmed();
    交接區().g顯示代號.clear();
    if (號.isEmpty())
        新增記錄();
    else
        依單號顯示(號, false);
}

void 傳票單據表單::新增記錄() {
    單據表單::新增記錄();
    日期框()->setFocus();
    全選文字(日期框());
}

void 傳票單據表單::模式變更(const QString& 模式) {
    if (模式 == 模式::新增) 設定複製鈕(false);
}

void 傳票單據表單::鎖定畫面() {
    單據表單::鎖定畫面();
    設定複製鈕(false);
}

void 傳票單據表單::卸載() { 交接區().gPickKey.clear(); }

namespace 傳票表單 {

附屬工具列組* 加入複製速查列(QMainWindow* 表單, std::function<void()> 複製,
                            std::function<void(const QString& 單號)> 速查, const QString& 速查種類) {
    auto* 列 = new 附屬工具列組({{QStringLiteral("Toolbar2"),
                                  {{QStringLiteral("複製"), QStringLiteral("  複製  "), QStringLiteral("複製")},
                                   {QStringLiteral("速查"), QStringLiteral("速查"), QStringLiteral("速查")}}}},
                                表單);
    列->按下 = [表單, 複製 = std::move(複製), 速查 = std::move(速查), 速查種類](const QString& 鍵) {
        if (鍵 == QStringLiteral("複製")) {
            複製();
            return;
        }
        交接區().g速查 = 速查種類;
        交接區().g傳回單號.clear();
        {
            frm速查 d(表單);
            d.exec();
        }
        const QString 號 = 交接區().g傳回單號.trimmed();
        if (!號.isEmpty()) 速查(號);
    };
    auto* 區 = new QToolBar(表單);
    區->setObjectName(QStringLiteral("附屬工具列區"));
    區->setMovable(false);
    區->addWidget(列);
    表單->addToolBarBreak(Qt::TopToolBarArea);
    表單->addToolBar(Qt::TopToolBarArea, 區);
    return 列;
}

bool 詢問複製(QWidget* 表單, const std::function<QString(資料庫連線&)>& 提案, QString* 提案單號) {
    交接區().g複製種類 = QStringLiteral("傳票");
    交接區().g複製確定 = false;
    提案單號->clear();
    連線試行(g().g連線字串, QStringLiteral("取得單號流水號錯誤"), 表單,
             [&](資料庫連線& cn) { *提案單號 = 提案(cn); });
    交接區().g傳回單號 = *提案單號;
    {
        frm複製資料 d(表單);
        d.exec();
    }
    return 交接區().g複製確定;
}

bool 速查(QWidget* 表單, const QString& 單號, const std::function<bool(資料庫連線&)>& 存在) {
    bool 有 = false;
    if (!連線試行(g().g連線字串, QStringLiteral("速查錯誤"), 表單, [&](資料庫連線& cn) {
            忙碌游標 忙;
            有 = 存在(cn);
        }))
        return false;
    if (!有)
        警告訊息(QStringLiteral("找不到傳票單號「") + 單號 + QStringLiteral("」!"), QStringLiteral("訊息"), 表單);
    return 有;
}

QLineEdit* 加入合計框(QWidget* 父, QHBoxLayout* 版, const QString& 名, const QString& 標) {
    auto* t = new QLineEdit(父);
    t->setObjectName(名);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(true);
    t->setProperty("Tag", QStringLiteral("-1"));
    t->setMaximumWidth(140);
    版->addWidget(new QLabel(標, 父));
    版->addWidget(t);
    return t;
}

QWidget* 加入印表機選項(列印面板* p, QRadioButton* (&選項)[2]) {
    auto* 印 = new QWidget(p);
    印->setObjectName(QStringLiteral("pic印表機"));
    auto* 版 = new QHBoxLayout(印);
    版->setContentsMargins(0, 0, 0, 0);
    版->addWidget(new QLabel(QStringLiteral("印表機:"), 印));
    const char* 種[] = {"點陣", "噴墨、雷射"};
    for (int i = 0; i < 2; ++i) {
        選項[i] = new QRadioButton(QString::fromUtf8(種[i]), 印);
        選項[i]->setObjectName(QStringLiteral("sopt印表機(%1)").arg(i));
        版->addWidget(選項[i]);
    }
    選項[0]->setChecked(true);
    p->額外區()->addWidget(印);
    for (QLineEdit* t : p->txt列印範圍) {
        t->setMaxLength(11);
        安裝選取全文(t);
        安裝轉大寫(t);
    }
    return 印;
}

}  // namespace 傳票表單
