/*
 * Describes the customer import window as data: its names, the caption of its duplicate list and
 * three sources, each pairing a label and file filter with the 客戶轉檔 function that imports it. The
 * base window takes it all through its constructor.
 */
#include "masters/convert/frm客戶基本資料_轉檔.h"

#include "masters/convert/客戶轉檔.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm客戶基本資料_轉檔);

namespace {

轉檔視窗宣告 宣告() {
    轉檔視窗宣告 d;
    d.名稱 = QStringLiteral("frm客戶基本資料_轉檔");
    d.標題 = QStringLiteral("匯入「客戶基本資料」");
    d.清單名稱 = QStringLiteral("lst重複客戶名稱");
    d.清單標題 = QStringLiteral("重複客戶名稱");
    d.來源們 = {
        {QStringLiteral("DBF 資料"),
         QStringLiteral("客戶資料(cust.dbf) ([cC][uU][sS][tT].[dD][bB][fF])"),
         &客戶轉檔::匯入客戶DBF資料},
        {QStringLiteral("MDB 資料"), QStringLiteral("Microsoft Access 資料庫(*.mdb)"),
         &客戶轉檔::匯入客戶MDB資料},
        {QStringLiteral("TXT 資料"), QStringLiteral("客戶資料(客戶.txt)(*.txt)"),
         &客戶轉檔::匯入客戶TXT資料},
    };
    return d;
}

}  // namespace

frm客戶基本資料_轉檔::frm客戶基本資料_轉檔(QWidget* 父) : 舊資料轉檔視窗(宣告(), 父) {}
