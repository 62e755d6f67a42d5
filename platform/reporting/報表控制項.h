#pragma once
// The controls of a report section: labels, fields, lines, boxes and images.
// Positions and sizes are twips relative to the section's top left corner.
// Each control is a QObject named as the layout names it, so tests find it with
// findChild<QObject*>(name) (the classes carry no meta-object of their own: moc
// takes no class names outside ASCII, so casts are dynamic_cast); plain properties are public
// members that event handlers set directly (txt小計->可見 = false; txt備註->上 = 900;).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>

class 報表區段;
class 報表版面;

enum class 水平對齊 : quint8 { 靠左, 置中, 靠右 };
enum class 垂直對齊 : quint8 { 靠上, 置中, 靠下 };

struct 報表字型 {
    QString 名稱 = QStringLiteral("新細明體");  // the face as layouts name it
    double 大小 = 10;                           // points
    bool 粗體 = false;
    bool 斜體 = false;
    bool 底線 = false;
    bool 刪除線 = false;
    bool operator==(const 報表字型&) const = default;
};

// Which sides of a text box or box are ruled.
struct 框線設定 {
    bool 左 = false, 上 = false, 右 = false, 下 = false;
    int 寬 = 15;  // twips
    QColor 顏色 = Qt::black;
    void 全部(bool 開) { 左 = 上 = 右 = 下 = 開; }
    bool 有() const { return 左 || 上 || 右 || 下; }
};

class 報表控制項 : public QObject {
  public:
    enum class 種類 : quint8 { 標籤, 欄位, 線條, 方框, 圖片, 子報表 };

    報表控制項(報表區段* 區段, const QString& 名稱, 種類 類);
    種類 類別() const { return 類_; }
    報表區段* 所屬區段() const;
    // The objectName, kept beside it: every page item the control prints
    // carries it.
    const QString& 名稱() const { return 名稱_; }

    void 設定位置(int 左邊, int 上邊, int 寬度, int 高度);
    int 右() const { return 左 + 寬; }
    int 下() const { return 上 + 高; }

    int 左 = 0;
    int 上 = 0;
    int 寬 = 0;
    int 高 = 0;
    bool 可見 = true;

  private:
    種類 類_;
    QString 名稱_;
};

// What a text control holds: a value (bound or set by code) and the text it
// prints. 設定值 formats the value through the output format; 設定文字 sets the
// printed text as it stands.
class 報表文字 : public 報表控制項 {
  public:
    報表文字(報表區段* 區段, const QString& 名稱, 種類 類);

    QString 文字() const { return 文字_; }
    void 設定文字(const QString& 文字);
    QVariant 值() const { return 值_; }
    void 設定值(const QVariant& 值);
    // The value as a number (0 when it is empty or no number), for handlers that
    // add up what a field shows.
    double 數值() const;

    QString 輸出格式;
    報表字型 字型;
    QColor 前景色 = Qt::black;
    QColor 背景色 = Qt::transparent;
    水平對齊 對齊 = 水平對齊::靠左;
    垂直對齊 垂直 = 垂直對齊::靠上;
    bool 自動換行 = true;  // wrap within the width; without it the text stays on one line
    bool 可伸長 = false;   // the box grows (and its section with it) to show all lines
    bool 可縮短 = false;   // the box shrinks to the lines it shows
    bool 直書 = false;     // vertical writing: CJK glyphs turned a quarter turn left
    框線設定 框線;
    // The layout's size of a text a handler has set smaller (容納文字): the
    // text keeps that size's baseline (0: the text's own size is the layout's).
    double 基線字級 = 0;

  private:
    QString 文字_;
    QVariant 值_;
};

// A mark printed at the left end of a field's box (the "V" of a remittance
// at the cash): while 顯示, the mark shows and the field's text keeps right
// of it; else the mark is empty and the field has its box from 原左 (its
// left as laid out) again. The field's right end stays.
void 設定左端標記(報表文字* 標記, const QString& 文字, bool 顯示, 報表文字* 欄, int 原左);

class 報表標籤 : public 報表文字 {
  public:
    報表標籤(報表區段* 區段, const QString& 名稱, const QString& 標題 = {});
    QString 標題() const { return 文字(); }
    void 設定標題(const QString& 標題) { 設定文字(標題); }
};

enum class 彙總類型 : quint8 { 無, 合計, 筆數, 平均, 最小, 最大 };
enum class 彙總範圍 : quint8 { 群組, 頁, 報表 };
enum class 累計方式 : quint8 { 無, 群組, 全部 };
enum class 特殊欄位 : quint8 { 無, 頁碼, 總頁數 };

class 報表欄位 : public 報表文字 {
  public:
    報表欄位(報表區段* 區段, const QString& 名稱, const QString& 資料欄位 = {});

    // The column whose value the field shows (by name, or by index for arrays
    // without names). Empty: the field is set by code.
    QString 資料欄位;

    // Summary: the engine keeps the sum (count, ...) of 資料欄位, or of the value of
    // 彙總來源 after its section's format event, over every detail row of the range
    // (hidden rows too), and sets it as the field's value before the field's own
    // section is formatted. A handler may still overwrite it.
    彙總類型 彙總 = 彙總類型::無;
    彙總範圍 範圍 = 彙總範圍::報表;
    int 彙總群組 = 0;  // group level for 範圍 群組 and 累計 群組; 0 = the field's own group
    累計方式 累計 = 累計方式::無;
    報表文字* 彙總來源 = nullptr;

    // Page number or page count; 頁碼群組 > 0 counts the pages of that group level
    // (whose header has 重新編頁), 0 the pages of the whole report.
    特殊欄位 特殊 = 特殊欄位::無;
    int 頁碼群組 = 0;
};

enum class 線型 : quint8 { 實線, 虛線, 點線, 點虛線 };

class 報表線條 : public 報表控制項 {
  public:
    報表線條(報表區段* 區段, const QString& 名稱, int x1, int y1, int x2, int y2);
    void 設定端點(int x1, int y1, int x2, int y2);
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    int 線寬 = 15;  // twips
    線型 樣式 = 線型::實線;
    QColor 顏色 = Qt::black;
};

enum class 方框形狀 : quint8 { 矩形, 圓角矩形, 橢圓 };

class 報表方框 : public 報表控制項 {
  public:
    報表方框(報表區段* 區段, const QString& 名稱);
    方框形狀 形狀 = 方框形狀::矩形;
    int 圓角 = 0;  // twips, for 圓角矩形
    int 線寬 = 15;
    線型 樣式 = 線型::實線;
    QColor 框線色 = Qt::black;
    QColor 填滿色 = Qt::transparent;
};

enum class 圖片尺寸 : quint8 { 裁切, 延展, 縮放 };

class 報表圖片 : public 報表控制項 {
  public:
    報表圖片(報表區段* 區段, const QString& 名稱);
    // The picture from the bytes of a picture file (as stored in the database).
    bool 設定圖片資料(const QByteArray& 資料);
    // The picture from a file; false (and no picture) when it cannot be read.
    bool 載入圖片(const QString& 路徑);
    void 設定圖片(const QImage& 圖片);
    void 清除圖片();
    const QImage& 圖片() const { return 圖片_; }
    bool 有圖片() const { return !圖片_.isNull(); }

    圖片尺寸 尺寸 = 圖片尺寸::縮放;
    水平對齊 對齊 = 水平對齊::置中;
    框線設定 框線;

  private:
    QImage 圖片_;
};

// A frame that prints another layout (its own sections and rows) inside the
// band, in the page flow of the parent. The parent's handler gives it a new
// layout (usually in the band's format event); the layout's initialisation
// runs then. The frame grows with what the layout prints (it never shrinks),
// controls below it move down by that growth, and a band too tall for the rest
// of the page continues on the next, split between the layout's bands. The
// layout prints its report header, groups, detail and report footer; page
// headers and footers and page breaks belong to the parent's page and are
// left out. A frame without a layout prints nothing.
class 報表子報表 : public 報表控制項 {
  public:
    報表子報表(報表區段* 區段, const QString& 名稱);
    ~報表子報表() override;
    報表版面* 報表() const { return 報表_.get(); }
    // Takes the layout over and initialises it; the one given before is dropped.
    void 設定報表(std::unique_ptr<報表版面> 報表);

  private:
    std::unique_ptr<報表版面> 報表_;
};
