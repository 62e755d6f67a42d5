#pragma once
// A report dialog with the usual button column: "列印", "預覽列印",
// "轉Excel檔" and "離　　開" (ssc列印, ssc預覽列印, ssc轉Excel檔,
// ssc回前畫面_列印). The three run the dialog's print procedure with the
// preview flag and the Excel choice: print (false, false), preview (true,
// false), Excel (true, true).
//
//   加入列印按鈕([this](bool 預覽, bool 轉Excel) { 列印例表(預覽, 轉Excel); });
//   完成宣告();
//
// A run whose layout binds the statement again (執行繫結報表): the
// statement's existence check ("查無任何資料!" when none), then the Excel
// step, or the layout made, printed or previewed.
//
// Header only, on the report-criteria dialog.

#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVector>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/database/資料庫.h"
#include "platform/forms/報表條件對話框.h"
#include "reports/common/報表頁首版面.h"
#include "reports/common/彙總陳述.h"
#include "reports/common/逐筆資料來源.h"

class 列印按鈕對話框 : public 報表條件對話框 {
  public:
    using 報表條件對話框::報表條件對話框;

    QPushButton* ssc列印 = nullptr;
    QPushButton* ssc預覽列印 = nullptr;
    QPushButton* ssc轉Excel檔 = nullptr;
    QPushButton* ssc回前畫面_列印 = nullptr;

  protected:
    void 加入列印按鈕(std::function<void(bool 預覽, bool 轉Excel)> 列印) {
        ssc列印 = 加入按鈕(QStringLiteral("ssc列印"), QStringLiteral("列印"), [列印] { 列印(false, false); });
        ssc預覽列印 = 加入按鈕(QStringLiteral("ssc預覽列印"), QStringLiteral("預覽列印"),
                               [列印] { 列印(true, false); });
        ssc轉Excel檔 = 加入按鈕(QStringLiteral("ssc轉Excel檔"), QStringLiteral("轉Excel檔"),
                                [列印] { 列印(true, true); });
        ssc回前畫面_列印 = 加入離開按鈕();
    }

    // The ranking dialogs' choices: "排序方式:" (sopt排序) and "選擇報表"
    // (sopt選擇報表), the first option of each chosen. Choosing report i
    // renames the second order 第二排序[i] and shows 面板[i] alone (a null
    // panel: none). A hidden panel keeps its room, so the dialog keeps its
    // size and its buttons their places whichever report is chosen.
    struct 排行選擇宣告 {
        QStringList 排序 = {};
        QStringList 報表 = {};
        QStringList 第二排序 = {};
        QVector<QWidget*> 面板 = {};
    };
    struct 排行選擇 {
        QVector<QRadioButton*> 排序, 報表;
    };
    排行選擇 加入排行選擇(const 排行選擇宣告& d) {
        排行選擇 r;
        for (QWidget* p : d.面板)
            if (p) {
                QSizePolicy sp = p->sizePolicy();
                sp.setRetainSizeWhenHidden(true);
                p->setSizePolicy(sp);
            }
        r.排序 = 加入選項(QStringLiteral("排序方式:"), QStringLiteral("sopt排序"), d.排序, 0);
        r.報表 = 加入選項(QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"), d.報表, 0,
                          [排序 = r.排序, d](int i) {
                              for (int j = 0; j < d.面板.size(); ++j)
                                  if (d.面板[j]) d.面板[j]->setVisible(i == j);
                              排序[1]->setText(d.第二排序.value(i));
                          });
        return r;
    }

    //
    // A grouped statement (彙總陳述) sums every row before it can tell
    // whether a group is kept: for the print and the preview its check reads
    // the first row of the layout's source and keeps it, which the layout,
    // binding the same statement, takes up (預讀首筆), so it runs once.
    template <typename 陳述>
    void 執行繫結報表(const 陳述& s, bool 預覽, bool 轉Excel, const std::function<void()>& Excel,
                      const std::function<std::unique_ptr<報表頁首版面>()>& 版面) {
        const 預讀首筆::範圍 預讀;
        執行報表({.存在 = [&](資料庫連線& cn) {
                      if constexpr (std::is_same_v<陳述, 彙總陳述>)
                          if (!轉Excel)
                              return 預讀首筆::執行(預讀首筆::鍵(cn.連線字串(), s.查詢語法()),
                                                    彙總資料來源(cn.連線字串(), s));
                      return s.有資料(cn);
                  },
                  .輸出 = [&](const 列印陣列&) {
                      if (轉Excel) {
                          Excel();
                          return;
                      }
                      const std::unique_ptr<報表頁首版面> r = 版面();
                      輸出繫結版面(*r, 預覽, this);
                  }});
    }
};
