#include "payroll/personnel/員工資料.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/查詢條件.h"

namespace 員工資料 {

namespace {

QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

const QStringList& 日期欄位() {
    static const QStringList c{"到職日期", "離職日期", "出生日期"};
    return c;
}

}  // namespace

const QStringList& 表單欄位() {
    static const QStringList c = [] {
        QStringList c{"員工代號", "員工姓名", "到職日期", "身份證號", "聯絡電話", "離職日期",
                      "轉帳銀行", "轉帳帳號", "出生日期", "日月薪",   "月薪",     "日薪",
                      "時薪",     "行動電話", "特休天數", "已休天數", "全勤獎金", "職務加給",
                      "加班費1",  "加班費1_1", "加班費2", "加班費2_1"};
        for (int i = 1; i <= 8; ++i) c << QStringLiteral("其他加項%1").arg(i);
        c << "扣勞保費" << "扣健保費" << "所得稅" << "事假" << "事假單位" << "病假" << "病假單位"
          << "曠職" << "曠職單位" << "遲到扣款" << "遲到扣款2";
        for (int i = 1; i <= 4; ++i) c << QStringLiteral("其他減項%1").arg(i);
        c << "通訊地址" << "戶籍地址";
        return c;
    }();
    return c;
}

const QStringList& 數字欄位() {
    static const QStringList c = [] {
        QStringList c{"月薪", "日薪", "時薪", "特休天數", "已休天數", "全勤獎金", "職務加給",
                      "加班費1", "加班費2"};
        for (int i = 1; i <= 8; ++i) c << QStringLiteral("其他加項%1").arg(i);
        c << "扣勞保費" << "扣健保費" << "所得稅" << "事假" << "病假" << "曠職" << "遲到扣款";
        for (int i = 1; i <= 4; ++i) c << QStringLiteral("其他減項%1").arg(i);
        return c;
    }();
    return c;
}

const QStringList& 保險欄位() {
    static const QStringList c = [] {
        QStringList c;
        for (int i = 1; i <= 12; ++i) c << QStringLiteral("加保日期%1").arg(i);
        for (int i = 1; i <= 12; ++i) c << QStringLiteral("加保金額%1").arg(i);
        c << "勞健保轉出日" << "勞健保轉出日2";
        return c;
    }();
    return c;
}

const QStringList& 附屬表() {
    static const QStringList c{"員工學歷", "員工經歷", "員工特休", "員工家庭", "員工調薪"};
    return c;
}

const 資料表定義& 資料表() {
    static const 資料表定義 d = [] {
        資料表定義 d;
        d.表 = QStringLiteral("員工資料");
        d.鍵欄 = QStringLiteral("員工代號");
        d.欄位 = 表單欄位();
        d.更新須有原列 = true;
        for (const QString& t : 附屬表()) {
            d.改名連動.append({t, QStringLiteral("員工代號")});
            d.連帶刪除表.append({t, QStringLiteral("員工代號")});
        }
        // The attendance records take the current name on every save.
        for (const char* t : {"加班資料", "遲到資料", "請假資料"})
            d.改名連動.append({QString::fromUtf8(t), QStringLiteral("員工代號"),
                               {{QStringLiteral("員工姓名"), QStringLiteral("員工姓名")}}, false});
        for (const char* t : {"發薪資料", "加班資料", "遲到資料", "請假資料"})
            d.使用中.append({QString::fromUtf8(t), QStringLiteral("員工代號"), QString::fromUtf8(t)});
        return d;
    }();
    return d;
}

QString 使用中訊息() {
    return QStringLiteral("因為此筆員工資料包含相關其它資料紀錄, 故無法刪除紀錄!");
}

QString 已被異動訊息() {
    return QStringLiteral("此筆員工資料已被其他使用者異動, 請先還原再修改!");
}

QString 數字文字(const QString& 文字) { return 資料庫::數字文字(資料庫::val(文字)); }

記錄 整理(const 記錄& 畫面) {
    記錄 r;
    for (const QString& c : 表單欄位()) {
        QString v = 文字(畫面.value(c));
        if (數字欄位().contains(c))
            v = 數字文字(v);
        else if (日期欄位().contains(c) && v.size() == 6)
            v.prepend(QLatin1Char('0'));
        r.insert(c, v);
    }
    return r;
}

namespace {
QString 兩位小數(double 值) { return 資料庫::數字文字(四捨五入(值, 2)); }
}  // namespace

薪資推算 由月薪推算(const QString& 月薪) {
    const double m = 資料庫::val(月薪);
    const 十進位數 日 = 十進位四捨五入(m / 30, 0);
    return {(日.負 ? QStringLiteral("-") : QString()) + 日.整數, 兩位小數(m / 30 / 8)};
}

QString 由日薪推算時薪(const QString& 日薪) { return 兩位小數(資料庫::val(日薪) / 8); }

bool 身份證號有效(const QString& 號碼) {
    const QString s = 號碼.trimmed();
    if (s.size() != 10) return true;
    const QChar 首 = s.at(0);
    if (首 < QLatin1Char('A') || 首 > QLatin1Char('Z')) return true;
    if (!QStringLiteral("1289").contains(s.at(1))) return true;
    for (int i = 1; i < 10; ++i)
        if (!s.at(i).isDigit() || s.at(i).unicode() > '9') return true;
    // The letter's two-digit number (A 10 ... Z 33, as the ID cards assign them).
    static const int 字母碼[26] = {10, 11, 12, 13, 14, 15, 16, 17, 34, 18, 19, 20, 21,
                                   22, 35, 23, 24, 25, 26, 27, 28, 29, 32, 30, 31, 33};
    const int n = 字母碼[首.unicode() - 'A'];
    int 和 = n / 10 + (n % 10) * 9;
    static const int 權[9] = {8, 7, 6, 5, 4, 3, 2, 1, 1};
    for (int i = 0; i < 9; ++i) 和 += (s.at(i + 1).unicode() - '0') * 權[i];
    return 和 % 10 == 0;
}

QString 儲存檢查(const 記錄& 資料) {
    const auto 值 = [&](const char* 欄) { return 文字(資料.value(QString::fromUtf8(欄))); };
    if (值("員工代號").isEmpty() || 值("員工姓名").isEmpty())
        return QStringLiteral("「員工代號」、「員工姓名」欄位不可為空白!");
    for (const QString& c : 日期欄位())
        if (檢查日期(文字(資料.value(c))) != 0) return QStringLiteral("「%1」輸入錯誤!").arg(c);
    if (!身份證號有效(值("身份證號"))) return QStringLiteral("「身份證號」輸入錯誤!");
    return {};
}

void 寫入(const QString& 連線字串, bool 新增, const QString& 原鍵, const 記錄& 原值,
          const 記錄& 資料, QString* 新影像) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // The form's checks again, for every caller.
    if (const QString 錯 = 儲存檢查(資料); !錯.isEmpty()) throw 資料庫錯誤(錯誤種類::其他, 0, 錯);
    if (新增) {
        // The insurance columns are not among the declared ones: they stay null.
        記錄程序::新增(cn, 資料表(), 資料);
        t.認可();
        return;
    }
    const QStringList& 欄 = 表單欄位();
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM 員工資料 WHERE 員工代號 = ?")
                                  .arg(欄.join(QStringLiteral(", "))),
                              {原鍵});
    if (rs.空的()) throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::原列不存在訊息());
    for (int i = 0; i < 欄.size(); ++i)
        if (文字(rs.值(i)) != 文字(原值.value(欄[i])))
            throw 資料庫錯誤(錯誤種類::其他, 0, 已被異動訊息());
    const QString 新鍵 = 記錄程序::存放鍵後(資料表(), 原鍵, 資料);
    if (新鍵 != 原鍵)
        cn.執行(QStringLiteral("UPDATE 發薪資料 SET 薪資單號 = TRIM(IFNULL(薪資月份, '')) || ?, "
                               "員工代號 = ? WHERE 員工代號 = ?"),
                {新鍵, 新鍵, 原鍵});
    記錄程序::更新(cn, 資料表(), 原鍵, 資料);
    if (新影像) *新影像 = 記錄程序::存後影像(cn, 資料表(), 原鍵, 資料);
    t.認可();
}

附屬狀態 讀取附屬狀態(const QString& 連線字串, const QString& 代號) {
    附屬狀態 s;
    資料庫連線 cn(連線字串);
    const QString 鍵 = 代號.trimmed();
    for (int i = 0; i < 附屬表().size(); ++i)
        s.清單[i] = cn.單值(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 員工代號 = ?")
                                .arg(附屬表()[i]),
                            {鍵})
                        .toInt() > 0;
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM 員工資料 WHERE 員工代號 = ?")
                                  .arg(保險欄位().join(QStringLiteral(", "))),
                              {鍵});
    if (!rs.空的())
        for (int i = 0; i < rs.欄位數(); ++i) s.勞健保 = s.勞健保 || !文字(rs.值(i)).isEmpty();
    return s;
}

加減項名稱 讀取加減項名稱(const QString& 連線字串) {
    加減項名稱 n;
    讀取加減項名稱(連線字串, &n);
    return n;
}

void 讀取加減項名稱(const QString& 連線字串, 加減項名稱* 名稱) {
    加減項名稱& n = *名稱;
    n = {};
    資料庫連線 cn(連線字串);
    const 資料集 加 = cn.查詢(QStringLiteral("SELECT * FROM 自訂加項 LIMIT 1"));
    if (!加.空的())
        for (int i = 0; i < 8; ++i) n.加項[i] = 文字(加.值(QStringLiteral("加項%1").arg(i + 1)));
    n.加項已讀 = true;
    const 資料集 減 = cn.查詢(QStringLiteral("SELECT * FROM 自訂減項 LIMIT 1"));
    if (!減.空的())
        for (int i = 0; i < 4; ++i) n.減項[i] = 文字(減.值(QStringLiteral("減項%1").arg(i + 1)));
    n.減項已讀 = true;
}

const 查詢定義& 查詢() {
    static const 查詢定義 q = [] {
        查詢定義 q;
        q.來源 = QStringLiteral("員工資料");
        q.欄 = {{"員工代號", "員工代號", 1500}, {"員工姓名", "員工姓名", 1600},
                {"身份證號", "身份證號", 1600}, {"聯絡電話", "聯絡電話", 2000},
                {"行動電話", "行動電話", 2000}, {"轉帳帳號", "轉帳帳號", 0},
                {"出生日期", "出生日期", 1200}, {"員工代號", "H員工代號", 0}};
        q.選項 = {{"員工代號", "員工代號:", 10, {{"員工代號", 比對::包含}}},
                  {"員工姓名", "員工姓名:", 10, {{"員工姓名", 比對::包含}}},
                  {"身份證號", "身份證號:", 15, {{"身份證號", 比對::包含}}},
                  {"聯絡電話", "聯絡電話:", 19, {{"聯絡電話", 比對::包含}}},
                  {"行動電話", "行動電話:", 19, {{"行動電話", 比對::包含}}},
                  {"通訊地址", "通訊地址:", 100, {{"通訊地址", 比對::包含}}}};
        q.排序 = QStringLiteral("員工代號");
        q.方塊數 = 1;
        q.轉大寫 = true;
        q.初始長度 = 10;
        return q;
    }();
    return q;
}

}  // namespace 員工資料
