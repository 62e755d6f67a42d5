#include "masters/convert/frm客戶基本資料_轉檔.h"

#include "masters/convert/客戶轉檔.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm客戶基本資料_轉檔);

namespace {

using 進度 = std::function<void(const 轉檔::轉檔結果&)>;

template <轉檔::轉檔結果 (*轉)(const 客戶轉檔::轉檔設定&)>
轉檔::轉檔結果 以(const QString& 來源, const QString& 目標, const QString& 密碼, const 進度& p) {
    return 轉({來源, 目標, 密碼, p});
}

// The older-database source is not read yet: the run says so.
轉檔::轉檔結果 尚無舊資料庫(const QString&, const QString&, const QString&, const 進度&) {
    轉檔::轉檔結果 r;
    r.錯誤 = QStringLiteral("「MDB 資料」功能尚未提供!");
    r.驚嘆圖示 = true;
    return r;
}

轉檔視窗宣告 宣告() {
    轉檔視窗宣告 d;
    d.名稱 = QStringLiteral("frm客戶基本資料_轉檔");
    d.標題 = QStringLiteral("匯入「客戶基本資料」");
    d.清單名稱 = QStringLiteral("lst重複客戶名稱");
    d.清單標題 = QStringLiteral("重複客戶名稱");
    d.來源們 = {
        {QStringLiteral("DBF 資料"), QStringLiteral("客戶資料([cC][uU][sS][tT].[dD][bB][fF])"),
         &以<&客戶轉檔::匯入客戶DBF資料>},
        {QStringLiteral("MDB 資料"), QStringLiteral("資料庫檔(*.mdb)"), &尚無舊資料庫},
        {QStringLiteral("TXT 資料"), QStringLiteral("客戶資料(客戶.txt)(*.txt)"),
         &以<&客戶轉檔::匯入客戶TXT資料>},
    };
    return d;
}

}  // namespace

frm客戶基本資料_轉檔::frm客戶基本資料_轉檔(QWidget* 父) : 舊資料轉檔視窗(宣告(), 父) {}
