/*
 * Opens the cheque pick window and the bank pick-list and turns what they leave behind into
 * results for the slip forms. The window fits its columns to the rows already read, so the base
 * class's first start has to run before the measuring. A bank is sought by its typed name first,
 * and the pick-list opens only when that read succeeds without finding one.
 */
#include "cheques/票據挑選視窗.h"

#include <QHeaderView>
#include <QStyle>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/視窗範圍.h"
#include "platform/grid/清單表格.h"

void 票據挑選視窗::首次啟動() {
    挑選視窗::首次啟動();
    if (靠呼叫表單 && parentWidget() && 開啟表單數() > 宣告_.門檻) {
        const QRect 呼叫 = parentWidget()->window()->frameGeometry();
        move(呼叫.x() + 11850 / 每像素twips - frameGeometry().width(),
             呼叫.y() + 1150 / 每像素twips);
        移入可用範圍(this);
    }
    清單表格* t = MSHFlexGrid1;
    const QAbstractItemModel* m = t->model();
    // The cell's own margins and the focus frame's, as the grid draws a text.
    const int 邊 = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 8;
    const QFontMetrics 字(t->font()), 標字(t->horizontalHeader()->font());
    int 加寬 = 0;
    for (int 欄 = 0; 欄 < m->columnCount(); ++欄) {
        if (t->isColumnHidden(欄)) continue;
        int 需 = 標字.horizontalAdvance(m->headerData(欄, Qt::Horizontal).toString()) + 邊;
        for (int 列 = 0; 列 < m->rowCount(); ++列)
            需 = qMax(需, 字.horizontalAdvance(m->index(列, 欄).data().toString()) + 邊);
        // Columns only grow, and 加寬 sums the growth alone: a column of 100 pixels that needs 120
        // adds 20, one that needs 80 adds nothing.
        if (需 <= t->columnWidth(欄)) continue;
        加寬 += 需 - t->columnWidth(欄);
        t->setColumnWidth(欄, 需);
    }
    if (加寬 == 0) return;
    const QRect 螢幕 = 可用螢幕範圍(this);
    const int 寬 = qMin(width() + 加寬, 螢幕.width());
    // The frame's right edge stays where it was placed.
    const int 右 = frameGeometry().right();
    resize(寬, height());
    // right() is the last pixel inside the frame, hence the + 1: a right edge of 799 and a frame
    // 300 wide give a left of 500. The left edge of the screen wins when the two conflict.
    move(qMax(螢幕.left(), 右 - frameGeometry().width() + 1), y());
}

挑選結果 挑選明細票據(const QString& 表單名稱, int 寬度twips, const QVector<int>& 欄寬,
                      std::function<資料集(資料庫連線&, const QString&)> 查詢, QWidget* 父,
                      bool 靠呼叫表單) {
    挑選視窗::宣告 d;
    d.表單名稱 = 表單名稱;
    d.標題 = QStringLiteral("明細新增輔助視窗");
    d.寬度twips = 寬度twips;
    d.高度twips = 6675;
    d.欄寬 = 欄寬;
    d.規則 = 位置規則::固定窄版;
    d.門檻 = 1;
    d.查詢名稱 = QStringLiteral("取得所有銀行資料");
    d.查詢 = std::move(查詢);
    d.雙擊選取 = false;
    票據挑選視窗 w(d, 父);
    w.靠呼叫表單 = 靠呼叫表單;
    w.exec();
    // The choice comes back through the shared hand-over area; the return value of exec is not
    // used.
    return 交接區().gPickRow;
}

兌現銀行 挑選銀行(const QString& 鍵, QWidget* 父) {
    const 挑選結果 r = 開啟銀行輔助視窗(鍵, 父);
    const auto 文字 = [&r](int i) { return r.value(i).toString().trimmed(); };
    return {文字(0), 文字(1), 文字(2), 文字(3)};
}

std::optional<兌現銀行> 查找銀行(const QString& 名稱, QWidget* 父) {
    std::optional<兌現銀行> b;
    if (!連線試行(g().g連線字串, QStringLiteral("依銀行代號取得銀行資料錯誤"), 父,
                  [&](資料庫連線& cn) { b = 兌現畫面::銀行(cn, 名稱); }))
        return std::nullopt;
    // An empty b here means the read worked but no bank matched; a failed read has already
    // returned above, so it never opens the pick-list.
    if (!b) b = 挑選銀行(名稱.trimmed(), 父);
    return b;
}

查找框宣告<兌現銀行> 銀行查找框(QLineEdit* 框, QAbstractButton* 鈕, QWidget* 父) {
    // Both handlers are called after this function has returned, so they hold a copy of the 父
    // pointer; 父 must outlive them.
    return {
        .框 = 框,
        .鈕 = 鈕,
        .查找 = [父](const QString& 名稱) { return 查找銀行(名稱, 父); },
        .挑選 = [父]() -> std::optional<兌現銀行> {
            const 兌現銀行 b = 挑選銀行(QString(), 父);
            return b.代號.isEmpty() ? std::nullopt : std::optional(b);
        },
    };
}
