#pragma once
// What the form tests of the masters (customers, vendors, products) share:
// the fixture (a fresh database of 庫型, the session on it as user "tester"
// on 2024-05-07 09:00, the messages recorded; the form closed and everything
// restored afterwards), the form opened and loaded, the messages shown, a key
// pressed, a spreadsheet cell typed into, a modal window acted on when it is
// shown, and the texts a layout prints.
//
//   using CustomerFixture = 主檔表單測試<客戶測試庫, frm客戶管理系統>;  // moc reads ASCII names
//   class CustomerFormTest : public QObject, public CustomerFixture {
//       Q_OBJECT
//     private slots:
//       void init() { 準備(); }
//       void cleanup() { 收拾(); }
//   };

#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/reporting/報表版面.h"
#include "platform/reporting/報表輸出.h"
#include "platform/system/系統.h"
#include "support/模態時.h"
#include "core/表單交接.h"

// Types a text into a cell of a spreadsheet grid and ends the edit.
inline void 輸入(試算表格* t, int 列, int 欄, const QString& 文字) {
    t->設定作用中儲存格(列, 欄);
    QVERIFY(t->開始編輯());
    t->編輯框()->setText(文字);
    t->完成編輯();
}

// Runs the layout and gives the texts of a control on every page.
inline QStringList 版面文字(報表版面& v, const QString& 名) {
    QStringList r;
    auto& 文件 = v.執行();
    for (int i = 0; i < 文件.頁數(); ++i)
        for (const auto* x : 文件.頁(i).尋找(名)) r << x->內容;
    return r;
}

template <class 庫型, class 表單型>
class 主檔表單測試 {
  protected:
    std::unique_ptr<庫型> 庫;
    std::unique_ptr<訊息記錄器> 記錄;
    QPointer<表單型> f;

    void 準備() {
        庫 = std::make_unique<庫型>();
        g().重設();
        交接區().重設();
        g().g連線字串 = 庫->連線字串();
        g().g使用者 = "tester";
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(9, 0)));
        記錄 = std::make_unique<訊息記錄器>();
    }
    void 收拾() {
        報表輸出::設定列印處理(nullptr);
        報表輸出::設定預覽處理(nullptr);
        if (f) {
            f->close();
            QTRY_VERIFY(f.isNull() || !f->isVisible());
            delete f;
        }
        記錄.reset();
        系統時鐘::解除固定();
        庫.reset();
    }
    void 開啟() {
        f = new 表單型;
        f->show();
        QTRY_VERIFY_WITH_TIMEOUT(!f->首次啟動(), 5000);
    }
    QStringList 訊息() const {
        QStringList l;
        for (const auto& m : 記錄->紀錄()) l << m.內容;
        return l;
    }
    void 按(QWidget* w, int key, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, Qt::Key(key), m);
    }
};
