// The product class summary's work table: ten rows a fill, the month by trimmed names, the
// year by names as stored, the independent fee by its marker, and nothing of a previous fill.
#include "master_data_fixture.h"

#include "production/reports/class_summary_fill.h"

#include "db/sqlca.h"

namespace {

class ClassSummaryFill : public test::MasterDataFixture {
protected:
    static bool fill(const char* ny)
    {
        QString error;
        const bool done = production::fillClassSummary(rt::sqlca(), QString::fromLatin1(ny), production::fixedWarehouseGroups(),
                                                         production::SummaryYear::Calendar, &error);
        EXPECT_TRUE(done) << error.toStdString();
        return done;
    }
    // "lb ck1 cl1 cz1 ck2 cl2 cz2 …" of the rows of one period, in their order.
    static std::string rowsOf(const char* fl)
    {
        return column(QStringLiteral(
                          "SELECT lb || ' ' || ck1 || ' ' || ifnull(cl1, '-') || ' ' || ifnull(cz1, '-') || ' ' || ck2 || ' ' ||"
                          " ifnull(cl2, '-') || ' ' || ifnull(cz2, '-') || ' ' || ck3 || ' ' || ifnull(cl3, '-') || ' ' || ck4"
                          " || ' ' || ifnull(cl4, '-') AS v FROM t_scbb_flhz WHERE fl = '%1' ORDER BY rowid")
                          .arg(QString::fromLatin1(fl)))
            .toStdString();
    }
};

TEST_F(ClassSummaryFill, AMonthWithoutProductionGivesTenRowsOfNulls)
{
    exec(QStringLiteral("INSERT INTO t_scbb_flhz (ny, lb, fl) VALUES ('199901', '旧', '0');"));
    ASSERT_TRUE(fill("202603"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM t_scbb_flhz")), QStringLiteral("10"));
    EXPECT_EQ(rowsOf("0"), std::string("非泵送砼 b1 - - b2 - - b3 - b4 -,泵送砼 b1 - - b2 - - b3 - b4 -,"
                                             "水下砼 b1 - - b2 - - b3 - b4 -,道路砼 b1 - - b2 - - b3 - b4 -,"
                                             "独立费 b1 - - b2 - - b3 - b4 -"));
    EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT ny AS v FROM t_scbb_flhz")), QStringLiteral("202603"));
}

TEST_F(ClassSummaryFill, MonthAndYearRowsSumTheirClassesPerWarehouse)
{
    exec(QStringLiteral(
        "INSERT INTO cpxx (scbh, lb) VALUES ('C30', '泵送砼'), ('C20', '非泵送砼'), ('C25', ' 泵送砼 '), ('C40', '水下砼');"
        "INSERT INTO mrscb (ny, ckdm, scbh, scsl, xxdj, tjj, pzjdlf) VALUES"
        " ('202603', 'b1', 'C30', 10, 1000, NULL, NULL),"
        " ('202603', 'b1', 'C25', 2, 200, NULL, NULL),"        // blanks around its class: the month only
        " ('202603', 'b2', 'C20', 4.5, 450, 'P', 30),"          // its class and the independent fee
        " ('202603', 'b3', 'C40', 1, 100, 'P.Z', 5.5),"
        " ('202603', '01', 'C30', 99, 9900, NULL, NULL),"       // another warehouse: no column
        " ('202605', 'b1', 'C30', 3, 300, NULL, NULL),"         // a later month of the year
        " ('202512', 'b1', 'C30', 50, 5000, NULL, NULL);"));
    ASSERT_TRUE(fill("202603"));
    EXPECT_EQ(rowsOf("0"), std::string("非泵送砼 b1 - - b2 4.5 450 b3 - b4 -,泵送砼 b1 12 1200 b2 - - b3 - b4 -,"
                                             "水下砼 b1 - - b2 - - b3 1 b4 -,道路砼 b1 - - b2 - - b3 - b4 -,"
                                             "独立费 b1 - - b2 4.5 30 b3 1 b4 -"));
    EXPECT_EQ(rowsOf("1"), std::string("非泵送砼 b1 - - b2 4.5 450 b3 - b4 -,泵送砼 b1 13 1300 b2 - - b3 - b4 -,"
                                             "水下砼 b1 - - b2 - - b3 1 b4 -,道路砼 b1 - - b2 - - b3 - b4 -,"
                                             "独立费 b1 - - b2 4.5 30 b3 1 b4 -"));

    // A second fill leaves only its own rows.
    ASSERT_TRUE(fill("202512"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM t_scbb_flhz WHERE ny <> '202512'")), QStringLiteral("0"));
    EXPECT_EQ(column(QStringLiteral("SELECT cl1 AS v FROM t_scbb_flhz WHERE lb = '泵送砼' ORDER BY fl")).toStdString(),
              "50,50");
}

TEST_F(ClassSummaryFill, AFailingStatementIsReportedAndKeepsNothing)
{
    exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON t_scbb_flhz WHEN new.lb = '水下砼' AND new.fl = '1'"
                        " BEGIN SELECT RAISE(ABORT, 'full'); END;"));
    QString error;
    EXPECT_FALSE(production::fillClassSummary(rt::sqlca(), QStringLiteral("202603"), production::fixedWarehouseGroups(),
                                              production::SummaryYear::Calendar, &error));
    EXPECT_EQ(error, QStringLiteral("该操作被数据库拒绝,请与系统管理员联系!"));
    EXPECT_EQ(column(QStringLiteral("SELECT count(*) AS v FROM t_scbb_flhz")), QStringLiteral("0"));
}

} // namespace
