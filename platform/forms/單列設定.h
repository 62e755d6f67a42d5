#pragma once
// The load and save of a one-row settings form, for any window: the row (or
// the card's declared defaults when the table is empty) shown in the card,
// and the card saved in one transaction, the session values set only after
// the commit. Errors are shown under the normal pointer with the form's
// titles; a failed save changes nothing. 設定表單 is built on it; a dialog
// with a layout of its own (系統設定) uses it with its controls bound to a card.

#include <QString>
#include <functional>
#include <optional>

#include "platform/forms/卡片欄位.h"
#include "platform/records/單列資料.h"

class QWidget;

class 單列設定 {
  public:
    單列設定(QWidget* 視窗, 卡片& 卡) : 視窗_(視窗), 卡_(卡) {}

    單列定義 資料表;
    QString 讀取錯誤標題 = QStringLiteral("顯示錯誤");
    QString 儲存錯誤標題 = QStringLiteral("儲存錯誤");
    // The message after a save (under "資料儲存"); empty: none.
    QString 完畢訊息 = {};

    // The row (default: the declared table).
    std::function<std::optional<記錄>(const QString& 連線字串)> 讀取 = {};
    std::function<void(const QString& 連線字串, const 記錄&)> 寫入 = {};
    // After the card shows the row (or the defaults: none).
    std::function<void(const std::optional<記錄>&)> 已載入 = {};
    // The record a save writes, from the card's.
    std::function<void(記錄&)> 組成 = {};
    // After the commit: the session values.
    std::function<void(const 記錄&)> 已儲存 = {};

    bool 載入();
    // Refused (讀取失敗訊息 under 儲存錯誤標題, nothing written) while the
    // window's last read of this row failed, until a read succeeds.
    bool 儲存();
    // The window's last read of the row failed.
    bool 讀取失敗() const;
    static QString 讀取失敗訊息();

  private:
    QWidget* 視窗_;
    卡片& 卡_;
};
