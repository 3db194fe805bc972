#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace rt::list::test {

// Types `text` into `widget` key by key, Chinese characters too (as an input method hands
// them over: a key event carrying the character), which QTest::keyClicks cannot.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(widget, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}

} // namespace rt::list::test
