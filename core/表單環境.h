#pragma once
// Connects the record-form kit to the session: the connection string, the
// print criteria handed over in g列印參數1...6 and g列印選項, the company
// heading read before a print, and the house look of the list grids. The
// session installs it when it is first used.

void 安裝記錄表單環境();
