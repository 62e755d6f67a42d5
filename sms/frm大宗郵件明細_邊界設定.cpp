/*
 * Edits the single settings row that holds six print margins and the printer kind. The margin
 * boxes are tied to their columns through 卡片_, which 取得資料 and 儲存資料 both hand to a short-lived
 * 單列設定. The radio choice has no entry in that card, so one callback turns the stored code into a
 * checked button on loading and another turns it back on saving. The first start clears the form
 * and then loads it.
 */
#include "sms/frm大宗郵件明細_邊界設定.h"

#include <QGridLayout>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/forms/功能表單登錄.h"
#include "platform/forms/單列設定.h"
#include "platform/forms/欄位工具.h"
#include "sms/大宗郵件資料.h"

註冊功能表單類別(frm大宗郵件明細_邊界設定);

frm大宗郵件明細_邊界設定::frm大宗郵件明細_邊界設定(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm大宗郵件明細_邊界設定"));
    setWindowTitle(QStringLiteral("邊界設定"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 框 = new QFrame(this);
    auto* 版 = new QGridLayout(框);
    版->addWidget(new QLabel(QStringLiteral("印表機:"), 框), 0, 0);
    // The order is fixed by the stored code: index 0, 1 and 2 stand for "1", "2" and "3" when
    // loading and saving.
    const QString 種類[] = {QStringLiteral("點陣( 一張一模 )"), QStringLiteral("點陣( 一張四模 )"),
                            QStringLiteral("噴墨、雷射")};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QRadioButton(種類[i], 框);
        b->setObjectName(QStringLiteral("opt印表機(%1)").arg(i));
        版->addWidget(b, i, 1, 1, 4);
        opt印表機 << b;
    }
    auto 數字框 = [&](const char* 名稱) {
        auto* e = new QLineEdit(框);
        e->setObjectName(QString::fromUtf8(名稱));
        e->setMaxLength(8);
        安裝按鍵過濾(e, 1);
        安裝選取全文(e);
        return e;
    };
    // Tab order: row by row, top before left.
    txt標籤上邊界 = 數字框("txt標籤上邊界");
    txt標籤左邊界 = 數字框("txt標籤左邊界");
    txt直式信封上邊界 = 數字框("txt直式信封上邊界");
    txt直式信封左邊界 = 數字框("txt直式信封左邊界");
    txt橫式信封上邊界 = 數字框("txt橫式信封上邊界");
    txt橫式信封左邊界 = 數字框("txt橫式信封左邊界");
    const std::tuple<const char*, QLineEdit*, QLineEdit*> 列[] = {
        {"標　　籤:", txt標籤上邊界, txt標籤左邊界},
        {"直式信封:", txt直式信封上邊界, txt直式信封左邊界},
        {"橫式信封:", txt橫式信封上邊界, txt橫式信封左邊界}};
    // The radio buttons fill grid rows 0 to 2, so the margins take rows 3 to 5.
    int r = 3;
    for (const auto& [標籤, 上, 左] : 列) {
        版->addWidget(new QLabel(QString::fromUtf8(標籤), 框), r, 0);
        版->addWidget(new QLabel(QStringLiteral("上:"), 框), r, 1);
        版->addWidget(上, r, 2);
        版->addWidget(new QLabel(QStringLiteral("左:"), 框), r, 3);
        版->addWidget(左, r, 4);
        ++r;
    }
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    卡片_.建立(框, {{.名稱 = "txt標籤上邊界", .欄 = "標籤上邊界", .控制項 = txt標籤上邊界},
                     {.名稱 = "txt標籤左邊界", .欄 = "標籤左邊界", .控制項 = txt標籤左邊界},
                     {.名稱 = "txt直式信封上邊界", .欄 = "直式信封上邊界", .控制項 = txt直式信封上邊界},
                     {.名稱 = "txt直式信封左邊界", .欄 = "直式信封左邊界", .控制項 = txt直式信封左邊界},
                     {.名稱 = "txt橫式信封上邊界", .欄 = "橫式信封上邊界", .控制項 = txt橫式信封上邊界},
                     {.名稱 = "txt橫式信封左邊界", .欄 = "橫式信封左邊界", .控制項 = txt橫式信封左邊界}});
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存資料()) 確認結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

void frm大宗郵件明細_邊界設定::首次啟動() {
    清除畫面(this);
    取得資料();
}

bool frm大宗郵件明細_邊界設定::取得資料() {
    // Checked before the load, so a kind is selected even if the callback below is not reached.
    opt印表機[0]->setChecked(true);
    單列設定 p(this, 卡片_);
    p.資料表 = 大宗郵件資料::邊界設定();
    p.讀取錯誤標題 = QStringLiteral("取得資料錯誤");
    p.已載入 = [this](const std::optional<記錄>& 列) {
        const QString 種 = 列 ? 列->value(QStringLiteral("印表機種類")).toString().trimmed() : QString();
        // Compared after trimming: "2" picks index 1 and "3" index 2. A missing row, a null, a
        // blank or another code picks index 0.
        opt印表機[種 == QStringLiteral("2") ? 1 : 種 == QStringLiteral("3") ? 2 : 0]->setChecked(true);
        const std::pair<QLineEdit*, const char*> 預設[] = {
            {txt標籤上邊界, "0"},       {txt標籤左邊界, "0"},       {txt直式信封上邊界, "400"},
            {txt直式信封左邊界, "300"}, {txt橫式信封上邊界, "400"}, {txt橫式信封左邊界, "300"}};
        // Only blank boxes take a default. A stored "0" for 直式信封上邊界 stays "0" and does not turn
        // into "400".
        for (const auto& [框, 值] : 預設)
            if (框->text().trimmed().isEmpty()) 框->setText(QString::fromUtf8(值));
    };
    return p.載入();
}

bool frm大宗郵件明細_邊界設定::儲存資料() {
    單列設定 p(this, 卡片_);
    p.資料表 = 大宗郵件資料::邊界設定();
    p.儲存錯誤標題 = QStringLiteral("儲存資料錯誤");
    // Adds the column that the card does not cover. When neither button 1 nor button 2 is checked
    // the code is "1", which matches the fallback used on loading.
    p.組成 = [this](記錄& r) {
        r.insert(QStringLiteral("印表機種類"), opt印表機[1]->isChecked()   ? QStringLiteral("2")
                                                : opt印表機[2]->isChecked() ? QStringLiteral("3")
                                                                            : QStringLiteral("1"));
    };
    return p.儲存();
}
