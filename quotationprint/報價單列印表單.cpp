#include "quotationprint/報價單列印表單.h"

#include <memory>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "quotationprint/frm報價單轉Excel檔.h"
#include "quotationprint/rpt報價單.h"
#include "quotationprint/列印公司章.h"

namespace 報價單列印 {

void 列印報價單(const 報價列印要求& 要求, QWidget* 父視窗) {
    auto& s = g();
    const bool Excel = 轉Excel(要求);
    const int n = 每頁列數(要求);
    const 列印明細::選擇 選 = 選擇(要求);
    const QString 階段 = 登入識別();
    // The logo and seal files go with these two, on every path.
    std::unique_ptr<公司資料::列印公司抬頭> 抬頭;
    std::unique_ptr<列印公司章> 章;
    std::unique_ptr<rpt報價單> 版面;
    try {
        忙碌游標 忙;
        資料庫連線 cn(s.g連線字串);
        填入列印明細(cn, 階段, 選, n);
        // The heading of this print, never an earlier one's: no company row
        // is a print error.
        公司資料::讀取列印抬頭(s.g連線字串);
        抬頭 = std::make_unique<公司資料::列印公司抬頭>(true);
        章 = std::make_unique<列印公司章>();
        const 促銷資訊 p = 讀取促銷資訊(cn);
        s.g促銷資訊 = p.文字;
        s.g促銷資訊字體大小 = p.字體大小;
        const 資料集 rs = 讀取列印資料(cn, 階段, 選);
        if (rs.空的()) {
            提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), 父視窗);
            return;
        }
        if (!Excel) {
            版面 = rpt報價單::建立(版面名稱(要求));
            版面->載入();
            版面->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列(), rs.欄位名稱()));
        }
    } catch (const 資料庫錯誤& e) {
        提示訊息(e.訊息(), QStringLiteral("印表錯誤"), 父視窗);
        return;
    }
    if (Excel) {
        s.g列印選項 = 要求.不印備註 ? 0 : 1;
        const 選取 x{階段, 選};
        if (開啟轉Excel) {
            開啟轉Excel(x, 父視窗);
        } else {
            frm報價單轉Excel檔 視窗(x, 父視窗);
            視窗.exec();
        }
        return;
    }
    if (輸出版面) {
        輸出版面(*版面, 要求.預覽, 父視窗);
    } else if (要求.預覽) {
        版面->預覽(父視窗);
    } else {
        版面->列印(false, 父視窗);
    }
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        提示訊息(版面->文件()->錯誤(), QStringLiteral("印表錯誤"), 父視窗);
}

namespace {
// The quotation form prints through the run registered here.
[[maybe_unused]] const bool 已註冊 = 報價列印::註冊(
    [](const 報價列印要求& 要求, QWidget* 父視窗) { 列印報價單(要求, 父視窗); });
}  // namespace

}  // namespace 報價單列印
