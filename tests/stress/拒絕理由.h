#pragma once
// How the stress run reads a service's refusal: the reason it is counted
// under, and the two kinds that fail the run instead of being counted.
//
//   if (拒絕理由::號碼用完(訊息) || 拒絕理由::引擎原文(訊息)) fail();
//   else ++計數[拒絕理由::理由(訊息)];

#include <QRegularExpression>
#include <QString>

namespace 拒絕理由 {

// The text with the numbers it names (slips, cheques, invoices, amounts)
// put as "#", so one reason counts once whatever it names.
inline QString 理由(QString 訊息) {
    static const QRegularExpression 號(QStringLiteral("-?[A-Za-z]{0,3}[0-9][0-9A-Za-z.-]*"));
    訊息.replace(號, QStringLiteral("#"));
    return 訊息.simplified();
}

// The engine's own text (English words), which no refusal of the program
// shows: a failure the service let through as it came.
inline bool 引擎原文(const QString& 訊息) {
    static const QRegularExpression 英(QStringLiteral("[A-Za-z]{2,}\\s+[A-Za-z]{2,}"));
    return 訊息.contains(英);
}

// A number series used up: the run would go on saving nothing of that kind.
inline bool 號碼用完(const QString& 訊息) {
    return 訊息.contains(QStringLiteral("用完")) || 訊息.contains(QStringLiteral("用盡"));
}

}  // namespace 拒絕理由
