// The read-only views of the split and the assembly, opened with a document number.
#include "assembly_fixture.h"

#include "list/store/list_store.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

namespace {

using test::AssemblyFixture;

class AssemblyViews : public AssemblyFixture {
protected:
    using View = documents::assembly::AssemblyView;

    View& openView(const char* className, const QString& number)
    {
        EXPECT_EQ(rt::openWithParm(QString::fromLatin1(className), number), 1);
        return *dynamic_cast<View*>(rt::findWindow(QString::fromLatin1(className)));
    }
    static QString enabledButtons(rt::Window& w)
    {
        QStringList enabled;
        for (const char* name : {"cb_1", "cb_2", "cb_3", "cb_4", "cb_5", "cb_6", "cb_7", "cb_8", "cb_9", "cb_10", "cb_11"})
            if (w.control(QString::fromLatin1(name))->isEnabled() && w.control(QString::fromLatin1(name))->isVisible())
                enabled << QString::fromLatin1(name);
        return enabled.join(u',');
    }
};

TEST_F(AssemblyViews, ShowsTheSplitReadOnlyWithOnlyTheExit)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx, ckdm) VALUES ('CF20140411001', '2014-04-11', 30, '01');"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx, ckdm) VALUES ('CF20140411001', 'P', 1, 32, '01'),"
                        " ('CF20140411001', 'A', 1, 31, '01'), ('CF20140411001', 'B', 3, 31, '01'),"
                        " ('CF20140411001', 'C', 2, 31, '01'), ('CF20140411001', 'A', 9, 33, '01')"));
    auto& v = openView("w_cpcf_v", QStringLiteral("CF20140411001"));
    EXPECT_EQ(shown(v, "spdm", "dw_2"), "P");
    EXPECT_EQ(shown(v, "spdm", "dw_4"), "A,B,C");
    EXPECT_EQ(v.dw_4->getRow(), 3);
    for (rt::list::ListControl* list : {static_cast<rt::list::ListControl*>(v.dw_1),
                                        static_cast<rt::list::ListControl*>(v.dw_2),
                                        static_cast<rt::list::ListControl*>(v.dw_4)})
        EXPECT_TRUE(list->isReadOnly());
    EXPECT_EQ(enabledButtons(v), "cb_4");
    EXPECT_EQ(v.dw_3->store()->rowCount(), 1);
    // A double-click opens nothing (a response window without an action fails the test).
    doubleClick(*v.dw_4, 1, "spdm");
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_EQ(said(), "");
}

TEST_F(AssemblyViews, AnUnknownNumberShowsAStandInHeaderAndStoresNothing)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('XS20140411001', '2014-04-11', 2)"));
    auto& v = openView("w_cpcf_v", QStringLiteral("NOPE"));
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "CF201404112");
    EXPECT_TRUE(v.dw_1->store()->item(1, u"jsr").isNull());
    v.triggerEvent(QStringLiteral("dw_4"), QStringLiteral("getfocus"));
    v.triggerEvent(QStringLiteral("dw_4"), QStringLiteral("getfocus"));
    EXPECT_EQ(v.dw_4->store()->rowCount(), 1);
    EXPECT_EQ(rt::close(&v), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM ywdj")) + text(QStringLiteral("SELECT count(*) FROM ywdjmx")), "10");
}

// A click into an empty line list of a view whose header holds a blank number tells so, sends
// the cursor to the header and adds no line, in either view and either list.
TEST_F(AssemblyViews, AClickIntoAnEmptyListUnderABlankNumberAddsNoLine)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('  ', '2014-04-11', 30), (' ', '2014-04-11', 31)"));
    const struct {
        const char* view;
        const char* number;
    } cases[] = {{"w_cpcf_v", "  "}, {"w_cpzz_v", " "}};
    for (const auto& c : cases)
        for (const bool parts : {false, true}) {
            SCOPED_TRACE(std::string(c.view) + (parts ? " parts" : " products"));
            auto& v = openView(c.view, QString::fromLatin1(c.number));
            ASSERT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), QString::fromLatin1(c.number));
            QWidget* shown = v.widget()->window();
            shown->show();
            QApplication::setActiveWindow(shown);
            ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
            common::uo_dwsort& lines = parts ? *v.dw_4 : *v.dw_2;
            QWidget* area = lines.findChild<QAbstractScrollArea*>() ? lines.findChild<QAbstractScrollArea*>()->viewport()
                                                                    : static_cast<QWidget*>(&lines);
            QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().center());
            EXPECT_EQ(said(), "[单据号码#]不能为空");
            EXPECT_EQ(lines.store()->rowCount(), 0);
            QWidget* focused = QApplication::focusWidget();
            EXPECT_TRUE(focused == v.dw_1 || v.dw_1->isAncestorOf(focused));
            EXPECT_EQ(rt::close(&v), 1);
        }
}

// Each view opened with the number of the other's document shows that document's header and
// only such of its lines as are of the view's kinds, with the document's cash row; a sale's
// number shows the sale's header over empty lists. Nothing is stored.
TEST_F(AssemblyViews, TheOtherKindsDocumentShowsItsHeaderAndTheLinesOfTheViewsKinds)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CF20140411001', '2014-04-11', 30),"
                        " ('ZZ20140411001', '2014-04-11', 31), ('XS20140411001', '2014-04-11', 2);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx) VALUES ('CF20140411001', 'P', 1, 32),"
                        " ('CF20140411001', 'A', 1, 31), ('CF20140411001', 'Q', 1, 33), ('CF20140411001', 'B', 1, 34),"
                        " ('ZZ20140411001', 'C', 4, 33), ('ZZ20140411001', 'D', 1, 34), ('ZZ20140411001', 'E', 1, 32),"
                        " ('ZZ20140411001', 'F', 1, 31), ('XS20140411001', 'G', 1, 2);"
                        "INSERT INTO xjdj (djhm, rq, fkje, lx) VALUES ('CF20140411001', '2014-04-11', 5, 2),"
                        " ('ZZ20140411001', '2014-04-11', 6, 2)"));
    const QString before = text(QStringLiteral("SELECT group_concat(djhm || lx || coalesce(bz, '')) FROM ywdj"))
        + text(QStringLiteral("SELECT count(*) FROM ywdjmx")) + text(QStringLiteral("SELECT count(*) FROM xjdj"));
    const struct {
        const char* view;
        const char* number;
        const char* kind;
        const char* lines;   // the products | the parts
        const char* paid;    // the payment part's row 1
    } cases[] = {
        {"w_cpcf_v", "ZZ20140411001", "31", "E|F", "6"},
        {"w_cpzz_v", "CF20140411001", "30", "Q|B", "5"},
        {"w_cpzz_v", "XS20140411001", "2", "|", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.view) + " " + c.number);
        auto& v = openView(c.view, QString::fromLatin1(c.number));
        ASSERT_EQ(v.dw_1->store()->rowCount(), 1);
        EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), c.number);
        EXPECT_EQ(v.dw_1->store()->item(1, u"lx").toString(), c.kind);
        EXPECT_EQ(shown(v, "spdm", "dw_2") + "|" + shown(v, "spdm", "dw_4"), c.lines);
        ASSERT_EQ(v.dw_3->store()->rowCount(), 1);
        EXPECT_EQ(v.dw_3->store()->item(1, u"fkje").toDecimal().toString(0), c.paid);
        EXPECT_TRUE(v.dw_1->isReadOnly());
        EXPECT_EQ(rt::close(&v), 1);
    }
    EXPECT_EQ(said(), "");
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(djhm || lx || coalesce(bz, '')) FROM ywdj"))
                  + text(QStringLiteral("SELECT count(*) FROM ywdjmx")) + text(QStringLiteral("SELECT count(*) FROM xjdj")),
              before);
}

// The assembly view opened with a split without cash rows shows its header, its lines of the
// assembly's kinds and one blank payment row; its 查单据 loads an assembly in their place.
TEST_F(AssemblyViews, TheAssemblyViewShowsASplitsHeaderAndLooksUpAnAssembly)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('CF20140411001', '2014-04-11', 30),"
                        " ('ZZ20140411001', '2014-04-11', 31);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx) VALUES ('CF20140411001', 'P', 1, 33),"
                        " ('CF20140411001', 'A', 1, 31), ('CF20140411001', 'B', 1, 34), ('ZZ20140411001', 'C', 4, 33)"));
    auto& v = openView("w_cpzz_v", QStringLiteral("CF20140411001"));
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "CF20140411001");
    EXPECT_EQ(shown(v, "spdm", "dw_2") + "|" + shown(v, "spdm", "dw_4"), "P|B");
    ASSERT_EQ(v.dw_3->store()->rowCount(), 1);
    const rt::list::ListStore& payment = *v.dw_3->store();
    EXPECT_EQ(payment.item(1, u"fkje").toDecimal().toString(0) + payment.item(1, u"lx").toString().toStdString()
                  + payment.item(1, u"skje").toDecimal().toString(0),
              "010");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpzz"), [](rt::Window& list) { list.triggerEvent("cb_1", "clicked"); });
    press(*v.dw_1, "b_dh");
    EXPECT_EQ(ui.modal.pendingActions(), 0);
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString(), "ZZ20140411001");
    EXPECT_EQ(shown(v, "spdm", "dw_2") + "|" + shown(v, "spdm", "dw_4"), "C|");
    EXPECT_TRUE(v.dw_1->isReadOnly());
}

// 查单据 in the assembly view: a cancelled pick list keeps the document shown; a number whose
// header went after the pick list read it empties the header form and makes no new number.
TEST_F(AssemblyViews, TheLookUpKeepsTheDocumentOnCancelAndShowsAVanishedNumberEmpty)
{
    exec(QStringLiteral("INSERT INTO ywdj (djhm, rq, lx) VALUES ('ZZ20140411001', '2014-04-11', 31),"
                        " ('ZZ20140411002', '2014-04-11', 31);"
                        "INSERT INTO ywdjmx (djhm, spdm, sl, lx) VALUES ('ZZ20140411001', 'C', 4, 33),"
                        " ('ZZ20140411002', 'D', 1, 34)"));
    auto& v = openView("w_cpzz_v", QStringLiteral("ZZ20140411001"));
    ui.modal.whenOpened(QStringLiteral("w_sel_cpzz"), [](rt::Window& list) { list.triggerEvent("cb_2", "clicked"); });
    press(*v.dw_1, "b_dh");
    EXPECT_EQ(v.dw_1->store()->item(1, u"djhm").toString() + "|" + shown(v, "spdm", "dw_2"), "ZZ20140411001|C");
    ui.modal.whenOpened(QStringLiteral("w_sel_cpzz"), [this](rt::Window& list) {
        exec(QStringLiteral("DELETE FROM ywdj WHERE djhm = 'ZZ20140411002'"));
        list.triggerEvent("cb_1", "clicked");   // the newest, read before it went
    });
    press(*v.dw_1, "b_dh");
    EXPECT_EQ(ui.modal.pendingActions(), 0);
    EXPECT_EQ(v.dw_1->store()->rowCount(), 0);
    // The database takes a header's lines with it.
    EXPECT_EQ(shown(v, "spdm", "dw_2") + "|" + shown(v, "spdm", "dw_4"), "|");
    EXPECT_EQ(v.dw_3->store()->rowCount(), 1);
    EXPECT_EQ(said(), "");
    EXPECT_EQ(rt::close(&v), 1);
}

TEST_F(AssemblyViews, WideningAViewWidensOnlyThePartsFrame)
{
    auto& v = openView("w_cpcf_v", QString());
    v.setSize(4400, 2600);
    v.triggerEvent(QStringLiteral("resize"));
    EXPECT_EQ(rt::layout::geometry(v.control(QStringLiteral("gb_2"))).width, v.width() - 130);
    EXPECT_EQ(rt::layout::geometry(v.control(QStringLiteral("gb_3"))).width, 3648);
    EXPECT_EQ(rt::layout::geometry(v.dw_4).width, 3558);
    EXPECT_EQ(rt::layout::geometry(v.dw_2).width, 3570);
}

TEST_F(AssemblyViews, TheEntryWindowsFramesAndListsFollowItsWidth)
{
    auto& w = openDocument();
    w.setSize(4400, 2600);
    w.triggerEvent(QStringLiteral("resize"));
    for (const char* frame : {"gb_2", "gb_3"})
        EXPECT_EQ(rt::layout::geometry(w.control(QString::fromLatin1(frame))).width, w.width() - 130);
    EXPECT_EQ(rt::layout::geometry(w.dw_2).width, w.width() - 220);
    EXPECT_EQ(rt::layout::geometry(w.dw_4).width, w.width() - 220);
}

} // namespace
