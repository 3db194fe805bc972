// The keys typed after Tab, in every edit style of a form and of a grid: the field Tab reaches
// shows its text selected, so that what is typed replaces it; what the keys make is then taken
// ("25" over 117.00 is 25.00, a whole date is that date) or refused with the list's message,
// never added to what the field showed.
#include "contract_fixture.h"

#include "masterdata/products/register_product_windows.h"
#include "tests/runtime/list/views/typing.h"

#include "list/store/list_store.h"
#include "ui/testing/window_test_support.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <span>

namespace {

using test::contract::ContractFixture;

// From the field `from`, Tab reaches the field `reached`; `keys` are typed and the field left
// with Tab. The list then holds `held` there (null: what it held before), and has said `told`
// ("" for nothing).
struct TabbedCase {
    const char16_t* from;
    const char16_t* reached;
    const char* keys;
    const char* held;
    const char* told;
};

class TypedAfterTab : public ContractFixture {
protected:
    void SetUp() override
    {
        ContractFixture::SetUp();
        masterdata::registerProductWindows(rt::windowClasses());
        exec(QStringLiteral("INSERT INTO jldw (jl, jlmc) VALUES ('01', '台'), ('02', '个');"
                            "UPDATE spxx SET kcsx = 50, kcxx = 5 WHERE spdm = 'P1'"));
    }

    // What (row, column) holds, as the cases write it: a date as "yyyy-mm-dd".
    static QString held(const rt::list::ListStore& rows, int row, const char16_t* column)
    {
        const rt::Value value = rows.item(row, QStringView(column));
        if (value.kind() == rt::Value::Kind::Date || value.kind() == rt::Value::Kind::DateTime)
            return value.toDateTime().date().toString(QStringLiteral("yyyy-MM-dd"));
        return value.toString();
    }

    // Runs every case on row `row` of `list`, as an operator: the cursor in the field before,
    // Tab, the keys, Tab.
    void typeEach(rt::list::ListControl& list, int row, std::span<const TabbedCase> cases)
    {
        for (const TabbedCase& c : cases) {
            const QString reached = QString::fromUtf16(c.reached);
            SCOPED_TRACE(reached.toStdString() + " ← " + c.keys);
            said();
            list.setFocus();
            ASSERT_EQ(list.setRow(row), 1);
            ASSERT_EQ(list.setColumn(QStringView(c.from)), 1);
            rt::testing::processEvents();
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            rt::testing::processEvents();
            ASSERT_EQ(list.getColumnName(), reached);
            const QString before = held(*list.store(), row, c.reached);
            QWidget* field = QApplication::focusWidget();
            ASSERT_TRUE(field && list.isAncestorOf(field));
            // What the field shows is selected, all of it, for the keys to replace.
            auto* line = qobject_cast<QLineEdit*>(field);
            if (!line)
                line = field->findChild<QLineEdit*>();
            if (line) {
                EXPECT_FALSE(line->displayText().isEmpty());
                EXPECT_EQ(line->selectedText(), line->displayText());
            }
            rt::list::test::typeText(field, QString::fromUtf8(c.keys));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            rt::testing::processEvents();
            EXPECT_EQ(said(), QString::fromUtf8(c.told));
            EXPECT_EQ(held(*list.store(), row, c.reached), c.held ? QString::fromUtf8(c.held) : before);
        }
    }
};

// The product dialog opened by 修改 over a product at 150.00 and 117.00, stock limits 50 and 5:
// every number mask, a drop-down and a plain edit; then 保存 stores what was taken.
TEST_F(TypedAfterTab, TheProductFormTakesWhatIsTypedOverEachField)
{
    const TabbedCase cases[] = {
        {u"cd", u"kcsx", "25", "25.00", ""},
        {u"kcsx", u"kcxx", "25", "25.00", ""},
        {u"kcxx", u"yssj1", "25", "25.00", ""},
        {u"yssj1", u"yssj2", "25", "25.00", ""},
        {u"gg", u"dw", "个", "个", ""},
        {u"xh", u"gg", "白", "白", ""},
        // More digits than the column keeps: told, and the field keeps its value.
        {u"cd", u"kcsx", "9999999999999999", nullptr, "“9999999999999999”不是“库存上限”的有效值。"},
    };
    ASSERT_EQ(rt::open(QStringLiteral("w_spxx")), 1);
    rt::Window& products = *rt::findWindow(QStringLiteral("w_spxx"));
    rt::list::ListControl& shown = list(products, "dw_khxx");
    ASSERT_EQ(shown.setRow(shown.store()->find(QStringLiteral("spdm = 'P1'"), 1, shown.store()->rowCount())), 1);
    bool opened = false;
    ui.modal.whenOpened(QStringLiteral("w_spxxlr"), [&](rt::Window& dialog) {
        opened = true;
        QWidget* window = dialog.widget()->window();
        window->show();
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        typeEach(list(dialog, "dw_1"), 1, cases);
        click(dialog, "cb_1");
        said();
    });
    click(products, "cb_3");
    EXPECT_TRUE(opened);
    EXPECT_EQ(text(QStringLiteral("SELECT printf('%.2f/%.2f/%.2f/%.2f', kcsx, kcxx, yssj1, yssj2) || dw || gg"
                                  " FROM spxx WHERE spdm = 'P1'")),
              QStringLiteral("25.00/25.00/25.00/25.00个白"));
    rt::close(&products);
}

// 进货单: the header's date masks, and the line grid's number cells, each typed after Tab.
TEST_F(TypedAfterTab, ThePurchaseHeaderAndLinesTakeWhatIsTypedOverEachField)
{
    const TabbedCase header[] = {
        {u"qk", u"qx", "20261201", "2026-12-01", ""},
        {u"bz", u"rq", "20261130", "2026-11-30", ""},
        // The window works the term out again from the new date: the refused keys keep that.
        {u"qk", u"qx", "20261399", nullptr, "“2026-13-99”不是“付款期限”的有效值。"},
    };
    const TabbedCase lines[] = {
        {u"spxx_dw", u"sl", "25", "25.000", ""},
        {u"sl", u"zkdj", "25", "25.00", ""},
        {u"zkdj", u"qtje", "25", "25.00", ""},
        {u"sl", u"zkdj", "12345678901234.5", nullptr, "“12345678901234.5”不是“单价”的有效值。"},
    };
    const auto& m = test::contract::member("w_ysd");
    documents::DocumentWindow& w = openMember(m);
    typeDocument(w, m, {"P1"});
    typeEach(*w.dw_1, 1, header);
    typeEach(*w.dw_2, 1, lines);
    // The amount follows the figures taken: 25 × 25.00 + 25.00.
    EXPECT_EQ(w.dw_2->store()->item(1, u"yfje").toString(), QStringLiteral("650.00"));
    closeUnsaved(w);
}

} // namespace
