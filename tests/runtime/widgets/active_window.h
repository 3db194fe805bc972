#pragma once

#include <QTest>
#include <QWidget>

// Shows a window and makes it the active one, so that focus changes inside it send
// focus events as they do on a desktop.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}
