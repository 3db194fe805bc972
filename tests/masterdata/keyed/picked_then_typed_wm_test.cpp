// What is typed after a record dialog's picker closes lands where the dialog puts the cursor,
// under a window manager: there the dialog is activated again only after the picker has gone.
#include "record_fixture.h"

#include "window_manager_input.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "value/decimal.h"

#include <QApplication>
#include <QLineEdit>

namespace {

// Stands in for a picker: the test's action shows it, makes its choice and closes it.
class PickerStandIn : public rt::Window {
public:
    PickerStandIn()
        : Window(rt::WindowKind::Response)
    {
        setSize(1200, 800);
    }
};

class PickedThenTyped : public test::RecordFixture {};

TEST_F(PickedThenTyped, TheKeysAfterAPickerGoWhereTheDialogPutTheCursor)
{
    // `dialog`'s button b_1 opens `picker`, which hands back `chosen`; the cursor then stands
    // in `column` with the value shown there selected, so that the keys typed replace it; a
    // dialog that can be saved as it stands then stores what was typed, read by `stored`.
    struct Case {
        const char* dialog;
        const char* picker;
        const char* chosen;
        const char16_t* column;
        const char* stored;
    };
    const Case cases[] = {
        {"w_qcysklr", "w_sel_khxx", "K1", u"je", "SELECT printf('%g', je) AS v FROM qcysk"},
        {"w_addcktz", "w_sel_cpxx_1", "P1", u"tzhsl", "SELECT printf('%g', tzhsl) AS v FROM kctz"},   // shows 0.01 before
        {"w_addckdb", "w_sel_cpxx_1", "P1", u"sl", nullptr},   // needs both warehouses to be saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(c.picker));
        runDialog(QString::fromLatin1(c.dialog), 1, 0, [&](rt::Window& d) {
            ASSERT_TRUE(test::showActive(*d.widget()));
            (void)list(d).setText(1, u"ckdm", QStringLiteral("02"));   // only the adjustment has it
            ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
                EXPECT_TRUE(test::showActive(*picker.widget()));
                rt::message().stringParm = QString::fromLatin1(c.chosen);
                rt::close(&picker);
            });
            clickFormButton(d, "b_1");
            test::settle();

            auto* typedInto = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            EXPECT_TRUE(typedInto && list(d).isAncestorOf(typedInto))
                << test::describeWidget(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(list(d).getColumnName(), QStringView(c.column));
            EXPECT_TRUE(test::typeIntoFocus(QStringLiteral("190")));
            if (typedInto)
                EXPECT_EQ(typedInto->text(), QStringLiteral("190"));
            test::pressKey(Qt::Key_Tab);
            test::settle(100);
            EXPECT_EQ(rows(d).item(1, QStringView(c.column)).toDecimal(), rt::Decimal(190))
                << rows(d).item(1, QStringView(c.column)).toString().toStdString();
            click(d, c.stored ? "cb_1" : "cb_2");
        });
        if (c.stored)
            EXPECT_EQ(column(QString::fromLatin1(c.stored)), QStringLiteral("190"));
    }
}

} // namespace
