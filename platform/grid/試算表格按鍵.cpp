// The spreadsheet grid's active cell, keys and mouse.
#include "platform/grid/試算表格內部.h"

// --- Active cell -------------------------------------------------------------------------

int 試算表格::目前列() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

int 試算表格::目前欄() const {
    QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

void 試算表格::設定作用中儲存格(int 列, int 欄) {
    if (!模型_->範圍內(列, 欄)) return;
    if (編輯中_ && (列 != 編輯列_ || 欄 != 編輯欄_)) 完成編輯();
    ++程式移動_;
    selectionModel()->setCurrentIndex(模型_->index(列 - 1, 欄 - 1),
                                      QItemSelectionModel::ClearAndSelect);
    --程式移動_;
    scrollTo(模型_->index(列 - 1, 欄 - 1));
}

bool 試算表格::編輯作用中儲存格() const {
    return 編輯中_ && 目前列() == 編輯列_ && 目前欄() == 編輯欄_;
}

QString 試算表格::作用中文字() const {
    return 編輯作用中儲存格() ? 編輯框_->text() : 文字(目前列(), 目前欄());
}

void 試算表格::設定作用中文字(const QString& 文字) {
    // While the cell is edited the entry becomes the text too, so that the
    // end of the edit stores what was set rather than what was typed.
    if (編輯作用中儲存格()) 編輯框_->setText(文字);
    設定文字(目前列(), 目前欄(), 文字);
}

void 試算表格::捲動至(int 列, int 欄) {
    if (模型_->範圍內(列, 欄)) scrollTo(模型_->index(列 - 1, 欄 - 1), PositionAtTop);
}

void 試算表格::使用者移至(int 列, int 欄) {
    if (!模型_->範圍內(列, 欄)) return;
    QModelIndex i = 模型_->index(列 - 1, 欄 - 1);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void 試算表格::移動作用中儲存格(移動 方式) {
    int r = 目前列(), c = 目前欄();
    if (r < 1 || c < 1) return;
    auto 下一可見欄 = [this](int 從) {
        for (int k = 從 + 1; k <= 欄數(); ++k)
            if (!欄隱藏(k)) return k;
        return 0;
    };
    auto 上一可見欄 = [this](int 從) {
        for (int k = 從 - 1; k >= 1; --k)
            if (!欄隱藏(k)) return k;
        return 0;
    };
    switch (方式) {
        case 移動::不動:
            return;
        case 移動::下一格:
        case 移動::右:
            if (int k = 下一可見欄(c)) return 使用者移至(r, k);
            if (r < 列數())
                if (int k = 下一可見欄(0)) return 使用者移至(r + 1, k);
            return;
        case 移動::左:
            if (int k = 上一可見欄(c)) return 使用者移至(r, k);
            if (r > 1)
                if (int k = 上一可見欄(欄數() + 1)) return 使用者移至(r - 1, k);
            return;
        case 移動::上:
            if (r > 1) 使用者移至(r - 1, c);
            return;
        case 移動::下:
            if (r < 列數()) 使用者移至(r + 1, c);
            return;
    }
}

void 試算表格::currentChanged(const QModelIndex& 目前, const QModelIndex& 先前) {
    QTableView::currentChanged(目前, 先前);
    if (程式移動_ || 目前 == 先前) return;
    if (編輯中_ && (目前.row() + 1 != 編輯列_ || 目前.column() + 1 != 編輯欄_))
        結束編輯程序(移動::不動);
    隱藏下拉選單();
    處理事件([&] { 選取變更.發出(); });
}

void 試算表格::focusInEvent(QFocusEvent* e) {
    ++程式移動_;
    QTableView::focusInEvent(e);
    --程式移動_;
}

// --- Keys -------------------------------------------------------------------------------

int 試算表格::過濾字元(int 字元) {
    int c = 目前欄();
    if (c >= 1 && c <= 欄數() && 模型_->欄_[c - 1].過濾) 字元 = 模型_->欄_[c - 1].過濾(字元);
    if (字元 == 0) return 0;
    按鍵事件 e{字元};
    處理事件([&] { 按鍵.發出(e); });
    return e.按鍵;
}

QString 試算表格::過濾字串(const QString& 字串) {
    QString 結果;
    for (char32_t 字 : 字串.toUcs4()) {
        int k = 過濾字元(int(字));
        if (k >= 32) 結果 += 字元文字(k);
    }
    return 結果;
}

bool 試算表格::由表格處理Esc(const QObject* 接收者) {
    for (auto* w = qobject_cast<const QWidget*>(接收者); w; w = w->parentWidget()) {
        if (auto* 表格 = qobject_cast<const 試算表格*>(w)) return 表格->持有Esc();
        if (w->isWindow()) break;
    }
    return false;
}

bool 試算表格::處理按鍵(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && 持有Esc()) {
        // The edit or the open list takes Esc, and nothing else does: the
        // window's keys never see it (a second Esc is theirs).
        if (!編輯中_) {
            隱藏下拉選單();
            return true;
        }
        按鍵事件 k{27};
        處理事件([&] { 按鍵.發出(k); });
        if (k.按鍵 == 27) 取消編輯();
        return true;
    }
    按下鍵事件 下{e->key(), e->modifiers()};
    處理事件([&] { 按下鍵.發出(下); });
    if (下.按鍵 == 0) return true;

    const int 鍵 = e->key();
    int 字元 = 0;
    if (鍵 == Qt::Key_Return || 鍵 == Qt::Key_Enter)
        字元 = 13;
    else if (鍵 == Qt::Key_Backspace)
        字元 = 8;
    else if (!e->text().isEmpty()) {
        const auto 碼 = e->text().toUcs4();
        if (!碼.isEmpty() && QChar::isPrint(碼[0])) 字元 = int(碼[0]);
    }
    const int 原字元 = 字元;
    if (字元 != 0) 字元 = 過濾字元(字元);
    if (原字元 != 0 && 字元 == 0) return true;

    if (編輯中_) {
        switch (鍵) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (字元 == 13) {
                    結束編輯程序(移動::下一格);
                    return true;
                }
                break;
            case Qt::Key_Tab:
                結束編輯程序(移動::右);
                return true;
            case Qt::Key_Backtab:
                結束編輯程序(移動::左);
                return true;
            case Qt::Key_Up:
                結束編輯程序(移動::上);
                return true;
            case Qt::Key_Down:
                結束編輯程序(移動::下);
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                結束編輯程序(移動::不動);
                setFocus();
                QTableView::keyPressEvent(e);
                return true;
            default:
                break;
        }
        if (字元 >= 32 && 字元 != 原字元) {
            編輯框_->insert(字元文字(字元));
            return true;
        }
        return false;  // the editor takes the key
    }

    const int r = 目前列(), c = 目前欄();
    switch (鍵) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            移動作用中儲存格(移動::下一格);
            return true;
        case Qt::Key_Tab:
            移動作用中儲存格(移動::右);
            return true;
        case Qt::Key_Backtab:
            移動作用中儲存格(移動::左);
            return true;
        case Qt::Key_F2:
            開始編輯程序(QString(), true);
            return true;
        case Qt::Key_Delete:
            if (可編輯(r, c)) 寫入(r, c, QVariant());
            return true;
        case Qt::Key_Backspace:
            開始編輯程序(QString(), false);
            return true;
        case Qt::Key_Escape:
            return true;
        default:
            break;
    }
    if (字元 >= 32) {
        開始編輯程序(字元文字(字元), false);
        return true;
    }
    return false;  // navigation
}

bool 試算表格::event(QEvent* e) {
    if (是表格的Esc(e)) return true;
    if (e->type() == QEvent::KeyPress && 是Tab(static_cast<QKeyEvent*>(e))) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QTableView::event(e);
}

bool 試算表格::是表格的Esc(QEvent* e) {
    // A shortcut of the window on Esc waits while the grid holds it.
    if (e->type() != QEvent::ShortcutOverride || !持有Esc() ||
        static_cast<QKeyEvent*>(e)->key() != Qt::Key_Escape)
        return false;
    e->accept();
    return true;
}

bool 試算表格::編輯框已有(QEvent* e) {
    if (e != 編輯框未收_) return false;
    // The editor had the event and left it: it travels on to the grid's
    // parents (the form's keys), never back into the editor.
    編輯框未收_ = nullptr;
    e->ignore();
    return true;
}

void 試算表格::轉給編輯框(QEvent* e) {
    // What the editor leaves has already travelled up through the grid to
    // the window; it must not travel up a second time from here.
    QCoreApplication::sendEvent(編輯框_, e);
    e->accept();
}

void 試算表格::keyPressEvent(QKeyEvent* e) {
    if (編輯框已有(e)) return;
    if (編輯中_) {
        轉給編輯框(e);
        return;
    }
    if (處理按鍵(e)) {
        e->accept();
        return;
    }
    QTableView::keyPressEvent(e);
}

void 試算表格::inputMethodEvent(QInputMethodEvent* e) {
    if (編輯框已有(e)) return;
    if (編輯中_) {
        轉給編輯框(e);
        return;
    }
    if (!e->commitString().isEmpty()) {
        QString 留下 = 過濾字串(e->commitString());
        if (!留下.isEmpty()) 開始編輯程序(留下, false);
        e->accept();
        return;
    }
    if (!e->preeditString().isEmpty() && 開始編輯程序(QString(), false)) {
        轉給編輯框(e);
        return;
    }
    QTableView::inputMethodEvent(e);
}

// --- Mouse ------------------------------------------------------------------------------

void 試算表格::mousePressEvent(QMouseEvent* e) {
    if (編輯中_) 結束編輯程序(移動::不動);
    QTableView::mousePressEvent(e);
}

void 試算表格::mouseDoubleClickEvent(QMouseEvent* e) {
    QTableView::mouseDoubleClickEvent(e);
    QModelIndex i = indexAt(e->position().toPoint());
    if (!i.isValid() || e->button() != Qt::LeftButton) return;
    處理事件([&] { 雙擊.發出(i.row() + 1, i.column() + 1); });
    if (!編輯中_ && currentIndex() == i) 開始編輯程序(QString(), true);
}

