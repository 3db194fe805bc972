#pragma once

#include "list/views/list_control.h"
#include "ui/window.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

// Shows `w` as the active window and puts the keyboard into cell `row`, `column` of its
// list `lines`, so that the next key typed lands there; false when that cannot be done.
inline bool cursorInto(rt::Window& w, rt::list::ListControl& lines, int row, const char16_t* column)
{
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    if (!QTest::qWaitForWindowActive(shown))
        return false;
    lines.setFocus();
    EXPECT_EQ(lines.setRow(row), 1);
    return lines.setColumn(column) == 1;
}

} // namespace test
