#pragma once
// The base of every report layout. A layout is a class derived from 報表版面:
// its constructor adds the sections' controls, its event handlers are the
// virtual methods below under the names the layouts have always used, and its
// rows come from a row source it sets in ActiveReport_Initialize, from the print
// array handed to 取得欲列印陣列資料, or from ActiveReport_FetchData.
//
//   class rpt例 : public 報表版面 {
//   public:
//       rpt例() {
//           PageHeader->高度 = 900;
//           txt標題 = PageHeader->新增欄位("txt標題", 0, 0, 9000, 400);
//           Detail->高度 = 300;
//           txt代號 = Detail->新增欄位("txt代號", 0, 0, 1500, 300, "代號");
//       }
//   protected:
//       void PageHeader_Format() override { txt標題->設定文字(gs.g公司名稱); }
//       報表欄位* txt標題; 報表欄位* txt代號;
//   };
//
// The engine runs the sections in the usual order (report header; page header
// on every page; group headers outer to inner; detail; group footers inner to
// outer; report footer; page footer on every page) and fires each section's
// format event also when the section is hidden. See 報表引擎.h for the details.
//
// In short, for the writer of a layout:
// - Page set-up: 頁面() (paper code or custom size in twips, 方向, margins,
//   printer offsets), usually set in ActiveReport_ReportStart; 列印寬度.
// - Rows: 設定資料來源(std::make_unique<查詢資料來源>(...)) in the initialisation
//   for a layout bound to its own query; a form's print rows through
//   取得欲列印陣列資料 (one detail band per row when no row source is set, else
//   kept in 列印資料 for looking ahead); or ActiveReport_FetchData.
// - Groups: 新增群組(欄位) returns GroupHeaderN; 群組尾(N) is GroupFooterN;
//   重複 = 每頁 repeats the header on every page, 重新編頁 restarts page numbers.
// - Fields: 資料欄位 binds a column, 輸出格式 prints through a mask, 彙總 adds
//   up a column (or another field) per group, page or report, 特殊 prints the
//   page number or page count. Handlers set 文字/值, 可見, 左/上/寬/高, a
//   section's 高度, 可見 and 換頁 (the value in force when a band is formatted
//   counts for it; one set in before-print counts from the next band).
// - Output: 預覽(), 列印(), 匯出PDF(); tests read 執行() (the page model).

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/reporting/報表區段.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表資料來源.h"
#include "platform/reporting/頁面設定.h"

class QWidget;
class 報表引擎;
struct 子報表內容;

class 報表版面 : public QObject {
  public:
    explicit 報表版面(QObject* 父 = nullptr);
    ~報表版面() override;

    // Fires ActiveReport_Initialize once (creating a layout and loading it are two
    // steps, as a form loads a layout, hands it rows, then prints it).
    void 載入();

    // The public procedure that hands a layout its print rows (fields by rows). The
    // base keeps a copy in 列印資料; when the layout sets no row source of its own,
    // the engine prints one detail band per array row.
    virtual void 取得欲列印陣列資料(const 列印陣列& 陣列);

    // Runs the layout once (all events, all pages) and returns its pages; later
    // calls return the same pages. 重新執行 discards them and runs again.
    報表文件& 執行();
    報表文件& 重新執行();
    // Step by step, for the preview: 開始執行 and then 繼續執行 until false.
    void 開始執行();
    bool 繼續執行(int 頁數上限);  // true while pages remain to be made
    報表文件* 文件() const { return 文件_.get(); }
    bool 已執行完畢() const;
    // Runs the layout as a subreport of another (see 報表子報表); every call runs
    // it afresh.
    子報表內容 執行為子報表();

    // Output. Each runs the layout first when it has not run yet.
    // PDF: written to a temporary file in the target folder and renamed over the
    // target when complete, so a failed export leaves an existing file as it was.
    bool 匯出PDF(const QString& 路徑, QString* 錯誤 = nullptr);
    // Printing: with the print dialog first, or straight to the default printer.
    bool 列印(bool 顯示列印對話框 = true, QWidget* 父視窗 = nullptr);
    // The modal preview, from which the user may print.
    void 預覽(QWidget* 父視窗 = nullptr);

    // Layout-wide settings.
    頁面設定& 頁面() { return 頁面_; }
    const 頁面設定& 頁面() const { return 頁面_; }
    int 列印寬度 = 0;   // width of the sections in twips (0: the page's width inside the margins)
    報表字型 預設字型;  // the font given to controls when they are added
    QString 文件標題;   // name of the print job and the preview window
    // The title the preview window and the print job show: 文件標題, unless
    // it is empty or only the layout's code name (its objectName, such as
    // "rpt例_xp"); then the heading's title, the label in the headers
    // (report, page, group) in the largest type, the first of equals. Empty
    // when there is none.
    QString 報表標題() const;

    // Sections. Groups are added outermost first; group 1 is the outermost.
    報表區段* ReportHeader;
    報表區段* PageHeader;
    報表區段* Detail;
    報表區段* PageFooter;
    報表區段* ReportFooter;
    // Adds the header and footer of the next inner group (named GroupHeaderN and
    // GroupFooterN) and returns the header; 群組尾(n) gives its footer.
    報表區段* 新增群組(const QString& 群組欄位 = {});
    int 群組數() const { return static_cast<int>(群組首_.size()); }
    報表區段* 群組首(int 層) const;
    報表區段* 群組尾(int 層) const;
    QList<報表區段*> 全部區段() const;

    // Row sources. Set in ActiveReport_Initialize (or before running). The layout
    // owns it.
    void 設定資料來源(std::unique_ptr<報表資料來源> 來源);
    報表資料來源* 資料來源() const { return 資料來源_.get(); }
    // Opens the row source and reads its first row ahead of the run, so that the
    // initialisation may look at it (the engine then starts with that row). False
    // when there is no row.
    bool 移至第一筆();

    // For handlers: the current row's value of a column (the group's first row in
    // a group header, its last row in a group footer); an empty QVariant when there
    // is no such column or no row.
    QVariant 欄位值(const QString& 欄名) const;
    QString 欄位文字(const QString& 欄名) const;  // trimmed, null as ""
    // True when no row follows the current one: the rows are read one ahead, so in
    // the sections of the last row this is already true (as a data control that
    // has moved past its last record); then the layout asks for no page break.
    bool 資料結束() const;
    // In ActiveReport_FetchData: the value of a column of the row being supplied.
    void 設定欄位值(const QString& 欄名, const QVariant& 值);
    // Page numbers while the layout runs: the current page of the report, and of
    // the group of that level (whose header has 重新編頁).
    int 頁碼() const;
    int 群組頁碼(int 層) const;

    // The print rows handed in by 取得欲列印陣列資料.
    列印陣列 列印資料;

    // Called by the engine: dispatches to the section's named handler.
    void 觸發格式化(報表區段* 區段);
    void 觸發列印前(報表區段* 區段);
    void 觸發列印後(報表區段* 區段);

    // Event handlers, under the names the layouts use.
    virtual void ActiveReport_Initialize() {}
    virtual void ActiveReport_ReportStart() {}
    virtual void ActiveReport_ReportEnd() {}
    virtual void ActiveReport_PageStart() {}
    virtual void ActiveReport_PageEnd() {}
    virtual void ActiveReport_PrintProgress() {}
    virtual void ActiveReport_NoData() {}
    // Unbound layouts (no row source and no print array): supply the next row with
    // 設定欄位值 and leave 結束 false, or set 結束 true when there are no more rows.
    // Asked one row ahead of the detail it feeds.
    virtual void ActiveReport_FetchData(bool& 結束) { 結束 = true; }

    virtual void ReportHeader_Format() {}
    virtual void ReportHeader_BeforePrint() {}
    virtual void ReportFooter_Format() {}
    virtual void ReportFooter_BeforePrint() {}
    virtual void PageHeader_Format() {}
    virtual void PageHeader_BeforePrint() {}
    virtual void PageFooter_Format() {}
    virtual void PageFooter_BeforePrint() {}
    virtual void Detail_Format() {}
    virtual void Detail_BeforePrint() {}
    virtual void Detail_AfterPrint() {}
    virtual void GroupHeader1_Format() {}
    virtual void GroupHeader1_BeforePrint() {}
    virtual void GroupFooter1_Format() {}
    virtual void GroupFooter1_BeforePrint() {}
    virtual void GroupHeader2_Format() {}
    virtual void GroupHeader2_BeforePrint() {}
    virtual void GroupFooter2_Format() {}
    virtual void GroupFooter2_BeforePrint() {}
    virtual void GroupHeader3_Format() {}
    virtual void GroupHeader3_BeforePrint() {}
    virtual void GroupFooter3_Format() {}
    virtual void GroupFooter3_BeforePrint() {}
    virtual void GroupHeader4_Format() {}
    virtual void GroupHeader4_BeforePrint() {}
    virtual void GroupFooter4_Format() {}
    virtual void GroupFooter4_BeforePrint() {}
    virtual void GroupHeader5_Format() {}
    virtual void GroupHeader5_BeforePrint() {}
    virtual void GroupFooter5_Format() {}
    virtual void GroupFooter5_BeforePrint() {}

  private:
    friend class 報表引擎;
    頁面設定 頁面_;
    QVector<報表區段*> 群組首_;
    QVector<報表區段*> 群組尾_;
    std::unique_ptr<報表資料來源> 資料來源_;
    bool 資料來源已開啟_ = false;
    bool 已載入_ = false;
    bool 有預讀_ = false;
    QVector<QVariant> 預讀列_;
    QStringList 預讀欄名_;
    std::unique_ptr<報表引擎> 引擎_;
    std::unique_ptr<報表文件> 文件_;
};
