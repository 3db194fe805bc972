/*
 * Drives the program through mouse and keyboard events and reports where the focus ends up. Input
 * is sent only after the window is shown and active and its pending events have run, because the
 * focus would otherwise not yet be where the keys should go.
 */
#include "operator_input.h"

#include "list/views/grid_view.h"
#include "list/views/list_control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace test {

namespace {

void showActive(QWidget* widget)
{
    QWidget* shown = widget->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    QApplication::processEvents();
}

} // namespace

void pressButton(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    ASSERT_NE(qobject_cast<QAbstractButton*>(button), nullptr) << button->objectName().toStdString();
    showActive(button);
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    QApplication::processEvents();
}

void typeIntoCell(rt::list::ListControl& list, int row, const char16_t* column, const QString& keys)
{
    showActive(&list);
    // The list takes the focus before row and column are set, so that the cell's editor can
    // receive it when the cell is entered.
    list.setFocus();
    ASSERT_EQ(list.setRow(row), 1) << row;
    ASSERT_EQ(list.setColumn(QStringView(column)), 1) << QString::fromUtf16(column).toStdString();
    QApplication::processEvents();
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(list.isAncestorOf(editor)) << QString::fromUtf16(column).toStdString();
    // The editor may be a line edit or hold one inside. With its text selected, the first key
    // replaces it: typing 7 over 12 gives 7, not 127.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->selectAll();
    else if (auto* inner = editor->findChild<QLineEdit*>())
        inner->selectAll();
    // The focus widget is asked for again at each character, since a key may move the focus.
    // Characters from 0x80 up are sent as text under an unknown key.
    for (const QChar character : keys) {
        if (character.unicode() < 0x80)
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
    }
}

QString focusStop()
{
    QWidget* focus = QApplication::focusWidget();
    if (!focus)
        return QStringLiteral("(none)");
    // The climb starts at the focus widget itself, so a list that holds the focus directly is
    // found too.
    for (QWidget* w = focus; w; w = w->parentWidget())
        if (auto* list = qobject_cast<rt::list::ListControl*>(w)) {
            // With dw_1 on column wb1, focus on the grid gives "dw_1.wb1"; focus on another child
            // named b_1 gives "dw_1.b_1".
            const bool inField = focus->objectName() == list->getColumnName() || focus == list->gridView();
            return list->objectName() + QLatin1Char('.') + (inField ? list->getColumnName() : focus->objectName());
        }
    return focus->objectName();
}

} // namespace test
