// The fields an operator types into are drawn white on every window, also where the window's
// area stands on the button face or another grey: the area's colour fills the area behind its
// controls and does not reach the edits, date fields and editable drop-downs on it. Read from
// the pixels each field draws.
#include "logged_in_fixture.h"

#include "ui/window.h"
#include "ui/window_classes.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/multi_line_edit.h"
#include "widgets/single_line_edit.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QStringList>

#include <memory>

namespace {

// What the operator types into; a drop-down only where it takes typed text.
bool takesTypedText(const QWidget& control)
{
    if (const auto* box = qobject_cast<const rt::widgets::DropDownListBox*>(&control))
        return box->isEditable();
    return qobject_cast<const rt::widgets::SingleLineEdit*>(&control)
        || qobject_cast<const rt::widgets::EditMask*>(&control)
        || qobject_cast<const rt::widgets::MultiLineEdit*>(&control);
}

// The colour that most of the field's inside is drawn in: its ground, whatever text, frame or
// spin buttons stand on it.
QColor groundOf(QWidget& field)
{
    const QImage picture = field.grab().toImage();
    QHash<QRgb, int> counts;
    const QRect inside = picture.rect().adjusted(3, 3, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y) | 0xff000000u];
    QRgb most = 0;
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    return QColor::fromRgb(most);
}

// The fields of `window` that the operator sees and types into.
QList<QWidget*> typedFieldsOf(rt::Window& window)
{
    QList<QWidget*> fields;
    for (QWidget* field : window.widget()->findChildren<QWidget*>())
        if (takesTypedText(*field) && !field->isHidden() && field->isEnabled())
            fields << field;
    return fields;
}

// The fields that their windows give a colour of their own, with that colour.
struct OwnColour {
    const char* window;
    const char* field;
    const char* colour;
};
const OwnColour kOwnColours[] = {
    {"w_login", "sle_pa", "#a6caf0"},
    {"w_sel_ylxx", "sle_1", "#a6caf0"},
    {"w_sle_gongyin", "sle_1", "#a6caf0"},
};

QString ownColourOf(const QString& window, const QString& field)
{
    for (const OwnColour& own : kOwnColours)
        if (window == QLatin1String(own.window) && field == QLatin1String(own.field))
            return QString::fromLatin1(own.colour);
    return {};
}

class FieldColours : public app_tests::LoggedInOnANewDatabase {
protected:
    QColor white() const { return QApplication::palette().color(QPalette::Base); }
};

// One window of each kind whose area takes the button face, with a field on it.
TEST_F(FieldColours, EachKindOfWindowOnAColouredAreaDrawsItsFieldsWhite)
{
    struct Case {
        const char* kind;
        const char* window;
        const char* field;
    };
    const Case cases[] = {
        {"report on the auto-resizing ancestor, start date", "w_sntdyb", "em_1"},
        {"report on the auto-resizing ancestor, end date", "w_sntdyb", "em_2"},
        {"material price sheet, month", "w_yldj", "em_1"},
        {"modal count dialog", "w_ksfz", "em_1"},
        {"statement console, date", "w_xhqd", "em_1"},
        {"entry dialog, text", "w_htxxlr", "sle_htno"},
        {"report printing dialog, multi-line edit", "w_report_scbb", "mle_1"},
        {"chart window", "w_sctb", "em_1"},
        {"period query", "w_jhsptj", "em_1"},
        {"sales ranking", "w_xsph", "em_2"},
        {"stock report", "w_kcbb", "em_1"},
        {"credit alarm", "w_xybj", "em_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + ": " + c.window + " " + c.field);
        const std::unique_ptr<rt::Window> window = rt::windowClasses().create(QString::fromLatin1(c.window));
        ASSERT_TRUE(window);
        auto* field = window->widget()->findChild<QWidget*>(QString::fromLatin1(c.field));
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(takesTypedText(*field));
        EXPECT_EQ(groundOf(*field).name().toStdString(), white().name().toStdString());
        EXPECT_NE(window->clientArea()->palette().color(QPalette::Window), white())
            << "the area keeps its own colour";
    }
}

// Every window class: a field drawn in another colour than white, or than its own, is named.
TEST_F(FieldColours, EveryWindowDrawsTheFieldsTypedIntoWhite)
{
    QStringList differing;
    int checked = 0;
    for (const QString& name : rt::windowClasses().names()) {
        const std::unique_ptr<rt::Window> window = rt::windowClasses().create(name);
        ASSERT_TRUE(window) << name.toStdString();
        for (QWidget* field : typedFieldsOf(*window)) {
            ++checked;
            const QString own = ownColourOf(name, field->objectName());
            const QString shown = groundOf(*field).name();
            if (shown != (own.isEmpty() ? white().name() : own))
                differing << name + u' ' + field->objectName() + u' ' + shown;
        }
    }
    EXPECT_GT(checked, 100);
    EXPECT_TRUE(differing.isEmpty()) << "fields drawn in another colour:\n" << differing.join(u'\n').toStdString();
}

} // namespace
