#pragma once
// Forward declarations of the grid classes, for headers that only pass them on.

class TfSpreadsheetGrid;
class TfSpreadsheetDropDown;
class TfListGrid;
using 試算表格 = TfSpreadsheetGrid;
using 試算表格下拉選單 = TfSpreadsheetDropDown;
using 清單表格 = TfListGrid;
