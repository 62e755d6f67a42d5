#pragma once
// Connects the record-form kit to the session: the connection string, the
// print criteria handed over in g列印參數1...6 and g列印選項, the company
// heading read before a print, the house look of the list grids, the phrase
// lists of the drop-downs, the code a master is asked to show first
// (g顯示代號 of the forms' hand-over) and the date check. Every program
// linking the core's forms installs it before main (core/CMakeLists.txt).

void 安裝記錄表單環境();
