// The keys typed as soon as a window shows, before the window manager has made it active: the
// window system hands them to the window's focus control. Where a window opens with the cursor
// in a field of a list, they replace that field's selected text, as in a window that opens in a
// plain edit. Every window the menu and the pages reach is opened on a new database, the first
// operator logged in and the frame open, and typed into at once.
#include "first_operator.h"
#include "frame_menu.h"
#include "new_database_fixture.h"

#include "app/register_all_windows.h"
#include "list/views/list_control.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

using app_tests::letTheEventLoopRun;

rt::list::ListControl* listHolding(QWidget* widget)
{
    for (QWidget* control = widget; control && !control->isWindow(); control = control->parentWidget())
        if (auto* list = qobject_cast<rt::list::ListControl*>(control))
            return list;
    return nullptr;
}

// The field that has the cursor takes typing: an edit or a masked field not read-only.
bool takesTyping(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(field))
        return !spin->isReadOnly();
    return false;
}

class KeysAtOpening : public app_tests::OnANewDatabase {
protected:
    void SetUp() override
    {
        app_tests::OnANewDatabase::SetUp();
        if (HasFatalFailure())
            return;
        app::registerAllWindows(rt::windowClasses());
        app_tests::logInAsTheFirstOperator();
        if (HasFatalFailure())
            return;
        app_tests::openTheFrame();
    }

    void TearDown() override
    {
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::testing::processEvents();
        app_tests::OnANewDatabase::TearDown();
    }
};

TEST_F(KeysAtOpening, ReplaceTheTextOfTheListFieldTheWindowOpensIn)
{
    QStringList typedInto;
    QStringList differing;
    for (const std::string& name : app_tests::reachableWindowClasses()) {
        const QString className = QString::fromStdString(name);
        ui.modal.whenOpened(className, [&](rt::Window& opened) {
            // Shown, not active yet: the keys come before the event loop has run.
            QWidget* outer = opened.widget()->window();
            rt::list::ListControl* list = listHolding(outer->focusWidget());
            if (list && outer->windowHandle()) {
                QTest::keyClick(outer->windowHandle(), '5');
                QTest::keyClick(outer->windowHandle(), '5');
                letTheEventLoopRun();
                QWidget* field = outer->focusWidget();
                if (listHolding(field) == list && takesTyping(field)) {
                    typedInto << className + u'.' + list->objectName() + u'.' + list->getColumnName();
                    if (list->getText() != u"55")
                        differing << className + u'.' + list->objectName() + u'.' + list->getColumnName()
                                + QStringLiteral(" shows ") + list->getText();
                }
            }
            if (opened.isWaitingModal())
                rt::openWindows().close(&opened, rt::OpenWindows::CloseMode::Force);
        });
        app_tests::openFromTheMenu(className);
        if (rt::Window* window = rt::findWindow(className))
            rt::openWindows().close(window, rt::OpenWindows::CloseMode::Force);
        letTheEventLoopRun();
    }
    EXPECT_FALSE(typedInto.isEmpty()) << "no window opens with the cursor in a list's field";
    EXPECT_TRUE(differing.isEmpty()) << differing.join(u'\n').toStdString();
}

} // namespace
