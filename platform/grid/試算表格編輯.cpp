// The spreadsheet grid's in-cell editing and the editor's place.
#include "platform/grid/試算表格內部.h"

#include "platform/formats/半形數字.h"
#include "platform/forms/訊息.h"

// --- Editing ----------------------------------------------------------------------------

QLineEdit* 試算表格::編輯框() const { return 編輯框_; }

QString 試算表格::編輯文字() const { return 編輯中_ ? 編輯框_->text() : QString(); }

QString 試算表格::編輯用文字(int 列, int 欄) const {
    QVariant v = 值(列, 欄);
    if (v.typeId() == QMetaType::Double) return 數值文字(v.toDouble());
    return v.toString();
}

bool 試算表格::開始編輯() { return 開始編輯程序(QString(), true); }

bool 試算表格::開始編輯程序(const QString& 首字, bool 帶原文) {
    if (編輯中_) return true;
    const int r = 目前列(), c = 目前欄();
    if (!可編輯(r, c)) return false;
    編輯開始事件 e{r, c, 帶原文 ? 編輯用文字(r, c) : QString()};
    處理事件([&] { 編輯開始.發出(e); });
    if (e.取消 || 編輯中_ || r != 目前列() || c != 目前欄() || !可編輯(r, c)) return false;

    編輯列_ = r;
    編輯欄_ = c;
    QValidator* 舊 = const_cast<QValidator*>(編輯框_->validator());
    編輯框_->setValidator(nullptr);
    delete 舊;
    編輯框_->setText(e.文字);
    if (int 上限 = 欄位元組上限(c)) 編輯框_->setValidator(new Big5上限驗證(上限, 編輯框_));
    if (!首字.isEmpty()) 編輯框_->insert(首字);
    QFont f = font();
    if (const auto* 格 = 模型_->取(r, c); 格 && 格->樣式 && 格->樣式->字型) f = *格->樣式->字型;
    編輯框_->setFont(f);
    QVariant 對齊 = 模型_->data(模型_->index(r - 1, c - 1), Qt::TextAlignmentRole);
    編輯框_->setAlignment(Qt::Alignment(對齊.toInt()));
    編輯中_ = true;
    放置編輯框();
    編輯框_->show();
    編輯框_->raise();
    編輯框_->setFocus(Qt::OtherFocusReason);
    return true;
}

namespace {
// A typed number as a column of numbers takes it: ASCII, without blanks
// around or thousands separators; none when the entry is not a number.
std::optional<QString> 數字輸入(const QString& 輸入) {
    QString t = 半形數字(輸入).trimmed();
    if (t.isEmpty()) return t;
    if (!解析數值(t)) return std::nullopt;
    t.remove(QLatin1Char(','));
    return t;
}
}  // namespace

bool 試算表格::結束編輯程序(移動 方式) {
    if (!編輯中_ || 結束中_) return true;
    結束中_ = true;
    const int r = 編輯列_, c = 編輯欄_;
    QString 輸入 = 編輯框_->text();
    編輯中_ = false;
    if (編輯框_->hasFocus()) setFocus(Qt::OtherFocusReason);
    編輯框_->hide();
    if (欄數字(c)) {
        const std::optional<QString> 數字 = 數字輸入(輸入);
        if (!數字) {
            // Refused, never read as 0: the cell keeps what it held.
            結束中_ = false;
            const QString 標題 = 欄標題(c).trimmed();
            警告訊息((標題.isEmpty() ? QStringLiteral("此欄位")
                                     : QStringLiteral("「%1」欄位").arg(標題)) +
                         QStringLiteral("必須輸入數字!"),
                     QStringLiteral("警告"), window());
            return false;
        }
        輸入 = *數字;
    }

    編輯結束事件 e{r, c, 輸入};
    ++處理深度_;
    {
        auto 還原 = qScopeGuard([this] {
            --處理深度_;
            監看列_ = 監看欄_ = 0;
            監看已寫入_ = false;
            結束中_ = false;
        });
        監看列_ = r;
        監看欄_ = c;
        監看已寫入_ = false;
        編輯結束.發出(e);
        // What the handler wrote into the cell itself stands.
        if (!e.取消 && !監看已寫入_) 設定文字(r, c, e.文字);
    }
    if (處理深度_ == 0 && 批次深度_ == 0) 發出變更();
    if (!e.取消 && 目前列() == r && 目前欄() == c) 移動作用中儲存格(方式);
    return true;
}

bool 試算表格::完成編輯() { return 結束編輯程序(移動::不動); }

void 試算表格::取消編輯() {
    if (!編輯中_) return;
    編輯中_ = false;
    if (編輯框_->hasFocus()) setFocus(Qt::OtherFocusReason);
    編輯框_->hide();
}

void 試算表格::放置編輯框() {
    if (!編輯中_) return;
    QRect r = visualRect(模型_->index(編輯列_ - 1, 編輯欄_ - 1));
    編輯框_->setGeometry(r);
}

// --- Geometry ---------------------------------------------------------------------------

void 試算表格::scrollContentsBy(int dx, int dy) {
    QTableView::scrollContentsBy(dx, dy);
    放置編輯框();
    重新放置下拉選單();
}

void 試算表格::updateGeometries() {
    QTableView::updateGeometries();
    放置編輯框();
    重新放置下拉選單();
}

void 試算表格::resizeEvent(QResizeEvent* e) {
    QTableView::resizeEvent(e);
    放置編輯框();
    重新放置下拉選單();
}

