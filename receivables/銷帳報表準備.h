#pragma once
// Each side's print preparation (銷帳畫面::準備報表): the chosen report
// (收款列印::報表 / 付款列印::報表 by number) ready to print, the check
// slip's work rows filled for this login first; nullptr when no row meets
// the criteria. The lists and the sign-back slip read their own rows.

#include <memory>

#include "platform/database/資料庫.h"
#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"

std::unique_ptr<報表版面> 準備收款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);
std::unique_ptr<報表版面> 準備付款報表(資料庫連線& cn, int 報表, const 收款列印::條件& c);
