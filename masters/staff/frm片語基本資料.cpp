#include "platform/forms/記錄表單登錄.h"
#include "masters/staff/frm片語基本資料.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "masters/staff/rpt片語名冊資料表.h"
#include "masters/staff/片語資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"

註冊功能表單類別(frm片語基本資料);
註冊記錄表單類別(frm片語基本資料);

frm片語基本資料::frm片語基本資料(QWidget* 父)
    : 基本資料表單(QStringLiteral("frm片語基本資料"), QStringLiteral("片語基本資料"), 父) {
    資料表 = 片語資料::資料表();
    顯示焦點欄位 = QStringLiteral("txt內容");
    新增焦點欄位 = QStringLiteral("cbo類別");
    載入錯誤標題 = QStringLiteral("取得所有片語代號錯誤");
    顯示錯誤文字 = QStringLiteral("依片語代號顯示資料發生錯誤!");
    const QString 必填 = QStringLiteral("「代號」、「類別」欄位不可為空白!");
    // clang-format off
    宣告卡片({
        {.名稱 = "cbo類別", .種類 = 欄位種類::下拉, .欄 = "類別", .標籤 = "類　　別:",
         .必填訊息 = 必填, .項目 = 片語資料::類別清單(), .可輸入 = false, .成員 = 綁定(cbo類別)},
        {.名稱 = "txt代號", .種類 = 欄位種類::代號, .欄 = "代號", .標籤 = "代　　號:", .長度 = 5,
         .必填訊息 = 必填, .解鎖詢問 = "確定修改代號?", .成員 = 綁定(txt代號)},
        {.名稱 = "txt內容", .欄 = "內容", .標籤 = "內　　容:", .長度 = 50, .成員 = 綁定(txt內容)},
        {.名稱 = "txt備註", .欄 = "備註", .標籤 = "備　　註:", .長度 = 50, .成員 = 綁定(txt備註)},
    });
    // clang-format on
    // Choosing a category while adding proposes its next code.
    connect(cbo類別, &QComboBox::currentIndexChanged, this, [this] {
        if (目前模式_ != 模式::新增 || cbo類別->currentIndex() < 0) return;
        txt代號->setText(取得下一代號());
    });

    查詢面板設定 查詢面板;
    查詢面板.條件框名稱 = QStringLiteral("frame查詢條件");
    宣告查詢(片語資料::查詢(), 查詢面板);
    cbo查詢類別 = new QComboBox(pic查詢明細表);
    cbo查詢類別->setObjectName(QStringLiteral("cbo查詢類別"));
    cbo查詢類別->addItems(片語資料::類別清單());
    cbo查詢類別->setCurrentIndex(-1);
    設定標記(cbo查詢類別, QStringLiteral("-1"));
    pic查詢明細表->條件框額外區()->addWidget(cbo查詢類別);
    // The category chosen is the criterion's text.
    connect(cbo查詢類別, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { pic查詢明細表->txt查詢內容[0]->setText(t); });

    列印宣告 列印;
    列印.資料 = [](const 列印交付& x) { return 片語資料::列印語法(x.參數[0], x.參數[1]); };
    宣告名冊列印(列印, 5, [](const 列印交付&) { return std::make_unique<rpt片語名冊資料表>(); });

    resize(700, 420);
    畫面置中(this);
    清除畫面();
}

QString frm片語基本資料::取得下一代號() {
    const QString 類別 = cbo類別->currentText().trimmed();
    if (類別.isEmpty()) return {};
    QString 代號;
    試行(代號錯誤標題, [&] { 代號 = 片語資料::下一代號(連線字串(), 類別); });
    // Past serial 999 a proposal is six characters: the box shows it whole;
    // its five characters limit what is typed.
    txt代號->setMaxLength(qMax(5, static_cast<int>(代號.size())));
    return 代號;
}

void frm片語基本資料::新增記錄() {
    基本資料表單::新增記錄();
    // The category of the last phrase saved, or the first; either proposes
    // its next code.
    const int i = 上次類別_.isEmpty() ? 0 : qMax(0, cbo類別->findText(上次類別_));
    cbo類別->setCurrentIndex(-1);
    cbo類別->setCurrentIndex(i);
    QWidget* 焦點 = 上次類別_.isEmpty() ? static_cast<QWidget*>(cbo類別) : txt內容;
    焦點->setFocus();
}

void frm片語基本資料::儲存後(bool 新增, bool 改名, const QString& 鍵) {
    上次類別_ = cbo類別->currentText().trimmed();
    基本資料表單::儲存後(新增, 改名, 鍵);
}

void frm片語基本資料::解除鎖定畫面() {
    基本資料表單::解除鎖定畫面();
    // The category of a stored phrase stays as it is.
    if (目前模式_ == 模式::新增)
        可編輯欄位(cbo類別);
    else
        唯讀欄位(cbo類別);
}

int frm片語基本資料::顯示記錄(const QString& 鍵) {
    // A stored code longer than five characters is shown whole.
    txt代號->setMaxLength(32767);
    const int r = 基本資料表單::顯示記錄(鍵);
    txt代號->setMaxLength(qMax(5, static_cast<int>(txt代號->text().size())));
    唯讀欄位(cbo類別);
    return r;
}

void frm片語基本資料::進入查詢() {
    設定鎖定(cbo查詢類別, false);
    基本資料表單::標準進入查詢();
    // A kept category comes back into its list.
    if (pic查詢明細表->選擇() == 0) {
        const QString t = pic查詢明細表->txt查詢內容[0]->text();
        cbo查詢類別->setCurrentIndex(cbo查詢類別->findText(t));
    }
}

void frm片語基本資料::設定查詢條件(int 索引) {
    基本資料表單::設定查詢條件(索引);
    const bool 類別 = 索引 == 0;
    cbo查詢類別->setVisible(類別);
    pic查詢明細表->txt查詢內容[0]->setVisible(!類別);
    if (類別) {
        const QString t = cbo查詢類別->currentText();
        pic查詢明細表->txt查詢內容[0]->setText(t);
    }
}

void frm片語基本資料::開始查詢() {
    if (pic查詢明細表->選擇() == 0)
        pic查詢明細表->txt查詢內容[0]->setText(cbo查詢類別->currentText());
    基本資料表單::開始查詢();
}

void frm片語基本資料::準備列印面板() {
    基本資料表單::準備列印面板();
    // The range boxes are editable only while "列印範圍" is chosen.
    if (pic列印->選擇() != 列印設定().範圍選項)
        for (int i : {0, 1}) 欄位唯讀(pic列印->txt列印範圍[i]);
}
