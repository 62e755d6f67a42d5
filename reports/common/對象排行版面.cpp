#include "reports/common/對象排行版面.h"

#include "platform/database/資料庫.h"

對象排行版面::對象排行版面(版面表頭宣告 表頭, const 對象排行版式& v, 語法 查詢, QString 連線字串,
                           bool 顯示名次)
    : 報表頁首版面(std::move(表頭)), 顯示名次_(顯示名次) {
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右, 中 = 水平對齊::置中;
    繫結陳述(std::move(連線字串), std::move(查詢));
    setObjectName(v.物件名稱);
    if (v.字型大小) 預設字型.大小 = v.字型大小;
    if (v.邊界.size() == 4) 頁面().設定邊界(v.邊界[0], v.邊界[1], v.邊界[2], v.邊界[3]);
    const int x = v.左;
    const QString 代號 = v.對象 + QStringLiteral("代號"), 簡稱 = v.對象 + QStringLiteral("簡稱"),
                  全銜 = v.對象 + QStringLiteral("全銜");
    const QString 字 = v.對象.left(1), 次 = v.對象.mid(1);
    加入欄標題({{QStringLiteral("lbl") + 代號, 代號, x, 1260, 中},
                {QStringLiteral("lbl") + 簡稱, 簡稱, x + 1305, 1800, 中},
                {QStringLiteral("lbl") + 全銜,
                 字 + QStringLiteral("　　　") + 次 + QStringLiteral("　　　全　　　銜"), x + 3150,
                 4590, 中},
                {QStringLiteral("lbl金額"), v.金額標題, x + 7785, 1800, 中},
                {QStringLiteral("lbl名次"), QStringLiteral("名　次"), x + 9630, 1080, 中}});
    Detail->高度 = 420;
    const QVector<報表欄位*> 欄們 = {
        欄位(Detail, QStringLiteral("txt") + 代號, x, 1260, 代號, 左, {}, 75),
        欄位(Detail, QStringLiteral("txt") + 簡稱, x + 1305, 1800, 簡稱, 左, {}, 75),
        欄位(Detail, QStringLiteral("txt") + 全銜, x + 3150, 4590, 全銜, 左, {}, 75),
        txt金額 = 欄位(Detail, QStringLiteral("txt金額"), x + 7785, 1800, {}, 右, {}, 75),
        txt名次 = 欄位(Detail, QStringLiteral("txt名次"), x + 9630, 1080, {}, 中, {}, 75)};
    if (v.明細字型大小)
        for (報表欄位* f : 欄們) f->字型.大小 = v.明細字型大小;
    橫線(Detail, QStringLiteral("lin明細"), 405);

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = v.尾高;
    報表標籤* 合計 = 標籤(尾, v.合計標籤, QStringLiteral("合　　計："), x, 1260, 90);
    if (v.合計置中) 合計->對齊 = 中;
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), x + 1260, 630, {}, 中, {}, 90);
    標籤(尾, v.件標籤, QStringLiteral("件"), x + 1890, 360, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), x + 6210, 3375, {}, 右, {}, 90);
    Field1->字型.大小 = 14;
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 對象排行版面::ActiveReport_ReportStart() {
    名次_ = 排行名次();
    筆數_ = 0;
    合計_ = 0;
}

void 對象排行版面::Detail_Format() {
    const double 額 = 資料庫::val(欄位文字(QStringLiteral("金額")));
    txt金額->設定文字(金額文字(額));
    const long long 名次 = 名次_.名次(額);
    txt名次->設定文字(顯示名次_ ? QString::number(名次) : QString());
    ++筆數_;
    合計_ += 額;
}

void 對象排行版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆數_));
    Field1->設定文字(金額文字(合計_));
}
