/*
 * Drives the real product form against a database made anew for each run of a slot. init()
 * prepares the fixture and the default rights; a typical slot then adds its rows and hand-over
 * values and calls 開啟() after that, because the form reads them while opening. Keys and clicks go
 * in through f, and results come back from the widgets, the messages kept in 記錄 and the tables
 * behind 庫.
 */
#pragma once
// The fixture and test slots of ProductFormTest; the tests stand in frm產品基本資料測試*.cpp by
// topic.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/frm複製資料.h"
#include "core/工作階段.h"
#include "masters/products/frm產品基本資料.h"
#include "masters/products/frm產品成本結轉.h"
#include "masters/products/frm產品明細資料.h"
#include "masters/products/frm產品牌價資料.h"
#include "masters/products/frm產品說明.h"
#include "masters/products/frm產品調價記錄.h"
#include "masters/products/frm產品輔助視窗_牌價.h"
#include "masters/products/frm產品輔助視窗_發票.h"
#include "masters/products/rpt產品報表.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/清單表格.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表輸出.h"
#include "platform/reporting/報表頁.h"
#include "platform/system/系統.h"
#include "support/主檔表單測試.h"
#include "產品測試環境.h"

// (moc reads only ASCII base names.)
using ProductFixture = 主檔表單測試<產品測試庫, frm產品基本資料>;

// QObject must stay the first base, as moc requires it there.
class ProductFormTest : public QObject, public ProductFixture {
    Q_OBJECT

  private slots:
    void init() {
        準備();
        g().g產品管理細部 = "111111100";
    }
    // Qt Test calls this after a failed slot too. The preview handler goes first, since it may
    // refer to locals of the finished test. f is null once its form is deleted, so nothing is
    // freed twice, and the form goes before the recorder and the database it works with.
    void cleanup() {
        報表輸出::設定預覽處理(nullptr);
        if (f) {
            f->close();
            delete f;
        }
        記錄.reset();
        系統時鐘::解除固定();
        庫.reset();
    }

    void opensOnHighestOrHandedCode();
    void newProductDefaultsAndHiddenCost();
    void holderListNamePromptAndCascade();
    void codeReleaseAndRename();
    void copyThroughTheDialog();
    void queriesOnlyRightsAndAnalysisRight();
    void queryFiltersAndQuickSearch();
    void printPagePresetsAndCriteria();
    void pictureFitAndBytes();
    void pricePickerTicksAndReturns();
    void storagePlaceAndDescriptionDialogs();
    void satelliteCaptionsAndTips();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void leavesAtOnceAfterABillIsSaved_data();
    void leavesAtOnceAfterABillIsSaved();
    void costRollForwardFromTheScreen();
    void batchRollForwardRunsOnShow();
    void priceListGridRules();
    void bomEditorLookupPickSaveAndAssembly();
    void bomDeleteLeavesNoFigureBehind();
    void vendorPricesAndEnquiries();
    void listLayoutsThroughThePageModel();
    void listLayoutsMargins();
    void listLayoutsPrintWideValuesClearly();
};
