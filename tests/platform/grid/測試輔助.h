#pragma once
// Printing Qt values in test failures, and typing text into a widget.

#include <QApplication>
#include <QColor>
#include <QKeyEvent>
#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QVariant& v, std::ostream* os) {
    *os << (v.isValid() ? QString("%1(%2)").arg(v.typeName(), v.toString()).toStdString()
                        : std::string("<empty>"));
}
inline void PrintTo(const QColor& c, std::ostream* os) { *os << c.name().toStdString(); }

// Types text as key presses carrying the characters (also those that
// QTest::keyClicks cannot send, such as Chinese).
inline void 輸入(QWidget* w, const QString& 文字) {
    for (char32_t c : 文字.toUcs4()) {
        const QString t = QString::fromUcs4(&c, 1);
        QKeyEvent 按(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(w, &按);
        QKeyEvent 放(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, t);
        QApplication::sendEvent(w, &放);
    }
}
