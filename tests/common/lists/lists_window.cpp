/*
 * Builds the window that the list tests share and gives them helpers to act on it as a user would.
 * The fixture loads the definitions, publishes them through a file-level pointer, registers the
 * window class and opens it by name; the window's constructor then takes its lists from that
 * pointer. The helpers send mouse and key events through Qt and read columns back from a list's
 * store.
 */
#include "lists_window.h"

#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QApplication>
#include <QTest>

namespace {

// The window is created by its class name and its constructor takes no arguments, so the library
// reaches it through this pointer. It must be set before rt::open and points into the current
// fixture.
rt::list::DefinitionLibrary* g_library = nullptr;

} // namespace

w_lists_test::w_lists_test() : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("商品"));
    setSize(3000, 2000);
    rt::ControlBuilder build(*this);
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), {20, 20, 400, 80}), 10);
    sle_2 = build.add(new common::sle_filter(QStringLiteral("sle_2"), {440, 20, 400, 80}), 20);
    sle_3 = build.add(new common::sle_find(QStringLiteral("sle_3"), {860, 20, 400, 80}), 30);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {20, 120, 2900, 900}), 40);
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), {20, 1040, 2900, 900}), 50);
    // EXPECT is used because the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_EQ(dw_1->setDataObject(*g_library, QStringLiteral("d_lists_goods")), 1) << dw_1->lastError().toStdString();
    EXPECT_EQ(dw_2->setDataObject(*g_library, QStringLiteral("d_lists_report")), 1) << dw_2->lastError().toStdString();
}

ListsWindow::ListsWindow()
{
    library.addFolder(QStringLiteral(SOURCE_ROOT "/tests/common/lists/data"));
    g_library = &library;
    rt::windowClasses().add<w_lists_test>(QStringLiteral("w_lists_test"));
    EXPECT_EQ(rt::open(QStringLiteral("w_lists_test")), 1);
    // The pointer stays null if opening failed, and tests that use window would then crash.
    window = rt::findWindow<w_lists_test>(QStringLiteral("w_lists_test"));
}

// Needed by tests that depend on real keyboard focus; the constructor does not wait for the window
// to become active.
void ListsWindow::activate()
{
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
}

void ListsWindow::click(rt::list::ListControl* list, int row, const QString& object)
{
    QApplication::processEvents();      // a list laid out anew has its places once its layout ran
    const QRect place = list->objectRect(row, object);
    ASSERT_FALSE(place.isEmpty()) << object.toStdString();
    // The event has to go to the innermost child under the point, so the position is converted
    // from the list's coordinates to that child's.
    QWidget* target = list->childAt(place.center());
    ASSERT_NE(target, nullptr);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(list, place.center()));
}

QStringList ListsWindow::column(rt::list::ListControl* list, const QString& name) const
{
    QStringList values;
    for (int row = 1; row <= list->store()->rowCount(); ++row)
        values << list->store()->item(row, name).toString();
    return values;
}

void ListsWindow::type(QWidget* box, const QString& text)
{
    for (const QChar character : text) {
        // Characters outside ASCII have no key of their own, so the event carries an unknown key
        // together with the character as its text.
        if (character.unicode() < 0x80)
            QTest::keyClick(box, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
    }
}
