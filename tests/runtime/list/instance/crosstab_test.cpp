// A crosstab list: the lines its query retrieves become one row per product and one column
// per month, with the totals per product and per month, on screen rows, in the report and
// in a spreadsheet alike.
#include "sales_lists.h"

#include "list/report/list_report.h"
#include "list/store/list_store.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

// The base constructor has filled the sales database before this one runs, so the document rows
// are replaced here, while the product table is still empty and only needs inserting into. The
// test framework builds a new fixture, with a new database folder, for each test, which is why one
// test may drop a table without spoiling the next.
class Crosstab : public SalesLists {
protected:
    Crosstab()
    {
        // The folders of the base class stay in the library; this one comes on top of them.
        library().addFolder(QStringLiteral(SOURCE_ROOT "/tests/runtime/list/instance/data"));
        // P1 in three months, P2 in one; the lines of one month add up, returns count negative.
        const rt::SqlStatus ran = sqlca().executeScript(QStringLiteral(
            "DELETE FROM ywdjmx; DELETE FROM ywdj;"
            "INSERT INTO spxx (spdm, spmc) VALUES ('P1', '甲机'), ('P2', '甲机');"
            "INSERT INTO ywdj (djhm, rq, lx) VALUES ('D1', '2021-03-15 00:00:00', 2), ('D2', '2021-03-30 00:00:00', 2),"
            " ('D3', '2021-01-02 00:00:00', 2), ('D4', '2021-04-01 00:00:00', 2), ('D5', '2021-05-01 00:00:00', 1);"
            "INSERT INTO ywdjmx (djhm, spdm, sl) VALUES ('D1', 'P1', 5), ('D2', 'P1', -2), ('D3', 'P1', 1.5),"
            " ('D4', 'P2', 4), ('D1', 'P2', 1), ('D5', 'P1', 100);"));
        // EXPECT and not ASSERT: a fatal assertion returns from its function and so does not
        // compile in a constructor.
        EXPECT_TRUE(ran.ok()) << ran.sqlErrText.toStdString();
    }

    // Opens the crosstab and retrieves it for a range of dates given as ISO text. Zero lines count
    // as success here, so that the test of an empty range can use it too. A failed retrieval is
    // recorded and the list is still returned; a list that does not load comes back as null.
    std::unique_ptr<ListInstance> retrieved(const char* from, const char* to)
    {
        auto list = open(QStringLiteral("d_month_crosstab"));
        EXPECT_TRUE(list);
        if (list)
            EXPECT_GE(list->retrieve({rt::Value(QDate::fromString(from, Qt::ISODate)),
                                      rt::Value(QDate::fromString(to, Qt::ISODate))}),
                      0)
                << list->lastError().toStdString();
        return list;
    }

    // Joins the named values of row `r`, counted from 1. A month without lines leaves nothing
    // between its commas, which tells it from a zero: P1 has no April, so its row reads
    // "3.000,,4.500".
    static QString row(const ListInstance& list, int r, const QStringList& names)
    {
        QStringList values;
        for (const QString& name : names)
            values.append(list.store()->item(r, name).toString());
        return values.join(u',');
    }
};

// P1 sold 1.5 in January and 5 - 2 = 3 in March, P2 sold 1 in March and 4 in April. D5 has lx 1,
// and neither its 100 pieces nor a column for May may show.
TEST_F(Crosstab, MonthsBecomeSortedColumnsWithTheTotalsOfRowsAndColumns)
{
    const auto list = retrieved("2021-01-01", "2021-12-31");
    ASSERT_EQ(list->store()->rowCount(), 2);
    // The first month keeps the plain name and later ones get a number: `cell` is January,
    // `cell_1` March, `cell_2` April. February has no lines and so no column.
    const QStringList names{"spdm", "spmc", "cell", "cell_1", "cell_2", "row_total"};
    EXPECT_EQ(row(*list, 1, names), "P1,甲机,1.500,3.000,,4.500");
    EXPECT_EQ(row(*list, 2, names), "P2,甲机,,1.000,4.000,5.000");
    EXPECT_EQ(list->describe(QStringLiteral("cell_t.text")), "日期\n2021.01");
    // In a heading's name the number stands before the `_t`.
    EXPECT_EQ(list->describe(QStringLiteral("cell_2_t.text")), "日期\n2021.04");
    // Each month takes 200 units from x = 500, where the total stands when there are no months:
    // April starts at 500 + 2 * 200 = 900, and the total moves to 500 + 3 * 200 = 1100.
    EXPECT_EQ(list->describe(QStringLiteral("cell_2.x")), "900");
    EXPECT_EQ(list->describe(QStringLiteral("row_total.x")), "1100");
    const ListStore& store = *list->store();
    auto summed = [&](const char* field) { return store.evaluate(QString::fromLatin1(field), 1).toString(); };
    EXPECT_EQ(summed("month_sum"), "1.500");
    // March adds up both products, 3 + 1 = 4.
    EXPECT_EQ(summed("month_sum_1"), "4.000");
    EXPECT_EQ(summed("month_sum_2"), "4.000");
    // 1.5 + 4 + 4 by month and 4.5 + 5 by product must meet in the same figure.
    EXPECT_EQ(summed("all_sum"), "9.500");
    // The name repeats in the second row under a new code, so it shows there all the same.
    EXPECT_EQ(row(*list, 2, {"suppress_spdm", "suppress_spmc"}), "0,0");
}

// The range ends before it begins, so no line can match it.
TEST_F(Crosstab, NoLinesGiveNoRowsAndNoMonthColumns)
{
    const auto list = retrieved("2022-01-01", "2021-01-01");
    EXPECT_EQ(list->store()->rowCount(), 0);
    // Number 0 means that the store has no column of that name.
    EXPECT_EQ(list->store()->columnNumber(u"cell"), 0);
    EXPECT_EQ(list->describe(QStringLiteral("row_total.x")), "500");
}

// The first retrieval leaves rows and month columns behind; the failing one must clear both, so
// that old figures are not taken for those of the new range.
TEST_F(Crosstab, AFailedRetrievalShowsNoFigures)
{
    auto list = retrieved("2021-01-01", "2021-12-31");
    ASSERT_TRUE(sqlca().executeScript(QStringLiteral("DROP TABLE ywdjmx")).ok());
    EXPECT_EQ(list->retrieve({rt::Value(QDate(2021, 1, 1)), rt::Value(QDate(2021, 12, 31))}), -1);
    EXPECT_EQ(list->store()->rowCount(), 0);
    EXPECT_EQ(list->store()->columnNumber(u"cell"), 0);
}

// The columns depend on the lines read, so a retrieval lays the list out anew, and a text set
// beforehand has to be carried over into that layout.
TEST_F(Crosstab, ARetrievalKeepsTheTitleWrittenBeforeIt)
{
    auto list = open(QStringLiteral("d_month_crosstab"));
    ASSERT_EQ(list->setObjectProperty(QStringLiteral("t_1"), QStringLiteral("text"), rt::Value("标题")), 1);
    ASSERT_GE(list->retrieve({rt::Value(QDate(2021, 1, 1)), rt::Value(QDate(2021, 12, 31))}), 0);
    EXPECT_EQ(list->describe(QStringLiteral("t_1.text")), "标题");
}

TEST_F(Crosstab, TheReportPrintsTheMonthHeadingsCellsAndTotals)
{
    const auto list = retrieved("2021-01-01", "2021-12-31");
    ListReport report(*list);
    QStringList texts;
    for (const ReportPrimitive& drawn : report.document().page(1).primitives)
        texts.append(drawn.object + "=" + drawn.text);
    // The report shows two decimals where the store gives three: P2's April is 4.000 there and
    // 4.00 here.
    for (const char* expected : {"cell_1_t=日期\n2021.03", "cell_2=4.00", "row_total=4.50", "month_sum_1=4.00",
                                 "all_sum=9.50", "label=总计"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected << "\n" << texts.join(u'|').toStdString();
    QTemporaryDir folder;
    EXPECT_EQ(report.printToPdf(folder.filePath(QStringLiteral("crosstab.pdf"))), 1) << report.lastError().toStdString();
}

TEST_F(Crosstab, TheSpreadsheetHasAColumnPerMonth)
{
    // The sheet is read back by an outside tool; on a machine without it the test is skipped and
    // not failed.
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    const auto list = retrieved("2021-01-01", "2021-12-31");
    ListReport report(*list);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("crosstab.xlsx"));
    ASSERT_EQ(report.saveAsSpreadsheet(path), 1) << report.lastError().toStdString();
    QProcess tool;
    tool.start(QStringLiteral("xlsx2csv"), {path});
    // start() returns at once, so the output is complete only after this wait.
    ASSERT_TRUE(tool.waitForFinished());
    // The month headings keep their two lines; the totals follow the months, the totals of
    // the months end the sheet as they end the report.
    const QString expected = QString::fromUtf8("商品代码,商品名称,\"日期\n2021.01\",\"日期\n2021.03\",\"日期\n2021.04\",合计\n"
                                               "P1,甲机,1.5,3,,4.5\n"
                                               "P2,甲机,,1,4,5\n"
                                               "总计,,1.5,4,4,9.5");
    // The cells arrive as plain numbers, 1.5 and not 1.500. Trimming takes off the line break that
    // ends the tool's output.
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()).trimmed(), expected);
}

} // namespace
} // namespace rt::list::test
