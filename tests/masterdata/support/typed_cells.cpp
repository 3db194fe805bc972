/*
 * Sends simulated key and mouse input to a window's cells and buttons and collects the messages
 * that result. typeIntoCell() needs its steps in order: active window, focus, cell, then keys;
 * pressAndRead() builds on pressButton().
 */
#include "typed_cells.h"

#include "tests/runtime/list/views/typing.h"

#include "list/views/list_control.h"
#include "ui/testing/dialog_answerer.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>

namespace test {

void typeIntoCell(rt::Window& w, rt::list::ListControl& list, int row, QStringView column, const QString& keys)
{
    QWidget* shown = w.widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
    list.setFocus();
    ASSERT_EQ(list.setRow(row), 1) << row;
    ASSERT_EQ(list.setColumn(column), 1) << column.toString().toStdString();
    rt::testing::processEvents();
    QWidget* editor = QApplication::focusWidget();
    // The keys are meant for the focused widget, so it must lie inside the list before anything is
    // typed.
    ASSERT_TRUE(editor && list.isAncestorOf(editor)) << column.toString().toStdString();
    // The focused editor may wrap a line edit; that inner one is then the widget to select in and
    // type into.
    if (auto* inner = editor->findChild<QLineEdit*>())
        editor = inner;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    rt::list::test::typeText(editor, keys);
    rt::testing::typeKey(Qt::Key_Tab);
}

void pressButton(rt::Window& w, const char* name)
{
    auto* button = qobject_cast<QAbstractButton*>(w.control(QString::fromLatin1(name)));
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

QString pressAndRead(rt::testing::DialogAnswerer& dialogs, rt::Window& w, const char* name)
{
    // Earlier messages stay in the list, so only those past this count are read: with 2 before and
    // 4 after, indexes 2 and 3. A press that shows nothing gives "".
    const size_t before = dialogs.messages().size();
    pressButton(w, name);
    const std::vector<rt::DialogRequest> shown = dialogs.messages();
    QStringList read;
    for (size_t i = before; i < shown.size(); ++i) {
        const QString databaseError = QStringLiteral("数据库错误");
        read.append(shown[i].title == databaseError ? databaseError : shown[i].text);
    }
    return read.join(u'|');
}

} // namespace test
