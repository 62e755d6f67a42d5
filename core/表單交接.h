#pragma once
// What the forms hand each other: the form in front and the grid that the
// mouse-wheel handling serves, a pick-list's answer, a dialog's answer and the
// values a form leaves for the next one it opens. It belongs to the forms, not
// to the session: the logic never reads it. One instance for the running
// program, reached through 交接區().

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class QWidget;

struct 表單交接 {
    // Current form and the grid that the mouse-wheel handling serves
    QPointer<QWidget> g目前表單;
    qint32 g滾輪舊程序 = 0;
    QPointer<QWidget> g滾輪表格;

    // Pick-list results
    QString gPickKey;
    QVector<QVariant> gPickRow = QVector<QVariant>(51);
    QVector<QVector<QVariant>> gPickRows =
        QVector<QVector<QVariant>>(1001, QVector<QVariant>(31));
    bool gPickConfirmed = false;
    QStringList g已選代號;
    QString g產品視窗範圍;
    bool g限本人客戶 = false;
    bool g限司機 = false;

    // Dialog results and other hand-over values
    bool g複製確定 = false;
    QString g複製種類;
    QString g傳回單號;
    QString g傳回日期;
    bool g轉單確定 = false;
    QString g速查;
    QString g轉銷貨客戶代號;
    QString g顯示代號;
    QString g主檔代號;
    QString g停用日期;
    QString g單據種類;
    QString g單據號碼;
    QVector<QVariant> g簡訊資料;
    // The invoice forms' customer rate; a slip form keeps its partner's rate
    // and closing day itself (單據表單::m發票稅率, m結帳日).
    double g發票稅率 = 0;
    double g查詢單價 = 0;
    QString g視窗模式;
    QString g傳遞參數;
    QString g產品代號, g產品名稱;
    QString g客戶廠商代號, g客戶廠商名稱;
    QString g報價明細表種類;
    QString g銷貨單號, g發票號碼, g稅率別;
    double g合計 = 0, g稅額 = 0, g總計 = 0;
    QString g編輯使用者;
    QString g編輯模式;
    QVector<QVector<QVariant>> g使用者清單;
    QString g加項名稱1, g加項名稱2, g加項名稱3, g加項名稱4, g加項名稱5, g加項名稱6, g加項名稱7,
        g加項名稱8;
    QString g減項名稱1, g減項名稱2, g減項名稱3, g減項名稱4;
    // The captions of the custom additions (into g加項名稱1..8) and
    // deductions (g減項名稱1..4) handed over together; one missing is "".
    void 交付加減項名稱(const QStringList& 加項, const QStringList& 減項);

    // Puts every field back to its start value.
    void 重設() { *this = 表單交接{}; }
};

// The one instance of the running program.
表單交接& 交接區();

// Empties gPickRow and hands over in it the first row of 陣列 (fields by
// rows) whose field 0 or field 1 equals the key: 搜尋陣列列 (core/通用工具.h).
void 依條件搜尋陣列(const QVector<QVector<QVariant>>& 陣列, const QString& 鍵值);
