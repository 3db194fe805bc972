// What is typed after a record dialog's picker closes lands where the dialog puts the cursor,
// under a window manager: there the dialog is activated again only after the picker has gone.
#include "record_fixture.h"

#include "window_manager_input.h"

#include "list/views/list_control.h"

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
    // in `column`, whose field shows `shown`, and the keys typed go on from there.
    struct Case {
        const char* dialog;
        const char* picker;
        const char* chosen;
        const char16_t* column;
        const char* shown;
    };
    const Case cases[] = {
        {"w_qcysklr", "w_sel_khxx", "K1", u"je", "0"},
        {"w_addcktz", "w_sel_cpxx_1", "P1", u"tzhsl", "0.01"},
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
                EXPECT_EQ(typedInto->text(), QString::fromUtf8(c.shown) + QStringLiteral("190"));
            test::pressKey(Qt::Key_Tab);
            test::settle(100);
            click(d, "cb_2");
        });
    }
}

} // namespace
