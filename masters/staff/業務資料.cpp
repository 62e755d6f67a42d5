#include "masters/staff/業務資料.h"

#include "masters/staff/主檔語法.h"
#include "platform/records/查詢條件.h"

namespace 業務資料 {

namespace {

語法 名冊語法(const QString& 資料表, const QString& 代號欄, const QString& 參數1,
              const QString& 參數2, int 選項) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, 代號欄, 參數1, 參數2, true);
    加入在職條件(w, 選項);
    return 主檔語法::全欄依代號(資料表, 代號欄, w);
}

}  // namespace

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("業務資料");
        d.鍵欄 = QStringLiteral("業務員代號");
        d.更新須有原列 = true;
        d.欄位 = QStringList{"業務員代號", "業務員名稱", "到職日期", "身份證字號", "出生日期",
                             "離職日期",   "聯絡人",     "電話1",    "電話2",      "行動電話",
                             "加保日期",   "退保日期",   "通訊地址", "戶籍地址",   "EMAIL",
                             "備註",       "司機"};
        struct 處 {
            const char* 表;
            const char* 代號欄;
            const char* 名稱欄;
            const char* 名稱;
        };
        static const 處 九處[] = {
            {"銷貨資料", "業務員代號", "", "『銷貨作業系統-業務』"},
            {"銷貨資料", "司機代號", "司機", "『銷貨作業系統-司機』"},
            {"報價作業", "業務員代號", "業務員名稱", "『報價作業系統』"},
            {"進貨資料", "申購人員代號", "申購人員", "『進貨作業系統-申購人員』"},
            {"進貨資料", "採購人員代號", "採購人員", "『進貨作業系統-採購人員』"},
            {"客戶資料", "業務員代號", "業務員名稱", "『客戶管理系統』"},
            {"產品調價記錄", "調價人員代號", "調價人員", "『產品詢價記錄』"},
            {"廠商詢價記錄", "調價人員代號", "調價人員", "『廠商詢價記錄』"},
            {"財產目錄資料", "業務員代號", "業務員名稱", "『財產目錄作業』"},
        };
        for (const 處& p : 九處) {
            連動更新 u{QString::fromUtf8(p.表), QString::fromUtf8(p.代號欄), {}, false};
            if (*p.名稱欄) u.同步 = {{QString::fromUtf8(p.名稱欄), QStringLiteral("業務員名稱")}};
            d.改名連動.append(u);
            d.使用中.append(
                {QString::fromUtf8(p.表), QString::fromUtf8(p.代號欄), QString::fromUtf8(p.名稱)});
        }
        return d;
    }();
    return d;
}

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("業務資料");
        q.欄 = {{"業務員代號", "員工代號", 1200},
                {"業務員名稱", "員工姓名", 1300},
                {"電話1", "電話一", 2000},
                {"行動電話", "行動電話", 2000},
                {"身份證字號", "身份字號", 1600},
                {"出生日期", "出生日期", 1200},
                {"CASE WHEN 司機 = '1' THEN 'V' ELSE '' END", "司機", 600},
                {"業務員代號", "H業務員代號", 0}};
        q.選項 = {{"員工代號", "員工代號:", 10, {{"業務員代號", 比對::開頭為}}, {}, {}, false},
                  {"員工姓名", "員工姓名:", 20, {{"業務員名稱", 比對::包含}}},
                  {"電話 (一)", "電話 (一):", 19, {{"電話1", 比對::開頭為}}},
                  {"行動電話", "行動電話:", 19, {{"行動電話", 比對::開頭為}}},
                  {"身份字號", "身份字號:", 20, {{"身份證字號", 比對::開頭為}}}};
        q.排序 = QStringLiteral("業務員代號");
        q.方塊數 = 1;
        q.初始長度 = 10;
        return q;
    }();
    return q;
}

void 加入在職條件(查詢條件& w, int 選項) {
    if (選項 == 1)
        w.加入(QStringLiteral("(離職日期 = '' Or 離職日期 Is Null)"));
    else if (選項 == 2)
        w.加入(QStringLiteral("離職日期 <> ''"));
}

語法 列印語法(const QString& 參數1, const QString& 參數2, int 選項) {
    return 名冊語法(QStringLiteral("業務資料"), QStringLiteral("業務員代號"), 參數1, 參數2, 選項);
}

語法 員工列印語法(const QString& 參數1, const QString& 參數2, int 選項) {
    return 名冊語法(QStringLiteral("員工資料"), QStringLiteral("員工代號"), 參數1, 參數2, 選項);
}

}  // namespace 業務資料
