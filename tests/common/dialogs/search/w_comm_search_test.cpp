/*
 * Drives the dialog as a search runs: condition rows are written into the grid dw_1, a button is
 * pressed, and the document numbers now in the result list id_userdw are compared. cb_1 searches,
 * cb_3 lists everything, cb_5 blanks the conditions and cb_2 closes. Several tests load the list
 * first, so that a search that did not run can be told from one that found nothing.
 */
#include "search_dialog_fixture.h"

#include "common/lists/uo_dwsort.h"
#include "tests/runtime/list/views/cell_typing.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class SearchDialog : public test::SearchDialogFixture {
protected:
    // The field goes in first and pending events are run before the rest, so whatever its choice
    // has queued is done by the time the comparison and value are set. An empty relation leaves
    // that cell alone, as for the first row.
    void fillRow(int row, const QString& relation, const QString& field, const QString& compare, const QString& value)
    {
        rt::list::ListControl& grid = *dialog->dw_1;
        EXPECT_EQ(grid.setText(row, u"s_field", field), 1) << field.toStdString();
        QCoreApplication::processEvents();
        if (!relation.isEmpty())
            EXPECT_EQ(grid.setText(row, u"s_relation", relation), 1);
        EXPECT_EQ(grid.setText(row, u"s_compare", compare), 1) << compare.toStdString();
        EXPECT_EQ(grid.setText(row, u"s_value", value), 1) << value.toStdString();
    }
    void press(const char* button) { dialog->triggerEvent(QString::fromLatin1(button), QStringLiteral("clicked")); }
    // Joins the numbers in the list's own row order, so a test checks order and content at once. A
    // list without rows gives an empty string.
    QString found() const
    {
        QStringList numbers;
        const rt::list::ListStore& rows = *dialog->id_userdw->store();
        for (int row = 1; row <= rows.rowCount(); ++row)
            numbers << rows.item(row, u"djhm").toString();
        return numbers.join(u',');
    }
};

TEST_F(SearchDialog, OpensModelessWithSixBlankRowsOverItsOwnEmptyList)
{
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isWaitingModal());
    EXPECT_EQ(dialog->dw_1->store()->rowCount(), 6);
    EXPECT_EQ(found(), QString());
    // OK with blank rows searches nothing.
    press("cb_1");
    EXPECT_EQ(found(), QString());
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// XS1 and XS4 meet the first two rows, XS3 and XS4 the date. XS3 is no A1 customer, so it shows
// that the last row is joined to the first two together and not to the second alone.
TEST_F(SearchDialog, OkSearchesWithTheRowsInParenthesesAndStaysOpenForTheNextSearch)
{
    fillRow(1, {}, QStringLiteral("客户"), QStringLiteral("包含"), QStringLiteral("A1"));
    fillRow(2, QStringLiteral("并且"), QStringLiteral("金额"), QStringLiteral(">"), QStringLiteral("100"));
    fillRow(3, QStringLiteral("或者"), QStringLiteral("日期"), QStringLiteral(">="), QStringLiteral("2014-4-1"));
    press("cb_1");
    EXPECT_EQ(found(), QStringLiteral("XS1,XS3,XS4"));
    EXPECT_NE(rt::findWindow(QStringLiteral("w_comm_search")), nullptr);

    // The next search starts from the list's own SELECT: conditions never pile up.
    press("cb_5");
    // The quote in the value has to reach the database as part of the text, or the statement would
    // break at it.
    fillRow(1, {}, QStringLiteral("客户"), QStringLiteral("="), QStringLiteral("O'Neil"));
    press("cb_1");
    EXPECT_EQ(found(), QStringLiteral("XS5"));
    EXPECT_EQ(dialog->id_userdw->instance()->sqlSelect().count(QStringLiteral("WHERE"), Qt::CaseInsensitive), 0);
}

TEST_F(SearchDialog, AWrongDateIsRefusedAndTheListKeepsItsRows)
{
    press("cb_3");
    ASSERT_EQ(found(), QStringLiteral("XS1,XS2,XS3,XS4,XS5"));
    ui.dialogs.answer(1);
    // Month 13 makes the date invalid. The answer to the message is queued before the press,
    // because the message comes up during it.
    fillRow(1, {}, QStringLiteral("日期"), QStringLiteral("="), QStringLiteral("2014-13-1"));
    press("cb_1");
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList({"日期格式不对！"}));
    EXPECT_EQ(found(), QStringLiteral("XS1,XS2,XS3,XS4,XS5"));
    EXPECT_NE(rt::findWindow(QStringLiteral("w_comm_search")), nullptr);
}

// The date typed and OK clicked: a date that is none is told, no search runs and the
// dialog stays with the cursor where it was; the date typed again is searched for.
TEST_F(SearchDialog, ATypedBadDateIsToldAndNothingIsSearched)
{
    press("cb_3");
    ui.dialogs.acknowledgeOkMessages();
    QWidget* shown = dialog->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    // A valid date is set first, so the text typed below replaces a value the row already holds.
    fillRow(1, {}, QStringLiteral("日期"), QStringLiteral("="), QStringLiteral("2014-3-1"));
    rt::list::ListControl& grid = *dialog->dw_1;
    const struct {
        const char* typed;
        const char* found;
    } cases[] = {{"2014-13-1", "XS1,XS2,XS3,XS4,XS5"}, {"2014-3-2", "XS2"}};
    // The order matters: the second date is typed into the same dialog after the first was
    // refused. It finds XS2, whose time is 10:00, so "=" on a date takes in the whole day.
    for (const auto& c : cases) {
        rt::list::test::typeIntoCell(grid, 1, u"s_value", QString::fromLatin1(c.typed));
        QTest::mouseClick(dialog->control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
        EXPECT_EQ(found(), QString::fromLatin1(c.found)) << c.typed;
        EXPECT_EQ(grid.getColumnName(), QStringLiteral("s_value")) << c.typed;
    }
    // One message for both cases: the good date adds none.
    EXPECT_EQ(ui.dialogs.messageTexts(), QStringList({"日期格式不对！"}));
    EXPECT_NE(rt::findWindow(QStringLiteral("w_comm_search")), nullptr);
}

TEST_F(SearchDialog, ClearBlanksTheRowsAndLeavesTheListThenAllFindsEveryRow)
{
    fillRow(1, {}, QStringLiteral("单据号码"), QStringLiteral("="), QStringLiteral("XS2"));
    press("cb_1");
    ASSERT_EQ(found(), QStringLiteral("XS2"));
    press("cb_5");
    for (int row = 1; row <= 6; ++row)
        for (const char* column : {"s_relation", "s_field", "s_compare", "s_value"})
            EXPECT_EQ(dialog->dw_1->store()->item(row, QString::fromLatin1(column)).toString(), QString());
    EXPECT_EQ(found(), QStringLiteral("XS2"));
    // With the rows blank, OK runs no search, so the result of the earlier one is still there.
    press("cb_1");
    EXPECT_EQ(found(), QStringLiteral("XS2"));
    press("cb_4");
    press("cb_3");
    EXPECT_EQ(found(), QStringLiteral("XS1,XS2,XS3,XS4,XS5"));
    press("cb_2");
    EXPECT_EQ(rt::findWindow(QStringLiteral("w_comm_search")), nullptr);
}

} // namespace
