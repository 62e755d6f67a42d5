#pragma once
// Each side's print preparation (the write-off form's print run): the
// chosen report (收款列印::報表 / 付款列印::報表 by number) ready to print,
// the check slip's work rows filled for this login first; nullptr when no
// row meets the criteria. The lists and the sign-back slip read their own
// rows.

#include <QString>
#include <QStringList>
#include <QVector>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"

// A report of the print panel: its caption, the rows it shows (the partner,
// the bank, the deduction reason, the printer kind) and, with 單筆, the
// write-off on show by number as its default range.
struct 銷帳報表項 {
    QString 標題;
    bool 對象 = true, 銀行 = false, 理由 = false, 印表機 = false, 單筆 = false;
};
// Each side's reports by their numbers, the ones the preparation below
// takes (收款列印::報表 / 付款列印::報表).
const QVector<銷帳報表項>& 收款報表們();
const QVector<銷帳報表項>& 付款報表們();
// The reports' captions in their order (the print panel's choice), and
// whether any of them asks for the printer kind (the panel's printer row).
QStringList 報表標題(const QVector<銷帳報表項>& 報表們);
bool 有印表機報表(const QVector<銷帳報表項>& 報表們);

std::unique_ptr<報表版面> 準備收款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);
std::unique_ptr<報表版面> 準備付款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);
// The criteria, normalised, as the session's print values the layouts
// read: by date (1) or number (2), dates in 5 and 6, numbers in 3 and 4,
// the partner in 1, the bank or reason in 2; and the printer kind.
void 記下列印條件(const 收款列印::條件& c, bool 點陣印表機);
