#include "masters/products/frm產品牌價資料.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "core/表格工具.h"
#include "core/通用工具.h"
#include "masters/products/產品牌價.h"
#include "menu/功能表單登錄.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/對話按鈕.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"
#include "masters/products/產品權限.h"

註冊功能表單類別(frm產品牌價資料);

namespace {
const QString 起欄 = QStringLiteral("數量(起)");
const QString 迄欄 = QStringLiteral("數量(迄)");
const QString 售價欄 = QStringLiteral("售價");
const QString 備註欄 = QStringLiteral("備註");

}  // namespace

frm產品牌價資料::frm產品牌價資料(QFrame* 牌價標記, QWidget* 父視窗)
    : QDialog(父視窗), 牌價標記_(牌價標記), 代號_(g().g產品代號) {
    setObjectName(QStringLiteral("frm產品牌價資料"));
    setWindowTitle(QStringLiteral("牌價"));
    fml明細 = new 試算表格(this);
    fml明細->setObjectName(QStringLiteral("fml明細"));
    fml明細->設定欄標題({起欄, 迄欄, 售價欄, 備註欄});
    for (int c = 1; c <= 3; ++c) {
        fml明細->設定欄寬字元(c, 10);
        fml明細->設定欄對齊(c, Qt::AlignRight | Qt::AlignVCenter);
    }
    fml明細->設定欄寬字元(4, 20);
    scmd確定 = 對話按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"), this);
    scmd取消 = 對話按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"), this);
    cmd刪除 = 對話按鈕(QStringLiteral("cmd刪除"), QStringLiteral("明細刪除"), this);
    auto* 版面 = new QGridLayout(this);
    版面->addWidget(fml明細, 0, 0, 1, 4);
    版面->addWidget(cmd刪除, 1, 0);
    版面->setColumnStretch(1, 1);
    版面->addWidget(scmd確定, 1, 2);
    版面->addWidget(scmd取消, 1, 3);
    resize(560, 420);
    清除表格(*fml明細);
    設定表格格式(400, *fml明細);
    畫面置中(this);

    fml明細->按鍵.連接(this, [this](按鍵事件& e) {
        if (!檢查上一列(*fml明細)) {
            e.按鍵 = 0;
            警告訊息(QStringLiteral("前一列資料尚未輸入!"), QStringLiteral("警告"), this);
            return;
        }
        if (fml明細->欄標題(fml明細->目前欄()) != 備註欄) e.按鍵 = 按鍵過濾(e.按鍵, 3);
    });
    fml明細->編輯開始.連接(this, [this](編輯開始事件& e) {
        if (fml明細->欄標題(e.欄) == 備註欄) e.文字 = fml明細->文字(e.列, e.欄);
    });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 編輯結束(e); });
    fml明細->選取變更.連接(this, [this] { 更新按鈕(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存牌價資料()) accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmd刪除, &QPushButton::clicked, this, [this] {
        if (fml明細->目前列() > 列數_ || 列數_ == 0) return;
        刪除表格列(*fml明細, 0);
        --列數_;
        更新按鈕();
        fml明細->setFocus();
    });
}

void frm產品牌價資料::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!首次_) return;
    首次_ = false;
    顯示資料();
}

void frm產品牌價資料::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void frm產品牌價資料::更新按鈕() { 設定按鈕狀態(列數_, *fml明細, cmd刪除); }

void frm產品牌價資料::顯示資料() {
    列數_ = 0;
    try {
        忙碌游標 忙碌;
        表格陣列 陣列;
        for (const auto& r : 產品牌價::讀取(g().g連線字串, 代號_))
            陣列.append({r.數量1, r.數量2, r.售價, r.備註});
        if (!陣列.isEmpty()) {
            列數_ = 陣列.size();
            陣列填入表格(*fml明細, 陣列);
            更新列數(列數_, *fml明細);
        }
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
    更新按鈕();
}

void frm產品牌價資料::編輯結束(編輯結束事件& e) {
    const QString 欄 = fml明細->欄標題(e.欄);
    const int 上限 = 欄 == 備註欄 ? 50 : 10;
    if (Big5::位元組數(e.文字) > 上限) {
        e.文字 = 截取字串(e.文字, 上限);
        顯示訊息(QStringLiteral("最多只可輸入%1個字!").arg(上限), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("訊息"), this);
    } else if (欄 != 備註欄) {
        e.文字 = 產品牌價::整理數字(e.文字, 欄 == 售價欄 ? 4 : 3);
    }
    fml明細->setFocus();
    if (!e.取消) 更新列數(列數_, *fml明細);
    更新按鈕();
}

bool frm產品牌價資料::儲存牌價資料() {
    if (產品僅可查詢(this)) return false;
    QVector<產品牌價::列> 列表;
    for (int r = 1; r <= 列數_; ++r)
        列表.append(
            {fml明細->文字(r, 1), fml明細->文字(r, 2), fml明細->文字(r, 3), fml明細->文字(r, 4)});
    try {
        忙碌游標 忙碌;
        產品牌價::儲存(g().g連線字串, 代號_, 列表);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("儲存錯誤"), this);
        return false;
    }
    if (牌價標記_) 牌價標記_->setVisible(列數_ >= 1);
    return true;
}
