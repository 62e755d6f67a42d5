/*
 * Carries a layout from set-up to finished pages. 載入 fires the initialisation once; a run then
 * creates a document and an engine over it, and steps the engine until it is done or enough pages
 * exist. Column lookups and page numbers depend on 引擎_: while it is null they answer from the row
 * read ahead, or with 0, and once it exists they are passed to it. The 觸發 methods lead back from
 * the engine to the layout, looking up the handler by a section's kind and level.
 */
#include "platform/reporting/報表版面.h"

#include "platform/reporting/報表引擎.h"
#include "platform/reporting/報表輸出.h"

報表版面::報表版面(QObject* 父) : QObject(父) {
    ReportHeader = new 報表區段(this, 區段種類::報表首, QStringLiteral("ReportHeader"));
    PageHeader = new 報表區段(this, 區段種類::頁首, QStringLiteral("PageHeader"));
    Detail = new 報表區段(this, 區段種類::明細, QStringLiteral("Detail"));
    PageFooter = new 報表區段(this, 區段種類::頁尾, QStringLiteral("PageFooter"));
    ReportFooter = new 報表區段(this, 區段種類::報表尾, QStringLiteral("ReportFooter"));
}

// Defined here, where 報表引擎 is a complete type: the header only declares it, and the unique_ptr
// holding it needs the full type to delete it.
報表版面::~報表版面() = default;

void 報表版面::載入() {
    if (已載入_) return;
    // Set before the handler runs, so that a call to 載入 from inside it returns at once.
    已載入_ = true;
    ActiveReport_Initialize();
}

void 報表版面::取得欲列印陣列資料(const 列印陣列& 陣列) { 列印資料 = 陣列; }

報表區段* 報表版面::新增群組(const QString& 群組欄位) {
    const int 層 = 群組數() + 1;
    auto* 首 = new 報表區段(this, 區段種類::群組首, QStringLiteral("GroupHeader%1").arg(層), 層);
    auto* 尾 = new 報表區段(this, 區段種類::群組尾, QStringLiteral("GroupFooter%1").arg(層), 層);
    首->群組欄位 = 群組欄位;
    群組首_.push_back(首);
    群組尾_.push_back(尾);
    return 首;
}

QString 報表版面::報表標題() const {
    const QString 標題 = 文件標題.trimmed();
    if (!標題.isEmpty() && 標題 != objectName()) return 標題;
    QList<報表區段*> 表頭{ReportHeader, PageHeader};
    for (報表區段* s : 群組首_) 表頭.append(s);
    const 報表標籤* 最大 = nullptr;
    for (報表區段* s : 表頭)
        for (報表控制項* c : s->控制項()) {
            if (c->類別() != 報表控制項::種類::標籤 || !c->可見) continue;
            const auto* l = static_cast<const 報表標籤*>(c);
            if (l->標題().trimmed().isEmpty()) continue;
            // Strictly larger, so the first of equals stays: sizes 12, 16, 16 give the second
            // label.
            if (!最大 || l->字型.大小 > 最大->字型.大小) 最大 = l;
        }
    return 最大 ? 最大->標題().trimmed() : QString();
}

報表區段* 報表版面::群組首(int 層) const {
    return 層 >= 1 && 層 <= 群組首_.size() ? 群組首_[層 - 1] : nullptr;
}

報表區段* 報表版面::群組尾(int 層) const {
    return 層 >= 1 && 層 <= 群組尾_.size() ? 群組尾_[層 - 1] : nullptr;
}

QList<報表區段*> 報表版面::全部區段() const {
    QList<報表區段*> 全部{ReportHeader, PageHeader};
    for (報表區段* s : 群組首_) 全部 << s;
    全部 << Detail;
    // Footers close from the inside out: with two groups, GroupFooter2 comes before GroupFooter1.
    for (int i = 群組尾_.size() - 1; i >= 0; --i) 全部 << 群組尾_[i];
    全部 << PageFooter << ReportFooter;
    return 全部;
}

void 報表版面::設定資料來源(std::unique_ptr<報表資料來源> 來源) {
    資料來源_ = std::move(來源);
    資料來源已開啟_ = false;
    有預讀_ = false;
}

bool 報表版面::移至第一筆() {
    if (!資料來源_) return false;
    // A row already read ahead is kept; reading again would skip it.
    if (有預讀_) return true;
    if (!資料來源已開啟_) {
        QString 錯誤;
        資料來源已開啟_ = true;
        if (!資料來源_->開啟(&錯誤)) return false;
    }
    預讀欄名_ = 資料來源_->欄名();
    有預讀_ = 資料來源_->讀取下一筆(&預讀列_);
    return 有預讀_;
}

QVariant 報表版面::欄位值(const QString& 欄名) const {
    if (引擎_) return 引擎_->欄位值(欄名);
    if (!有預讀_) return {};
    const QString 鍵 = 欄名.trimmed();
    for (int i = 0; i < 預讀欄名_.size() && i < 預讀列_.size(); ++i)
        if (預讀欄名_[i].compare(鍵, Qt::CaseInsensitive) == 0) return 預讀列_[i];
    // No column has that name, so a number is taken as a 0-based position: "2" gives the third
    // value, and a position past the end gives an empty QVariant.
    bool ok = false;
    const int 索引 = 鍵.toInt(&ok);
    if (ok && 索引 >= 0 && 索引 < 預讀列_.size()) return 預讀列_[索引];
    return {};
}

QString 報表版面::欄位文字(const QString& 欄名) const {
    const QVariant v = 欄位值(欄名);
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool 報表版面::資料結束() const { return 引擎_ ? 引擎_->資料結束() : !有預讀_; }

void 報表版面::設定欄位值(const QString& 欄名, const QVariant& 值) {
    if (引擎_) 引擎_->設定欄位值(欄名, 值);
}

int 報表版面::頁碼() const { return 引擎_ ? 引擎_->頁碼() : 0; }

int 報表版面::群組頁碼(int 層) const { return 引擎_ ? 引擎_->群組頁碼(層) : 0; }

void 報表版面::開始執行() {
    載入();
    文件_ = std::make_unique<報表文件>();
    引擎_ = std::make_unique<報表引擎>(*this, *文件_);
    引擎_->開始();
}

// The limit counts the pages of the whole run, not of this call: with 5 pages made, a limit of 8
// asks for 3 more.
bool 報表版面::繼續執行(int 頁數上限) {
    if (!引擎_) 開始執行();
    while (!引擎_->已完成() && 文件_->頁數() < 頁數上限) 引擎_->步進();
    return !引擎_->已完成();
}

子報表內容 報表版面::執行為子報表() {
    載入();
    文件_ = std::make_unique<報表文件>();
    引擎_ = std::make_unique<報表引擎>(*this, *文件_);
    引擎_->設為子報表();
    引擎_->開始();
    while (引擎_->步進()) {
    }
    子報表內容 內容 = 引擎_->取出子報表內容();
    // Items refer to a picture by its key, and the next run replaces 文件_, so the pictures have to
    // travel with the content.
    for (const 繪製項& 項 : 內容.項目)
        if (項.類 == 繪製項::種類::圖片) 內容.圖片.insert(項.圖片鍵, 文件_->圖片(項.圖片鍵));
    return 內容;
}

bool 報表版面::已執行完畢() const { return 引擎_ && 引擎_->已完成(); }

報表文件& 報表版面::執行() {
    if (!引擎_) 開始執行();
    while (引擎_->步進()) {
    }
    return *文件_;
}

報表文件& 報表版面::重新執行() {
    // The engine goes first because it was given a reference to the document. 已載入_ stays set, so
    // the new run does not fire ActiveReport_Initialize again.
    引擎_.reset();
    文件_.reset();
    return 執行();
}

bool 報表版面::匯出PDF(const QString& 路徑, QString* 錯誤) {
    // The output runs the layout itself, drawing each page as it is completed.
    return 報表輸出::匯出PDF(*this, 路徑, 錯誤);
}

bool 報表版面::列印(bool 顯示列印對話框, QWidget* 父視窗) {
    return 報表輸出::列印(*this, 顯示列印對話框, 父視窗);
}

void 報表版面::預覽(QWidget* 父視窗) { 報表輸出::預覽(*this, 父視窗); }

namespace {

using 事件處理 = void (報表版面::*)();
struct 區段事件 {
    事件處理 格式化;
    事件處理 列印前;
};

區段事件 事件表(const 報表區段* 區段) {
    static const 區段事件 群組首[] = {
        {&報表版面::GroupHeader1_Format, &報表版面::GroupHeader1_BeforePrint},
        {&報表版面::GroupHeader2_Format, &報表版面::GroupHeader2_BeforePrint},
        {&報表版面::GroupHeader3_Format, &報表版面::GroupHeader3_BeforePrint},
        {&報表版面::GroupHeader4_Format, &報表版面::GroupHeader4_BeforePrint},
        {&報表版面::GroupHeader5_Format, &報表版面::GroupHeader5_BeforePrint}};
    static const 區段事件 群組尾[] = {
        {&報表版面::GroupFooter1_Format, &報表版面::GroupFooter1_BeforePrint},
        {&報表版面::GroupFooter2_Format, &報表版面::GroupFooter2_BeforePrint},
        {&報表版面::GroupFooter3_Format, &報表版面::GroupFooter3_BeforePrint},
        {&報表版面::GroupFooter4_Format, &報表版面::GroupFooter4_BeforePrint},
        {&報表版面::GroupFooter5_Format, &報表版面::GroupFooter5_BeforePrint}};
    const int 層 = 區段->群組層();
    switch (區段->種類()) {
        case 區段種類::報表首:
            return {&報表版面::ReportHeader_Format, &報表版面::ReportHeader_BeforePrint};
        case 區段種類::報表尾:
            return {&報表版面::ReportFooter_Format, &報表版面::ReportFooter_BeforePrint};
        case 區段種類::頁首:
            return {&報表版面::PageHeader_Format, &報表版面::PageHeader_BeforePrint};
        case 區段種類::頁尾:
            return {&報表版面::PageFooter_Format, &報表版面::PageFooter_BeforePrint};
        case 區段種類::明細:
            return {&報表版面::Detail_Format, &報表版面::Detail_BeforePrint};
        case 區段種類::群組首:
            if (層 >= 1 && 層 <= 5) return 群組首[層 - 1];
            break;
        case 區段種類::群組尾:
            if (層 >= 1 && 層 <= 5) return 群組尾[層 - 1];
            break;
    }
    return {nullptr, nullptr};
}

}  // namespace

void 報表版面::觸發格式化(報表區段* 區段) {
    // The call through the member pointer is virtual and reaches the derived layout's override. A
    // group at level 6 or deeper has no named handler: the table gives null and nothing is called.
    if (const 事件處理 處理 = 事件表(區段).格式化) (this->*處理)();
}

void 報表版面::觸發列印前(報表區段* 區段) {
    if (const 事件處理 處理 = 事件表(區段).列印前) (this->*處理)();
}

void 報表版面::觸發列印後(報表區段* 區段) {
    if (區段->種類() == 區段種類::明細) Detail_AfterPrint();
}
