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
    const 排行對象名& o = v.對象;
    加入欄標題({{o.代號標籤, o.代號欄, x, 1260, 中},
                {o.簡稱標籤, o.簡稱欄, x + 1305, 1800, 中},
                {o.全銜標籤, o.全銜標題, x + 3150, 4590, 中},
                {QStringLiteral("lbl金額"), v.金額標題, x + 7785, 1800, 中},
                {QStringLiteral("lbl名次"), QStringLiteral("名　次"), x + 9630, 1080, 中}});
    Detail->高度 = 420;
    const QVector<報表欄位*> 欄們 = {
        欄位(Detail, o.代號框, x, 1260, o.代號欄, 左, {}, 75),
        欄位(Detail, o.簡稱框, x + 1305, 1800, o.簡稱欄, 左, {}, 75),
        欄位(Detail, o.全銜框, x + 3150, 4590, o.全銜欄, 左, {}, 75),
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

對象產品排行版面::對象產品排行版面(版面表頭宣告 表頭, const 對象產品排行版式& v, 語法 查詢,
                                   QString 連線字串)
    : 報表頁首版面(std::move(表頭)),
      對象代號_(v.對象.代號欄),
      對象簡稱_(v.對象.簡稱欄),
      合計_(v.入欄) {
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右, 中 = 水平對齊::置中;
    繫結陳述(std::move(連線字串), std::move(查詢));
    setObjectName(v.物件名稱);
    if (v.字型大小) 預設字型.大小 = v.字型大小;
    const int x = v.左;
    加入欄標題({{v.對象標籤, v.對象標題, x, 1170, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產 品 代 號"), x + 1215, 1710, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), x + 2970,
                 3780, 中},
                {v.入標籤名, v.入標題, x + 6795, 900, 中},
                {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), x + 7740, 900, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("總數量"), x + 8685, 900, 中},
                {QStringLiteral("lbl金額"), v.額標題, x + 9630, 1080, 中}});
    // A rule between parties: at the head of each, or after each.
    報表區段* 對象 = 新增群組(對象代號_);
    if (v.首規則) {
        對象->高度 = 30;
        橫線(對象, v.對象.線名);
        報表版面::群組尾(2)->高度 = 0;
        報表版面::群組尾(2)->可見 = false;
    } else {
        對象->高度 = 0;
        報表區段* 對象尾 = 報表版面::群組尾(2);
        對象尾->高度 = 15;
        橫線(對象尾, v.對象.線名);
    }

    Detail->高度 = 360;
    txt簡稱 = 欄位(Detail, v.對象.簡稱框, x, 1170, {}, 左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品代號"), x + 1215, 1710, QStringLiteral("產品代號"), 左, {},
         75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), x + 2970, 3780, {}, 左, {}, 75);
    txt產品名稱->可伸長 = true;
    txt入數量 = 欄位(Detail, v.入框, x + 6795, 900, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), x + 7740, 900, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), x + 8685, 900, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), x + 9630, 1080, {}, 右, {}, 75);
    if (v.對象小計) {
        // The party subtotal the design keeps hidden.
        報表欄位* 小計 =
            欄位(Detail, v.對象.小計框, x + 9180, 1215, {}, 右, {}, 540);
        小計->可見 = false;
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = v.尾高;
    標籤(尾, v.合計標籤, QStringLiteral("合　　計："), x, 1260, 90);
    txt入數量1 = 欄位(尾, v.入合計框, x + 4500, 3195, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), x + 7740, 900, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), x + 8685, 900, {}, 右, {}, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), x + 9630, 1080, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 對象產品排行版面::ActiveReport_ReportStart() {
    前對象_.clear();
    首列_ = true;
    合計_.歸零();
}

void 對象產品排行版面::Detail_Format() {
    // The short name on a party's first line only, also over a page break.
    const QString 對象 = 欄位文字(對象代號_);
    txt簡稱->設定文字(首列_ || 對象 != 前對象_ ? 欄位文字(對象簡稱_) : QString());
    首列_ = false;
    前對象_ = 對象;
    txt產品名稱->設定文字(分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17));
    合計_.加入列(*this, txt入數量, txt退貨數量, txt數量, txt金額);
}

void 對象產品排行版面::GroupFooter1_Format() {
    合計_.寫入(txt入數量1, txt退貨數量1, txt數量1, Field1);
}

const 排行對象名& 客戶排行對象() {
    static const 排行對象名 o{.代號欄 = "客戶代號", .簡稱欄 = "客戶簡稱", .全銜欄 = "客戶全銜",
                              .代號框 = "txt客戶代號", .簡稱框 = "txt客戶簡稱", .全銜框 = "txt客戶全銜",
                              .代號標籤 = "lbl客戶代號", .簡稱標籤 = "lbl客戶簡稱", .全銜標籤 = "lbl客戶全銜",
                              .全銜標題 = "客　　　戶　　　全　　　銜",
                              .線名 = "lin客戶", .小計框 = "txt客戶小計"};
    return o;
}

const 排行對象名& 廠商排行對象() {
    static const 排行對象名 o{.代號欄 = "廠商代號", .簡稱欄 = "廠商簡稱", .全銜欄 = "廠商全銜",
                              .代號框 = "txt廠商代號", .簡稱框 = "txt廠商簡稱", .全銜框 = "txt廠商全銜",
                              .代號標籤 = "lbl廠商代號", .簡稱標籤 = "lbl廠商簡稱", .全銜標籤 = "lbl廠商全銜",
                              .全銜標題 = "廠　　　商　　　全　　　銜",
                              .線名 = "lin廠商", .小計框 = "txt廠商小計"};
    return o;
}
