/*
 * Opens a window holding two lists on document XS001 and records the events they raise. The
 * SalesLists constructor stores the library pointer before opening the window by its class name,
 * because the window's own constructor takes no arguments and loads both definitions through that
 * pointer. A test then calls hear for each event it wants, and the handlers append to one shared
 * log in the order the events arrive.
 */
#include "sales_lists.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "ui/window_widget.h"

#include <QApplication>
#include <QTest>

namespace rt::list::test {
namespace {

// Dereferenced while w_views_sales is being built, so that window can only be opened while a
// SalesLists fixture is alive.
DefinitionLibrary* g_library = nullptr;

} // namespace

w_views_sales::w_views_sales() : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("销售单"));
    setSize(4100, 2200);
    rt::ControlBuilder build(*this);
    dw_1 = build.add(new ListControl(QStringLiteral("dw_1"), {41, 40, 2420, 800}), 10);
    dw_2 = build.add(new ListControl(QStringLiteral("dw_2"), {41, 880, 4000, 1200}), 20);
    EXPECT_EQ(dw_1->setDataObject(*g_library, QStringLiteral("d_xsd")), 1) << dw_1->lastError().toStdString();
    EXPECT_EQ(dw_2->setDataObject(*g_library, QStringLiteral("d_xsdmx")), 1) << dw_2->lastError().toStdString();
}

SalesLists::SalesLists()
{
    g_library = &db.library();
    rt::windowClasses().add<w_views_sales>(QStringLiteral("w_views_sales"));
    EXPECT_EQ(rt::open(QStringLiteral("w_views_sales")), 1);
    window = rt::findWindow<w_views_sales>(QStringLiteral("w_views_sales"));
    header = window->dw_1;
    lines = window->dw_2;
    header->setTransaction(&db.sqlca());
    lines->setTransaction(&db.sqlca());
    // One header row and three lines are what ViewsDatabase inserts for XS001; a change to its
    // rows has to be matched here.
    EXPECT_EQ(header->instance()->retrieve({rt::Value("XS001")}), 1);
    EXPECT_EQ(lines->instance()->retrieve({rt::Value("XS001")}), 3);
}

SalesLists::~SalesLists()
{
    g_library = nullptr;
}

void SalesLists::hear(ListControl* control, const QString& event, long answer)
{
    window->on(control->objectName(), event, [this, control, event, answer]() -> long {
        const ListEventArgs& args = control->eventArgs();
        QString line = control->objectName() + QLatin1Char('.') + event + QStringLiteral(" row=")
            + QString::number(args.row);
        if (event == u"rowfocuschanging")
            line += QStringLiteral(" new=") + QString::number(args.newRow);
        // A click event gets its object field even when the name is empty, so a click that hit no
        // object logs "object=" with nothing after it.
        if (!args.objectName.isEmpty() || event.contains(u"clicked"))
            line += QStringLiteral(" object=") + args.objectName;
        if (event == u"itemchanged" || event == u"itemerror")
            line += QStringLiteral(" data=") + args.data;
        events << line;
        return answer;
    });
}

void SalesLists::activate()
{
    QWidget* shown = window->widget()->window();
    shown->show();
    QApplication::setActiveWindow(shown);
    // A fatal failure here leaves only this function; the calling test carries on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(shown));
}

} // namespace rt::list::test
