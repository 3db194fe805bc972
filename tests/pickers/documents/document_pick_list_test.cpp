// The document pick lists: which documents each lists and in what order, the start date of
// the lists with date search, the partner and warehouse a list is opened with, and the
// number handed back by 确定 or a double-click, or "-1".
#include "pickers/documents/register_document_pickers.h"
#include "list_presses.h"

#include "picture_checks.h"

#include "tests/masterdata/support/master_data_fixture.h"
#include "tests/pickers/documents/pick_list_clock.h"

#include "ui/message.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTest>

#include <optional>

namespace {

// The tests fill ywdj and yhda with a few rows, open a registered list class and drive it from a
// callback that types, clicks and compares the rows on show. The callback has to be handed over
// before the list opens, because the answer is read from rt::message() straight after the open
// call returns. A callback therefore ends by closing its window: with cb_2, with cb_1 or Enter
// while a row is current, or with a double-click on a cell. The kind in lx decides which list a
// document belongs to, so rows of a foreign kind serve as the counter-check.
class DocumentPickLists : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the insert below and the ui object used by pick() rely on
        // what it sets up.
        MasterDataFixture::SetUp();
        // Registered with a fixed clock, so the ninety-day start date comes out the same on
        // whatever day the tests run.
        pickers::registerDocumentPickers(rt::windowClasses(), test::pickListClock());
        // Two partners with mnemonics that can be told apart: "hq" finds only P1, and no letter q
        // occurs in P2's. Documents name them through orderno.
        exec(QStringLiteral("INSERT INTO yhda (orderno, unit, zjm) VALUES ('P1', '华强电讯', 'hqdx'), "
                            "('P2', '南方通讯', 'nftx')"));
    }

    // Adds one document, for partner P1 unless told otherwise. Tests that need an outstanding
    // amount (yk) or a warehouse (ckdm) write their own INSERT, since those columns stay unset
    // here.
    static void document(const char* djhm, int lx, const char* rq, const char* orderno = "P1")
    {
        // Each arg() call fills the lowest marker left: the number goes to %1, the kind to %2, and
        // the closing two-argument call fills %3 and %4 together.
        exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno) VALUES ('%1', %2, '%3', '%4')")
                 .arg(QString::fromLatin1(djhm))
                 .arg(lx)
                 .arg(QString::fromLatin1(rq), QString::fromLatin1(orderno)));
    }

    // Opens the list (with `parm` when given), lets `action` work in it, and gives what it
    // handed back.
    QString pick(const QString& className, std::optional<QString> parm, std::function<void(rt::Window&)> action)
    {
        // Must come before the open call, which does not give control back to the test until the
        // list is done.
        ui.modal.whenOpened(className, std::move(action));
        // Clears the answer of an earlier list, so that a "-1" or a number read below can only
        // stem from this opening.
        rt::message() = {};
        // No parameter and an empty one are different cases: QString() still goes through
        // openWithParm, and the tests use it for "no restriction".
        if (parm)
            rt::openWithParm(className, *parm);
        else
            rt::open(className);
        return rt::message().stringParm;
    }
    // The numbers the list shows when it opens.
    QString listed(const QString& className, std::optional<QString> parm = std::nullopt)
    {
        // Filled inside the callback, because the rows can only be read while the window is open.
        QString numbers;
        pick(className, parm, [&](rt::Window& w) {
            // The column's values from top to bottom, joined by commas, so one comparison checks
            // both the selection and the order.
            numbers = shown(w, "ywdj_djhm");
            // Cancelling ends the list; its "-1" is of no interest here and is dropped.
            click(w, "cb_2");
        });
        return numbers;
    }
    // Types character by character, as an operator would, so the list can react to each one. This
    // matters where the first character alone changes what is listed, as in the payment list.
    static void type(rt::Window& w, const QString& text)
    {
        QWidget& box = *w.control<QWidget>(QStringLiteral("sle_1"));
        box.setFocus();
        for (const QChar character : text) {
            // The character travels as the event's text with an unknown key code, so Chinese
            // characters can be typed the same way as letters.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
            QApplication::sendEvent(&box, &press);
            QApplication::sendEvent(&box, &release);
        }
    }
    // Gives nullptr when the window has no control of that name, which the test of the search
    // modes relies on for w_sel_bjd.
    static rt::widgets::RadioButton* radio(rt::Window& w, const char* name)
    {
        return w.control<rt::widgets::RadioButton>(QString::fromLatin1(name));
    }
};

// Today is 2024-03-05 (pickListClock), so the start day is 2023-12-06, whatever the time of the documents.
TEST_F(DocumentPickLists, WithDateSearchTheyStartNinetyDaysBackNewestFirst)
{
    struct Case {
        const char* className;
        int kind;
    };
    for (const Case& c : {Case{"w_sel_ysd", 1}, Case{"w_sel_xsd", 2}, Case{"w_sel_ckdb", 3}}) {
        SCOPED_TRACE(c.className);
        // The same numbers are inserted again for the next list, so the previous pass has to be
        // cleared away.
        exec(QStringLiteral("DELETE FROM ywdj"));
        // One second before the start day begins, so it must be missing.
        document("A91", c.kind, "2023-12-05 23:59:59");
        // The first moment of the start day still counts. Ninety days back from 2024-03-05: 5 to
        // the end of February, 29 to the end of January, 31 to the end of December and 25 more
        // give 2023-12-06.
        document("A90", c.kind, "2023-12-06 00:00:00");
        document("B90", c.kind, "2023-12-06 18:30:00");
        document("T1", c.kind, "2024-03-05 09:00:00");
        // Same time as T1, so only the number can decide between them: the greater one, T2, comes
        // first.
        document("T2", c.kind, "2024-03-05 09:00:00");
        // A kind the open list must leave out: 2 for the first list, 1 for the other two.
        document("OTHER", c.kind == 1 ? 2 : 1, "2024-03-05 09:00:00");
        pick(QString::fromLatin1(c.className), std::nullopt, [&](rt::Window& w) {
            EXPECT_EQ(w.control<rt::widgets::EditMask>(QStringLiteral("em_1"))->text(), QStringLiteral("2023-12-06"));
            EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("T2,T1,B90,A90"));
            // The list is for choosing only; its cells cannot be edited.
            EXPECT_TRUE(list(w).isReadOnly());
            click(w, "cb_2");
        });
    }
}

TEST_F(DocumentPickLists, WithoutDateSearchTheyListTheirKindOfEveryDate)
{
    struct Case {
        const char* className;
        int kind;
    };
    const Case cases[] = {{"w_sel_ysd_th", 42}, {"w_sel_xsd_th", 41}, {"w_sel_tc", 444}, {"w_sel_bjd", 20},
                          {"w_sel_wxd", 43}, {"w_sel_cprkd", 11}};
    // The documents of all six kinds are in place before the first list opens, so each list also
    // has to leave out the ten rows of the other five.
    for (const Case& c : cases) {
        // A date in 2001 lies far outside ninety days and shows that no start date applies. The
        // converted bytes live until the end of the full statement, long enough for the call.
        document(QString(QStringLiteral("%1-OLD").arg(c.kind)).toLatin1().constData(), c.kind, "2001-01-01 00:00:00");
        document(QString(QStringLiteral("%1-NEW").arg(c.kind)).toLatin1().constData(), c.kind, "2024-03-01 00:00:00");
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        // For kind 42, for example, "42-NEW,42-OLD": newest first here too.
        EXPECT_EQ(listed(QString::fromLatin1(c.className)), QStringLiteral("%1-NEW,%1-OLD").arg(c.kind));
    }
}

// A document whose partner row is missing is listed with empty partner columns, and the
// mnemonic search never finds it.
TEST_F(DocumentPickLists, APartnerThatIsMissingLeavesItsColumnsEmpty)
{
    // No yhda row has the code GONE. The document must still be listed, with nothing in the
    // partner's columns.
    document("JH001", 1, "2024-03-01 10:00:00", "GONE");
    document("JH002", 1, "2024-03-02 10:00:00", "P1");
    pick(QStringLiteral("w_sel_ysd"), std::nullopt, [&](rt::Window& w) {
        // JH002 is newer and comes first; the empty text after the comma is JH001's missing
        // partner.
        EXPECT_EQ(shown(w, "yhda_unit"), QStringLiteral("华强电讯,"));
        EXPECT_EQ(shown(w, "yhda_zjm"), QStringLiteral("hqdx,"));
        radio(w, "rb_2")->click();
        EXPECT_EQ(rows(w).rowCount(), 2);   // nothing changes until the next key
        // A capital letter from the middle of "hqdx": the mnemonic is searched anywhere in it and
        // whatever the case. JH001 has no mnemonic to match and drops out.
        type(w, QStringLiteral("Q"));
        EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("JH002"));
        click(w, "cb_2");
    });
}

TEST_F(DocumentPickLists, OkHandsBackTheCurrentRowAfterSearchingAndCancelAlwaysMinusOne)
{
    document("JH001", 1, "2024-03-01 10:00:00");
    document("JH002", 1, "2024-03-02 10:00:00");
    EXPECT_EQ(pick(QStringLiteral("w_sel_ysd"), std::nullopt,
                   [&](rt::Window& w) {
                       // Lower case finds JH001. Without the search the current row would be the
                       // newer JH002, so the answer shows that the narrowed list is the one that
                       // counts.
                       type(w, QStringLiteral("jh001"));
                       EXPECT_EQ(list(w).getRow(), 1);
                       // Enter in the search box chooses the current row, just as cb_1 does.
                       QTest::keyClick(w.control<QWidget>(QStringLiteral("sle_1")), Qt::Key_Return);
                   }),
              QStringLiteral("JH001"));
    EXPECT_EQ(pick(QStringLiteral("w_sel_ysd"), std::nullopt,
                   [&](rt::Window& w) {
                       // A row is current from the start, and cancelling still hands back "-1"
                       // rather than its number.
                       EXPECT_EQ(list(w).getRow(), 1);
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
    // Without a control menu the list has no close box: the window system's close leaves it open.
    EXPECT_EQ(pick(QStringLiteral("w_sel_ysd"), std::nullopt,
                   [&](rt::Window& w) {
                       // QWidget::close() returns false when the window refuses to close. The list
                       // then still needs cb_2 to end.
                       EXPECT_FALSE(w.widget()->close());
                       EXPECT_TRUE(w.isOpen());
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
}

TEST_F(DocumentPickLists, WithoutARowOkLeavesTheListOpen)
{
    // No document has been inserted, so these lists, with and without date search, open empty.
    for (const char* className : {"w_sel_bjd", "w_sel_wxd", "w_sel_ysd"}) {
        SCOPED_TRACE(className);
        EXPECT_EQ(pick(QString::fromLatin1(className), std::nullopt,
                       [&](rt::Window& w) {
                           EXPECT_EQ(rows(w).rowCount(), 0);
                           // With no row to hand back, cb_1 neither closes the window nor answers;
                           // the "-1" comes from the cb_2 that follows.
                           click(w, "cb_1");
                           EXPECT_TRUE(w.isOpen());
                           click(w, "cb_2");
                       }),
                  QStringLiteral("-1"));
    }
    // The refusal is silent: no message box came up in any of the three lists.
    EXPECT_TRUE(ui.dialogs.messages().empty());
}

// Which search modes a list offers and which one shows as chosen when it opens; without a
// mode marked the box searches the number.
TEST_F(DocumentPickLists, SearchModesAsEachListOffersThem)
{
    struct Case {
        const char* className;
        const char* rb_2;   // nullptr: no radio buttons at all
        bool rb_1Checked;
        bool rb_2Visible;
    };
    // The captions differ in brackets and wording from list to list, and are compared exactly.
    // Where rb_2Visible is false the control exists but is hidden, as in w_sel_ckdb.
    const Case cases[] = {
        {"w_sel_ysd", "按客户(助记码)", true, true},   {"w_sel_ysd_th", "按客户(助记码)", true, true},
        {"w_sel_xsd", "按客户助记码", false, true},    {"w_sel_xsd_th", "按客户助记码", false, true},
        {"w_sel_xsd_skd", "按客户助记码", false, true}, {"w_sel_ckdb", "按客户助记码", true, false},
        {"w_sel_ysd_fkd", "按客户(助记码)", true, true},
        {"w_sel_hj", "按客户助记码", false, true},     {"w_sel_tc", "按客户助记码", false, true},
        {"w_sel_wxd", "按维修客户名称", false, true},   {"w_sel_bjd", nullptr, false, false},
        {"w_sel_cprkd", "按部门", false, true},
        {"w_sel_ysd_cktz", "按客户(助记码)", true, false},  {"w_sel_ysd_qckc", "按客户助记码", true, false},
    };
    // For the number search at the end of the test; of the lists tried here, only the repair list
    // takes kind 43.
    document("WX-12", 43, "2024-03-01 10:00:00");
    document("WX-34", 43, "2024-03-02 10:00:00");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        pick(QString::fromLatin1(c.className), std::nullopt, [&](rt::Window& w) {
            rt::widgets::RadioButton* rb_1 = radio(w, "rb_1");
            rt::widgets::RadioButton* rb_2 = radio(w, "rb_2");
            if (!c.rb_2) {
                EXPECT_EQ(rb_1, nullptr);
                EXPECT_EQ(rb_2, nullptr);
                // The list without search modes has no date box either.
                EXPECT_EQ(w.control<QWidget>(QStringLiteral("em_1")), nullptr);
            } else {
                ASSERT_NE(rb_2, nullptr);
                EXPECT_EQ(rb_2->text(), QString::fromUtf8(c.rb_2));
                EXPECT_EQ(rb_1->isChecked(), c.rb_1Checked);
                // The second mode never starts out chosen. Where rb_1 is not marked either,
                // neither button is.
                EXPECT_FALSE(rb_2->isChecked());
                // Asks whether the button would show within its window, so the result does not
                // hinge on the window itself being on screen.
                EXPECT_EQ(rb_2->isVisibleTo(w.widget()), c.rb_2Visible);
                // Tab goes round the list's controls and never stops at a search mode.
                QApplication::setActiveWindow(w.widget()->window());
                w.control<QWidget>(QStringLiteral("sle_1"))->setFocus();
                QStringList reached;
                // Eight presses are the limit, as Tab goes round in a circle and would never end
                // by itself. Losing the focus ends the walk early.
                for (int press = 0; press < 8 && QApplication::focusWidget(); ++press) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    if (QWidget* at = QApplication::focusWidget())
                        reached.append(at->objectName());
                }
                // Proves that the walk moved at all; otherwise an empty record would satisfy the
                // check on the radio buttons below.
                EXPECT_TRUE(reached.contains(QStringLiteral("cb_1"))) << reached.join(u' ').toStdString();
                EXPECT_FALSE(reached.contains(QStringLiteral("rb_1")) || reached.contains(QStringLiteral("rb_2")))
                    << reached.join(u' ').toStdString();
            }
            click(w, "cb_2");
        });
    }
    // The repair list's number search, and its second mode on the customer's name.
    EXPECT_EQ(pick(QStringLiteral("w_sel_wxd"), std::nullopt,
                   [&](rt::Window& w) {
                       // Part of a number is enough: "34" keeps WX-34 and drops WX-12.
                       type(w, QStringLiteral("34"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("WX-34"));
                       click(w, "cb_1");
                   }),
              QStringLiteral("WX-34"));
}

// The stock-in list searches its numbers whatever their case, and "按部门" the partner's
// mnemonic, which a stock-in without partner lacks.
TEST_F(DocumentPickLists, TheStockInListSearchesNumbersAndThePartnersMnemonic)
{
    document("CR-240301001", 11, "2024-03-01 10:00:00");
    // Lower-case prefix and the other partner: the number search has to find it together with
    // CR-240301001, the mnemonic search for "hq" must not.
    document("cr-240302001", 11, "2024-03-02 10:00:00", "P2");
    // Has no partner row and no "cr" in its number, so both searches leave it out.
    document("X-240302002", 11, "2024-03-02 11:00:00", "NONE");
    EXPECT_EQ(pick(QStringLiteral("w_sel_cprkd"), std::nullopt,
                   [&](rt::Window& w) {
                       EXPECT_EQ(w.title(), QStringLiteral("产品入库单选择"));
                       type(w, QStringLiteral("cr"));
                       // Both spellings match, and the newer one stays on top, which makes it the
                       // row cb_1 hands back.
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("cr-240302001,CR-240301001"));
                       click(w, "cb_1");
                   }),
              QStringLiteral("cr-240302001"));
    EXPECT_EQ(pick(QStringLiteral("w_sel_cprkd"), std::nullopt,
                   [&](rt::Window& w) {
                       // The mode has to be chosen before typing, because the rows are searched as
                       // the keys arrive.
                       click(w, "rb_2");
                       type(w, QStringLiteral("hq"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("CR-240301001"));
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
}

TEST_F(DocumentPickLists, TheDateSearchReadsFromTheDateEntered)
{
    // Both documents are older than the start day 2023-12-06, so the list opens empty until an
    // earlier date is entered.
    document("OLD", 3, "2023-06-30 16:00:00");
    document("OLD-2", 3, "2023-07-01 16:00:00");
    pick(QStringLiteral("w_sel_ckdb"), std::nullopt, [&](rt::Window& w) {
        auto* em_1 = w.control<rt::widgets::EditMask>(QStringLiteral("em_1"));
        EXPECT_EQ(rows(w).rowCount(), 0);
        // setText() reports whether the mask accepted the text; a refused date would make the
        // search below meaningless.
        ASSERT_TRUE(em_1->setText(QStringLiteral("2023-06-30")));
        click(w, "cb_3");
        // The day entered is included: OLD was written at 16:00 on 2023-06-30 itself.
        EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("OLD-2,OLD"));
        type(w, QStringLiteral("-2"));
        click(w, "cb_3");   // the rows read again keep to what the box holds
        EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("OLD-2"));
        ASSERT_TRUE(em_1->setText(QString()));   // no date: nothing listed, the window stays usable
        click(w, "cb_3");
        EXPECT_EQ(rows(w).rowCount(), 0);
        EXPECT_TRUE(w.isOpen());
        click(w, "cb_2");
    });
}

TEST_F(DocumentPickLists, TheExchangeListTakesAWarehousePattern)
{
    // HJ3 has no warehouse, and in SQL a NULL matches no LIKE pattern, not even "%%". XS1 has the
    // right warehouse but the wrong kind.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, ckdm) VALUES ('HJ1', 45, '2024-03-01', '01'), "
                        "('HJ2', 45, '2024-03-02', '02'), ('HJ3', 45, '2024-03-03', NULL), "
                        "('XS1', 2, '2024-03-04', '01')"));
    // An empty pattern works like "%%": the documents of all warehouses, still without HJ3.
    EXPECT_EQ(listed(QStringLiteral("w_sel_hj"), QString()), QStringLiteral("HJ2,HJ1"));
    EXPECT_EQ(listed(QStringLiteral("w_sel_hj"), QStringLiteral("%%")), QStringLiteral("HJ2,HJ1"));
    // The pattern comes with its own wildcards; "%01%" keeps warehouse 01 and drops 02.
    EXPECT_EQ(listed(QStringLiteral("w_sel_hj"), QStringLiteral("%01%")), QStringLiteral("HJ1"));
}

// Only the partner's sales with an amount outstanding, and typing narrows within them: a
// receipt is never linked to another partner's sale.
TEST_F(DocumentPickLists, TheReceiptListKeepsToItsPartnerWhileTheOperatorTypes)
{
    // Each row tests one condition. Amounts of 0, -1 and NULL are not outstanding while 0.01 is;
    // TH-5 has another kind and XS-6 another partner. XS-7 dates from 2001, so no start date
    // applies.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, yk) VALUES "
                        "('XS-1', 2, '2024-03-01', 'P1', 5), ('XS-2', 2, '2024-03-02', 'P1', 0), "
                        "('XS-3', 2, '2024-03-03', 'P1', -1), ('XS-4', 2, '2024-03-04', 'P1', NULL), "
                        "('TH-5', 41, '2024-03-05', 'P1', 5), ('XS-6', 2, '2024-03-06', 'P2', 5), "
                        "('XS-7', 2, '2001-01-01', 'P1', 0.01)"));
    // An empty partner lifts the restriction to one partner but keeps those on kind and amount, so
    // XS-6 joins in.
    EXPECT_EQ(listed(QStringLiteral("w_sel_xsd_skd"), QString()), QStringLiteral("XS-6,XS-1,XS-7"));
    // The parameter is compared as one plain value, quotes included; no partner has that code, so
    // nothing is listed.
    EXPECT_EQ(listed(QStringLiteral("w_sel_xsd_skd"), QStringLiteral("P' OR '1'='1")), QString());
    EXPECT_EQ(pick(QStringLiteral("w_sel_xsd_skd"), QStringLiteral("P1"),
                   [&](rt::Window& w) {
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("XS-1,XS-7"));
                       // XS-6 matches "xs" as well but belongs to P2. It must stay out, since
                       // typing only narrows the partner's rows.
                       type(w, QStringLiteral("xs"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("XS-1,XS-7"));
                       type(w, QStringLiteral("-7"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("XS-7"));
                       QWidget& box = *w.control<QWidget>(QStringLiteral("sle_1"));
                       // Real key strokes here, because type() can only send characters.
                       QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
                       QTest::keyClick(&box, Qt::Key_Backspace);   // emptied: the partner's rows again
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("XS-1,XS-7"));
                       click(w, "cb_1");
                   }),
              QStringLiteral("XS-1"));
}

// Open purchases of the supplier, newest first; the first character typed searches the open
// purchases of every supplier.
TEST_F(DocumentPickLists, ThePaymentListNarrowsToItsSupplierUntilTheOperatorTypes)
{
    // The doubled quote is SQL for the code G'1. G'11 begins with the same characters, so JH-6
    // shows that the supplier is compared whole and not by its beginning.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, yk) VALUES "
                        "('JH-1', 1, '2024-03-01', 'G''1', 5), ('JH-2', 1, '2024-03-02', 'G''1', 0), "
                        "('JH-3', 1, '2024-03-03', 'G''1', NULL), ('XS-4', 2, '2024-03-04', 'G''1', 5), "
                        "('JH-5', 1, '2024-03-05', 'G2', 5), ('JH-6', 1, '2024-03-06', 'G''11', 5)"));
    EXPECT_EQ(listed(QStringLiteral("w_sel_ysd_fkd"), QString()), QStringLiteral("JH-6,JH-5,JH-1"));
    EXPECT_EQ(pick(QStringLiteral("w_sel_ysd_fkd"), QStringLiteral("G'1"),
                   [&](rt::Window& w) {
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("JH-1"));
                       // One letter gives up the supplier: JH-5 and JH-6 appear. JH-2 and JH-3
                       // with nothing outstanding and the sale XS-4 stay out.
                       type(w, QStringLiteral("j"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("JH-6,JH-5,JH-1"));
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
    // A supplier without purchases: the list opens empty instead of falling back to all suppliers.
    EXPECT_EQ(pick(QStringLiteral("w_sel_ysd_fkd"), QStringLiteral("G9"),
                   [&](rt::Window& w) {
                       click(w, "cb_1");   // nothing to choose: stays open
                       EXPECT_TRUE(w.isOpen());
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
}

TEST_F(DocumentPickLists, ADoubleClickOnACellChoosesItsRowAndOnAHeadingNothing)
{
    document("BJ1", 20, "2024-03-01 10:00:00");
    document("BJ2", 20, "2024-03-02 10:00:00");
    const QString chosen = pick(QStringLiteral("w_sel_bjd"), std::nullopt, [&](rt::Window& w) {
        rt::list::ListControl& dw = list(w);
        const auto doubleClick = [&](int row, QStringView object) {
            // Row 0 stands for the heading; the rows of data count from 1.
            const QRect place = dw.objectRect(row, object);
            ASSERT_FALSE(place.isEmpty());
            // The mouse events go to the innermost widget under the point, with the point
            // converted to that widget's own coordinates.
            QWidget* target = dw.childAt(place.center());
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&dw, place.center()));
            // Looked up again, as the first click may have rearranged the list.
            target = dw.childAt(place.center());
            QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(&dw, place.center()));
            QApplication::processEvents();   // the double-click is told once it is delivered
        };
        doubleClick(0, u"ywdj_djhm_t");   // sorts ascending, chooses nothing
        EXPECT_TRUE(w.isOpen());
        ::test::doubleClickBelowRows(dw);    // below the rows: nothing either
        EXPECT_TRUE(w.isOpen());
        // Newest first would be BJ2,BJ1, so this order proves that the heading's click was
        // received and sorted the rows.
        EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("BJ1,BJ2"));
        // After the sort the second row is BJ2.
        doubleClick(2, u"ywdj_djhm");
    });
    EXPECT_EQ(chosen, QStringLiteral("BJ2"));
}

// Renders a list with date search, one without and the item picker, each showing its row;
// with PICKERS_SCREENSHOT_DIR set it keeps the pictures.
TEST_F(DocumentPickLists, TheListsRender)
{
    document("JH20240301-001", 1, "2024-03-01 10:00:00");
    // The exchange list shows only documents with a warehouse and the item picker only items with
    // a category, so both are filled in.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, ckdm) VALUES ('HJ1', 45, '2024-03-01', 'P2', '01');"
                        "INSERT INTO ylfl (fldm, flmc) VALUES ('01', '配件');"
                        "INSERT INTO ylxx (yldm, ylmc, fldm) VALUES ('Y1', '电池盖', '01')"));
    const QString folder = qEnvironmentVariable("PICKERS_SCREENSHOT_DIR");
    // Without a folder, or when it cannot be created, the pictures are not kept but the checks
    // below run all the same.
    const bool keep = !folder.isEmpty() && QDir().mkpath(folder);
    const struct {
        const char* className;
        const char* column;
        const char* rows;
    } lists[] = {{"w_sel_ysd", "ywdj_djhm", "JH20240301-001"}, {"w_sel_hj", "ywdj_djhm", "HJ1"}, {"w_sel_ylxx", "ylxx_yldm", "Y1"}};
    for (const auto& [className, column, rows] : lists) {
        // The empty parameter suits all three; for the exchange list it means all warehouses.
        pick(QString::fromLatin1(className), QString(), [&](rt::Window& w) {
            QApplication::processEvents();
            const QImage picture = w.widget()->window()->grab().toImage();
            EXPECT_EQ(shown(w, column), QString::fromLatin1(rows)) << className;
            test::expectDrawn(picture, *w.widget()->window(), {"dw_1", "cb_2"});
            if (keep)
                picture.save(folder + u'/' + QString::fromLatin1(className) + QStringLiteral(".png"));
            click(w, "cb_2");
        });
    }
}

// The material-issue list: issues only, newest first and the greater number first on one
// date, whatever warehouse pattern it is opened with; "按部门" searches the department.
TEST_F(DocumentPickLists, TheMaterialIssueListListsIssuesAndSearchesTheirDepartment)
{
    document("LY_240301001", 44, "2024-03-01 10:00:00");
    // Shares its time with the next document, so the number has to settle their order.
    document("LY_240302001", 44, "2024-03-02 00:00:00");
    document("LY_240302002", 44, "2024-03-02 00:00:00");
    document("XS20240303001", 2, "2024-03-03 00:00:00");
    // "按部门" looks in wb1; only this issue has a department, so the search further down can find
    // only it.
    exec(QStringLiteral("UPDATE ywdj SET wb1 = '生产部' WHERE djhm = 'LY_240301001'"));
    // No issue here has a warehouse set. If the pattern were applied, "%01%" would leave the list
    // empty.
    for (const char* parm : {"%%", "%01%"})
        EXPECT_EQ(listed(QStringLiteral("w_sel_lyd"), QString::fromLatin1(parm)),
                  QStringLiteral("LY_240302002,LY_240302001,LY_240301001"));
    EXPECT_EQ(pick(QStringLiteral("w_sel_lyd"), QStringLiteral("%%"),
                   [&](rt::Window& w) {
                       EXPECT_EQ(w.title(), QStringLiteral("原料领用单选择"));
                       EXPECT_EQ(radio(w, "rb_2")->text(), QStringLiteral("按部门"));
                       // The sale's number begins with XS, but a search stays among the issues and
                       // finds nothing.
                       type(w, QStringLiteral("XS"));
                       EXPECT_EQ(rows(w).rowCount(), 0);
                       click(w, "cb_1");
                       EXPECT_TRUE(w.isOpen());
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
    EXPECT_EQ(pick(QStringLiteral("w_sel_lyd"), QStringLiteral("%%"),
                   [&](rt::Window& w) {
                       click(w, "rb_2");
                       // The beginning of "生产部" is enough to find the department.
                       type(w, QStringLiteral("生产"));
                       EXPECT_EQ(shown(w, "ywdj_djhm"), QStringLiteral("LY_240301001"));
                       click(w, "cb_1");
                   }),
              QStringLiteral("LY_240301001"));
}

} // namespace
