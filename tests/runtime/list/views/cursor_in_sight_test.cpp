// Where the program puts the cursor into a list, the field stands in sight: a list scrolled
// away from its current row (the wheel, the scroll bar) scrolls back to it when the program
// gives it the focus, and a field given the cursor back (a box or a picker closing) comes into
// sight too, so that the keys typed next go into a field the operator sees.
#include "sales_lists.h"

#include "list/store/list_store.h"
#include "list/views/grid_view.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// Whether the widget with the keyboard focus lies wholly inside the visible part of `area`.
bool focusInSight(QAbstractScrollArea* area)
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !area->isAncestorOf(focus))
        return false;
    const QRect shown(focus->mapTo(area->viewport(), QPoint(0, 0)), focus->size());
    return area->viewport()->rect().contains(shown);
}

class CursorInSight : public SalesLists {
protected:
    // The header form with a second record current, its 备注 holding the cursor, and the form
    // scrolled back to the first record: the cursor's field out of sight.
    QScrollArea* formScrolledAwayFromTheCursor()
    {
        activate();
        ListStore& rows = *header->store();
        const int second = rows.insertRow(0);
        EXPECT_EQ(second, 2);
        header->setFocus();
        EXPECT_EQ(header->scrollToRow(second), 1);
        EXPECT_EQ(header->setColumn(u"bz"), 1);
        auto* area = qobject_cast<QScrollArea*>(header->presenterWidget());
        if (!area)
            return nullptr;
        QApplication::processEvents();
        EXPECT_TRUE(focusInSight(area)) << "the field set current is scrolled to";
        area->verticalScrollBar()->setValue(0);
        QApplication::processEvents();
        EXPECT_EQ(header->getRow(), second);
        EXPECT_FALSE(focusInSight(area)) << "the form is scrolled away from the cursor";
        return area;
    }
};

TEST_F(CursorInSight, TheFormGivenTheFocusShowsTheCurrentField)
{
    QScrollArea* area = formScrolledAwayFromTheCursor();
    ASSERT_NE(area, nullptr);
    lines->setFocus();
    QApplication::processEvents();
    header->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(header->getColumnName(), QStringLiteral("bz"));
    EXPECT_TRUE(focusInSight(area));
}

TEST_F(CursorInSight, AFieldGivenTheCursorBackComesIntoSight)
{
    QScrollArea* area = formScrolledAwayFromTheCursor();
    ASSERT_NE(area, nullptr);
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    // As a closing box gives the cursor back to the field that had it.
    field->clearFocus();
    field->setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), field);
    EXPECT_TRUE(focusInSight(area));
}

TEST_F(CursorInSight, TheGridGivenTheFocusShowsTheCurrentCell)
{
    activate();
    ListStore& rows = *lines->store();
    while (rows.rowCount() < 40)
        rows.insertRow(0);
    lines->setFocus();
    ASSERT_EQ(lines->scrollToRow(40), 1);
    QApplication::processEvents();
    QAbstractItemView* view = lines->gridView();
    ASSERT_NE(view, nullptr);
    view->verticalScrollBar()->setValue(0);
    header->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(lines->getRow(), 40);
    lines->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(focusInSight(view));
}

} // namespace
} // namespace rt::list::test
