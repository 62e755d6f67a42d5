#pragma once
// The dates of a slip's header that its service checks again whoever the
// caller, as the form checks them before a save: each trimmed and padded in
// place as its box pads it (整理日期, 整理年月 of core/通用工具.h); the first
// that fails is refused before anything is written or numbered.
//
//   檢查單據日期({{&h.異動日期, "txt異動日期", "「銷貨日期」日期輸入錯誤!",
//                  "「客戶」、「銷貨日期」欄位不可為空白!", "txt客戶代號"},
//                 {&h.請款年月, "txt請款年月", "「請款年月」日期輸入錯誤!", {}, {}, true}},
//                &結果.焦點);

#include <QString>
#include <QVector>

struct 單據日期 {
    QString* 值;
    QString 焦點;          // the box: "txt異動日期"
    QString 錯誤訊息;      // no real day (month)
    QString 空白訊息 = {};  // a blank one is refused with this; empty: a blank passes
    QString 空白焦點 = {};  // the box a blank one points at ("" the date's own)
    bool 年月 = false;      // a month yyyMM, not a day
};

// Throws 單據失敗 under "錯誤" for the first date of 表 that fails, its box
// in *焦點.
void 檢查單據日期(const QVector<單據日期>& 表, QString* 焦點);

// One date as a service stores it, for a service that checks its dates
// itself: trimmed and padded as 整理日期 does (991215 is 0991215); "" when
// the text names no day (a blank one too).
QString 存入日期(const QString& 日期);
