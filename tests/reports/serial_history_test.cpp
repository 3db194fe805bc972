// The serial-number history: the lines whose serial text contains the typed text, a transfer
// once, an exchange under either serial, a purchase without price; a search without match says
// so.
#include "report_fixture.h"

#include "widgets/single_line_edit.h"

namespace {

class SerialHistory : public test::ReportFixture {
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        exec(QStringLiteral(
            "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
            "INSERT INTO ywdj (djhm, rq, orderno, lx) VALUES ('JH1', '2014-04-01 00:00:00', 'm1', 1),"
            " ('CKDB1', '2014-04-02 00:00:00', 'k1', 3), ('HJ1', '2014-04-03 00:00:00', 'k1', 45),"
            " ('XS1', '2014-04-04 00:00:00', 'k1', 2);"
            "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, lx, ckdm, wb1, wb2) VALUES"
            " ('JH1', 'A', 1, 900, 1, '01', '356001', NULL), ('CKDB1', 'A', 1, 0, 4, '01', '356001', NULL),"
            " ('CKDB1', 'A', 1, 0, 3, '01', '356001', NULL), ('HJ1', 'A', 1, 0, 45, '01', '356001  ', '357999'),"
            " ('XS1', 'A', 1, 1200, 2, '01', '356101', NULL), ('XS1', 'B', 1, 50, 2, '01', NULL, NULL);"));
    }

    QString search(rt::Window& w, const char* text)
    {
        w.control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"))->setText(QString::fromUtf8(text));
        click(w, "cb_1");
        return shown(w, "djhm");
    }
};

TEST_F(SerialHistory, FindsTheLinesWhoseSerialContainsTheText)
{
    rt::Window& w = open(QStringLiteral("w_sjch_cx"));
    EXPECT_EQ(w.title(), QStringLiteral("手机串号查询"));
    EXPECT_EQ(rows(w).rowCount(), 0);
    EXPECT_EQ(search(w, ""), QStringLiteral("JH1,CKDB1,HJ1,XS1"));
    EXPECT_EQ(search(w, "  356001 "), QStringLiteral("JH1,CKDB1,HJ1"));
    EXPECT_EQ(search(w, "357999"), QStringLiteral("HJ1"));
    EXPECT_EQ(shown(w, "sjch"), QStringLiteral("356001换机后 357999"));
    EXPECT_EQ(search(w, "3561_1"), QStringLiteral("XS1"));
    EXPECT_TRUE(ui.dialogs.requests().empty());
    // Only spaces are trimmed: a blank inside the text, a full-width blank or a tab around it
    // is searched for, and such serials are not on file.
    for (const char* text : {"3560 01", "356001\u3000", "\t356001"}) {
        ui.dialogs.answer(1);
        EXPECT_EQ(search(w, text), QString()) << text;
    }
    EXPECT_EQ(ui.dialogs.messages().size(), 3u);
}

TEST_F(SerialHistory, APurchaseShowsNoPrice)
{
    rt::Window& w = open(QStringLiteral("w_sjch_cx"));
    search(w, "3560");
    ASSERT_EQ(shown(w, "djhm"), QStringLiteral("JH1,CKDB1,HJ1"));
    rt::list::ListInstance& results = *list(w).instance();
    EXPECT_EQ(results.propertyValue(QStringLiteral("zkdj"), QStringLiteral("visible"), 1).toString(), QStringLiteral("0"));
    EXPECT_EQ(results.propertyValue(QStringLiteral("zkdj"), QStringLiteral("visible"), 2).toString(), QStringLiteral("1"));
}

TEST_F(SerialHistory, NoMatchSaysSo)
{
    rt::Window& w = open(QStringLiteral("w_sjch_cx"));
    ui.dialogs.answer(1);
    EXPECT_EQ(search(w, "000"), QString());
    ASSERT_EQ(ui.dialogs.messages().size(), 1u);
    EXPECT_EQ(ui.dialogs.messages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(ui.dialogs.messages()[0].text, QStringLiteral("无此手机串号的任何记录, 或者检查在记录输入时,是否输入了空格"));
}

} // namespace
