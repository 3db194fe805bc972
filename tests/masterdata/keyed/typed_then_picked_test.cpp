// A record dialog's field typed into and the form's pick button clicked without leaving the
// field: the typed text is taken first, and the choice the picker writes into the form is what
// the form keeps once the field is left.
#include "record_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Stands in for a picker: the test's action makes its choice and closes it.
class PickerStandIn : public rt::Window {
public:
    PickerStandIn()
        : Window(rt::WindowKind::Response)
    {
    }
};

class TypedThenPicked : public test::RecordFixture {};

TEST_F(TypedThenPicked, TheChoiceOfAPickerOpenedWhileTypingIsKept)
{
    struct Case {
        const char* dialog;
        const char* picker;
        const char16_t* column;   // typed into, and written by the picker
        const char* typed;
        const char* chosen;
    };
    const Case cases[] = {
        {"w_qcysklr", "w_sel_khxx", u"orderno", "K1", "M1"},
        {"w_addqccpkc", "w_sel_cpxx_1", u"spdm", "P2", "P1"},
        {"w_addckdb", "w_sel_cpxx_1", u"spdm", "P2", "P1"},
        {"w_addcktz", "w_sel_cpxx_1", u"spdm", "P2", "P1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        rt::windowClasses().add<PickerStandIn>(QString::fromLatin1(c.picker));
        runDialog(QString::fromLatin1(c.dialog), 1, 0, [&](rt::Window& d) {
            (void)list(d).setText(1, u"ckdm", QStringLiteral("02"));   // the adjustment needs its warehouse
            ASSERT_NO_FATAL_FAILURE(typeStaying(d, c.column, QString::fromLatin1(c.typed)));
            ui.modal.whenOpened(QString::fromLatin1(c.picker), [&](rt::Window& picker) {
                rt::message().stringParm = QString::fromLatin1(c.chosen);
                rt::close(&picker);
            });
            clickFormButton(d, "b_1");
            QApplication::processEvents();
            EXPECT_EQ(rows(d).item(1, c.column).toString(), QString::fromLatin1(c.chosen));
            (void)list(d).acceptText();   // as leaving the field does
            EXPECT_EQ(rows(d).item(1, c.column).toString(), QString::fromLatin1(c.chosen));
            click(d, "cb_2");
        });
    }
}

} // namespace
