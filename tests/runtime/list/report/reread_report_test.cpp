// A report's pages stand when its rows read back as they were, unless a property of its objects
// reads more than the rows (the date, say): then they are laid out again.
#include "../store/sales_database.h"
#include "../store/text_list.h"
#include "list/report/list_report.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

QString documentsReport(const QString& colour)
{
    return QStringLiteral("[query]\nSELECT djhm, je FROM ywdj ORDER BY djhm\n\n"
                          "[columns]\ndjhm char(30)\nje decimal(2)\n\n"
                          "[bands]\ndetail height=80\n\n"
                          "[layout]\n"
                          "djhm x=0 y=8 width=400 height=64 color=\"")
        + colour + QStringLiteral("\"\nje x=420 y=8 width=300 height=64\n");
}

TEST(ReportOfRowsReadAgain, StandsUnlessAPropertyReadsMoreThanTheRows)
{
    struct Case {
        const char* label;
        QString colour;
        bool laidOutAgain;
    };
    const std::vector<Case> cases = {
        {"plain colour", QStringLiteral("0"), false},
        {"colour of the row", QStringLiteral("0\tif(je > 150, 255, 0)"), false},
        {"colour of the date", QStringLiteral("0\tif(today() > date('2000-01-01'), 255, 0)"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        SalesDatabase db;
        db.exec(QStringLiteral("DELETE FROM ywdj;"
                               "INSERT INTO ywdj (djhm, rq, orderno, lx, je, yk) VALUES"
                               " ('A', '2021-03-15 00:00:00', 'K1', 2, 100, 0),"
                               " ('B', '2021-03-15 00:00:00', 'K1', 2, 200, 0);"));
        std::unique_ptr<ListStore> store = storeOf(documentsReport(c.colour), &db.functions());
        store->setTransaction(&db.sqlca());
        ASSERT_EQ(store->retrieve(), 2) << store->lastError().toStdString();
        ListReport report(*store);
        ASSERT_EQ(report.document().texts(1, QStringLiteral("je")), QStringList({"100", "200"}));
        QSignalSpy changed(&report, &ListReport::documentChanged);

        ASSERT_EQ(store->retrieve(), 2);
        EXPECT_EQ(changed.count(), c.laidOutAgain ? 1 : 0);

        // A value changed in the database is always laid out again.
        changed.clear();
        db.exec(QStringLiteral("UPDATE ywdj SET je = 250 WHERE djhm = 'B'"));
        ASSERT_EQ(store->retrieve(), 2);
        EXPECT_GE(changed.count(), 1);
        EXPECT_EQ(report.document().texts(1, QStringLiteral("je")), QStringList({"100", "250"}));
    }
}

} // namespace
} // namespace rt::list::test
