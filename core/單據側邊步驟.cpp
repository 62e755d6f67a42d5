/*
 * Runs the side steps of a document form: proposing a number, copying, quick lookup, history and
 * printing. The dialogs and the form exchange their input and results through the shared 交接區, so
 * each step fills its fields before opening a dialog and reads the answer afterwards. What differs
 * between documents comes in as a declaration of texts, flags and callbacks.
 */
#include "core/單據側邊步驟.h"

#include "core/frm複製資料.h"
#include "core/公司資料.h"
#include "core/frm記錄.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/單據表單.h"
#include "platform/records/單據作業形狀.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表資料來源.h"

QString 提議單號(const QString& 連線字串, const std::function<QString(資料庫連線&)>& 提案,
                 const QString& 錯誤標題, const QString& 用完標題, QWidget* 父視窗, bool* 用完) {
    if (用完) *用完 = false;
    if (!提案) return {};
    // Held in an optional so that the handlers can end the busy pointer before they show a
    // message.
    std::optional<忙碌游標> 忙(std::in_place);
    try {
        資料庫連線 cn(連線字串);
        return 提案(cn);
    } catch (const 單據失敗& e) {
        忙.reset();
        if (用完) *用完 = true;
        警告訊息(e.訊息(), 用完標題.isEmpty() ? 錯誤標題 : 用完標題, 父視窗);
    } catch (const 資料庫錯誤& e) {
        忙.reset();
        錯誤訊息(e.訊息(), 錯誤標題, 父視窗);
    }
    return {};
}

bool 複製單據(單據表單& 表單, const 單據複製宣告& 宣告) {
    bool 用完 = false;
    const QString 提案 =
        提議單號(表單.單據連線字串(), 宣告.提案, 宣告.錯誤標題, 宣告.用完標題, &表單, &用完);
    // Without 用完停止 the copy goes on with an empty proposal.
    if (用完 && 宣告.用完停止) return false;
    表單.複製提案單號 = 提案;
    auto& 交接 = 交接區();
    // Reset before the dialog opens, so that a confirmation left from an earlier copy cannot count
    // for this one.
    交接.g複製確定 = false;
    交接.g傳回單號 = 提案;
    交接.g複製種類 = 宣告.種類;
    {
        frm複製資料 d(&表單);
        d.exec();
    }
    if (!交接.g複製確定) return false;
    表單.儲存單據(true);
    return true;
}

QString 複製單號(const 單據表單& 表單) {
    const QString 號 = 交接區().g傳回單號.trimmed();
    // An untouched proposal answers "": with "A001" proposed, " A001 " gives "" and "A005" gives
    // "A005".
    return 號 == 表單.複製提案單號.trimmed() ? QString() : 號;
}

void 速查單據(單據表單& 表單, const 單據速查宣告& 宣告) {
    auto& 交接 = 交接區();
    交接.g速查 = 宣告.種類;
    // Both results are emptied first; if the lookup sets neither, 速查結果 returns at once instead of
    // acting on an old choice.
    交接.g傳回單號.clear();
    交接.g主檔代號.clear();
    if (宣告.開啟) 宣告.開啟();
    速查結果(表單, 宣告, 交接.g傳回單號.trimmed(), 交接.g主檔代號.trimmed());
}

void 速查結果(單據表單& 表單, const 單據速查宣告& 宣告, const QString& 單號, const QString& 名稱) {
    if (單號.isEmpty() && 名稱.isEmpty()) return;
    QString 找到;
    if (!連線試行(表單.單據連線字串(), QStringLiteral("速查錯誤"), &表單, [&](資料庫連線& cn) {
            忙碌游標 忙;
            找到 = 宣告.找(cn, 單號, 名稱);
        }))
        return;
    if (!找到.isEmpty()) {
        宣告.顯示(找到);
        return;
    }
    if (宣告.找不到) {
        宣告.找不到(單號, 名稱);
        return;
    }
    QVector<QPair<int, QString>> 條件;
    // A pair's second value picks the search text: 0 takes 單號, any other value 名稱.
    for (const auto& [選項, 依] : 宣告.改查詢) 條件.append({選項, 依 == 0 ? 單號 : 名稱});
    表單.以條件進入查詢(條件);
}

void 開啟單據記錄(單據表單& 表單, const QString& 種類) {
    交接區().g單據種類 = 種類;
    交接區().g單據號碼 = 表單.m目前單號;
    frm記錄(&表單).exec();
}

int 帶入歷史(單據表單& 表單, const 歷史帶入宣告& 宣告) {
    auto& 交接 = 交接區();
    交接.g視窗模式 = 宣告.模式;
    交接.g客戶廠商代號 = 宣告.代號;
    交接.g客戶廠商名稱 = 宣告.名稱;
    const auto 列 = 宣告.開啟 ? 宣告.開啟() : std::nullopt;
    if (!列) return 0;
    const int 加入 = 帶入歷史明細(表單, *列, 宣告.設定);
    if (加入 > 0 && 宣告.帶入後) 宣告.帶入後();
    return 加入;
}

bool 列印單據版面(單據表單& 表單, const 單據印表宣告& 宣告) {
    std::unique_ptr<報表版面> 版面;
    // Declared outside the try block because the logo file must still exist during the preview or
    // printing below.
    std::unique_ptr<公司資料::列印公司抬頭> 抬頭;
    try {
        忙碌游標 忙;
        資料庫連線 cn(表單.單據連線字串());
        if (宣告.準備) {
            抬頭 = std::make_unique<公司資料::列印公司抬頭>(宣告.商標);
            版面 = 宣告.準備(cn);
        } else {
            const 資料集 rs = 宣告.讀取(cn);
            if (rs.空的()) {
                提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), &表單);
                return false;
            }
            抬頭 = std::make_unique<公司資料::列印公司抬頭>(宣告.商標);
            版面 = 宣告.版面();
            版面->載入();
            版面->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列(), rs.欄位名稱()));
        }
    } catch (const 資料庫錯誤& e) {
        提示訊息(e.訊息(), 宣告.錯誤標題, &表單);
        return false;
    }
    if (!版面) {  // 準備 found no row
        提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"), &表單);
        return false;
    }
    if (宣告.預覽)
        版面->預覽(&表單);
    else
        版面->列印(true, &表單);
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        提示訊息(版面->文件()->錯誤(), 宣告.錯誤標題, &表單);
    // True tells that a layout was previewed or printed; an error reported by its document is
    // shown but does not change the answer.
    return true;
}
