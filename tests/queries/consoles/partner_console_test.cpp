// The query consoles over the older customer and supplier files: the conditions of the
// filled fields, matched as text, over the rows read at opening; the customer grid's heading
// sort.
#include "master_data_fixture.h"

#include "queries/consoles/register_query_consoles.h"

#include "common/windows/register_common_windows.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/single_line_edit.h"

#include <QTest>

namespace {

// Every test here runs its steps through inConsole, against the rows that SetUp stores before any
// console opens. A console works on the rows it read at opening, so a row it should show has to be
// inserted before inConsole is called.
class QueryConsole : public test::MasterDataFixture {
protected:
    void SetUp() override
    {
        test::MasterDataFixture::SetUp();
        queries::registerQueryConsoles(rt::windowClasses());
        common::registerCommonWindows(rt::windowClasses());
        ui.dialogs.acknowledgeOkMessages();
        // The rows are built for the cases below: K1 and K2 differ in name by one trailing blank,
        // K3 holds an apostrophe (doubled here for SQL), K4 has nulls in all its other fields, and
        // staff 001 and 002 share a name. Changing a row changes the expected codes.
        exec(QStringLiteral(
            "INSERT INTO ywyxx (ywydm, ywymc) VALUES ('001', '李四'), ('002', '李四'), ('003', '王五');"
            "INSERT INTO khxx (khdm, khmc, fzr, sh, dz, ywydm) VALUES"
            " ('K1', '华南通信', '张三', 'T1', '广州', '001'),"
            " ('K2', '华南通信 ', '赵六', 'T2', '深圳', '002'),"
            " ('K3', '北方''引号', '张三', 'T3', '北京', '003'),"
            " ('K4', '西部数码', NULL, NULL, NULL, NULL);"
            "INSERT INTO gysxx (gysdm, gysmc, fzr, sh) VALUES ('d1', '甲厂', '张三', 'S1'), ('d2', '甲厂二', '李四', 'S2');"));
    }

    // Runs `steps` in the console while it is open.
    void inConsole(const char* name, std::function<void(rt::Window&)> steps)
    {
        // The steps are registered before the window opens, and are captured by reference, so they
        // have to run before inConsole returns. A failed ASSERT inside them leaves the steps
        // alone, and the console is still closed here unless they closed it themselves.
        ui.modal.whenOpened(QString::fromLatin1(name), [&](rt::Window& w) {
            steps(w);
            if (w.isOpen())
                rt::close(&w);
        });
        rt::open(QString::fromLatin1(name));
    }
    static QStringList column(rt::Window& w, const char* grid, const char* name)
    {
        // Rows count from 1, so the loop runs up to and including rowCount; an empty grid gives an
        // empty list.
        const rt::list::ListStore& rows = *w.control<rt::list::ListControl>(QString::fromLatin1(grid))->store();
        QStringList values;
        for (int row = 1; row <= rows.rowCount(); ++row)
            values.append(rows.item(row, QString::fromLatin1(name)).toString());
        return values;
    }
    // Types `value` into the edit as the operator does, over what it held.
    static void fill(rt::Window& w, const char* box, const char* value)
    {
        // Selecting all and deleting first means an empty value clears what an earlier case typed.
        // The characters are sent as key events that carry their own text, because Chinese
        // characters have no Qt key code of their own.
        auto* edit = w.control<rt::widgets::SingleLineEdit>(QString::fromLatin1(box));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar character : QString::fromUtf8(value))
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
};

TEST_F(QueryConsole, TheCustomerFieldsNarrowTheRowsReadAtOpening)
{
    // The cases run in order in one open console, so each starts from the fields and rows the one
    // before left. With 华南 the fuzzy match finds K1 and K2, while the exact match finds nothing,
    // as no name is just 华南. The text "none" in a field sets no condition.
    struct Case {
        const char* name;
        bool fuzzy;
        const char* person;
        const char* salesperson;
        QStringList codes;
    } cases[] = {
        {"", true, "", "", {"K1", "K2", "K3", "K4"}},
        {"华南", true, "", "", {"K1", "K2"}},
        {"华南", false, "", "", {}},
        {"华南通信", false, "", "", {"K1"}},             // the trailing blank belongs to K2's name
        {"华南通信 ", false, "", "", {"K2"}},
        {"none", false, "none", "", {"K1", "K2", "K3", "K4"}},
        {"", true, "张三", "", {"K1", "K3"}},
        {"", true, "", "李四", {"K1", "K2"}},            // two staff of one name
        {"北方'引号", false, "", "", {"K3"}},
        {"%", true, "", "", {}},                         // a wildcard typed is a character
        {"", true, "", "", {"K1", "K2", "K3", "K4"}},   // after narrower queries: all again
    };
    inConsole("w_cx_khxx", [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("客户信息查询"));
        auto* staff = w.control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
        EXPECT_EQ(staff->text(), QStringLiteral("none"));
        ASSERT_EQ(staff->totalItems(), 4);
        EXPECT_TRUE(staff->itemText(1).isEmpty());   // the empty entry sorts first
        // K5's name also begins with 华南, so it would turn up in the second case, and in those that
        // expect all rows, if the button read the table again.
        exec(QStringLiteral("INSERT INTO khxx (khdm, khmc) VALUES ('K5', '华南后来')"));   // never read
        for (const Case& c : cases) {
            fill(w, "sle_1", c.name);
            w.control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"))->setChecked(c.fuzzy);
            fill(w, "sle_2", c.person);
            // A name is chosen by its text; for no salesperson the empty first entry is selected,
            // which takes back the choice of an earlier case.
            if (*c.salesperson)
                staff->selectItem(QString::fromUtf8(c.salesperson), 0);
            else
                staff->selectItem(1);
            w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
            QStringList codes = column(w, "dw_cx_khxx", "khxx_khdm");
            // The expected lists are in code order, so sorting keeps the grid's own row order out
            // of the comparison.
            codes.sort();
            EXPECT_EQ(codes, c.codes) << c.name << "/" << c.person << "/" << c.salesperson;
        }
    });
}

TEST_F(QueryConsole, AHeadingClickSortsUpThenDownAndAnotherHeadingStartsUpAgain)
{
    inConsole("w_cx_khxx", [&](rt::Window& w) {
        auto* grid = w.control<rt::list::ListControl>(QStringLiteral("dw_cx_khxx"));
        const auto clickOn = [&](const char* object) {
            // Row 0 stands for the heading. The rectangle is in the grid's coordinates, so the
            // click is sent to the child widget under its centre with the point mapped into that
            // child.
            const QRect place = grid->objectRect(0, QString::fromLatin1(object));
            ASSERT_FALSE(place.isEmpty()) << object;
            QWidget* target = grid->childAt(place.center());
            ASSERT_NE(target, nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(grid, place.center()));
        };
        clickOn("khxx_sh_t");
        EXPECT_EQ(grid->store()->sortText(), QStringLiteral("khxx_sh A"));
        clickOn("khxx_sh_t");
        EXPECT_EQ(grid->store()->sortText(), QStringLiteral("khxx_sh D"));
        // T3 is the highest value of khxx_sh, so K3 leads when sorted down, and K4 with its null
        // does not.
        EXPECT_EQ(column(w, "dw_cx_khxx", "khxx_khdm").first(), QStringLiteral("K3"));
        clickOn("khxx_sh_t");
        EXPECT_EQ(grid->store()->sortText(), QStringLiteral("khxx_sh A"));
        // The sort stood at A on the other heading, so a direction that merely flipped with each
        // click would give D here.
        clickOn("khxx_dz_t");
        EXPECT_EQ(grid->store()->sortText(), QStringLiteral("khxx_dz A"));
    });
}

TEST_F(QueryConsole, TheSupplierFieldsMatchExactly)
{
    // Filled fields are joined by "and": d1 exists and 李四 belongs to d2, but no row has both, so
    // the last case is empty. 甲厂 finds d1 alone although d2's name begins with it.
    struct Case {
        const char* code;
        const char* name;
        const char* person;
        QStringList codes;
    } cases[] = {
        {"", "", "", {"d1", "d2"}},
        {"", "甲厂", "", {"d1"}},
        {"d2", "", "", {"d2"}},
        {"", "", "张三", {"d1"}},
        {"d1", "", "李四", {}},
    };
    inConsole("w_cx_gysxx", [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("供应商信息查询"));
        for (const Case& c : cases) {
            fill(w, "sle_1", c.code);
            fill(w, "sle_2", c.name);
            fill(w, "sle_3", c.person);
            w.triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
            QStringList codes = column(w, "dw_1", "gysdm");
            codes.sort();
            EXPECT_EQ(codes, c.codes) << c.code << "/" << c.name << "/" << c.person;
        }
    });
}

} // namespace
