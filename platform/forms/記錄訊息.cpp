#include "platform/forms/記錄訊息.h"

#include <QWidget>

#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"

namespace 記錄訊息 {

QString 應用程式標題() { return QStringLiteral("Tallyforge"); }

QString 詢問標題(const QWidget* 父) {
    const QWidget* 視窗 = 父 ? 父->window() : nullptr;
    const QString 標題 = 視窗 ? 視窗->windowTitle().trimmed() : QString();
    return 標題.isEmpty() ? 應用程式標題() : 標題;
}

bool 確定更新(QWidget* 父) {
    return 詢問訊息(QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"), 父);
}

bool 確定刪除(QWidget* 父) {
    return 詢問訊息(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"), 父);
}

bool 確定還原(QWidget* 父) {
    return 詢問訊息(QStringLiteral("確定要還原此筆資料?"), QStringLiteral("還原詢問"), 父);
}

bool 確定儲存(QWidget* 父) {
    return 詢問訊息(QStringLiteral("確定儲存此筆資料?"), QStringLiteral("儲存詢問"), 父);
}

bool 儲存前詢問(const 儲存詢問& 問, bool 修改, QWidget* 父) {
    if (!問.訊息.isEmpty())
        return 顯示訊息(問.訊息, 訊息按鈕::是否, 問.圖示, 問.標題, 父) == 訊息回答::是;
    return !修改 || 確定更新(父);
}

bool 確定離開(const QString& 問句, QWidget* 父, bool 預設否) {
    return 詢問訊息(問句, 詢問標題(父), 父, 預設否);
}

void 儲存完畢(QWidget* 父) {
    提示訊息(QStringLiteral("資料儲存完畢!"), QStringLiteral("資料儲存"), 父);
}

void 更新完畢(QWidget* 父) {
    提示訊息(QStringLiteral("資料更新完畢!"), QStringLiteral("資料更新"), 父);
}

void 刪除完畢(QWidget* 父) {
    提示訊息(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"), 父);
}

void 無任何資料(QWidget* 父) {
    提示訊息(QStringLiteral("資料庫無任何資料, 請先新增資料!"), QStringLiteral("訊息"), 父);
}

void 已在第一筆(QWidget* 父) {
    提示訊息(QStringLiteral("目前的資料錄位置在第一筆!"), QStringLiteral("訊息"), 父);
}

void 已在最後一筆(QWidget* 父) {
    提示訊息(QStringLiteral("目前的資料錄位置在最後一筆!"), QStringLiteral("訊息"), 父);
}

void 查無任何資料(QWidget* 父) {
    警告訊息(QStringLiteral("查無任何資料!"), QStringLiteral("訊息"), 父);
}

void 寫入錯誤(const 資料庫錯誤& 錯誤, const QString& 標題, const QString& 重複文字, QWidget* 父) {
    錯誤訊息(錯誤.種類() == 錯誤種類::重複鍵 ? 重複文字 : 錯誤.訊息(), 標題, 父);
}

}  // namespace 記錄訊息
