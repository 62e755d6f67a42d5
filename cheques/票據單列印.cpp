/*
 * Asks the statement for one row before any layout is built, so an empty result ends in a message;
 * database errors thrown on the way are caught and shown here.
 */
#include "cheques/票據單列印.h"

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"

void 列印票據單(const 語法& q, const QString& 方式, QWidget* 父, const 票據單版面建立& 建立) {
    const QString 標題 = QStringLiteral("錯誤印表");
    auto& s = g();
    try {
        std::unique_ptr<報表版面> v;
        {
            忙碌游標 忙;
            資料庫連線 cn(s.g連線字串);
            if (cn.查詢(q.sql + QStringLiteral(" LIMIT 1"), q.參數).空的()) {
                提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), 父);
                return;
            }
            公司資料::讀取公司抬頭(s.g連線字串);
            v = 建立(s.g公司名稱);
        }
        if (方式 == QStringLiteral("列印"))
            報表輸出::列印(*v, true, 父);
        else
            報表輸出::預覽(*v, 父);
        // A failure kept in the layout's document is not an exception, so the catch below would
        // miss it.
        if (v->文件() && !v->文件()->錯誤().isEmpty()) 提示訊息(v->文件()->錯誤(), 標題, 父);
    } catch (const 資料庫錯誤& e) {
        提示訊息(e.訊息(), 標題, 父);
    }
}
