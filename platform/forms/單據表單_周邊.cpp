// What a slip form has around its header and grid: the side buttons with the
// satellite toolbar Toolbar2, the query list's run, the print panel with its
// layouts and check boxes, totals typed by hand and the cost panel, the
// markers of the slips made from it, and the line numbers of lines typed or
// picked.

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/面板色彩.h"
#include "platform/forms/查詢面板.h"
#include "platform/records/查詢條件.h"

附屬工具列組* 單據表單::宣告側邊(const 單據側邊宣告& d) {
    側邊_ = d.按鈕;
    需單據_ = d.需單據;
    if (!d.無側邊鈕)
        for (const 單據側邊鈕& k : d.按鈕) 建立側邊鈕(k, pic表頭, 表頭_.版面());
    if (d.工具列.isEmpty()) return nullptr;
    側邊工具列_ = new 附屬工具列組({{d.工具列名稱, d.工具列}}, pic基本資料);
    側邊工具列_->按下 = [this](const QString& 鍵) { 執行側邊(鍵); };
    if (auto* 版 = qobject_cast<QBoxLayout*>(pic基本資料->layout()))
        版->insertWidget(0, 側邊工具列_);
    return 側邊工具列_;
}

void 單據表單::執行側邊(const QString& 鍵) {
    for (const 單據側邊鈕& k : 側邊_)
        if (鍵 == QString::fromUtf8(k.鍵)) {
            if (k.動作) k.動作();
            return;
        }
}

QAction* 單據表單::側邊工具鈕(const QString& 鍵) const {
    return 側邊工具列_ ? 側邊工具列_->按鈕(鍵) : nullptr;
}

void 單據表單::單據功能可用(bool 可) {
    for (const QString& 鍵 : 需單據_)
        if (auto* b = pic表頭->findChild<QPushButton*>(QStringLiteral("scmd") + 鍵)) b->setEnabled(可);
    for (const QString& 鍵 : 需單據_)
        if (QAction* a = 側邊工具鈕(鍵)) a->setEnabled(可);
}

void 單據表單::宣告單據列印(const 單據列印宣告& d) {
    列印面板設定 設定;
    設定.轉Excel = d.轉Excel;
    設定.範圍方塊數 = d.範圍.isEmpty() ? d.範圍方塊數 : int(d.範圍.size());
    auto* p = new 列印面板(設定, this);
    設定列印面板(p);
    for (const auto& [名, 標] : d.勾選) 加入列印勾選(QString::fromUtf8(名), QString::fromUtf8(標));
    // The layouts are a group of their own, apart from the range options.
    if (d.選擇框每列 > 0)
        列印選擇框 = 加入報表選擇框(p, d.報表, d.選擇框每列, d.選擇時);
    else if (!d.報表.isEmpty() && !d.報表列名稱.isEmpty())
        報表選項 = 加入報表列(d);
    else if (!d.報表.isEmpty())
        報表選項 = 加入列印選項(QStringLiteral("sopt選擇報表"), QStringLiteral("選擇報表"), d.報表);
    if (!d.範圍.isEmpty())
        設定列印範圍框(p, d.範圍);
    else
        for (int i = 0; i < p->txt列印範圍.size(); ++i) {
            QLineEdit* t = p->txt列印範圍[i];
            if (i < d.方塊長度.size()) t->setMaxLength(d.方塊長度[i]);
            安裝轉大寫(t);
            安裝選取全文(t);
        }
    列印宣告_ = d;
}

QCheckBox* 單據表單::列印勾選(const QString& 名稱) const {
    return pic列印 ? pic列印->findChild<QCheckBox*>(名稱) : nullptr;
}

void 單據表單::準備列印面板() {
    if (!列印宣告_ || !pic列印) return;
    for (QLineEdit* t : pic列印->txt列印範圍) 欄位可編輯(t);
    pic列印->lbl列印單筆->setText(m目前單號);
    if (列印宣告_->開啟時) return 列印宣告_->開啟時();
    放入原文(pic列印->txt列印範圍[0], m目前單號);
    // The open upper end stays in lower case (it sorts after every number).
    放入原文(pic列印->txt列印範圍[1], 列印宣告_->末號同起號 ? m目前單號
                                                         : QString(列印宣告_->單號長度, QLatin1Char('z')));
    if (列印宣告_->開啟時套用條件) 設定列印條件(qMax(0, pic列印->選擇()));
}

void 單據表單::設定列印條件(int 索引) {
    if (!pic列印 || (列印宣告_ ? bool(列印宣告_->開啟時) : !列印範圍依條件)) return;
    const bool 範圍 = 索引 == pic列印->sopt條件設定.size() - 1;
    const int 鎖 = 列印宣告_ ? 列印宣告_->範圍鎖定數 : -1;
    for (int i = 0; i < pic列印->txt列印範圍.size() && (鎖 < 0 || i < 鎖); ++i)
        範圍 ? 欄位可編輯(pic列印->txt列印範圍[i]) : 欄位唯讀(pic列印->txt列印範圍[i]);
    if (範圍) pic列印->txt列印範圍[0]->setFocus();
}

void 單據表單::宣告合計欄(單據合計欄 d) {
    合計欄_ = d;
    const auto 數 = [](double v) { return 資料庫::數字文字(v); };
    const auto 信號 = d.隨寫入 ? &QLineEdit::textChanged : &QLineEdit::textEdited;
    QObject::connect(d.合計, 信號, this, [d, 數] {
        const double 合計 = 資料庫::val(d.合計->text());
        const std::optional<double> 率 = d.稅率();
        const double 稅額 = 率 ? 四捨五入(*率 * 合計 / 100, 0) : 0;
        d.稅額->setText(數(稅額));
        // Both rules give 總計 as a whole number, rounded once.
        d.總計->setText(數(四捨五入(合計 + 稅額, 0)));
        if (d.之後) d.之後();
    });
    QObject::connect(d.稅額, 信號, this, [d, 數] {
        d.總計->setText(數(四捨五入(資料庫::val(d.合計->text()) + 資料庫::val(d.稅額->text()), 0)));
    });
}

QFrame* 單據表單::加入單號標記(const QString& 名稱, QLineEdit* 來源, int 列, int 行) {
    auto* l = new QFrame(pic表頭);
    l->setObjectName(名稱);
    l->setFrameShape(QFrame::HLine);
    l->setLineWidth(2);
    l->hide();
    表頭_.版面()->addWidget(l, 列, 行);
    QObject::connect(來源, &QLineEdit::textChanged, l,
                     [l](const QString& t) { l->setVisible(!t.trimmed().isEmpty()); });
    return l;
}

void 單據表單::執行單據查詢(單據查詢& 查詢, const QString& 排序子句,
                            const std::function<void(查詢條件&)>& 額外) {
    // The columns take their alignment and the grid the focus before the
    // rows are first drawn, so that the list is drawn once (the focus given
    // again after, whatever the query did).
    查詢.對齊欄位();
    pic查詢明細表->焦點至表格();
    執行查詢(單據連線字串(), 查詢.組合(額外 ? 額外 : [](查詢條件&) {}, 排序子句), 查詢.欄寬());
    pic查詢明細表->焦點至表格();
}

void 單據表單::補目前序號(int 序欄) {
    const int 列 = 表格_->目前列();
    if (m明細筆數 == 0 || 列 < 1 || 列 > m明細筆數 || !表格_->文字(列, 序欄).trimmed().isEmpty())
        return;
    double 序 = 列 == 1 ? 1 : 資料庫::val(表格_->文字(列 - 1, 序欄)) + 1;
    auto 已用 = [&](double n) {
        for (int r = 1; r <= m明細筆數; ++r)
            if (r != 列 && !表格_->文字(r, 序欄).trimmed().isEmpty() && 表格_->數值(r, 序欄) == n)
                return true;
        return false;
    };
    while (已用(序)) 序 += 1;
    載入([&] { 表格_->設定文字(列, 序欄, 資料庫::數字文字(序)); });
}

void 單據表單::附加挑選列(const QVector<QVector<QVariant>>& 列, int 序欄, int 鍵欄,
                          const std::function<void(int, const QVector<QVariant>&)>& 寫入) {
    附加挑選列(列, 序欄, 鍵欄, 寫入, 挑選列選項{});
}

毛利面板 單據表單::加入毛利面板(int 列, int 行, int 跨行, int 字數) {
    毛利面板 p;
    p.面板 = 加入表頭面板(QStringLiteral("pic成本"), 列, 行, 跨行);
    p.成本 = 加入標示值(p.面板, QStringLiteral("成本:"), QStringLiteral("lbl成本"), 字數);
    p.毛利 = 加入標示值(p.面板, QStringLiteral("毛利:"), QStringLiteral("lbl毛利"), 字數);
    p.毛利率 = 加入標示值(p.面板, QStringLiteral("毛利率:"), QStringLiteral("lbl毛利率"), 字數);
    return p;
}

void 單據表單::顯示毛利(const 毛利面板& p, double 合計) {
    const double 毛利 = 合計 - 資料庫::val(p.成本->text());
    p.毛利->setText(資料庫::數字文字(毛利));
    p.毛利率->setText(合計 == 0 ? QStringLiteral("0")
                                : 資料庫::數字文字(四捨五入(毛利 / 合計 * 100, 2)));
}
