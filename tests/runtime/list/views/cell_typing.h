#pragma once

#include "list/views/list_control.h"

#include <QApplication>
#include <QString>
#include <QTest>

#include <gtest/gtest.h>

namespace rt::list::test {

// Puts the cursor into `column` of `row` of `list` and types `text` over what the cell
// holds, key by key, as an operator does; the text is left in the cell, not yet taken.
inline void typeIntoCell(ListControl& list, int row, QStringView column, const QString& text)
{
    list.setFocus();
    ASSERT_EQ(list.setRow(row), 1);
    ASSERT_EQ(list.setColumn(column), 1);
    QWidget* cell = QApplication::focusWidget();
    ASSERT_NE(cell, nullptr);
    QTest::keyClick(cell, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cell, text);
}

} // namespace rt::list::test
