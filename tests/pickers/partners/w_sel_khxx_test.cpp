// The partner picker: what each opening parameter lists, the search boxes, OK, cancel and the
// double-click, and a partner added on the spot.
#include "tests/masterdata/partners/partner_database.h"
#include "list_presses.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_functions.h"
#include "widgets/radio_button.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

// Opens the partner picker over a small set of partners and checks what it lists and what code it
// hands back. Each test goes through pick(), which opens the window, runs the test's steps while
// it is open and returns the text the window left in the message object. The steps read the rows
// through the shared list pointer, which pick() sets at every opening, so codes() belongs inside
// the steps. Results are compared outside, after the window has gone.
class PartnerPicker : public PartnerDatabase {
protected:
    // Each row stands for a case: 0001 is a customer only, 0002 a supplier only, 0003 both, so it
    // must appear under either nature, and 0004 has neither and appears only when all are listed.
    // Code 009 of 0003 has no row in hydm. The lists expected below also hold 零售, which is not
    // inserted here.
    void SetUp() override
    {
        PartnerDatabase::SetUp();
        exec(QStringLiteral("INSERT INTO hydm (hydm, hymc) VALUES ('001', '通信');"
                            "INSERT INTO yhda (orderno, unit, khxz, hydm, phone) VALUES "
                            "('0001', '甲客户', '客户', '001', '5550001'),"
                            "('0002', '乙货商', '供应商', '001', '5550002'),"
                            "('0003', '丙两用', '客户|供应', '009', '5550003'),"
                            "('0004', '丁未定', '', NULL, '5550004');"));
    }

    // Opens the picker (with `parameter`, or none), runs `steps` while it is open, and gives
    // back what it returned; "(open)" when it did not close.
    QString pick(std::optional<QString> parameter, std::function<void(rt::Window&)> steps)
    {
        // Stays false unless the steps themselves close the window, so the cancel pressed for them
        // below is never taken for their result.
        bool closed = false;
        ui.modal.whenOpened(QStringLiteral("w_sel_khxx"), [&](rt::Window& w) {
            list = w.control<rt::list::ListControl>(QStringLiteral("dw_1"));
            ASSERT_NE(list, nullptr);
            steps(w);
            closed = !w.isOpen();
            if (!closed)
                w.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
        });
        // Cleared before opening, so a code left by an earlier pick cannot pass for this one's
        // answer.
        rt::message().stringParm.clear();
        if (parameter)
            rt::openWithParm(QStringLiteral("w_sel_khxx"), *parameter);
        else
            rt::open(QStringLiteral("w_sel_khxx"));
        return closed ? rt::message().stringParm : QStringLiteral("(open)");
    }

    // Sorted, so that expectations do not depend on the order the picker shows. Rows count from 1,
    // and the digits sort ahead of 零售.
    QStringList codes() const
    {
        QStringList listed;
        for (int row = 1; row <= list->store()->rowCount(); ++row)
            listed.append(list->store()->item(row, u"orderno").toString());
        listed.sort();
        return listed;
    }
    static bool checked(rt::Window& w, const char* radio)
    {
        return w.control<rt::widgets::RadioButton>(QString::fromLatin1(radio))->isChecked();
    }
    // The nature radios that show checked.
    static QStringList checkedNatures(rt::Window& w)
    {
        QStringList shown;
        for (const char* radio : {"rb_5", "rb_6", "rb_7"})
            if (checked(w, radio))
                shown << QString::fromLatin1(radio);
        return shown;
    }
    // Sends a press and a release for each character straight to the box, whichever control has
    // the focus. The text travels in the event, since Chinese characters have no key code of their
    // own.
    static void type(rt::Window& w, const char* box, const QString& text)
    {
        QWidget* edit = w.control(QString::fromLatin1(box));
        for (const QChar character : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }

    // Null until the first pick(), then the list of the window opened last; not owned here.
    rt::list::ListControl* list = nullptr;
};

TEST_F(PartnerPicker, TheParameterChoosesTheNatureListed)
{
    const QStringList all{QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003"),
                          QStringLiteral("0004"), QStringLiteral("零售")};
    // The parameter is matched with its case: "kh" narrows to customers while "KH" lists all, as
    // any unknown text does. An empty parameter and none at all are separate cases, because they
    // go through different opening calls.
    struct Case {
        std::optional<QString> parameter;
        const char* radio;
        QStringList listed;
    } cases[] = {
        {QStringLiteral("kh"), "rb_6", {QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("零售")}},
        {QStringLiteral("gys"), "rb_7", {QStringLiteral("0002"), QStringLiteral("0003")}},
        {QStringLiteral("KH"), "rb_5", all},
        {QStringLiteral("1"), "rb_5", all},
        {QString(), "rb_5", all},
        {std::nullopt, "rb_5", all},
    };
    for (const Case& c : cases) {
        const std::string label = c.parameter ? c.parameter->toStdString() : "(none)";
        pick(c.parameter, [&](rt::Window& w) {
            EXPECT_EQ(w.title(), QStringLiteral("客户选择"));
            EXPECT_TRUE(checked(w, c.radio)) << label;
            // One choice of the group, never the one it started with beside it.
            EXPECT_EQ(checkedNatures(w), QStringList{QString::fromLatin1(c.radio)}) << label;
            EXPECT_EQ(codes(), c.listed) << label;
            EXPECT_EQ(rt::findWindow(QStringLiteral("w_message")), nullptr) << label;
        });
    }
}

// 0003 must stay in the list although its industry code matches nothing; only the name is blank.
// Rows are found by code, not by position.
TEST_F(PartnerPicker, AnIndustryWithoutItsCodeRowShowsEmpty)
{
    pick(std::nullopt, [&](rt::Window&) {
        const rt::list::ListStore& rows = *list->store();
        for (int row = 1; row <= rows.rowCount(); ++row) {
            const QString code = rows.item(row, u"orderno").toString();
            const QString industry = rows.item(row, u"hydm_hymc").toString();
            if (code == u"0001")
                EXPECT_EQ(industry, QStringLiteral("通信"));
            else if (code == u"0003")
                EXPECT_TRUE(industry.isEmpty());
        }
    });
}

// The radios retrieve with their condition once; refresh lists every nature again and leaves
// the radio as it was.
TEST_F(PartnerPicker, RadiosNarrowByNatureAndRefreshListsAll)
{
    pick(std::nullopt, [&](rt::Window& w) {
        w.control<rt::widgets::RadioButton>(QStringLiteral("rb_7"))->click();
        EXPECT_EQ(codes(), (QStringList{QStringLiteral("0002"), QStringLiteral("0003")}));
        w.control<rt::widgets::RadioButton>(QStringLiteral("rb_6"))->click();
        EXPECT_EQ(codes(), (QStringList{QStringLiteral("0001"), QStringLiteral("0003"), QStringLiteral("零售")}));
        click(w, "cb_4");
        // The four partners inserted in SetUp and 零售, although rb_6 still shows checked.
        EXPECT_EQ(codes().size(), 5);
        EXPECT_TRUE(checked(w, "rb_6"));
    });
}

TEST_F(PartnerPicker, OkReturnsTheCurrentCodeAndNothingWhenTheSearchLeftNoRow)
{
    QString first;
    const QString chosen = pick(std::nullopt, [&](rt::Window& w) {
        // Read while the window is open, since the list is not to be used after OK closes it.
        first = list->store()->item(1, u"orderno").toString();
        click(w, "cb_1");   // right after opening: the first row
    });
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(chosen, first);

    EXPECT_EQ(pick(std::nullopt, [&](rt::Window& w) {
                  type(w, "sle_4", QStringLiteral("0003"));
                  // A failed ASSERT leaves only this lambda, so OK is not pressed and pick() gives
                  // "(open)".
                  ASSERT_EQ(list->store()->rowCount(), 1);
                  click(w, "cb_1");
              }),
              QStringLiteral("0003"));

    EXPECT_EQ(pick(std::nullopt, [&](rt::Window& w) {
                  type(w, "sle_1", QStringLiteral("无此单位"));
                  EXPECT_EQ(list->store()->rowCount(), 0);
                  click(w, "cb_1");
                  // OK with no current row neither closes nor answers; the "-1" comes from the
                  // cancel that follows.
                  EXPECT_TRUE(w.isOpen());
                  click(w, "cb_2");
              }),
              QStringLiteral("-1"));

    // Without a control menu the picker has no close box: the window system's close leaves it open.
    EXPECT_EQ(pick(std::nullopt,
                   [&](rt::Window& w) {
                       // close() returns false when the widget refuses the close event.
                       EXPECT_FALSE(w.widget()->close());
                       EXPECT_TRUE(w.isOpen());
                       click(w, "cb_2");
                   }),
              QStringLiteral("-1"));
}

TEST_F(PartnerPicker, ADoubleClickOnARowChoosesItAndOnAHeadingNothing)
{
    QString second;
    const QString chosen = pick(std::nullopt, [&](rt::Window& w) {
        const auto doubleClick = [&](int row, QStringView object) {
            const QRect place = list->objectRect(row, object);
            ASSERT_FALSE(place.isEmpty());
            QWidget* target = list->childAt(place.center());
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, place.center()));
            // Looked up again, because the first click may have put another child under the same
            // point.
            target = list->childAt(place.center());
            QTest::mouseDClick(target, Qt::LeftButton, {}, target->mapFrom(list, place.center()));
            QApplication::processEvents();   // the double-click is told once it is delivered
        };
        // Row 0 is the heading.
        doubleClick(0, u"unit_t");   // sorts, chooses nothing
        EXPECT_TRUE(w.isOpen());
        ::test::doubleClickBelowRows(*list);   // below the rows: nothing either
        EXPECT_TRUE(w.isOpen());
        // Read after the heading click, which may have moved another partner into row 2. Row 2
        // also differs from the first row, which OK would return right after opening.
        second = list->store()->item(2, u"orderno").toString();
        doubleClick(2, u"unit");
    });
    EXPECT_FALSE(second.isEmpty());
    EXPECT_EQ(chosen, second);
}

TEST_F(PartnerPicker, ANewPartnerBecomesTheCurrentRowAndWaitsForOk)
{
    // Two handlers for the same dialog, one for each press of cb_3 below: the first saves a
    // partner, the second leaves without saving. Their order must follow the presses.
    ui.modal.whenOpened(QStringLiteral("w_khxxlr_sel"), [](rt::Window& dialog) {
        auto* form = dialog.control<rt::list::ListControl>(QStringLiteral("dw_1"));
        ASSERT_EQ(form->setText(1, u"unit", QStringLiteral("新单位")), 1);
        dialog.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
    ui.modal.whenOpened(QStringLiteral("w_khxxlr_sel"), [](rt::Window& dialog) {
        dialog.triggerEvent(QStringLiteral("cb_2"), QStringLiteral("clicked"));
    });
    EXPECT_EQ(pick(QStringLiteral("gys"), [&](rt::Window& w) {
                  click(w, "cb_3");
                  EXPECT_TRUE(w.isOpen());
                  // Opened for suppliers, the list held two rows; now it holds the five partners
                  // and the new one.
                  EXPECT_EQ(codes().size(), 6);   // every nature after the re-read
                  const int row = list->getRow();
                  EXPECT_EQ(list->store()->item(row, u"orderno").toString(), QStringLiteral("0005"));
                  click(w, "cb_3");   // left without saving: the first row
                  EXPECT_EQ(list->getRow(), 1);
                  // The second press moved the current row to 1, so the new partner is made
                  // current again before OK. The search covers rows 1 to 6, the count checked
                  // above.
                  EXPECT_EQ(list->setRow(list->store()->find(QStringLiteral("orderno = '0005'"), 1, 6)), 1);
                  click(w, "cb_1");
              }),
              QStringLiteral("0005"));
}

} // namespace
