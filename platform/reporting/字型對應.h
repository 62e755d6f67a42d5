#pragma once
// The font names that layouts and forms ask for (新細明體, 標楷體 and their
// Windows spellings) mapped to the fonts installed on this machine.

#include <QFont>
#include <QString>

// The installed family that stands for the requested face name. 新細明體,
// 細明體, PMingLiU and MingLiU become the installed Ming face (Noto Serif CJK TC,
// else Noto Sans CJK TC); 標楷體 and DFKai-SB become AR PL UKai TW. A leading
// "@" (the vertical-writing face of Windows) is dropped. Any other name that
// is installed is kept; an unknown name falls back to the Ming face.
QString 對應字型名稱(const QString& 字型名稱);

// True when the name asks for the vertical-writing form ("@新細明體").
bool 是直書字型(const QString& 字型名稱);

// A ready QFont for the requested face and size in points.
QFont 對應字型(const QString& 字型名稱, double 點數, bool 粗體 = false, bool 斜體 = false);
