// The slip form's declared save, delete and moves: the steps every slip runs
// around its posting service, in their order.

#include "platform/forms/主檔表單.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄訊息.h"

QString 單據表單::單據連線字串() const {
    const auto& e = 目前記錄表單環境();
    return e.連線字串 ? e.連線字串() : QString();
}

QString 單據表單::儲存錯誤標題() const {
    return 目前模式() == 模式::新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
}

void 單據表單::首次載入() {
    if (!首次新增) return;
    bool 錯誤 = false;
    if (首次讀取最新) 最新單號(&錯誤);
    if (錯誤) {
        鎖定畫面();
        return;
    }
    if (首次讀取片語) 取得所有片語資料(單據連線字串());
    if (首次準備) 首次準備();
    新增記錄();
}

void 單據表單::儲存單據(bool 複製) {
    if (!儲存宣告_.呼叫) return;
    const bool 新增 = 目前模式() == 模式::新增;
    const 單據儲存種類 種類 =
        複製 ? 單據儲存種類::複製 : (新增 ? 單據儲存種類::新增 : 單據儲存種類::修改);
    if (儲存宣告_.拒絕) {
        const QString 拒絕 = 儲存宣告_.拒絕(種類);
        if (!拒絕.isEmpty()) {
            警告訊息(拒絕, QStringLiteral("警告"), this);
            return;
        }
    }
    // An entry the grid refused (no number) is not saved over.
    if (!表格_->完成編輯()) return;
    if (!表頭_.檢查數字(this)) return;
    if (儲存宣告_.準備 && !儲存宣告_.準備(種類)) return;
    補零表頭日期();
    if (儲存宣告_.檢查 && !通過檢查(儲存宣告_.檢查(種類), this)) return;
    const 儲存詢問 問 = 儲存宣告_.詢問 ? 儲存宣告_.詢問(種類) : 儲存詢問{};
    if (!記錄訊息::儲存前詢問(問, 種類 == 單據儲存種類::修改, this)) return;
    const 單據存檔 r = 儲存宣告_.呼叫(種類, 儲存錯誤標題());
    if (!r.成功) {
        if (!r.已說明 && 儲存宣告_.一律嚴重)
            錯誤訊息(r.訊息, r.標題, this);
        else if (!r.已說明)
            顯示單據失敗(r.訊息, r.標題, this);
        if (QWidget* w = r.焦點.isEmpty() ? nullptr : findChild<QWidget*>(r.焦點)) {
            w->setFocus();
        } else if (r.列 > 0) {
            表格_->setFocus();
            表格_->設定作用中儲存格(r.列, std::max(r.欄, 1));
        }
        return;
    }
    儲存完畢訊息(複製);
    if (儲存宣告_.儲存後)
        儲存宣告_.儲存後(r);
    else
        依單號顯示(r.單號, false);
}

void 單據表單::刪除記錄() {
    if (!刪除宣告_.刪除) return;
    if (刪除宣告_.拒絕 || 刪除宣告_.無單號拒絕) {
        const QString 拒絕 = 刪除宣告_.無單號拒絕 && m目前單號.trimmed().isEmpty() ? 顯示錯誤文字
                             : 刪除宣告_.拒絕                                     ? 刪除宣告_.拒絕()
                                                                                 : QString();
        if (!拒絕.isEmpty()) {
            if (刪除宣告_.拒絕為錯誤)
                錯誤訊息(拒絕, QStringLiteral("錯誤"), this);
            else
                警告訊息(拒絕, QStringLiteral("警告"), this);
            return;
        }
    }
    刪除單據(刪除宣告_.刪除, 刪除宣告_.一律嚴重);
}

QString 單據表單::最新單號(bool* 錯誤) {
    QString 單號;
    if (!移動宣告_.最新) return 單號;
    if (!連線試行(單據連線字串(), 移動宣告_.最新錯誤標題, this,
                  [&](資料庫連線& cn) { 單號 = 移動宣告_.最新(cn); }))
        *錯誤 = true;
    else if (移動宣告_.新單留目前)
        m目前單號 = 單號;
    return 單號;
}

int 單據表單::移動單號(移動方向 方向, QString* 單號) {
    static const char* 名[] = {"第一筆", "上一筆", "下一筆", "最末筆"};
    int r = 9;
    if (!移動宣告_.移動) return r;
    連線試行(單據連線字串(), QStringLiteral("移動資料錯誤"), this, [&](資料庫連線& cn) {
        r = 移動宣告_.移動(cn, QString::fromUtf8(名[int(方向)]), 單號);
    });
    return r;
}
