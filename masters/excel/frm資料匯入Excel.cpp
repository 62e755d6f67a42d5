#include "masters/excel/frm資料匯入Excel.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/customers/客戶資料.h"
#include "masters/products/產品權限.h"
#include "menu/註冊表單開啟.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/按鈕列.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

using 資料匯入::匯入種類;

namespace {

const QString 提示 = QStringLiteral("請輸入欲匯入的Excel檔!!");

[[maybe_unused]] const bool 已註冊 = [] {
    for (匯入種類 k : {匯入種類::廠商, 匯入種類::客戶, 匯入種類::業務, 匯入種類::產品})
        主選單::註冊功能表單(frm資料匯入Excel::宣告表(k).表單名稱,
                             [k] { return static_cast<QWidget*>(new frm資料匯入Excel(k)); });
    return true;
}();

}  // namespace

const frm資料匯入Excel::宣告& frm資料匯入Excel::宣告表(匯入種類 種類) {
    static const 宣告 表[] = {
        {QStringLiteral("frm廠商資料匯入Excel"), QStringLiteral("廠商資料匯入Excel"),
         QStringLiteral("將Excel檔匯入到廠商資料"), QStringLiteral("frm廠商資料匯入說明")},
        {QStringLiteral("frm客戶資料匯入Excel"), QStringLiteral("客戶資料匯入Excel"),
         QStringLiteral("將Excel檔匯入到客戶資料"), QStringLiteral("frm客戶資料匯入說明")},
        {QStringLiteral("frm業務資料匯入Excel"), QStringLiteral("業務資料匯入Excel"),
         QStringLiteral("將Excel檔匯入到業務資料"), QStringLiteral("frm業務資料匯入說明")},
        {QStringLiteral("frm產品資料匯入Excel"), QStringLiteral("產品資料匯入Excel"),
         QStringLiteral("將Excel檔匯入到產品資料"), QStringLiteral("frm產品資料匯入說明")}};
    return 表[static_cast<int>(種類)];
}

frm資料匯入Excel::frm資料匯入Excel(匯入種類 種類, QWidget* 父) : QDialog(父), 種類_(種類) {
    const 宣告& d = 宣告表(種類);
    setObjectName(d.表單名稱);
    setWindowTitle(d.標題);
    setModal(true);
    auto* 版 = new QGridLayout(this);
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* 橫幅 = new QHBoxLayout(Picture1);
    Label2 = new QLabel(d.說明, Picture1);
    Label2->setObjectName(QStringLiteral("Label2"));
    橫幅->addWidget(Label2);
    版->addWidget(Picture1, 0, 0, 1, 3);
    Label1 = new QLabel(QStringLiteral("請輸入欲匯入的Excel檔:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    版->addWidget(Label1, 1, 0, 1, 3);
    txt存放Excel檔路徑 = new QLineEdit(this);
    txt存放Excel檔路徑->setObjectName(QStringLiteral("txt存放Excel檔路徑"));
    txt存放Excel檔路徑->setMaxLength(32767);
    版->addWidget(txt存放Excel檔路徑, 2, 0, 1, 2);
    cmd開啟舊資料庫檔案 =
        對話按鈕(QStringLiteral("cmd開啟舊資料庫檔案"), QStringLiteral("..."), this);
    版->addWidget(cmd開啟舊資料庫檔案, 2, 2);
    scmd格式說明 = 對話按鈕(QStringLiteral("scmd格式說明"), QStringLiteral("格式說明"), this);
    scmd開始 = 對話按鈕(QStringLiteral("scmd開始"), QStringLiteral("開始匯入"), this);
    scmd離開 = 對話按鈕(QStringLiteral("scmd離開"), QStringLiteral("回前畫面"), this);
    auto* 鈕列 = 靠右按鈕列({scmd開始, scmd離開});
    鈕列->insertWidget(0, scmd格式說明);
    版->addLayout(鈕列, 3, 0, 1, 3);
    StatusBar1 = 對話狀態列(this);
    版->addWidget(StatusBar1, 4, 0, 1, 3);
    StatusBar1->showMessage(提示);

    connect(cmd開啟舊資料庫檔案, &QPushButton::clicked, this, [this] {
        const QString 檔 =
            QFileDialog::getOpenFileName(this, windowTitle(), txt存放Excel檔路徑->text().trimmed(),
                                         QStringLiteral("Excel 活頁簿 (*.xlsx *.xls)"));
        if (!檔.isEmpty()) txt存放Excel檔路徑->setText(檔);  // cancel: quiet
    });
    connect(scmd格式說明, &QPushButton::clicked, this,
            [this] { 顯示註冊表單(宣告表(種類_).說明視窗, QStringLiteral("格式說明"), this); });
    connect(scmd開始, &QPushButton::clicked, this, [this] { 開始(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void frm資料匯入Excel::開始() {
    const QString 路徑 = txt存放Excel檔路徑->text().trimmed();
    if (路徑.isEmpty()) {
        錯誤訊息(QStringLiteral("請輸入欲匯入的Excel檔名!"), QStringLiteral("訊息"), this);
        return;
    }
    // Products: a user who may only query appends nothing.
    if (種類_ == 匯入種類::產品 && 產品僅可查詢(this)) return;
    scmd開始->setEnabled(false);
    scmd離開->setEnabled(false);
    StatusBar1->showMessage(QStringLiteral("轉檔中請稍候!!"));
    StatusBar1->repaint();
    匯入(路徑);
    StatusBar1->showMessage(提示);
    scmd開始->setEnabled(true);
    scmd離開->setEnabled(true);
}

void frm資料匯入Excel::匯入(const QString& 路徑) {
    if (!QFileInfo(路徑).isFile()) {
        警告訊息(QStringLiteral("找不到檔案!"), QStringLiteral("警告"), this);
        return;
    }
    資料匯入::匯入結果 r;
    {
        忙碌游標 忙;
        const 工作階段& s = g();
        // A user limited to his own customers creates only those.
        const bool 限本人 = 種類_ == 匯入種類::客戶 && 客戶資料::限本人(s.g基本資料細部);
        r = 資料匯入::匯入檔案(種類_, 路徑, {s.g連線字串, 今日民國日期(), 限本人, s.g業務員代號});
    }
    if (!r.成功) {
        錯誤訊息(r.錯誤, QStringLiteral("資料匯入錯誤"), this);
        return;
    }
    if (r.筆數 == 0)
        警告訊息(資料匯入::未匯入說明(r), QStringLiteral("警告"), this);
    else
        提示訊息(QStringLiteral("已成功匯入 %1 筆資料!").arg(r.筆數), QStringLiteral("訊息"), this);
    if (!r.清單.isEmpty() || !r.提醒.isEmpty()) {
        frm匯入清單 清單(r, this);
        清單.exec();
    }
}

namespace {
QVector<QStringList> 清單列(const 資料匯入::匯入結果& 結果) {
    QVector<QStringList> r;
    for (const auto& e : 結果.清單)
        r.append({QString::number(e.列), e.欄, e.值, e.原因, e.略過 ? QString() : e.存入});
    return r;
}
}  // namespace

frm匯入清單::frm匯入清單(const 資料匯入::匯入結果& 結果, QWidget* 父)
    : frm匯入清單(QStringLiteral("未匯入或已修改的資料"),
                  {QStringLiteral("列"), QStringLiteral("欄"), QStringLiteral("內容"),
                   QStringLiteral("原因"), QStringLiteral("存入")},
                  清單列(結果), 結果.提醒, 父) {}

frm匯入清單::frm匯入清單(const QString& 標題, const QStringList& 欄標題,
                         const QVector<QStringList>& 列, const QString& 提醒, QWidget* 父)
    : QDialog(父) {
    setObjectName(QStringLiteral("frm匯入清單"));
    setWindowTitle(標題);
    setModal(true);
    auto* 版 = new QVBoxLayout(this);
    lbl提醒 = new QLabel(提醒, this);
    lbl提醒->setObjectName(QStringLiteral("lbl提醒"));
    lbl提醒->setWordWrap(true);
    lbl提醒->setVisible(!提醒.isEmpty());
    版->addWidget(lbl提醒);
    tbl清單 = new QTableWidget(列.size(), 欄標題.size(), this);
    tbl清單->setObjectName(QStringLiteral("tbl清單"));
    tbl清單->setHorizontalHeaderLabels(欄標題);
    tbl清單->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tbl清單->verticalHeader()->hide();
    for (int i = 0; i < 列.size(); ++i)
        for (int c = 0; c < 欄標題.size(); ++c)
            tbl清單->setItem(i, c, new QTableWidgetItem(取第一行(列[i].value(c))));
    tbl清單->horizontalHeader()->setStretchLastSection(true);
    tbl清單->resizeColumnsToContents();
    版->addWidget(tbl清單);
    cmd離開 = 對話按鈕(QStringLiteral("cmd離開"), QStringLiteral("離開"), this);
    版->addWidget(cmd離開, 0, Qt::AlignRight);
    connect(cmd離開, &QPushButton::clicked, this, [this] { accept(); });
    resize(560, 360);
}
