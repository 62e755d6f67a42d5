#include "platform/forms/單據表單.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"

單據表單::單據表單(QWidget* 父) : 記錄表單(父) {}

void 單據表單::建立單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱,
                        const QVector<明細欄位>& 欄, int 列數) {
    auto* 版 = new QVBoxLayout(pic基本資料);
    版->setContentsMargins(4, 4, 4, 4);
    pic表頭 = new QWidget(pic基本資料);
    pic表頭->setObjectName(QStringLiteral("pic表頭"));
    版->addWidget(pic表頭);
    表頭_.建立(pic表頭, 表頭欄位);
    for (const auto& f : 表頭_.欄位()) 監看編輯(f.控制項);

    表格_ = new 試算表格(pic基本資料);
    表格_->setObjectName(表格名稱);
    版->addWidget(表格_, 1);
    QStringList 標題;
    for (const auto& c : 欄) 標題 << c.標題;
    表格_->設定欄標題(標題);
    表格_->設定列數(列數);
    // The lines are the slip: on a low screen the form scrolls rather than
    // squeezing the grid down to a row or two under a tall header.
    表格_->setMinimumHeight(表格_->列高() * (最少可見列數 + 1) + 2 * 表格_->frameWidth() +
                            表格_->horizontalScrollBar()->sizeHint().height());
    for (int i = 0; i < 欄.size(); ++i) {
        const auto& c = 欄[i];
        const int n = i + 1;
        表格_->設定欄寬字元(n, c.寬);
        if (!c.格式.isEmpty()) 表格_->設定欄格式(n, c.格式);
        if (c.位元組 > 0) 表格_->設定欄位元組上限(n, c.位元組);
        表格_->設定欄隱藏(n, c.隱藏);
        表格_->設定欄鎖定(n, c.鎖定);
        表格_->設定欄對齊(n, c.對齊);
        if (c.過濾) 表格_->設定欄按鍵過濾(n, c.過濾);
    }
    表格_->內容變更.連接(this, [this] {
        if (!載入中_) m已編輯 = true;
    });
}

void 單據表單::監看編輯(QWidget* w) {
    auto 標記 = [this] {
        if (!載入中_) m已編輯 = true;
    };
    if (auto* t = qobject_cast<QLineEdit*>(w))
        QObject::connect(t, &QLineEdit::textChanged, this, 標記);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        QObject::connect(c, &QComboBox::currentTextChanged, this, 標記);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        QObject::connect(b, &QAbstractButton::toggled, this, 標記);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        QObject::connect(p, &QPlainTextEdit::textChanged, this, 標記);
}

QVector<QStringList> 單據表單::表格轉陣列(int 列數) const {
    QVector<QStringList> r;
    const int 欄數 = 表格_->欄數();
    for (int 列 = 1; 列 <= 列數; ++列) {
        QStringList 行;
        for (int 欄 = 1; 欄 <= 欄數; ++欄) {
            const QVariant v = 表格_->值(列, 欄);
            行 << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 15)
                                                   : v.toString());
        }
        r.append(行);
    }
    return r;
}

void 單據表單::陣列轉表格(const QVector<QStringList>& 明細) {
    載入([&] {
        QVector<QVector<QVariant>> 陣列;
        for (const auto& 行 : 明細) {
            QVector<QVariant> v;
            for (const auto& s : 行) v << (s.isEmpty() ? QVariant() : QVariant(s));
            陣列.append(v);
        }
        if (!陣列.isEmpty()) 表格_->設定範圍(1, 1, 陣列);
    });
}

void 單據表單::清除畫面() {
    載入([this] {
        表頭_.清除();
        表格_->取消編輯();
        表格_->清除範圍(1, 1, 表格_->列數(), 表格_->欄數());
        表格_->設定作用中儲存格(1, 1);
    });
    m明細筆數 = 0;
}

void 單據表單::鎖定畫面() {
    表頭_.鎖定();
    表格_->設定可輸入(false);
}

void 單據表單::解除鎖定畫面() {
    表頭_.解除鎖定(目前模式() == 模式::新增);
    表格_->設定可輸入(true);
}

void 單據表單::新增記錄() {
    開始卡片模式(模式::新增);
    m目前單號.clear();
    m原單號.clear();
    m原明細.clear();
    m顯示影像.clear();
    m單號可修改 = false;
    設定記錄按鈕(false, true);
    載入([this] {
        表頭_.套用預設();
        新單據();
    });
    m已編輯 = false;
}

void 單據表單::修改記錄() {
    開始卡片模式(模式::修改);
    QCoreApplication::processEvents();
    bool 錯誤 = false;
    const QString 號 = 最新單號(&錯誤);
    if (錯誤) {
        鎖定畫面();
        return;
    }
    if (號.isEmpty()) {
        鎖定畫面();
        記錄訊息::無任何資料(this);
        return;
    }
    設定記錄按鈕(true, true);
    m目前單號 = 號;
    顯示並檢查(號);
}

int 單據表單::顯示記錄(const QString& 鍵) {
    int r = 9;
    m目前單號 = 鍵;
    m單號可修改 = false;
    載入([&] { r = 顯示單據(鍵); });
    if (r == 0) m已編輯 = false;
    return r;
}

bool 單據表單::依單號顯示(const QString& 單號) {
    if (目前模式() != 模式::修改) {
        目前模式_ = 模式::修改;
        設定模式(模式::修改);
    }
    解除鎖定畫面();
    設定記錄按鈕(true, true);
    return 顯示並檢查(單號);
}

void 單據表單::移動記錄(移動方向 方向) {
    QString 號 = m目前單號;
    switch (移動單號(方向, &號)) {
        case 0:
            if (號 != m目前單號 || 方向 == 移動方向::第一筆 || 方向 == 移動方向::最末筆) {
                解除鎖定畫面();
                m目前單號 = 號;
                顯示並檢查(號);
            }
            break;
        case 1:
            到達邊界();
            m單號可修改 = false;
            提示訊息(方向 == 移動方向::上一筆 ? QStringLiteral("目前的資料錄位置在第一筆!")
                                              : QStringLiteral("目前的資料錄位置在最後一筆!"),
                     QStringLiteral("訊息"), this);
            break;
        default:
            break;
    }
}

void 單據表單::還原記錄() {
    if (m目前單號.isEmpty()) {
        新增記錄();
        return;
    }
    顯示並檢查(m目前單號);
}
