/*
 * Provides a list window for master records whose captions, positions, columns and definitions all
 * come from a RecordListLook. The constructor builds the controls from it, and open() loads the
 * grid and ties the search boxes to it. Records are added and changed in an entry dialog found
 * through the class name, and the outcome is then shown in the grid. Deleting and saving deletions
 * are two separate commands on the grid.
 */
#include "record_list_window.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/records/entry_dialog_pairs.h"
#include "common/records/entry_dialog_protocol.h"
#include "common/windows/centre_on_screen.h"
#include "masterdata/keyed/code_in_use.h"
#include "masterdata/partners/master_list_commands.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <any>

namespace queries {

// `look` is moved into m_look, so the body must read m_look alone. The window keeps it because the
// handlers and open() need its names and texts later.
RecordListWindow::RecordListWindow(const QString& className, RecordListLook look)
    : Window(rt::WindowKind::Popup)
    , m_className(className)
    , m_look(std::move(look))
{
    setTitle(m_look.title);
    setSize(m_look.width, m_look.height);
    rt::widgets::applyBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), m_look.groupBox), 0);
    std::size_t stop = 0;
    // Gives the next number of the look's tab order, or 20 + 10 * stop once those run out. With
    // none given, the six buttons get 20 to 70 and the first search box 80; with two given, the
    // third button gets 40.
    const auto nextTabOrder = [this, &stop] {
        const int order = stop < m_look.tabOrder.size() ? m_look.tabOrder[stop] : 20 + 10 * int(stop);
        ++stop;
        return order;
    };
    // The order of this list decides which tab order each button takes, so it must match the order
    // of the numbers in the look.
    for (const ListButton* button : {&m_look.add, &m_look.modify, &m_look.remove, &m_look.save, &m_look.filter,
                                     &m_look.close}) {
        auto* cb = build.add(new rt::widgets::CommandButton(button->name, button->caption, button->rect), nextTabOrder());
        cb->setFont(bold);
    }
    auto* hint = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), m_look.hint, m_look.hintRect), 0);
    hint->setFont(bold);
    hint->setTextColor(rt::widgets::rgb(128, 0, 0));
    // m_boxes is filled in the order of searchBoxes, and open() relies on it to find the column of
    // each box by index.
    for (const SearchBox& search : m_look.searchBoxes) {
        auto* label = build.add(new rt::widgets::StaticText(search.label, search.caption, search.labelRect), 0);
        label->setFont(bold);
        m_boxes.push_back(build.add(new common::sle_filter(search.box, search.boxRect), nextTabOrder()));
    }
    // Built last, yet its tab order of 10 comes before the default numbers, which start at 20.
    grid = build.add(new common::uo_dwsort(m_look.grid, m_look.gridRect), 10);
    grid->setDataObject(rt::list::programDefinitions(), m_look.definition);

    on(m_look.add.name, QStringLiteral("clicked"), [this] { addRecord(); });
    on(m_look.modify.name, QStringLiteral("clicked"), [this] { modifyRecord(); });
    on(m_look.remove.name, QStringLiteral("clicked"), [this] {
        masterdata::deleteCurrentRow(*grid, m_look.job, m_look.questionTitle, m_look.outcomeTitle);
    });
    on(m_look.save.name, QStringLiteral("clicked"),
       [this] { masterdata::saveDeletions(*grid, m_look.job, m_look.outcomeTitle); });
    on(m_look.filter.name, QStringLiteral("clicked"), [this] { openFilter(); });
    on(m_look.close.name, QStringLiteral("clicked"), [this] { rt::close(this); });
    on(m_look.grid, QStringLiteral("doubleclicked"), [this] { modifyRecord(); });
    // What reportCodeInUse returns becomes the result of the event, so the return must stay.
    on(m_look.grid, QStringLiteral("dberror"), [this] { return masterdata::reportCodeInUse(grid->eventArgs()); });
}

// The class name must have an entry among the entry dialog pairs, as the result of the lookup is
// dereferenced directly.
const common::EntryDialogPair& RecordListWindow::pair() const
{
    return *common::entryDialogPairOf(m_className);
}

// The transaction must be set before retrieve(). The grid is read-only because records are changed
// through the dialog, and a look without search boxes leaves the focus alone.
long RecordListWindow::open()
{
    common::centreOnScreen(*this);
    grid->setTransaction(&rt::sqlca());
    grid->store()->retrieve();
    for (size_t i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->initdw(grid, m_look.searchBoxes[i].column);
    grid->setReadOnly(true);
    if (!m_boxes.empty())
        m_boxes.front()->setFocus();
    grid->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    return 0;
}

long RecordListWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect frame = rt::layout::geometry(gb_1);
    rt::layout::setWidth(grid, newWidth - 80);
    rt::layout::setHeight(grid, newHeight - frame.x - frame.height - 150);
    return 0;
}

// Adds nothing itself. modifyRecord() calls it with the request and the current row just before
// the dialog opens, which is the last point where the request can be filled in.
void RecordListWindow::completeModifyRequest(st_appstyle&, int) const {}

// Spaces around the returned code are cut before the outcome is shown, so "A01  " is treated as
// "A01". The request goes along because the same function handles the outcome of adding and of
// modifying.
void RecordListWindow::addRecord()
{
    const st_appstyle request = common::addRequest();
    st_return back = common::openEntryDialog(pair().dialog, request);
    back.bh = back.bh.trimmed();
    common::showEntryDialogOutcome(*grid, pair(), request, back);
}

void RecordListWindow::modifyRecord()
{
    // Without a request there is nothing to modify, and no dialog opens.
    std::optional<st_appstyle> request = common::modifyRequest(*grid, pair().key);
    if (!request)
        return;
    completeModifyRequest(*request, grid->getRow());
    st_return back = common::openEntryDialog(pair().dialog, *request);
    back.bh = back.bh.trimmed();
    common::showEntryDialogOutcome(*grid, pair(), *request, back);
}

void RecordListWindow::openFilter()
{
    rt::list::ListStore& rows = *grid->store();
    // Setting the filter only stores it; filter() applies it. Both are needed to bring all rows
    // back, so an earlier search is dropped as soon as the button is clicked.
    rows.setFilter(QString());
    rows.filter();
    // std::any keeps the exact type put into it, so the pointer is first turned into a ListControl
    // pointer. Passing `grid` itself would store a uo_dwsort pointer, which a cast to ListControl*
    // would not find.
    rt::list::ListControl* list = grid;
    rt::openWithParm(QStringLiteral("w_filter"), std::any(list));
}

} // namespace queries
