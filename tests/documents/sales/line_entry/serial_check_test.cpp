// The serial test of the save (wf_checkch): repeats within the document stop it, serials
// sold before only warn, and only in a new document.
#include "sales_lines_fixture.h"

namespace {

class SerialCheck : public test::SalesLinesTest {
protected:
    // The serials go through addLine, so "NULL" sets a null serial.
    void lines(std::initializer_list<const char*> serials)
    {
        for (const char* serial : serials)
            addLine({{"ywdjmx_wb1", serial}});
    }
    QString repeat(const char* serial) const
    {
        return QStringLiteral("手机串号:[") + QString::fromUtf8(serial) + QStringLiteral("]有重复，请检查！");
    }
    QString sold(const char* serial) const
    {
        return QStringLiteral("该手机串号[") + QString::fromUtf8(serial) + QStringLiteral("已经出库，请检查是否输入正确！");
    }
};

TEST_F(SerialCheck, EveryRepeatIsReportedAndStopsTheSave)
{
    struct Case {
        const char* name;
        std::initializer_list<const char*> serials;
        int result;
        QStringList messages;
    };
    // A serial standing n times gives n - 1 messages: A, A, A reports A twice. With B, A, B, A the
    // message for A comes before the one for B, so the messages follow the order of the serials,
    // not that of the lines.
    const Case cases[] = {
        {"A, B, A", {"A", "B", "A"}, -1, {repeat("A")}},
        {"A, A, A", {"A", "A", "A"}, -1, {repeat("A"), repeat("A")}},
        {"two repeats", {"B", "A", "B", "A"}, -1, {repeat("A"), repeat("B")}},
        {"letters differ in case", {"A1", "a1", "A1"}, -1, {repeat("A1")}},
        {"blanks count as characters", {"A", "A "}, 1, {}},
        {"lines without serial", {"NULL", "", "  ", "NULL", ""}, 1, {}},
        {"no line", {}, 1, {}},
    };
    // Keeps the sold-before test out, which leaves the repeat messages alone.
    w->treatAsStored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->dw_2->store()->reset();
        lines(c.serials);
        // Messages pile up over the cases, so a case compares just those after this count.
        const size_t before = ui.dialogs.messages().size();
        EXPECT_EQ(w->lineEntry->wf_checkch(), c.result);
        EXPECT_EQ(messages().mid(qsizetype(before)), c.messages);
    }
}

TEST_F(SerialCheck, TheOperatorsLinesKeepTheirOrder)
{
    lines({"C", "A", "B", "A"});
    EXPECT_EQ(w->lineEntry->wf_checkch(), -1);
    EXPECT_EQ(shown(*w, "ywdjmx_wb1", "dw_2"), u"C,A,B,A");
}

TEST_F(SerialCheck, ASerialSoldBeforeWarnsInANewDocumentOnly)
{
    addProduct(QStringLiteral("H1"), QStringLiteral("100"));
    // S1 has a receipt (kind 1) and a sale (kind 2), R1 a receipt alone. So just S1 warns, and a
    // warning leaves the result at 1.
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("S1"), QStringLiteral("60"));
    addStoredLine(2, QStringLiteral("H1"), QStringLiteral("S1"), QStringLiteral("100"));
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("R1"), QStringLiteral("60"));
    lines({"S1", "R1"});

    EXPECT_EQ(w->lineEntry->wf_checkch(), 1);
    EXPECT_EQ(messages(), QStringList{sold("S1")});

    // Saved once, or reached by navigation: its own serials stand on sales lines.
    w->treatAsStored();
    EXPECT_EQ(w->lineEntry->wf_checkch(), 1);
    // Still the one message of the first call: the second call added none.
    EXPECT_EQ(messages(), QStringList{sold("S1")});
}

TEST_F(SerialCheck, ASoldSerialRepeatedWarnsOnEveryLineAndStops)
{
    addStoredLine(2, QStringLiteral("H1"), QStringLiteral("S1"), QStringLiteral("100"));
    lines({"S1", "S1"});
    EXPECT_EQ(w->lineEntry->wf_checkch(), -1);
    // The second line brings the repeat message first and its sold warning after it.
    EXPECT_EQ(messages(), (QStringList{sold("S1"), repeat("S1"), sold("S1")}));
}

} // namespace
