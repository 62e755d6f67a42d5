/*
 * Creates a section's controls and keeps them in the order they were added, which is also the
 * order the engine measures and captures them in. Labels and fields copy the layout's default font
 * as it stands at that moment, so a default set later does not reach controls that already exist.
 */
#include "platform/reporting/報表區段.h"

#include "platform/reporting/報表版面.h"

報表區段::報表區段(報表版面* 版面, 區段種類 種類, const QString& 名稱, int 群組層)
    : QObject(版面), 種類_(種類), 群組層_(群組層) {
    setObjectName(名稱);
}

報表版面* 報表區段::版面() const { return dynamic_cast<報表版面*>(parent()); }

void 報表區段::登記(報表控制項* 控制項) { 控制項_.push_back(控制項); }

報表標籤* 報表區段::新增標籤(const QString& 名稱, const QString& 標題, int 左, int 上, int 寬,
                             int 高) {
    auto* 標籤 = new 報表標籤(this, 名稱, 標題);
    標籤->設定位置(左, 上, 寬, 高);
    if (版面()) 標籤->字型 = 版面()->預設字型;
    登記(標籤);
    return 標籤;
}

報表欄位* 報表區段::新增欄位(const QString& 名稱, int 左, int 上, int 寬, int 高,
                             const QString& 資料欄位) {
    auto* 欄位 = new 報表欄位(this, 名稱, 資料欄位);
    欄位->設定位置(左, 上, 寬, 高);
    if (版面()) 欄位->字型 = 版面()->預設字型;
    登記(欄位);
    return 欄位;
}

報表線條* 報表區段::新增線條(const QString& 名稱, int x1, int y1, int x2, int y2) {
    auto* 線 = new 報表線條(this, 名稱, x1, y1, x2, y2);
    登記(線);
    return 線;
}

報表方框* 報表區段::新增方框(const QString& 名稱, int 左, int 上, int 寬, int 高) {
    auto* 框 = new 報表方框(this, 名稱);
    框->設定位置(左, 上, 寬, 高);
    登記(框);
    return 框;
}

報表圖片* 報表區段::新增圖片(const QString& 名稱, int 左, int 上, int 寬, int 高) {
    auto* 圖 = new 報表圖片(this, 名稱);
    圖->設定位置(左, 上, 寬, 高);
    登記(圖);
    return 圖;
}

報表子報表* 報表區段::新增子報表(const QString& 名稱, int 左, int 上, int 寬, int 高) {
    auto* 子 = new 報表子報表(this, 名稱);
    子->設定位置(左, 上, 寬, 高);
    登記(子);
    return 子;
}

// With a repeated name the first control added is returned; an unknown name gives null, so callers
// must check.
報表控制項* 報表區段::控制項(const QString& 名稱) const {
    for (報表控制項* c : 控制項_)
        if (c->objectName() == 名稱) return c;
    return nullptr;
}
