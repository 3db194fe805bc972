// Nested reports: retrieved with the parent row's arguments, growing their band, side by
// side, across pages, and a composite whose caller gives the child's rows.
#include "report_lists.h"

#include "../store/text_list.h"
#include "list/report/list_report.h"
#include "list/report/nested_report_rows.h"

#include <gtest/gtest.h>

namespace rt::list::test {
namespace {

const char* kParent = R"([columns]
djhm  char(10)

[bands]
detail  height=260

[layout]
djhm     x=0 y=8 width=400 height=64
dw_1     report x=0 y=80 width=1400 height=100 definition=d_lines arg=djhm
dw_2     report x=1500 y=80 width=1400 height=100 definition=d_lines arg="djhm + 'x'"
t_after  text x=0 y=200 width=400 height=64 text="签名:"

[rows]
djhm=A
djhm=B
)";

// The lines of a document: the child of both nested reports.
QString linesText(int lines)
{
    QString text = QStringLiteral(R"([columns]
djhm  char(10)
line  char(20)

[computed]
n  long = count(line for all)

[bands]
header   height=60
detail   height=80
summary  height=60

[layout]
t_1   text band=header x=0 y=0 width=400 height=60 text="串号"
line  x=0 y=8 width=400 height=64
n     band=summary x=0 y=0 width=400 height=60

[rows]
)");
    for (int i = 1; i <= lines; ++i)
        text += QStringLiteral("djhm=A line=A-%1\n").arg(i);
    text += QStringLiteral("djhm=Ax line=Ax-1\ndjhm=B line=B-1\n");
    return text;
}

// Retrieves a child as a database would: its rows whose djhm is the argument.
NestedReportRows::Retriever linesOf(int lines, int* retrievals)
{
    return [lines, retrievals](const NestedReport&, const QList<rt::Value>& arguments, QString*) {
        ++*retrievals;
        auto store = storeOf(linesText(lines), nullptr, QStringLiteral("d_lines"));
        store->setFilter("djhm = '" + arguments.value(0).toString() + "'");
        store->filter();
        return store;
    };
}

int top(const ReportPrimitive* primitive)
{
    return primitive->rect.top();
}

TEST(NestedReport, EachParentRowShowsItsOwnChildRowsAndPushesWhatFollowsDown)
{
    auto parent = storeOf(QString::fromUtf8(kParent));
    ASSERT_TRUE(parent);
    int retrievals = 0;
    NestedReportRows rows(linesOf(3, &retrievals));
    ListReport report(*parent);
    report.setNestedRows(&rows);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(retrievals, 4);   // once per report and parent row

    const auto lines = document.find(1, "line");
    QStringList texts;
    for (const ReportPrimitive* line : lines)
        texts.append(line->report + ":" + line->text);
    // Side by side, the reports' lines come in pairs down the page.
    EXPECT_EQ(texts, (QStringList{"dw_1:A-1", "dw_2:Ax-1", "dw_1:A-2", "dw_1:A-3", "dw_1:B-1"}));

    const int rowA = 96;
    ASSERT_EQ(document.find(1, "djhm").size(), 2u);
    EXPECT_EQ(top(document.find(1, "djhm")[0]), rowA + 8);
    // Below the 80 units above the reports: the child's header, three lines, its summary.
    EXPECT_EQ(top(lines[0]), rowA + 80 + 60 + 8);
    EXPECT_EQ(lines[1]->rect.left(), 110 + 1500);
    const int grown = 60 + 3 * 80 + 60;
    const auto after = document.find(1, "t_after");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(top(after[0]), rowA + 80 + grown + 20);
    // Row B: its reports hold one line each, less than the 100 units designed; the band keeps them.
    const int rowB = rowA + 80 + grown + 80;
    EXPECT_EQ(top(document.find(1, "djhm")[1]), rowB + 8);
    EXPECT_EQ(top(after[1]), rowB + 80 + 60 + 80 + 60 + 20);
    // The shorter report ends first: its count stands higher up the page.
    EXPECT_EQ(document.texts(1, "n"), (QStringList{"1", "3", "0", "1"}));
}

TEST(NestedReport, AChildLongerThanAPageGoesOnOnTheNext)
{
    auto parent = storeOf(QString::fromUtf8(kParent));
    ASSERT_TRUE(parent);
    int retrievals = 0;
    NestedReportRows rows(linesOf(80, &retrievals));
    ListReport report(*parent);
    report.setNestedRows(&rows);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 2);
    const QStringList first = document.texts(1, "line");
    const QStringList second = document.texts(2, "line");
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first.front(), "A-1");
    EXPECT_EQ(second.contains("A-80"), true);
    EXPECT_EQ(first.contains("A-80"), false);
    EXPECT_EQ(document.texts(2, "t_after").size(), 2);
    // Nothing runs past the bottom margin.
    const QRect content = document.geometry().content();
    for (int page = 1; page <= 2; ++page)
        for (const ReportPrimitive& primitive : document.page(page).primitives)
            EXPECT_LE(primitive.rect.bottom(), content.bottom()) << primitive.object.toStdString();
}

TEST(NestedReport, ACompositePrintsItsDetailOnceWithTheRowsItsCallerRetrieved)
{
    auto composite = storeOf(QStringLiteral(R"([columns]
dummy  char(1)

[bands]
header  height=100
detail  height=200

[layout]
t_1   text band=header x=0 y=8 width=1000 height=64 text="客户对帐明细单"
dw_1  report x=0 y=0 width=1400 height=200 definition=d_lines
)"));
    ASSERT_TRUE(composite);
    auto child = storeOf(linesText(2), nullptr, QStringLiteral("d_lines"));
    ASSERT_TRUE(child);
    NestedReportRows rows;
    rows.setChild(QStringLiteral("DW_1"), child.get());
    ListReport report(*composite);
    report.setNestedRows(&rows);
    const ReportDocument& document = report.document();
    ASSERT_EQ(document.pageCount(), 1);
    EXPECT_EQ(document.texts(1, "line"), (QStringList{"A-1", "A-2", "Ax-1", "B-1"}));
    // The child has a t_1 of its own, in its header.
    QStringList titles;
    for (const ReportPrimitive* title : document.find(1, "t_1"))
        titles.append(title->report + ":" + title->text);
    EXPECT_EQ(titles, (QStringList{QString::fromUtf8(":客户对帐明细单"), QString::fromUtf8("dw_1:串号")}));
}

TEST(NestedReport, WithoutRowsForItANestedReportPrintsNothing)
{
    auto parent = storeOf(QString::fromUtf8(kParent));
    ASSERT_TRUE(parent);
    NestedReportRows rows([](const NestedReport&, const QList<rt::Value>&, QString* error) {
        *error = QStringLiteral("no database");
        return std::unique_ptr<ListStore>();
    });
    ListReport report(*parent);
    report.setNestedRows(&rows);
    const ReportDocument& document = report.document();
    EXPECT_TRUE(document.texts(1, "line").isEmpty());
    EXPECT_EQ(document.texts(1, "djhm"), (QStringList{"A", "B"}));
    EXPECT_TRUE(rows.lastError().contains("no database"));
}

} // namespace
} // namespace rt::list::test
