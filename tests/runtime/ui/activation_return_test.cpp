// A window that closes hands the activation and the keyboard focus back to the window that was
// active before it: a popup over another window, a modal dialog, a popup of the frame over a
// sheet.
#include "window_test.h"

#include "ui/control_builder.h"
#include "ui/window_classes.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace ui_test {
namespace {

// The window and control the operator works in, and the window opened over them.
struct Scene {
    rt::Window* working = nullptr;
    QWidget* focused = nullptr;
    rt::Window* closing = nullptr;
};

class ActivationReturn : public WindowTest {
protected:
    // Activates the window of `control` as a click on it does and puts the focus there.
    static void workIn(QWidget* control)
    {
        QApplication::setActiveWindow(control->window());
        control->setFocus(Qt::MouseFocusReason);
        rt::testing::processEvents();
    }

    rt::Window* openOver(const QString& className)
    {
        EXPECT_EQ(rt::open(className), 1);
        rt::testing::processEvents();
        return rt::findWindow(className);
    }
};

TEST_F(ActivationReturn, TheWindowActiveBeforeGetsTheActivationAndItsFocusBack)
{
    const std::pair<const char*, std::function<Scene()>> cases[] = {
        {"a popup over a popup",
         [this] {
             auto* probe = openAndFind<w_probe>(QStringLiteral("w_probe"));
             workIn(probe->cb_ask);
             return Scene{probe, probe->cb_ask, openOver(QStringLiteral("w_other"))};
         }},
        {"a popup of the frame over its sheet",
         [this] {
             auto* frame = openAndFind<w_frame>(QStringLiteral("w_frame"));
             EXPECT_EQ(rt::openSheet(QStringLiteral("w_probe"), *frame), 1);
             auto* sheet = rt::findWindow<w_probe>(QStringLiteral("w_probe"));
             workIn(sheet->cb_ask);
             rt::Window* popup = openOver(QStringLiteral("w_other"));
             EXPECT_EQ(popup->owner(), frame);
             return Scene{sheet, sheet->cb_ask, popup};
         }},
    };
    for (const auto& [name, scene] : cases) {
        SCOPED_TRACE(name);
        const Scene set = scene();
        ASSERT_NE(set.closing, nullptr);
        ASSERT_EQ(QApplication::activeWindow(), set.closing->widget()->window());

        rt::close(set.closing);
        rt::testing::processEvents();

        EXPECT_EQ(QApplication::activeWindow(), set.working->widget()->window());
        EXPECT_EQ(QApplication::focusWidget(), set.focused);
        rt::testing::closeAllWindows();
    }
}

TEST_F(ActivationReturn, AModalDialogClosedByItsButtonHandsBackToItsOpener)
{
    auto* opener = openAndFind<w_opener>(QStringLiteral("w_opener"));
    auto* copy = opener->control<QPushButton>(QStringLiteral("cb_1"));
    workIn(copy);
    modal.whenOpened(QStringLiteral("w_reply"), [](rt::Window& reply) {
        QTest::mouseClick(reply.control<QPushButton>(QStringLiteral("cb_exit")), Qt::LeftButton);
    });
    QTest::mouseClick(copy, Qt::LeftButton);
    rt::testing::processEvents();

    EXPECT_FALSE(rt::isValid(QStringLiteral("w_reply")));
    EXPECT_EQ(QApplication::activeWindow(), opener->widget()->window());
    EXPECT_EQ(QApplication::focusWidget(), copy);
}

// A field whose button opens a picker (w_reply) modally, as a document's 商品选择 does.
class w_picking : public rt::Window {
public:
    w_picking()
        : Window(rt::WindowKind::Popup)
    {
        rt::ControlBuilder build(*this);
        sle_code = build.add("sle_code", {50, 50, 600, 80}, new QLineEdit(QStringLiteral("S102")), 10);
        // A picture that acts as a button: a click leaves the focus in the field.
        build.add("cb_pick", {50, 200, 300, 90}, new QPushButton(QStringLiteral("...")))->setFocusPolicy(Qt::NoFocus);
        on("cb_pick", "clicked", [] { rt::open(QStringLiteral("w_reply")); });
    }

    QLineEdit* sle_code;
};

// The field the focus goes back to once the picker has closed shows its text selected, so that
// the digit typed next replaces it instead of being added to it.
TEST_F(ActivationReturn, AFieldGivenTheFocusBackAfterAPickerShowsItsTextSelected)
{
    rt::windowClasses().add(QStringLiteral("w_picking"), [] { return std::make_unique<w_picking>(); });
    auto* picking = openAndFind<w_picking>(QStringLiteral("w_picking"));
    ASSERT_NE(picking, nullptr);
    workIn(picking->sle_code);
    picking->sle_code->deselect();
    picking->sle_code->end(false);
    bool picked = false;
    modal.whenOpened(QStringLiteral("w_reply"), [&picked](rt::Window& reply) {
        picked = true;
        rt::close(&reply);
    });
    QTest::mouseClick(picking->control<QPushButton>(QStringLiteral("cb_pick")), Qt::LeftButton);
    rt::testing::processEvents();

    ASSERT_TRUE(picked);
    ASSERT_FALSE(rt::isValid(QStringLiteral("w_reply")));
    ASSERT_EQ(QApplication::focusWidget(), picking->sle_code);
    EXPECT_EQ(picking->sle_code->selectedText(), QStringLiteral("S102"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(picking->sle_code->text(), QStringLiteral("7"));
}

} // namespace
} // namespace ui_test
