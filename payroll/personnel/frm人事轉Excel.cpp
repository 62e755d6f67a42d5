#include "payroll/personnel/frm人事轉Excel.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/staff/業務資料.h"
#include "payroll/personnel/rpt人事名冊資料表.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel頁區塊.h"

namespace {

struct 欄定義 {
    const char* 標題;
    const char* 欄;
    double 寬;
    enum { 文字, 日期, 數字, 薪資 } 種類 = 文字;
};

const QVector<欄定義>& 版面欄(bool 表二) {
    static const QVector<欄定義> 一{
        {"員工代號", "員工代號", 8},  {"員工姓名", "員工姓名", 8},
        {"身份證號", "身份證號", 13}, {"聯絡電話", "聯絡電話", 13},
        {"行動電話", "行動電話", 13}, {"通　訊　地　址", "通訊地址", 35}};
    static const QVector<欄定義> 二{{"員工代號", "員工代號", 8},
                                    {"員工姓名", "員工姓名", 8},
                                    {"身份證號", "身份證號", 13},
                                    {"聯絡電話", "聯絡電話", 13},
                                    {"行動電話", "行動電話", 13},
                                    {"到職日期", "到職日期", 8, 欄定義::日期},
                                    {"出生日期", "出生日期", 8, 欄定義::日期},
                                    {"勞保費", "扣勞保費", 8, 欄定義::數字},
                                    {"健保費", "扣健保費", 8, 欄定義::數字},
                                    {"薪資", "", 10, 欄定義::薪資},
                                    {"通　訊　地　址", "通訊地址", 35}};
    return 表二 ? 二 : 一;
}

}  // namespace

QString 名冊日期文字(const QString& 日期) {
    const QString t = 日期.trimmed();
    if (t.isEmpty()) return {};
    QString s = QString::number(qint64(資料庫::val(t)));
    if (s.size() < 4) s = s.rightJustified(4, QLatin1Char('0'));
    return s.left(s.size() - 4) + QLatin1Char('/') + s.mid(s.size() - 4, 2) + QLatin1Char('/') +
           s.right(2);
}

void 填寫員工名冊(Excel工作表& 表, const 資料集& rs, bool 表二, const QString& 公司名稱,
                  const QString& 印表日期) {
    const auto& 欄 = 版面欄(表二);
    const int X = 欄.size();
    const int 頁長 = 表二 ? 28 : 41;
    for (int c = 0; c < X; ++c) 表.設定欄寬(c + 1, 欄[c].寬);
    表.設定預設列高(20);
    auto& 版 = 表.版面();
    版.紙張 = 9;
    版.橫向 = 表二;
    版.設定邊界公分(1, 1, 1, 1);
    版.頁首邊界 = 0;
    版.頁尾邊界 = 0;
    auto 表頭 = [&](int 首, int 頁) {
        表.寫入文字(首, 1, 公司名稱);
        合併置中(表.範圍(首, 1, 首, X));
        表.範圍(首, 1, 首, X).字型(QStringLiteral("標楷體"), 20, true);
        表.設定列高(首, 23);
        表.寫入文字(首 + 1, 1, QStringLiteral("員工名冊資料表"));
        合併置中(表.範圍(首 + 1, 1, 首 + 1, X));
        表.範圍(首 + 1, 1, 首 + 1, X).字型(QStringLiteral("標楷體"), 18, true);
        表.寫入文字(首 + 2, 1, QStringLiteral("印表日期：") + 印表日期);
        合併靠左(表.範圍(首 + 2, 1, 首 + 2, 2));
        表.寫入文字(首 + 2, X, QStringLiteral("頁　　次：") + QString::number(頁));
        for (int c = 0; c < X; ++c) 表.寫入文字(首 + 3, c + 1, QString::fromUtf8(欄[c].標題));
        置中(表.範圍(首 + 3, 1, 首 + 3, X));
        表.範圍(首 + 3, 1, 首 + 3, X)
            .邊框(Excel邊::上, Excel框線::中)
            .邊框(Excel邊::下, Excel框線::細);
    };
    Excel區塊排版 排(4, 頁長 - 1, 表頭, 頁長);
    排.新區塊();
    int 件 = 0;
    int 列 = 4;
    // Every cell up to the totals row is centred vertically; done as the
    // rows are reached, since a long sheet's rows are written out behind it.
    int 已置中 = 0;
    auto 垂直置中至 = [&](int 末列) {
        if (末列 > 已置中) 表.範圍(已置中 + 1, 1, 末列, X).垂直對齊(Excel垂直::置中);
        已置中 = qMax(已置中, 末列);
    };
    資料集 r = rs;
    for (r.MoveFirst(); !r.eof(); r.MoveNext()) {
        列 = 排.下一行();
        垂直置中至(列 - 1);
        ++件;
        for (int c = 0; c < X; ++c) {
            const QString 名 = QString::fromUtf8(欄[c].欄);
            switch (欄[c].種類) {
                case 欄定義::文字:
                    表.寫入文字(列, c + 1, r.文字(名).trimmed());
                    break;
                case 欄定義::日期:
                    表.寫入文字(列, c + 1, 名冊日期文字(r.文字(名)));
                    置中(表.範圍(列, c + 1, 列, c + 1));
                    break;
                case 欄定義::數字:
                    表.寫入數字(列, c + 1, 資料庫::val(r.文字(名)));
                    break;
                case 欄定義::薪資:
                    表.寫入文字(
                        列, c + 1,
                        名冊薪資文字(r.文字(QStringLiteral("日月薪")),
                                     r.文字(QStringLiteral("月薪")), r.文字(QStringLiteral("日薪")),
                                     r.文字(QStringLiteral("時薪"))));
                    靠右(表.範圍(列, c + 1, 列, c + 1));
                    break;
            }
        }
        表.範圍(列, 1, 列, X).邊框(Excel邊::下, Excel框線::細);
    }
    const int 合計 = 列 + 1;
    表.寫入文字(合計, 1,
                QStringLiteral("合　　計：") + QString::number(件) + QStringLiteral(" 件"));
    合併靠左(表.範圍(合計, 1, 合計, 2));
    表.範圍(合計, 1, 合計, X).邊框(Excel邊::下, Excel框線::中);
    垂直置中至(合計);
}

frm人事轉Excel::frm人事轉Excel(bool 表二, QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm人事轉Excel"), QStringLiteral("人事轉Excel"),
                    QStringLiteral("將員工名冊轉成Excel檔格式"),
                    QStringLiteral("員工名冊資料表-") + 今日民國日期() + QStringLiteral(".xlsx"),
                    父),
      表二_(表二) {}

void frm人事轉Excel::產生Excel報表(const QString& 路徑) {
    const QString 表 = 表二_ ? QStringLiteral("表二") : QStringLiteral("表一");
    const auto& s = g();
    忙碌游標 忙;
    try {
        const 語法 q = 業務資料::員工列印語法(s.g列印參數1, s.g列印參數2, s.g列印選項);
        資料集 rs;
        {
            資料庫連線 cn(s.g連線字串);
            rs = cn.查詢(q.sql, q.參數);
        }
        if (rs.空的()) {
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
            return;
        }
        Excel活頁簿 簿;
        填寫員工名冊(簿.工作表(), rs, 表二_, s.g公司名稱, 今日日期斜線());
        QString 錯誤;
        if (!簿.儲存(路徑, &錯誤)) {
            錯誤訊息(錯誤, 表 + QStringLiteral("轉Excel錯誤"), this);
            return;
        }
        警告訊息(QStringLiteral("檔案存放在：") + 路徑, 表 + QStringLiteral("轉Excel成功"), this);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), 表 + QStringLiteral("轉Excel錯誤"), this);
    }
}
