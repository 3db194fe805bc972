#pragma once

#include "ui/window.h"

#include <QString>
#include <QStringList>

namespace rt {
class WindowClasses;
}

namespace menu_tests {

// A window of no content of its own, registered under the names the menu opens.
class StubWindow : public rt::Window {
    Q_OBJECT
public:
    StubWindow() : rt::Window(rt::WindowKind::Main) { setSize(800, 600); }
};

// Registers StubWindow under each name that no class holds yet.
void registerStubs(rt::WindowClasses& classes, const QStringList& names);

// The open windows of the class.
int openCount(const QString& className);

} // namespace menu_tests
