/*
 * Builds the shared frame of the code table windows and keeps their pages. A derived constructor
 * calls addTab for an empty page, builds a code list into it and passes that to addCodeList, which
 * reads the rows at once.
 */
#include "code_tables_window.h"

#include "code_list_page.h"

#include "common/windows/centre_on_screen.h"

#include "ui/control_builder.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/group_box.h"
#include "widgets/tab_control.h"

#include <cstring>

namespace masterdata {

CodeTablesWindow::CodeTablesWindow(rt::WindowKind kind, const QString& title)
    : Window(kind)
{
    setTitle(title);
    setMaximizeBox(false);
    setResizable(false);
    setSize(2578, 1476);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {18, 8, 2542, 1448}), 0);
    tab_1 = build.add(new rt::widgets::TabControl(QStringLiteral("tab_1"), {46, 48, 2487, 1380}), 10);
}

QWidget* CodeTablesWindow::addTab(const char* name, const char* caption)
{
    QWidget* shown = tab_1->addPage(QString::fromLatin1(name), QString::fromUtf8(caption));
    rt::widgets::applyAreaBackColor(*shown, rt::widgets::colors::kButtonFace);
    return shown;
}

void CodeTablesWindow::addCodeList(CodeListPage* page)
{
    // The vector only refers to the page; its owner is the tab page widget, its QObject parent.
    m_pages.push_back(page);
    page->load();
}

long CodeTablesWindow::open()
{
    // A derived open that places the window itself must call this first, or centring would undo
    // its position.
    common::centreOnScreen(*this);
    return 0;
}

CodeListPage* CodeTablesWindow::page(const char* table) const
{
    for (CodeListPage* shown : m_pages)
        if (std::strcmp(shown->member().table, table) == 0)
            return shown;
    return nullptr;
}

} // namespace masterdata
