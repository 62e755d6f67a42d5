/*
 * Keeps the paired state of report controls in step: name and objectName, value and printed text,
 * a line's end points and its bounding box. Each control is a QObject child of its section, which
 * therefore deletes it. A failed picture load leaves no picture, not the earlier one.
 */
#include "platform/reporting/報表控制項.h"

#include <QFile>

#include "platform/reporting/報表區段.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/輸出格式.h"

報表控制項::報表控制項(報表區段* 區段, const QString& 名稱, 種類 類)
    : QObject(區段), 類_(類), 名稱_(名稱) {
    setObjectName(名稱);
    connect(this, &QObject::objectNameChanged, this, [this](const QString& n) { 名稱_ = n; });
}

報表區段* 報表控制項::所屬區段() const { return dynamic_cast<報表區段*>(parent()); }

void 報表控制項::設定位置(int 左邊, int 上邊, int 寬度, int 高度) {
    左 = 左邊;
    上 = 上邊;
    寬 = 寬度;
    高 = 高度;
}

報表文字::報表文字(報表區段* 區段, const QString& 名稱, 種類 類) : 報表控制項(區段, 名稱, 類) {}

void 報表文字::設定文字(const QString& 文字) {
    文字_ = 文字;
    值_ = 文字;
}

void 報表文字::設定值(const QVariant& 值) {
    值_ = 值;
    文字_ = 格式化輸出(值, 輸出格式);
}

// Strings skip the direct conversion and go through 解析數字文字, as do other values that QVariant
// cannot convert; text that does not parse counts as 0.
double 報表文字::數值() const {
    if (!值_.isValid() || 值_.isNull()) return 0;
    if (值_.typeId() != QMetaType::QString) {
        bool ok = false;
        const double 直接 = 值_.toDouble(&ok);
        if (ok) return 直接;
    }
    double v = 0;
    return 解析數字文字(值_.toString(), &v) ? v : 0;
}

報表標籤::報表標籤(報表區段* 區段, const QString& 名稱, const QString& 標題)
    : 報表文字(區段, 名稱, 種類::標籤) {
    設定文字(標題);
}

報表欄位::報表欄位(報表區段* 區段, const QString& 名稱, const QString& 欄)
    : 報表文字(區段, 名稱, 種類::欄位), 資料欄位(欄) {}

報表線條::報表線條(報表區段* 區段, const QString& 名稱, int x1, int y1, int x2, int y2)
    : 報表控制項(區段, 名稱, 種類::線條) {
    設定端點(x1, y1, x2, y2);
}

// The end points keep the line's direction while the box is normalised: (300, 50) to (100, 50)
// gives 左 100, 寬 200, 高 0.
void 報表線條::設定端點(int x1, int y1, int x2, int y2) {
    X1 = x1;
    Y1 = y1;
    X2 = x2;
    Y2 = y2;
    設定位置(qMin(x1, x2), qMin(y1, y2), qAbs(x2 - x1), qAbs(y2 - y1));
}

報表方框::報表方框(報表區段* 區段, const QString& 名稱) : 報表控制項(區段, 名稱, 種類::方框) {}

報表圖片::報表圖片(報表區段* 區段, const QString& 名稱) : 報表控制項(區段, 名稱, 種類::圖片) {}

bool 報表圖片::設定圖片資料(const QByteArray& 資料) {
    圖片_ = QImage();
    if (資料.isEmpty()) return false;
    return 圖片_.loadFromData(資料);
}

bool 報表圖片::載入圖片(const QString& 路徑) {
    QFile 檔案(路徑);
    if (!檔案.open(QIODevice::ReadOnly)) {
        圖片_ = QImage();
        return false;
    }
    return 設定圖片資料(檔案.readAll());
}

void 報表圖片::設定圖片(const QImage& 圖片) { 圖片_ = 圖片; }

void 報表圖片::清除圖片() { 圖片_ = QImage(); }

報表子報表::報表子報表(報表區段* 區段, const QString& 名稱)
    : 報表控制項(區段, 名稱, 種類::子報表) {}

報表子報表::~報表子報表() = default;

void 報表子報表::設定報表(std::unique_ptr<報表版面> 報表) {
    報表_ = std::move(報表);
    if (報表_) 報表_->載入();
}

void 設定左端標記(報表文字* 標記, const QString& 文字, bool 顯示, 報表文字* 欄, int 原左) {
    標記->設定文字(顯示 ? 文字 : QString());
    if (!欄) return;
    // Taken before 左 changes, because 右() is 左 + 寬. With 原左 100, right end 1000 and a mark ending
    // at 250, 左/寬 become 250/750 when shown and 100/900 when not.
    const int 右 = 欄->右();
    欄->左 = 顯示 ? qMax(原左, 標記->右()) : 原左;
    欄->寬 = 右 - 欄->左;
}
