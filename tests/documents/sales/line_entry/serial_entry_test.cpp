// A serial typed or scanned into a sales line: how it is found among the stored lines, what
// the line gets, and the line completed after it (uo_ch).
#include "sales_lines_fixture.h"

namespace {

class SerialEntry : public test::SalesLinesTest {
protected:
    // H1 and H2 differ in sale price (1999 and 100), so the price filled in tells which product
    // was found. The purchase prices 1500 and 70 appear in no expected value below.
    void SetUp() override
    {
        SalesLinesTest::SetUp();
        addProduct(QStringLiteral("H1"), QStringLiteral("1999"), QStringLiteral("1500"));
        addProduct(QStringLiteral("H2"), QStringLiteral("100"), QStringLiteral("70"));
    }
};

TEST_F(SerialEntry, APartOfOneReceivedSerialFillsTheLastLineAndAddsTheNext)
{
    // Two stored lines carry the same serial and still count as one match. The line of kind 111
    // costs more than that of kind 1, so the expected cost is 120, the higher of the two.
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("860001234567"), QStringLiteral("100"));
    addStoredLine(111, QStringLiteral("H1"), QStringLiteral("860001234567"), QStringLiteral("120"));
    const int row = addLine();
    // u_jq is 0 here, so the last four digits are enough to find the serial.
    scan(row, QStringLiteral("4567"));

    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(cell(row, "ywdjmx_wb1"), u"860001234567");
    EXPECT_EQ(cell(row, "spdm"), u"H1");
    EXPECT_EQ(cell(row, "zkdj"), u"1999.00");
    EXPECT_EQ(cell(row, "dj"), u"1999.00");
    // No quantity was set, and the amount comes out as one piece at 1999.00.
    EXPECT_EQ(cell(row, "ysje"), u"1999.00");
    EXPECT_EQ(cell(row, "spxx_spmc"), u"名称H1");
    EXPECT_EQ(cell(row, "spxx_xh"), u"型号H1");
    EXPECT_EQ(cell(row, "spxx_dw"), u"台");
    EXPECT_EQ(cell(row, "cbdj"), u"120.00");
    EXPECT_TRUE(linesMarked());
    EXPECT_EQ(w->crow(), row);
    // The next handset can be scanned at once.
    ASSERT_EQ(lineCount(), 2);
    EXPECT_EQ(w->dw_2->getRow(), 2);
    EXPECT_EQ(w->dw_2->getColumnName(), u"ywdjmx_wb1");
    EXPECT_EQ(cell(2, "ywdjmx_wb1"), u"NULL");
}

TEST_F(SerialEntry, ASerialRecognisedInTheMiddleAddsNoLine)
{
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("A100"), QStringLiteral("1500"));
    addLine();
    const int row = addLine();
    addLine();
    scan(row, QStringLiteral("A100"));
    EXPECT_EQ(cell(row, "spdm"), u"H1");
    EXPECT_EQ(lineCount(), 3);
    EXPECT_EQ(w->dw_2->getRow(), row);
    EXPECT_EQ(w->dw_2->getColumnName(), u"sl");
}

TEST_F(SerialEntry, WhatMatchesATypedText)
{
    struct Case {
        const char* name;
        int u_jq;
        const char* typed;
        const char* stored;  // the serial the line gets, or null for none found
    };
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("860001234567"), QStringLiteral("100"));
    // The serials with % and _ have a neighbour that would match too if the character were a LIKE
    // wildcard: 2%3 would then fit both 12%34 and 12534, and two matching serials count as none
    // found.
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("12%34"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("12534"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("77_88"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("77a88"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("66\\55"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("66x55"), QStringLiteral("60"));
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("990011"), QStringLiteral("100"));
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("990022"), QStringLiteral("100"));
    const Case cases[] = {
        {"exact mode wants the whole serial", 1, "4567", nullptr},
        {"exact mode, the whole serial", 1, "860001234567", "860001234567"},
        {"blanks around are not part of it", 1, "  860001234567 ", "860001234567"},
        {"a % is a plain character", 0, "2%3", "12%34"},
        {"an _ is a plain character", 0, "7_8", "77_88"},
        {"a \\ is a plain character", 0, "6\\5", "66\\55"},
        {"a part common to two serials", 0, "9900", nullptr},
        {"a part of no serial", 0, "5555", nullptr},
        {"a % alone finds the one serial that holds a %", 0, "%", "12%34"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w->u_jq = c.u_jq;
        // Lines of earlier cases stay in the list, so row grows from case to case and is the last
        // line each time.
        const int row = addLine();
        const size_t before = ui.dialogs.messages().size();
        scan(row, QString::fromUtf8(c.typed));
        const std::vector<rt::DialogRequest> shown = ui.dialogs.messages();
        if (c.stored != nullptr) {
            EXPECT_EQ(shown.size(), before);
            EXPECT_EQ(cell(row, "ywdjmx_wb1"), QString::fromUtf8(c.stored));
            EXPECT_NE(cell(row, "spdm"), u"NULL");
        } else {
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(shown.back().title, u"提示");
            EXPECT_EQ(shown.back().text, QStringLiteral("手机串号:") + QString::fromUtf8(c.typed) + QStringLiteral("未入库,请检查"));
            // The typed text stays for the operator to mend; nothing else is filled.
            EXPECT_EQ(cell(row, "ywdjmx_wb1"), QString::fromUtf8(c.typed));
            EXPECT_EQ(cell(row, "spdm"), u"NULL");
            EXPECT_EQ(cell(row, "zkdj"), u"0.00");
            EXPECT_EQ(lineCount(), row);
        }
        // Completed lines added one; take it away for the next case.
        if (lineCount() > row)
            w->dw_2->store()->deleteRow(lineCount());
    }
}

TEST_F(SerialEntry, ASoldSerialWarnsAndStillFillsTheLine)
{
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("S-1"), QStringLiteral("60"));
    addStoredLine(2, QStringLiteral("H2"), QStringLiteral("S-1"), QStringLiteral("100"));
    w->u_jq = 1;
    const int row = addLine();
    // The leading blank is kept in the message but not in the look-up: S-1 is found even in exact
    // mode, and the cell gets the serial as stored.
    scan(row, QStringLiteral(" S-1"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("手机串号: S-1已经销售出库,请检查")});
    EXPECT_EQ(cell(row, "ywdjmx_wb1"), u"S-1");
    EXPECT_EQ(cell(row, "spdm"), u"H2");
    // The cost comes from the receipt only, never from the earlier sale.
    EXPECT_EQ(cell(row, "cbdj"), u"60.00");
}

TEST_F(SerialEntry, TheSoldWarningComesBeforeTheLookUpOfTheReceivedSerial)
{
    // The digits stand for one sold handset and one still in stock: the sale warns of the
    // sold one, then finds no single received serial.
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("990011"), QStringLiteral("100"));
    // Two serials contain 9900, but just 990011 has a sale (kind 2). That is enough for the sold
    // warning, while the look-up among the receipts wants exactly one serial and fails.
    addStoredLine(2, QStringLiteral("H1"), QStringLiteral("990011"), QStringLiteral("1999"));
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("990022"), QStringLiteral("100"));
    w->u_jq = 0;
    const int row = addLine();
    scan(row, QStringLiteral("9900"));
    EXPECT_EQ(messages(), (QStringList{QStringLiteral("手机串号:9900已经销售出库,请检查"),
                                       QStringLiteral("手机串号:9900未入库,请检查")}));
    EXPECT_EQ(cell(row, "ywdjmx_wb1"), u"9900");
    EXPECT_EQ(cell(row, "spdm"), u"NULL");
}

TEST_F(SerialEntry, ThePriceOnTheLineStaysAndTheNetPriceFollowsTheProduct)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<const char*, const char*>> line;
        std::initializer_list<std::pair<const char*, const char*>> expected;
    };
    addStoredLine(1, QStringLiteral("H2"), QStringLiteral("P-88"), QStringLiteral("60"));
    // The amount is the price on the line times the quantity plus qtje: 88 × 2 + 1 = 177. The net
    // price dj starts from the product's 100, not from the 88 typed, and has the rate in zk taken
    // out: 100 / 1.17 = 85.47. A null price makes the amount null but leaves dj at 100.
    const Case cases[] = {
        {"a price already typed", {{"zkdj", "88"}, {"sl", "2"}, {"qtje", "1"}},
         {{"zkdj", "88.00"}, {"dj", "100.00"}, {"ysje", "177.00"}}},
        {"tax-inclusive without price", {{"zk", "17"}}, {{"zkdj", "100.00"}, {"dj", "85.47"}, {"ysje", "100.00"}}},
        {"a null price stays null", {{"zkdj", "NULL"}}, {{"zkdj", "NULL"}, {"dj", "100.00"}, {"ysje", "NULL"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int row = addLine(c.line);
        scan(row, QStringLiteral("P-88"));
        EXPECT_EQ(cell(row, "spdm"), u"H2");
        for (const auto& [column, value] : c.expected)
            EXPECT_EQ(cell(row, column), QString::fromUtf8(value)) << column;
        // The scanned line was the last, so another was appended after it; that one is dropped
        // here.
        w->dw_2->store()->deleteRow(lineCount());
    }
}

TEST_F(SerialEntry, AnEmptySerialLooksNothingUp)
{
    addStoredLine(1, QStringLiteral("H1"), QStringLiteral("X1"), QStringLiteral("100"));
    // X1 is a stored serial, so a look-up of it would succeed if one ran. Replacing it by blanks
    // is still a change to the line, and the lines are marked for it.
    const int row = addLine({{"ywdjmx_wb1", "X1"}});
    scan(row, QStringLiteral("   "));
    EXPECT_EQ(messages(), QStringList());
    EXPECT_EQ(cell(row, "spdm"), u"NULL");
    EXPECT_EQ(lineCount(), 1);
    EXPECT_TRUE(linesMarked());
}

TEST_F(SerialEntry, TheCompletedLineCostsTheHighestReceipt)
{
    struct Case {
        const char* name;
        std::initializer_list<std::pair<int, const char*>> lines;  // kind, price
        const char* cbdj;
    };
    // The cost is the highest price among the stored lines of kind 1 or 111 with this serial: 120
    // out of 100 and 120. Kinds 2 and 41 are passed over even when their price is higher, and with
    // no receipt the cost is 0.
    const Case cases[] = {
        {"received twice", {{1, "100"}, {1, "120"}}, "120.00"},
        {"opening stock only", {{111, "80"}}, "80.00"},
        {"sold and returned lines do not count", {{111, "80"}, {2, "300"}, {41, "250"}}, "80.00"},
        {"no receipt", {{2, "300"}}, "0.00"},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new serial per case, since the lines stored for earlier cases remain.
        const QString ch = QStringLiteral("C%1").arg(++serial);
        for (const auto& [lx, price] : c.lines)
            addStoredLine(lx, QStringLiteral("H1"), ch, QString::fromLatin1(price));
        addLine();
        const int row = addLine({{"cbdj", "5"}});
        // uo_ch works on the line that crow names. The line after it, with cost 5, must stay
        // untouched, and as the crow line is not the last, none is appended.
        w->setCrow(row - 1);
        w->lineEntry->uo_ch(ch);
        EXPECT_EQ(cell(row - 1, "ywdjmx_wb1"), ch);
        EXPECT_EQ(cell(row - 1, "cbdj"), QString::fromLatin1(c.cbdj));
        EXPECT_EQ(cell(row, "cbdj"), u"5.00");
        EXPECT_EQ(lineCount(), row);
        EXPECT_TRUE(linesMarked());
    }
}

TEST_F(SerialEntry, AnEmptySerialIsNeverWrittenIntoALine)
{
    const int row = addLine({{"ywdjmx_wb1", "KEEP"}, {"cbdj", "5"}});
    w->setCrow(row);
    // The line is the last one, where a recognised serial would append another. A blank one
    // changes neither serial nor cost and appends nothing.
    w->lineEntry->uo_ch(QStringLiteral(" "));
    EXPECT_EQ(cell(row, "ywdjmx_wb1"), u"KEEP");
    EXPECT_EQ(cell(row, "cbdj"), u"5.00");
    EXPECT_EQ(lineCount(), 1);
}

} // namespace
