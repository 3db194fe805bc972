// The sales document view w_xsd_v: a stored sale shown by its number in locked lists, the
// stand-in header of a number it cannot find, the look-up and partner buttons, the print,
// closing without a question and a second opening that only brings it to the front.
#include "documents/sales/view/register_sales_view_windows.h"
#include "documents/family/view/bare_document_view.h"

#include "tests/documents/support/document_printing.h"
#include "tests/masterdata/support/master_data_fixture.h"
#include "tests/support/pdf_words.h"

#include "common/lists/uo_dwsort.h"
#include "common/preview/preview_window.h"
#include "pickers/documents/register_document_pickers.h"
#include "pickers/partners/register_partner_picker_windows.h"

#include "list/instance/list_instance.h"
#include "list/report/list_preview_control.h"
#include "ui/unit_geometry.h"
#include "widgets/command_button.h"
#include "widgets/group_box.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QApplication>
#include <QTest>

namespace {

// Drives the registered window w_xsd_v over seeded tables. A test opens it through view(), sets
// the answer of a picker or preview with ui.modal.whenOpened before it presses the button that
// leads there, then compares what the lists show with what the tables hold. The two can differ on
// purpose: the partner button changes the screen and leaves ywdj alone.
class SalesView : public test::MasterDataFixture {
protected:
    // The base SetUp runs first, because the lines after it use its folder and its database. The
    // window classes have to be registered before a test opens one by name, and the globals are
    // given here so that every test starts from the same working date, 2013-05-03.
    void SetUp() override
    {
        MasterDataFixture::SetUp();
        test::registerDocumentPrinting();
        documents::sales::registerSalesViewWindows(rt::windowClasses());
        pickers::registerDocumentPickers(rt::windowClasses());
        pickers::registerPartnerPickerWindows(rt::windowClasses());
        common::globals().unyr = QDate(2013, 5, 3);
        common::globals().u_printrow = 4;
        common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
        exec(QStringLiteral(
            "INSERT INTO yhda (orderno, unit) VALUES ('K1', '华强电讯'), ('K2', '南方通讯');"
            "INSERT INTO spxx (spdm, spmc, xh, dw) VALUES ('P1', '诺基亚', 'N95', '部'), ('P2', '摩托罗拉', 'V3', '部');"
            "INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, bz, kpqk) VALUES"
            " ('XS20130401001', 2, '2013-04-01 00:00:00', 'K1', 'op1', '老客户', '收据'),"
            " ('XS20130402001', 2, '2013-04-02 00:00:00', 'K2', 'op2', '新客户', '收据');"
            "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, lx, ckdm, wb1) VALUES"
            " ('XS20130401001', 'P1', 1, 100, 1, 100, 0, 100, 2, '01', 'S1'),"
            " ('XS20130401001', 'P2', 2, 50, 1, 50, 0, 100, 2, '01', 'S2');"
            "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
            " ('SK20130402001', 'XS20130402001', '2013-04-02', 'K2', '现金', 0, 30, 2),"
            " ('SK20130402002', 'XS20130402001', '2013-04-02', 'K2', '现金', 0, 20, 2)"));
    }

    // Gives the window that stands open after the call, which is not always a new one: while a
    // view is open, a second call returns that same view still showing its first number. A test
    // that wants another document loaded this way has to close the view first.
    documents::BareDocumentView& view(const QString& djhm)
    {
        // The checks here are EXPECT and not ASSERT because ASSERT can only be used in a function
        // that returns void.
        EXPECT_EQ(rt::openWithParm(QStringLiteral("w_xsd_v"), djhm), 1);
        auto* shown = rt::findWindow<documents::BareDocumentView>(QStringLiteral("w_xsd_v"));
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    static void datedThatDay(std::initializer_list<const char*> numbers)
    {
        int kind = 1;
        for (const char* number : numbers)
            exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq) VALUES ('%1', %2, '2013-05-03 00:00:00')")
                     .arg(QString::fromLatin1(number))
                     .arg(kind++));
    }

    static QString stored(const char* sql) { return text(QString::fromUtf8(sql)); }

    // The buttons of the header form are child widgets of the list control, found by object name,
    // unlike the window's own cb_ buttons. A failed ASSERT leaves this helper only; the calling
    // test goes on.
    static void pressFormButton(rt::list::ListControl& form, const char* name)
    {
        auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
};

TEST_F(SalesView, AnUnknownNumberShowsTheStandInHeaderWithoutLinesAndAZeroReceipt)
{
    // numbers dated on the working date → the stand-in: one more than the count, past taken ones
    const struct {
        std::initializer_list<const char*> sameDay;
        const char* expected;
    } cases[] = {
        {{"XS20130503001", "XS20130503002", "JH20130503001", "JH20130503002", "TH20130503001", "SK1", "X7"},
         "XS201305038"},
        {{"XS20130503001", "XS201305038", "JH20130503001", "JH20130503002", "TH20130503001", "SK1", "X7"},
         "XS201305039"},
        {{}, "XS201305031"},
    };
    for (const auto& c : cases) {
        // Clears the headers of the pass before, which would otherwise raise the count. The April
        // sales are older and stay.
        exec(QStringLiteral("DELETE FROM ywdj WHERE rq >= '2013-05-03'"));
        datedThatDay(c.sameDay);
        documents::BareDocumentView& w = view(QStringLiteral("XS19990101001"));
        EXPECT_EQ(shown(w, "djhm"), QString::fromLatin1(c.expected));
        EXPECT_EQ(rows(w).item(1, u"rq").toDateTime().date(), QDate(2013, 5, 3));
        EXPECT_EQ(shown(w, "orderno"), QStringLiteral("零售"));
        EXPECT_EQ(rows(w, "dw_2").rowCount(), 0);
        ASSERT_EQ(rows(w, "dw_3").rowCount(), 1);
        EXPECT_EQ(shown(w, "lx", "dw_3"), QStringLiteral("2"));
        EXPECT_EQ(shown(w, "skje", "dw_3"), QStringLiteral("0.00"));
        EXPECT_EQ(shown(w, "fkje", "dw_3"), QStringLiteral("0.00"));
        EXPECT_EQ(rt::close(&w), 1);
    }
    EXPECT_EQ(stored("SELECT count(*) FROM ywdj WHERE djhm LIKE 'XS2013050_%' AND length(djhm) = 11"),
              QStringLiteral("0"));   // the stand-in is never stored
}

// A stock count under the number asked for is shown as a sale is: the header is read by the
// number alone, with the count's lines and cash row; closing leaves it as stored.
TEST_F(SalesView, ADocumentOfAnotherKindUnderTheNumberIsShown)
{
    // None of the three rows has the kind a sale has, 2: header and line have 5, the cash row has
    // 1. A read that also asked for kind 2 would miss its row. The 9 in fkje tells the stored cash
    // row from the zero row that the view puts in when there is none.
    exec(QStringLiteral("INSERT INTO ywdj (djhm, lx, rq, orderno, jsr, zy) VALUES"
                        " ('PD-130501001', 5, '2013-05-01 00:00:00', 'K1', 'op1', '库存盘点');"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm, je1, je2) VALUES ('PD-130501001', 'P1', 2, 5, '01', 3, 5);"
                        "INSERT INTO xjdj (xjdjhm, djhm, rq, orderno, zh, fkje, skje, lx) VALUES"
                        " ('JFK20130501001', 'PD-130501001', '2013-05-01', 'K1', '现金', 9, 0, 1)"));
    documents::BareDocumentView& w = view(QStringLiteral("PD-130501001"));
    EXPECT_EQ(shown(w, "djhm"), QStringLiteral("PD-130501001"));
    EXPECT_EQ(rows(w).item(1, u"rq").toDateTime().date(), QDate(2013, 5, 1));
    ASSERT_EQ(rows(w, "dw_2").rowCount(), 1);
    EXPECT_EQ(shown(w, "spdm", "dw_2"), QStringLiteral("P1"));
    ASSERT_EQ(rows(w, "dw_3").rowCount(), 1);
    EXPECT_EQ(shown(w, "fkje", "dw_3"), QStringLiteral("9.00"));
    for (const char* name : {"dw_1", "dw_2", "dw_3"})
        EXPECT_TRUE(list(w, name).isReadOnly()) << name;
    EXPECT_EQ(rt::close(&w), 1);
    // Joins the header's zy and the number of its lines into one text, so a single comparison
    // shows that both were left alone.
    EXPECT_EQ(stored("SELECT zy || '|' || (SELECT count(*) FROM ywdjmx WHERE djhm = 'PD-130501001') FROM ywdj"
                     " WHERE djhm = 'PD-130501001'"),
              QStringLiteral("库存盘点|1"));
}

TEST_F(SalesView, AStoredSaleIsShownLockedWithOnlyPrintAndExitActing)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    EXPECT_EQ(w.title(), QStringLiteral("销售单查看"));
    EXPECT_EQ(shown(w, "djhm"), QStringLiteral("XS20130401001"));
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), QStringLiteral("S1,S2"));
    EXPECT_EQ(list(w, "dw_2").getRow(), 2);   // the list followed the load
    // No receipt row stored: one with zero amounts, not stored either.
    EXPECT_EQ(rows(w, "dw_3").rowCount(), 1);
    EXPECT_EQ(shown(w, "skje", "dw_3"), QStringLiteral("0.00"));
    for (const char* name : {"dw_1", "dw_2", "dw_3"})
        EXPECT_TRUE(list(w, name).isReadOnly()) << name;
    // The lock holds for changes made by code as well: setText gives -1 and the note keeps its
    // stored text.
    EXPECT_EQ(list(w, "dw_1").setText(1, u"bz", QStringLiteral("改了")), -1);
    EXPECT_EQ(shown(w, "bz"), QStringLiteral("老客户"));
    for (const char* name : {"cb_1", "cb_2", "cb_3", "cb_5", "cb_6", "cb_8", "cb_9"})
        EXPECT_FALSE(w.control<rt::widgets::CommandButton>(QString::fromLatin1(name))->isEnabled()) << name;
    for (const char* name : {"cb_4", "cb_7"})
        EXPECT_TRUE(w.control<rt::widgets::CommandButton>(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_EQ(w.control<rt::widgets::CommandButton>(QStringLiteral("cb_8"))->text(), QStringLiteral("销售查询"));
}

TEST_F(SalesView, AHeadingClickDoesNotSortTheLines)
{
    // Makes the stored order P1, P0, which is descending. With the seeded P1, P2 an ascending sort
    // would change nothing and go unnoticed.
    exec(QStringLiteral("UPDATE ywdjmx SET spdm = 'P0' WHERE wb1 = 'S2'"));
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    rt::list::ListControl& lines = list(w, "dw_2");
    QApplication::processEvents();
    // Two clicks cover both directions: a sort that began ascending would show on the first click,
    // one that began descending would leave P1, P0 as it is and show on the second.
    for (int clicks = 0; clicks < 2; ++clicks) {
        // Row 0 addresses the heading, which belongs to no data row. The rectangle is in the
        // coordinates of the list control, while the click has to go to the child widget lying
        // under that point, so the point is mapped into the child's own coordinates.
        const QRect place = lines.objectRect(0, QStringLiteral("spdm_t"));
        ASSERT_FALSE(place.isEmpty());
        QWidget* target = lines.childAt(place.center());
        ASSERT_NE(target, nullptr);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&lines, place.center()));
        EXPECT_EQ(shown(w, "spdm", "dw_2"), QStringLiteral("P1,P0"));
    }
}

TEST_F(SalesView, TheLinesOfADocumentWithoutLinesGetOneBlankLineOnFocus)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130402001"));
    EXPECT_EQ(rows(w, "dw_2").rowCount(), 0);
    // The event is triggered directly, so the test does not depend on the window really getting
    // the keyboard focus. The second trigger finds the blank line and must not add another, and
    // the line stays in the list without reaching ywdjmx.
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    ASSERT_EQ(rows(w, "dw_2").rowCount(), 1);
    EXPECT_EQ(list(w, "dw_2").getColumnName(), QStringLiteral("spdm"));
    w.triggerEvent(QStringLiteral("dw_2"), QStringLiteral("getfocus"));
    EXPECT_EQ(rows(w, "dw_2").rowCount(), 1);
    EXPECT_EQ(stored("SELECT count(*) FROM ywdjmx WHERE djhm = 'XS20130402001'"), QStringLiteral("0"));
}

TEST_F(SalesView, ClosingAsksNothingAndASecondOpeningBringsTheSameViewToTheFront)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    // Asks for a different number on purpose: with the same one, a view that had loaded again
    // could not be told from one that was only brought forward.
    documents::BareDocumentView& again = view(QStringLiteral("XS20130402001"));
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(shown(w, "djhm"), QStringLiteral("XS20130401001"));   // open did not run again
    // Puts K2 on screen over the stored K1 before closing, so the view has a change that it could
    // ask about. The close must still give 1, show no message and write nothing.
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "K2"); });
    pressFormButton(list(w), "b_1");
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
    EXPECT_EQ(stored("SELECT orderno FROM ywdj WHERE djhm = 'XS20130401001'"), QStringLiteral("K1"));
}

TEST_F(SalesView, TheLookUpShowsThePickedSaleWithAllItsReceiptRowsAndACancelKeepsTheShownOne)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    // The picker answers "-1" for a cancel, and this must not be taken as a number to look up, or
    // the shown sale would be replaced.
    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "-1"); });
    pressFormButton(list(w), "b_dh");
    EXPECT_EQ(shown(w, "djhm"), QStringLiteral("XS20130401001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"),
                        [](rt::Window& picker) { rt::closeWithReturn(&picker, "XS20130402001"); });
    pressFormButton(list(w), "b_dh");
    EXPECT_EQ(shown(w, "djhm"), QStringLiteral("XS20130402001"));
    EXPECT_EQ(rows(w, "dw_2").rowCount(), 0);
    // Both receipt rows appear, 30 and 20, and the zero row of the sale shown before is gone: it
    // stands in only where no row is stored.
    EXPECT_EQ(shown(w, "skje", "dw_3"), QStringLiteral("30.00,20.00"));
    // Checked again here because the lists have just been loaded with another sale, and the lock
    // has to outlast that.
    for (const char* name : {"dw_1", "dw_2", "dw_3"})
        EXPECT_TRUE(list(w, name).isReadOnly()) << name;
    // Back to a sale without receipt rows: one zero row again.
    ui.modal.whenOpened(QStringLiteral("w_sel_xsd"),
                        [](rt::Window& picker) { rt::closeWithReturn(&picker, "XS20130401001"); });
    pressFormButton(list(w), "b_dh");
    EXPECT_EQ(shown(w, "skje", "dw_3"), QStringLiteral("0.00"));
    EXPECT_EQ(shown(w, "ywdjmx_wb1", "dw_2"), QStringLiteral("S1,S2"));
}

TEST_F(SalesView, ThePartnerButtonChangesTheScreenOnlyWithoutBlanksAndACancelChangesNothing)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "-1"); });
    pressFormButton(list(w), "b_1");
    EXPECT_EQ(shown(w, "orderno"), QStringLiteral("K1"));
    // The blanks around K2 must be taken off before the value reaches the header. The cancel
    // before it comes while K1 is on screen, so a "-1" written as partner would show at once.
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "  K2 "); });
    pressFormButton(list(w), "b_1");
    EXPECT_EQ(shown(w, "orderno"), QStringLiteral("K2"));
    EXPECT_EQ(stored("SELECT orderno FROM ywdj WHERE djhm = 'XS20130401001'"), QStringLiteral("K1"));
}

TEST_F(SalesView, PrintOpensTheDocumentPreviewOnTheSalesLayoutWithTheDocumentsNotes)
{
    common::globals().ugsmc = QStringLiteral("华讯通信");
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    // The checks on the preview run inside the handler. If the preview never opened they would be
    // skipped without a failure, so this flag is tested after the click.
    bool printed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        printed = true;
        // The handler gets the general window type; the cast is unchecked and relies on
        // w_preview_dj being registered with a PreviewWindow.
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_xsd_print_new_yx_yb"));
        EXPECT_EQ(preview.record().djhm, QStringLiteral("XS20130401001"));
        EXPECT_EQ(preview.record().text[1], QStringLiteral("华讯通信销售单"));
        EXPECT_EQ(preview.record().text[2], QStringLiteral("老客户"));
        EXPECT_EQ(preview.record().text[8], QStringLiteral("op1"));
        // SetUp sets u_printrow to 4, and the sale has two lines, so two blank rows make up the
        // difference.
        EXPECT_EQ(preview.dw_pre->rowCount(), 4);   // two lines and two blank ones
        rt::close(&window);
    });
    click(w, "cb_7");
    EXPECT_TRUE(printed);
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

// On paper the page texts stand as the window gave them: the company's title, the header's notes,
// the three footer lines, the address run into the telephone without their blanks and the
// handler; the partner comes from the stored sale, not the one the partner button put on screen.
TEST_F(SalesView, ThePrintedPageCarriesItsTextsAndTheStoredPartner)
{
    // The page is read back with this external program. The test for it stands before the globals
    // are changed, so a skipped run leaves them as they were.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    common::AppGlobals& g = common::globals();
    // Puts the globals back when the test ends, also when an ASSERT returns early. The member g
    // has to stay declared before the copy, since members are initialised in that order and the
    // copy reads through g. The object must also exist before the first assignment below, or it
    // would keep the changed values.
    struct Kept {
        common::AppGlobals& g;
        const common::AppGlobals before = g;
        ~Kept() { g = before; }
    } kept{g};
    g.ugsmc = QStringLiteral("华讯通信");
    g.ugsdz = QStringLiteral(" 深圳市华强北路1号 ");
    g.ulxdh = QStringLiteral(" 0755-83216688 ");
    g.uyw1 = QStringLiteral("脚注一");
    g.uyw2 = QStringLiteral("脚注二");
    g.uyw3 = QStringLiteral("脚注三");
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [](rt::Window& picker) { rt::closeWithReturn(&picker, "K2"); });
    pressFormButton(list(w), "b_1");
    // The page can only prove that it uses the stored partner if the screen shows a different one,
    // so the test stops here if the button did not put K2 there.
    ASSERT_EQ(shown(w, "orderno"), QStringLiteral("K2"));
    const QString pdf = folder.filePath(QStringLiteral("销售单.pdf"));
    ui.modal.whenOpened(QStringLiteral("w_preview_dj"), [&](rt::Window& window) {
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.dw_pre->report()->printToPdf(pdf), 1) << preview.dw_pre->report()->lastError().toStdString();
        rt::close(&window);
    });
    click(w, "cb_7");
    QStringList words;
    for (const test::PdfWord& word : test::pdfWords(pdf))
        words << word.text;
    // The address and the telephone are looked for as one word, which is found only if the blanks
    // at their ends are gone and nothing separates them. The last text is the name of K1, the
    // stored partner; the name of K2 must be missing from the page.
    for (const char* text : {"华讯通信销售单", "老客户", "脚注一", "脚注二", "脚注三", "深圳市华强北路1号0755-83216688", "op1", "华强电讯"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(text))) << text << "\n" << words.join(u' ').toStdString();
    EXPECT_FALSE(words.contains(QStringLiteral("南方通讯"))) << words.join(u' ').toStdString();
}

// At its opening size the header shows every line of the sale whole, the amount last, without
// a scroll bar; the lines' frame starts below the header's.
TEST_F(SalesView, TheHeaderShowsWholeWithoutAScrollBarAtItsOpeningSize)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    // A widget inside a window that is not shown counts as not visible, so without this the two
    // scroll bar checks would pass whatever the layout.
    w.widget()->window()->show();
    QApplication::processEvents();
    auto* form = qobject_cast<QAbstractScrollArea*>(w.dw_1->presenterWidget());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->verticalScrollBar()->isVisible());
    EXPECT_FALSE(form->horizontalScrollBar()->isVisible());
    // From here on this local hides the fixture's shown(). It is in the coordinates of the scroll
    // area, while objectRect answers in those of dw_1, hence the mapping before the two are
    // compared.
    const QRect shown = form->viewport()->geometry();
    for (const char16_t* object : {u"djhm", u"t_12", u"je", u"wb9"}) {
        const QRect placed = w.dw_1->objectRect(1, object);
        ASSERT_FALSE(placed.isEmpty()) << QString::fromUtf16(object).toStdString();
        EXPECT_TRUE(shown.contains(QRect(form->mapFrom(w.dw_1, placed.topLeft()), placed.size())))
            << QString::fromUtf16(object).toStdString();
    }
    const rt::UnitRect header = rt::layout::geometry(w.gb_1);
    // Read from top to bottom: the header list ends within its frame gb_1, and that frame ends no
    // lower than the top of gb_2.
    EXPECT_LE(rt::layout::geometry(w.dw_1).y + rt::layout::geometry(w.dw_1).height, header.y + header.height);
    EXPECT_LE(header.y + header.height, rt::layout::geometry(w.gb_2).y);
}

TEST_F(SalesView, AResizeFitsTheFramesAndTheLinesToTheWindow)
{
    documents::BareDocumentView& w = view(QStringLiteral("XS20130401001"));
    // window size → gb_2 height and width, dw_2 height and width, gb_1 width
    const struct {
        int width, height;
        rt::UnitRect gb_2, dw_2;
        int gb_1Width;
    } cases[] = {
        {3817, 2500, {59, 1036, 3687, 1358}, {82, 1216, 3597, 1112}, 3687},
        {3000, 2000, {59, 1036, 2870, 858}, {82, 1216, 2780, 612}, 2870},
        {500, 600, {59, 1036, 370, 0}, {82, 1216, 280, 0}, 370},
    };
    // Sizes go through whole pixels: a unit or two either way is the screen's rounding.
    constexpr int kPixelInUnits = 5;
    // The sizes are applied to one and the same window, so each result must follow from the new
    // size alone and not from the size before. Of the rectangles only width and height are
    // compared, not the position.
    for (const auto& c : cases) {
        w.setSize(c.width, c.height);
        QApplication::processEvents();
        const rt::UnitRect gb_2 = rt::layout::geometry(w.gb_2);
        const rt::UnitRect dw_2 = rt::layout::geometry(w.dw_2);
        EXPECT_NEAR(gb_2.width, c.gb_2.width, kPixelInUnits) << c.width;
        EXPECT_NEAR(gb_2.height, c.gb_2.height, kPixelInUnits) << c.width;
        EXPECT_NEAR(dw_2.width, c.dw_2.width, kPixelInUnits) << c.width;
        EXPECT_NEAR(dw_2.height, c.dw_2.height, kPixelInUnits) << c.width;
        EXPECT_NEAR(rt::layout::geometry(w.gb_1).width, c.gb_1Width, kPixelInUnits) << c.width;
    }
}

} // namespace
