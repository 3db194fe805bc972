// The cash row a document writes with its save: what it takes from the header, its own
// number, and the cash part's edits that mark it for the save.
#include "documents/family/cash_part/cash_part.h"
#include "documents/family/cash_part/cash_row.h"

#include "tests/masterdata/support/master_data_fixture.h"

#include "list/def/program_definitions.h"
#include "ui/control_builder.h"

#include <memory>

namespace {

using rt::list::ListStore;

// Serves as both the part's window and its host, so the constructor hands *this to CashPart twice.
// The host side counts the calls where a real save would act on them.
class w_cash_part_test : public rt::Window, public documents::CashPartHost {
public:
    w_cash_part_test()
        : Window(rt::WindowKind::Main)
    {
        rt::ControlBuilder build(*this);
        dw_3 = build.add(new rt::list::ListControl(QStringLiteral("dw_3"), {20, 20, 1200, 400}), 10);
        dw_3->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_xssk"));
        dw_3->setTransaction(&rt::sqlca());
        // setText later addresses row 1, so a row must exist. It goes in before the part is built,
        // so the insertion can't reach the part as an edit.
        dw_3->store()->insertRow(0);
        part = std::make_unique<documents::CashPart>(*this, *this);
    }

    // A counter rather than a flag, so a second mark for the same row can be told from the first.
    void markCashPartChanged() override { ++marked; }

    rt::list::ListControl* dw_3;
    // Declared in the derived class, so it is destroyed before the Window base whose reference it
    // was given.
    std::unique_ptr<documents::CashPart> part;
    int marked = 0;
};

// Holds a header and a cash row side by side without a window, so fillCashRow is tested on the
// bare stores.
class CashRow : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        header = programStore("d_xsd");
        cash = programStore("d_xssk");
        header->insertRow(0);
        EXPECT_EQ(header->setItem(1, u"djhm", rt::Value(QStringLiteral("XS20140411001"))), 1);
        EXPECT_EQ(header->setItem(1, u"rq", rt::Value(QDate(2014, 4, 11))), 1);
        EXPECT_EQ(header->setItem(1, u"orderno", rt::Value(QStringLiteral("K1"))), 1);
        EXPECT_EQ(header->setItem(1, u"jsr", rt::Value(QStringLiteral("op1"))), 1);
        cash->insertRow(0);
        // The account, amount and note stand for what the operator typed; the first test checks
        // that filling leaves these three alone.
        EXPECT_EQ(cash->setItem(1, u"zh", rt::Value(QStringLiteral("现金"))), 1);
        EXPECT_EQ(cash->setItem(1, u"skje", rt::Value(*rt::Decimal::parse("50"))), 1);
        EXPECT_EQ(cash->setItem(1, u"bz", rt::Value(QStringLiteral("定金"))), 1);
    }

    QString cashText(const char16_t* column) const { return cash->item(1, column).toString(); }

    // The numbering date is passed apart from the header's rq because the two can differ: rq dates
    // the row, numberingDate goes into the number.
    bool fill(const QDate& numberingDate)
    {
        return documents::fillCashRow(*header, *cash, documents::cash_rows::salesReceipt(), numberingDate);
    }

    std::unique_ptr<ListStore> header;
    std::unique_ptr<ListStore> cash;
};

TEST_F(CashRow, TakesTheDocumentsValuesAndANumberOfTheWindowsDate)
{
    // This number ends in SK20140411001, so a search for that text anywhere in xjdjhm would count
    // it and give 002. Only numbers that begin with SK may count.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ('THXSK20140411001', '2014-04-11', 2)"));
    // A receipt allocated to the document later stands below; only the first row is the sale's.
    const int later = cash->insertRow(0);
    EXPECT_EQ(cash->setItem(later, u"xjdjhm", rt::Value(QStringLiteral("SK20140301009"))), 1);
    ASSERT_TRUE(fill(QDate(2014, 4, 11)));
    EXPECT_EQ(cash->item(later, u"xjdjhm").toString(), QStringLiteral("SK20140301009"));
    // Still null although the header has a djhm, which shows that filling stopped at row 1.
    EXPECT_TRUE(cash->item(later, u"djhm").isNull());
    EXPECT_EQ(cashText(u"djhm"), QStringLiteral("XS20140411001"));
    EXPECT_EQ(cash->item(1, u"rq").toDate(), QDate(2014, 4, 11));
    EXPECT_EQ(cashText(u"orderno"), QStringLiteral("K1"));
    EXPECT_EQ(cashText(u"jsr"), QStringLiteral("op1"));
    EXPECT_EQ(cashText(u"zy"), QStringLiteral("销售收款[销售单:XS20140411001]"));
    EXPECT_EQ(cashText(u"kmdm"), QStringLiteral("销售收款"));
    EXPECT_EQ(cashText(u"xjdjhm"), QStringLiteral("SK20140411001"));  // a return's THXSK row does not count
    // What the operator entered and the row's kind stay.
    EXPECT_EQ(cashText(u"zh"), QStringLiteral("现金"));
    EXPECT_EQ(cashText(u"skje"), QStringLiteral("50.00"));
    EXPECT_EQ(cashText(u"bz"), QStringLiteral("定金"));
    EXPECT_EQ(cashText(u"fkje"), QStringLiteral("0.00"));
    EXPECT_EQ(cash->item(1, u"lx").toInteger(), 2);

    // A document of yesterday, saved in a window of today: the row keeps the document's date,
    // the number carries the window's.
    EXPECT_EQ(header->setItem(1, u"rq", rt::Value(QDate(2014, 4, 10))), 1);
    ASSERT_TRUE(fill(QDate(2014, 4, 11)));
    EXPECT_EQ(cash->item(1, u"rq").toDate(), QDate(2014, 4, 10));
    // Again 001: the number from the first fill was never saved, and one that stands only in the
    // cell does not use up a place in the day's sequence.
    EXPECT_EQ(cashText(u"xjdjhm"), QStringLiteral("SK20140411001"));
}

TEST_F(CashRow, EveryWriteGivesTheRowANewNumber)
{
    // An SK row of the day written by another window, and this row's own first write.
    exec(QStringLiteral("INSERT INTO xjdj (xjdjhm, rq, lx) VALUES ('SK20140411001', '2014-04-11', 2)"));
    ASSERT_TRUE(fill(QDate(2014, 4, 11)));
    // 001 is taken in the table, so the next number of the day is 002.
    EXPECT_EQ(cashText(u"xjdjhm"), QStringLiteral("SK20140411002"));
    ASSERT_EQ(cash->update(), 1);
    ASSERT_TRUE(rt::sqlca().commit().ok());
    cash->resetUpdate();

    EXPECT_EQ(cash->setItem(1, u"skje", rt::Value(*rt::Decimal::parse("60"))), 1);
    // The highest stored number is now this row's own 002. It counts like any other, so writing
    // the row again moves it on to 003.
    ASSERT_TRUE(fill(QDate(2014, 4, 11)));
    EXPECT_EQ(cashText(u"xjdjhm"), QStringLiteral("SK20140411003"));
    ASSERT_EQ(cash->update(), 1);
    ASSERT_TRUE(rt::sqlca().commit().ok());
    // Two rows, not three: the second save changed the stored row's number from 002 to 003 instead
    // of inserting another, and 002 is left as a gap.
    EXPECT_EQ(column(QStringLiteral("SELECT xjdjhm AS v FROM xjdj ORDER BY xjdjhm")),
              QStringLiteral("SK20140411001,SK20140411003"));
}

TEST_F(CashRow, NoNumberLeavesTheRowAsItWasAndSaysSo)
{
    // With the table renamed, the numbering has nothing to read and fails, while the header and
    // the cash row are still in order.
    exec(QStringLiteral("ALTER TABLE xjdj RENAME TO xjdj_away"));
    // The answer has to be queued first, because the message opens while fill is still running.
    ui.dialogs.answer(1);
    EXPECT_FALSE(fill(QDate(2014, 4, 11)));
    EXPECT_EQ(ui.dialogs.messages().size(), 1u);
    // The number, the document number and the summary are all still null, so a failed numbering
    // leaves no half-filled row that a save could pick up.
    EXPECT_TRUE(cash->item(1, u"xjdjhm").isNull());
    EXPECT_TRUE(cash->item(1, u"djhm").isNull());
    EXPECT_TRUE(cash->item(1, u"zy").isNull());
}

TEST_F(CashRow, AnEditOfTheCashPartMarksItForTheSave)
{
    // The class is registered under its name first, since open finds it by that name; the cast
    // below relies on the same pairing.
    rt::windowClasses().add<w_cash_part_test>(QStringLiteral("w_cash_part_test"));
    auto& window = static_cast<w_cash_part_test&>(open(QStringLiteral("w_cash_part_test")));
    EXPECT_EQ(window.dw_3->setText(1, u"bz", QStringLiteral("备注")), 1);
    EXPECT_EQ(window.marked, 1);
    EXPECT_EQ(window.dw_3->store()->item(1, u"bz").toString(), QStringLiteral("备注"));
    EXPECT_EQ(window.dw_3->setText(1, u"skje", QStringLiteral("12.5")), 1);
    // Another column of the same row marks again: the host is told of each edit, not just the
    // first one in a row.
    EXPECT_EQ(window.marked, 2);
}

} // namespace
