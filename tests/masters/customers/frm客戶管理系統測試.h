/*
 * Declares the QtTest class behind the customer screen tests and pulls in the dialogs, reports and
 * support headers that its slots use. The form f, the test database 庫 and the message recorder 記錄
 * reach the slots through the CustomerFixture base. QtTest runs the slots in the order they are
 * declared, so a new test needs a declaration here as well as its body in one of the .cpp files.
 */
#pragma once
// The fixture and test slots of CustomerFormTest; the tests stand in frm客戶管理系統測試*.cpp by
// topic.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "masters/customers/frm客戶明細.h"
#include "masters/customers/frm客戶歷史交易.h"
#include "masters/customers/frm客戶產品資料.h"
#include "masters/customers/frm客戶管理系統.h"
#include "masters/customers/frm客戶經驗傳承.h"
#include "masters/customers/frm客戶銀行.h"
#include "masters/customers/frm客戶銷貨備註.h"
#include "masters/customers/rpt客戶名冊資料表.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "客戶測試環境.h"

// (moc reads only ASCII base names.)
using CustomerFixture = 主檔表單測試<客戶測試庫, frm客戶管理系統>;

// QObject has to stay first among the bases, because moc requires it under multiple inheritance.
class CustomerFormTest : public QObject, public CustomerFixture {
    Q_OBJECT

  private slots:
    void init() { 準備(); }
    // QtTest also calls this after a slot that a failed QVERIFY or QCOMPARE left early.
    void cleanup() { 收拾(); }

    void opensOnHighestOrHandedCode();
    void renameOnlyAfterRelease();
    void storedFlagsShownAsStored();
    void newCustomerOfRestrictedUserAndSave();
    void proposedCodeIsReplacedByTyping();
    void salesperson();
    void copyChecksTheCode();
    void salesSlipAndUnavailableWindows();
    void deleteRights();
    void notesDialogs();
    void lineWindows();
    void pricesWindow();
    void pricesWindowAfterAFailedReadWritesNothing();
    void pricesWindowEnterMovesOn();
    void historyWindow();
    void historyWindowPagesTheList();
    void quickSearchFallsBackToQueryPage();
    void rosterPages();
    void rosterLayoutsPrintWideValuesClearly();
    void printPageHandsCriteria();
};
