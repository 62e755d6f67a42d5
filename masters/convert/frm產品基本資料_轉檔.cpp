/*
 * Describes the product import window as data: names, duplicate list caption and two sources, each
 * tied to the 產品轉檔 function that imports it. There is no text source here, unlike the customers'
 * window.
 */
#include "masters/convert/frm產品基本資料_轉檔.h"

#include "masters/convert/產品轉檔.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm產品基本資料_轉檔);

namespace {

轉檔視窗宣告 宣告() {
    轉檔視窗宣告 d;
    d.名稱 = QStringLiteral("frm產品基本資料_轉檔");
    d.標題 = QStringLiteral("匯入「產品基本資料」");
    d.清單名稱 = QStringLiteral("lst重複產品名稱");
    d.清單標題 = QStringLiteral("重複產品名稱");
    d.來源們 = {
        {QStringLiteral("DBF 資料"),
         QStringLiteral("產品資料(cr100.dbf) ([cC][rR]100.[dD][bB][fF])"),
         &產品轉檔::匯入產品DBF資料},
        {QStringLiteral("MDB 資料"), QStringLiteral("Microsoft Access 資料庫(*.mdb)"),
         &產品轉檔::匯入產品MDB資料},
    };
    return d;
}

}  // namespace

frm產品基本資料_轉檔::frm產品基本資料_轉檔(QWidget* 父) : 舊資料轉檔視窗(宣告(), 父) {}
