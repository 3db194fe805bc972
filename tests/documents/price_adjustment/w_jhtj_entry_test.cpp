// The adjustment started at opening and by 增加, its TC number, its layout and its hidden print.
#include "adjustment_fixture.h"

#include "tests/documents/support/document_printing.h"

#include "common/preview/register_preview_windows.h"

#include "list/views/list_control.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"

#include <QTemporaryDir>

namespace {

using test::AdjustmentFixture;
using test::number;

// Checks what the adjustment window sets up without typing: the header a new adjustment starts
// with, the TC number proposed for it, the stretch of the lines on resize, and the print behind a
// button that is not shown. The working day in common::globals() and the rows of ywdj decide the
// number as the window opens, so the tests that expect a given number prepare both before
// openAdjustment(). Printing is observed in the handler given to ui.modal.whenOpened, which reads
// the preview's record and rows and then closes it. That handler must be in place before the print
// event is triggered.
class AdjustmentEntry : public AdjustmentFixture {
protected:
    // Reads header row 1, since rows count from 1, and drops the time of day so that a stored
    // midnight compares equal to a plain QDate.
    static QDate headerDate(documents::DocumentWindow& w, const char16_t* column)
    {
        return w.dw_1->store()->item(1, column).toDateTime().date();
    }
};

TEST_F(AdjustmentEntry, ANewAdjustmentOnTheWorkingDayFallsDueOnThe28th)
{
    common::globals().unyr = QDate(2014, 2, 5);
    auto& w = openAdjustment();
    EXPECT_EQ(number(w), "TC20140205001");
    EXPECT_EQ(headerDate(w, u"rq"), QDate(2014, 2, 5));
    EXPECT_EQ(headerDate(w, u"qx"), QDate(2014, 2, 28));
    EXPECT_EQ(header(w, u"jsr"), "A");
    EXPECT_EQ(header(w, u"je"), "0.00");
    EXPECT_EQ(header(w, u"lx"), "444");
    EXPECT_EQ(header(w, u"qk"), "应付款");
    EXPECT_EQ(header(w, u"kpqk"), "收据");
    EXPECT_EQ(w.dw_2->store()->rowCount(), 0);
    EXPECT_EQ(w.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(w.dw_4->store()->rowCount(), 1);
    EXPECT_TRUE(w.if_add);

    // 增加 differs from opening: the due date is now the working day itself, 5 February, not the
    // 28th. Nothing was typed, so both this and the close pass without a question.
    click(w, "cb_1");
    EXPECT_EQ(headerDate(w, u"qx"), QDate(2014, 2, 5));
    EXPECT_EQ(rt::close(&w), 1);
    EXPECT_EQ(said(), "");
}

// The sequence counts the day's TC numbers, typed ones among them, and passes those stored.
TEST_F(AdjustmentEntry, TheNumberCountsTheDaysAdjustments)
{
    common::globals().unyr = QDate(2014, 2, 5);
    // The row is always dated on the working day, whatever number it gets, so a number that holds
    // no date still belongs to that day.
    const auto store = [](const QString& djhm) {
        exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('%1', '2014-02-05 00:00:00', 444)").arg(djhm));
    };
    // Stores 001 up to count in one statement. The recursion yields its first row before it tests
    // the limit, so count must be at least 1.
    const auto storeRun = [](int count) {
        exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                            " INSERT INTO ywdj (djhm, rq, lx) SELECT 'TC20140205' || printf('%03d', i),"
                            " '2014-02-05 00:00:00', 444 FROM n")
                 .arg(count));
    };
    // The proposal is the day's count plus one, moved on while that number is stored. Nine rows
    // give 010, and 999 give 1000, as three digits are a minimum width. With 001, 002 and 004 the
    // count of 3 proposes 004, which is taken, so 005 follows. In the last case only TC-typed
    // counts: XS20140205001 has another prefix and TC20140204001 another day, which leaves 002.
    const struct {
        const char* stored;
        std::function<void()> make;
        const char* next;
    } cases[] = {
        {"9", [&] { storeRun(9); }, "TC20140205010"},
        {"999", [&] { storeRun(999); }, "TC201402051000"},
        {"001 002 004", [&] { storeRun(2); store(QStringLiteral("TC20140205004")); }, "TC20140205005"},
        {"a typed one and another day's", [&] { store(QStringLiteral("TC-typed")); store(QStringLiteral("XS20140205001"));
                                                exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES"
                                                                    " ('TC20140204001', '2014-02-04 00:00:00', 444)")); },
         "TC20140205002"},
    };
    // The number is proposed at opening, so each case empties the table, stores its rows and only
    // then opens a window of its own, closed again before the next case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        exec(QStringLiteral("DELETE FROM ywdj"));
        c.make();
        auto& w = openAdjustment();
        EXPECT_EQ(number(w), c.next);
        rt::testing::closeAllWindows();
    }
}

// The day's adjustments cannot be counted: no number is proposed, the operator is told, and
// 增加 leaves the number empty rather than guess one.
TEST_F(AdjustmentEntry, AnUnreadableCountStopsTheNumberingWithAMessage)
{
    // The window opens while the table can still be read; only the direct call to wf_djhm() meets
    // the missing one.
    auto& w = openAdjustment();
    exec(QStringLiteral("ALTER TABLE ywdj RENAME TO ywdj_away"));
    EXPECT_EQ(w.wf_djhm(), "");
    EXPECT_TRUE(said().startsWith(QStringLiteral("单据号码生成失败:")));
    exec(QStringLiteral("ALTER TABLE ywdj_away RENAME TO ywdj"));
}

TEST_F(AdjustmentEntry, ResizeStretchesTheLinesAndTheirFrame)
{
    auto& w = openAdjustment();
    const auto geometry = [&](const char* name) { return rt::layout::geometry(w.control(QString::fromLatin1(name))); };
    // The width stays the same in both rounds, so only heights may move, and by the full amount
    // added: 100 more takes dw_2 from 1176 to 1276 and its frame from 1422 to 1522.
    for (const int taller : {0, 100}) {
        SCOPED_TRACE(taller);
        w.setSize(3817, 2500 + taller);
        EXPECT_EQ(geometry("gb_2").width, 3687);
        EXPECT_EQ(geometry("gb_2").height, 1422 + taller);
        EXPECT_EQ(geometry("dw_2").width, 3597);
        EXPECT_EQ(geometry("dw_2").height, 1176 + taller);
    }
    // The header and its frame keep their designed place and size.
    EXPECT_EQ(geometry("gb_1").width, 3730);
    EXPECT_EQ(geometry("dw_1").width, 2441);
    for (const char* hidden : {"cb_7", "dw_3", "dw_4", "st_1", "st_xy"})
        EXPECT_FALSE(w.control(QString::fromLatin1(hidden))->isVisible()) << hidden;
    for (const char* shown : {"cb_1", "cb_4", "cb_8", "cb_14", "st_2", "dw_1", "dw_2"})
        EXPECT_TRUE(w.control(QString::fromLatin1(shown))->isVisible()) << shown;
}

// The hidden print refuses an unsaved edit; a stored adjustment of four lines prints six rows
// on two pages of three.
TEST_F(AdjustmentEntry, TheHiddenPrintReadsTheStoredAdjustment)
{
    QTemporaryDir folder;
    test::registerDocumentPrinting();
    common::registerPreviewWindows(rt::windowClasses());
    test::printForCompany(folder, 3);
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    // Three lines beside the one from storeAdjustment make four. At three rows a page they need a
    // second page, and the rows are filled up to 6. The price 117.5 has one decimal so that a
    // print with two would show.
    for (int more = 0; more < 3; ++more)
        exec(QStringLiteral("INSERT INTO ywdjmx (djhm, lx, ckdm, spdm, sl, zkdj, dj, je1, ysje) VALUES"
                            " ('TC20140401001', 444, '01', 'P1', 1, 117, 117.5, 110, 7)"));
    auto& w = openAdjustment();
    w.loadDocument(QStringLiteral("TC20140401001"));
    // Sets the lines' changed state without typing, which is what the first print attempt has to
    // be refused for.
    w.markLinesChanged();
    bool printed = false;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
        printed = true;
        auto& preview = static_cast<common::PreviewWindow&>(window);
        EXPECT_EQ(preview.record().s_dataname, QStringLiteral("d_jhd_print"));
        EXPECT_EQ(preview.dw_pre->rowCount(), 6);
        EXPECT_EQ(test::previewPages(preview).pageCount(), 2);
        EXPECT_EQ(test::onPage(preview, 1, "t_1"), QStringLiteral("华讯通信"));
        // The price and the date print as they are stored.
        const QString prices = test::onPage(preview, 1, "ywdjmx_dj");
        EXPECT_TRUE(prices.split(u'|').contains(QStringLiteral("117.5"))) << prices.toStdString();
        EXPECT_EQ(test::onPage(preview, 1, "ywdj_rq"), QStringLiteral("2014-04-01 00:00:00"));
        rt::close(&window);
    });
    // The button is hidden and cannot be clicked with the mouse, so its event is triggered
    // directly.
    w.triggerEvent(QStringLiteral("cb_7"), QStringLiteral("clicked"));
    EXPECT_FALSE(printed);
    EXPECT_EQ(said(), "当前记录已修改,请先保存?");
    // Loading the adjustment again drops the unsaved state, and the same event now reaches the
    // preview.
    w.loadDocument(QStringLiteral("TC20140401001"));
    w.triggerEvent(QStringLiteral("cb_7"), QStringLiteral("clicked"));
    EXPECT_TRUE(printed);
}

// The company's address and telephone go into t_5 trimmed and run together, its bank and
// account into t_7; a half without a value leaves the whole text without one.
TEST_F(AdjustmentEntry, APrintTextWithoutAValueHalfHasNoValue)
{
    QTemporaryDir folder;
    test::registerDocumentPrinting();
    common::registerPreviewWindows(rt::windowClasses());
    test::printForCompany(folder, 3);
    common::AppGlobals& g = common::globals();
    g.udwsh = QStringLiteral(" 440300 ");
    g.ukhyh = QStringLiteral(" 工行 ");
    // A default-built QString is null, not merely empty. Joined to the bank it must make text[7]
    // null, which isNull() tells apart from an empty text.
    g.uyhzh = QString();
    storeAdjustment("TC20140401001", "2014-04-01 00:00:00");
    auto& w = openAdjustment();
    w.loadDocument(QStringLiteral("TC20140401001"));
    QStringList texts;
    ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& window) {
        const common::st_preview& record = static_cast<common::PreviewWindow&>(window).record();
        EXPECT_EQ(record.text[5], QStringLiteral("深圳市华强北路1号0755-83216688"));
        EXPECT_EQ(record.text[6], QStringLiteral("440300"));
        EXPECT_TRUE(record.text[7].isNull()) << record.text[7].toStdString();
        texts << record.text[5];
        rt::close(&window);
    });
    w.triggerEvent(QStringLiteral("cb_7"), QStringLiteral("clicked"));
    // The checks above run only inside the handler; one collected text proves that the preview
    // opened exactly once.
    EXPECT_EQ(texts.size(), 1);
}

} // namespace
