#include "statements/frm廠商應付明細轉Excel.h"

#include "core/通用工具.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "statements/frm廠商應付明細.h"
#include "statements/廠商應付明細活頁簿.h"

namespace {
[[maybe_unused]] const bool 已註冊 =
    註冊廠商應付明細活頁簿([](const 廠商應付明細交付& x, QWidget* 父) {
        frm廠商應付明細轉Excel w(*x.列, x.公司名稱, x.備註預設值, 父);
        w.exec();
    });
}  // namespace

frm廠商應付明細轉Excel::frm廠商應付明細轉Excel(列印陣列 列, QString 公司名稱, QString 備註,
                                               QWidget* 父)
    : Excel匯出視窗(QStringLiteral("frm廠商應付明細轉Excel"), QStringLiteral("廠商應付明細轉Excel"),
                    QStringLiteral("將廠商應付明細轉成Excel檔格式"),
                    QStringLiteral("廠商應付明細-") + 今日民國日期() + QStringLiteral(".xlsx"), 父),
      列_(std::move(列)),
      公司名稱_(std::move(公司名稱)),
      備註_(std::move(備註)) {}

void frm廠商應付明細轉Excel::產生Excel報表(const QString& 路徑) {
    忙碌游標 忙;
    if (列_.是空的()) {
        提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), this);
        return;
    }
    Excel活頁簿 簿;
    廠商應付明細活頁簿::產生(簿, 列_, 公司名稱_, 備註_, 今日日期斜線());
    QString 錯誤;
    // Written beside the target and renamed over it: a failure keeps the old file.
    if (!簿.儲存(路徑, &錯誤)) {
        錯誤訊息(錯誤, QStringLiteral("表一轉Excel錯誤"), this);
        return;
    }
    警告訊息(QStringLiteral("檔案存放在：") + 路徑, QStringLiteral("轉Excel成功"), this);
}
