// The transfer's open: the new transfer's number, due date, handler and partner, and a
// stored transfer opened by its number.
#include "transfer_window_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QTest>

namespace {

using test::number;
using test::TransferWindowFixture;

class TransferOpen : public TransferWindowFixture {};

TEST_F(TransferOpen, ANewTransferStartsNumberedDueOnThe28thWithTheGreatestPartner)
{
    // The expected partner below is asked of the database with max, so the test holds whatever
    // partners the base data brings along.
    exec(QStringLiteral("INSERT INTO yhda (orderno, unit) VALUES ('G9', '九号'), ('G1', '一号')"));
    auto& w = openTransfer();
    const rt::list::ListStore& header = *w.dw_1->store();
    // The number is CKDB, the day as yymmdd and a sequence of at least three digits: 140210 and
    // 001 here.
    EXPECT_EQ(number(w), "CKDB140210001");
    // Just the date is compared; a time of day in the due date would not matter.
    EXPECT_EQ(header.item(1, u"qx").toDateTime().date(), QDate(2014, 2, 28));
    EXPECT_EQ(header.item(1, u"jsr").toString(), "A");
    EXPECT_EQ(header.item(1, u"orderno").toString(), text(QStringLiteral("SELECT max(orderno) FROM yhda")));
    // Both warehouses start as null, not as empty text, until someone chooses them.
    EXPECT_TRUE(header.item(1, u"ckdm").isNull());
    EXPECT_TRUE(header.item(1, u"ph").isNull());
    EXPECT_EQ(header.item(1, u"lx").toString(), "3");
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_TRUE(w.dw_3->store()->item(1, u"fkje").toDecimal().isZero());
    EXPECT_EQ(w.dw_4->store()->rowCount(), 1);
    // Filling in the defaults must not count as an edit.
    EXPECT_FALSE(w.if_changed);
}

TEST_F(TransferOpen, WithoutAnyPartnerTheWindowTellsAndCloses)
{
    // Stock goes before products and products before partners, so that no row is deleted while
    // another still refers to it.
    exec(QStringLiteral("DELETE FROM spkc; DELETE FROM spxx; DELETE FROM yhda"));
    // openTransfer is no use here: it returns a reference to the window, and this one closes
    // itself while opening.
    rt::open(QStringLiteral("w_ckdb_pl"));
    EXPECT_EQ(said(), "无往来单位，请先输入往来单位信息");
    EXPECT_EQ(ui.dialogs.messages().back().title, "提示");
    EXPECT_EQ(rt::findWindow<documents::transfer::w_ckdb_pl>(QStringLiteral("w_ckdb_pl")), nullptr);
}

TEST_F(TransferOpen, TheSequenceGoesPastTheNumbersOfTheDay)
{
    struct Case {
        const char* stored;   // numbers stored on 2014-02-10
        const char* next;
    };
    // In the second case 002 is free, yet the next number is 004: a gap in the day's sequence is
    // not filled.
    const Case cases[] = {
        {"CKDB140210001,CKDB140210002,CKDB140210003", "CKDB140210004"},
        {"CKDB140210001,CKDB140210003", "CKDB140210004"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each case must see its own numbers alone; rows left from the case before would change
        // the sequence.
        exec(QStringLiteral("DELETE FROM ywdj"));
        for (const QString& djhm : QString::fromLatin1(c.stored).split(u','))
            exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '2014-02-10 08:00:00', 3)").arg(djhm));
        auto& w = openTransfer();
        EXPECT_EQ(number(w), QString::fromLatin1(c.next));
        // The number is given on opening, so the window is closed to make the next case open a new
        // one.
        rt::close(&w);
    }
    // After 999 the sequence takes a fourth digit.
    exec(QStringLiteral("DELETE FROM ywdj;"
                        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999)"
                        " INSERT INTO ywdj (djhm, rq, lx) SELECT printf('CKDB140210%03d', i), '2014-02-10 08:00:00', 3 FROM n"));
    auto& w = openTransfer();
    // The three digits are a minimum width, so 1000 follows the day in full and the number grows
    // by one character.
    EXPECT_EQ(number(w), "CKDB1402101000");
}

TEST_F(TransferOpen, OpenedByNumberItLoadsHeaderInLinesAndOutLines)
{
    // A stored transfer has two lines for each movement: lx 4 takes the goods out of 01 and lx 3
    // brings them into 02. The window parts them, the in-line going to dw_2 and the out-line to
    // dw_5.
    exec(QStringLiteral(
        "INSERT INTO ywdj (djhm, rq, lx, ph, ckdm, jsr, orderno, je) VALUES"
        " ('CKDB140201001', '2014-02-01 00:00:00', 3, '01', '02', 'A', 'zzsys', 10);"
        "INSERT INTO ywdjmx (djhm, spdm, sl, zkdj, yfje, lx, ckdm) VALUES"
        " ('CKDB140201001', 'P1', 2, 5, 10, 4, '01'), ('CKDB140201001', 'P1', 2, 5, 10, 3, '02')"));
    auto& w = openTransfer(QStringLiteral("CKDB140201001"));
    EXPECT_EQ(number(w), "CKDB140201001");
    // A stored transfer opens with if_add false, whereas cb_1 leaves it true for a new one.
    EXPECT_FALSE(w.if_add);
    ASSERT_EQ(w.dw_2->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_2->store()->item(1, u"ywdjmx_ckdm").toString(), "02");
    ASSERT_EQ(w.dw_5->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_5->store()->item(1, u"ywdjmx_ckdm").toString(), "01");
}

} // namespace

namespace {

// Tab walks the header's fields in the designed order: number, partner, handler, from-
// warehouse, notes, date, to-warehouse.
TEST_F(TransferOpen, TabWalksTheHeaderInItsDesignedOrder)
{
    auto& w = openTransfer();
    // The keys below go to whichever widget has the focus, so the header must have it before the
    // walk starts at djhm.
    w.dw_1->setFocus();
    ASSERT_EQ(w.dw_1->setColumn(u"djhm"), 1);
    QCoreApplication::processEvents();
    QStringList walked{w.dw_1->getColumnName()};
    for (int step = 0; step < 6; ++step) {
        // The focus widget is asked for anew at each step, since moving to another column may
        // change it. Six steps after the starting field make the seven names compared below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        walked << w.dw_1->getColumnName();
    }
    EXPECT_EQ(walked.join(u','), QStringLiteral("djhm,orderno,jsr,ph,bz,rq,ckdm"));
}

} // namespace

namespace {

// 增加 starts the next transfer with the default partner read when the window opened.
TEST_F(TransferOpen, NewStartsWithTheDefaultPartner)
{
    auto& w = openTransfer();
    const QString partner = w.dw_1->store()->item(1, u"orderno").toString();
    // With an empty partner the final comparison would prove nothing, so the test stops here.
    ASSERT_FALSE(partner.isEmpty());
    // The field is emptied first, so the partner found after cb_1 must have been filled in again
    // and cannot be left over from the old header.
    EXPECT_EQ(w.dw_1->store()->setItem(1, u"orderno", rt::Value()), 1);
    click(w, "cb_1");
    EXPECT_EQ(w.dw_1->store()->item(1, u"orderno").toString(), partner);
    EXPECT_FALSE(w.if_changed);
    EXPECT_TRUE(w.if_add);
}

} // namespace
