/*
 * Declares the one test object whose slots all work on the same inherited members: the database,
 * the open form and the recorder of messages. Qt Test calls the private slots in the order they
 * are declared, with init before and cleanup after each. A slot first adds its rows, then opens
 * the form, then acts on it and checks widgets, messages and tables.
 */
#pragma once
// The fixture and test slots of VendorFormTest; the tests stand in frm廠商管理系統測試*.cpp by
// topic.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/工作階段.h"
#include "masters/vendors/frm廠商歷史交易.h"
#include "masters/vendors/frm廠商特別注意.h"
#include "masters/vendors/frm廠商產品資料.h"
#include "masters/vendors/frm廠商管理系統.h"
#include "masters/vendors/rpt廠商名冊資料表.h"
#include "platform/forms/功能表單登錄.h"
#include "picklists/forms/frm產品輔助視窗.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "廠商測試環境.h"

// (moc reads only ASCII base names.)
using VendorFixture = 主檔表單測試<廠商測試庫, frm廠商管理系統>;

// QObject has to stay the first base, because moc accepts it in no other place.
class VendorFormTest : public QObject, public VendorFixture {
    Q_OBJECT
  private:
    // Names the page now on top of the stack; the form must be open, since the stack is looked up
    // inside it.
    QString 面板() const {
        return f->findChild<QStackedWidget*>("面板區")->currentWidget()->objectName();
    }
    bool 啟用(const char* k) const { return f->按鈕(k)->isEnabled(); }
    // Without a condition the whole table is counted.
    int 筆數(const QString& 表, const QString& 條件 = {}) { return 庫->筆數(表, 條件); }

  private slots:
    // Runs before every slot, not once for the class, so no slot may count on rows another one
    // added.
    void init() { 準備(); }
    void cleanup() { 收拾(); }

    void opensOnHighestOrHandedCode();
    void emptyTableSaysSoAndLocks();
    void newVendorDefaults();
    void newCodeNeverWiderThanItsBox();
    void toolbarsKeysAndTips();
    void codeReleaseAsksInEditOnly();
    void enterFillsDefaultsAndMovesOn();
    void saveChecksWarnsAndStartsNext();
    void updateRenamesAndRefusesTakenCode();
    void deleteRightsAndInUse();
    void quickSearchOpensOrFallsBack();
    void queryPageListsAndOpens();
    void markersAndSpecialNotes();
    void vendorProductsWindow();
    void vendorProductsPickList();
    void historyWindow();
    void printPageHandsCriteriaAndPrints();
    void rosterPages();
    void rosterLayoutsPrintWideValuesClearly();
};
