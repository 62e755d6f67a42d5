#include "slips/傳票過帳.h"

#include "platform/database/資料庫.h"
#include "slips/單據交易.h"
#include "slips/單據記錄.h"

namespace 傳票過帳 {

QString 讀取ID(資料庫連線& cn, const QString& 參考) {
    return cn.單值(QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ? LIMIT 1"), {參考})
        .toString()
        .trimmed();
}

void 刪除(資料庫連線& cn, const QString& 參考) {
    單據記錄::刪除連同明細(cn, QStringLiteral("轉帳傳票作業"), QStringLiteral("ID"),
                           QStringLiteral("單號"), 參考, QStringLiteral("轉帳傳票作業明細"),
                           QStringLiteral("ID"));
}

namespace {
QVariant 值或無(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
}  // namespace

void 寫入(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
          const QVector<傳票分錄>& 分錄) {
    try {
        cn.執行(QStringLiteral("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES (?, ?, ?)"),
                {ID, 日期, 參考});
    } catch (const 資料庫錯誤& e) {
        // Said in words of its own: the slip's save would otherwise call it
        // a repeat of the slip's number, or show the engine's text.
        if (e.種類() == 錯誤種類::重複鍵) throw 單據失敗(重複訊息(ID));
        throw;
    }
    int no = 0;
    for (const auto& e : 分錄) {
        cn.執行(
            QStringLiteral("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 借方單號, "
                           "說明, 貸方代號, 貸方科目, 貸方金額, 貸方單號, 貸方說明, ID, NO) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {值或無(e.借方代號), 值或無(e.借方科目), 值或無(e.借方金額), 值或無(e.借方單號),
             值或無(e.說明), 值或無(e.貸方代號), 值或無(e.貸方科目), 值或無(e.貸方金額),
             值或無(e.貸方單號), 值或無(e.貸方說明), ID, ++no});
    }
}

QString 重複訊息(const QString& ID) {
    return QStringLiteral("傳票單號「") + ID + QStringLiteral("」已被使用, 無法產生傳票!");
}

QString 金額文字(double 金額) { return 資料庫::數字文字(金額); }

}  // namespace 傳票過帳
