// The service record's and the contract's form buttons clicked while a field of the form is
// being typed into: the typed text is taken first, and what the picker writes into the form is
// what the form keeps once the field is left.
#include "entry_form_place.h"
#include "record_windows_fixture.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "tests/runtime/list/views/typing.h"
#include "ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class TypedThenPicked : public RecordWindowsFixture {
protected:
    void SetUp() override
    {
        RecordWindowsFixture::SetUp();
        seedPartnersAndProducts();
    }
};

TEST_F(TypedThenPicked, ThePickersChoiceIsNotOverwrittenByTheTextTypedBefore)
{
    struct Case {
        const char* dialog;
        const char* button;
        const char* picker;
        const char* chosen;
        const char16_t* column;   // typed into, and written by the pick
        const char* typed;
        const char* kept;
    };
    const Case cases[] = {
        {"w_shfwlr", "b_1", "w_sel_khxx", "P1", u"orderno", "S1", "P1"},   // the cursor moves on to the product
        {"w_shfwlr", "b_2", "w_sel_cpxx_1", "A1", u"cpdm", "B2", "A1"},    // and on to the invoice
        {"w_htxxlr", "b_1", "w_sel_khxx", "P1", u"xf", "Zed", "远方商行"},   // the cursor stays in the buyer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + c.button);
        inDialog(QString::fromLatin1(c.dialog), 1, QString(), 0, [&](rt::Window& w) {
            rt::list::ListControl& form = list(w, "dw_1");
            test::focusFormColumn(w, form, c.column);
            QWidget* field = QApplication::focusWidget();
            ASSERT_NE(field, nullptr);
            if (auto* line = field->findChild<QLineEdit*>())
                field = line;
            if (auto* line = qobject_cast<QLineEdit*>(field))
                line->selectAll();
            rt::list::test::typeText(field, QString::fromUtf8(c.typed));
            ASSERT_TRUE(form.hasPendingEdit());

            answerPicker(QString::fromLatin1(c.picker), QString::fromLatin1(c.chosen));
            auto* button = form.findChild<QAbstractButton*>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            QApplication::processEvents();
            (void)form.acceptText();   // as leaving the field does
            EXPECT_EQ(rows(w, "dw_1").item(1, c.column).toString(), QString::fromUtf8(c.kept));
        });
    }
}

} // namespace
