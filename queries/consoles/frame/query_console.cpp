/*
 * Turns a ConsoleMember description into a working query window. The constructor creates the
 * panel, the result list and the optional category tree and ties the named buttons to handlers;
 * open() then sets dates, connects the list to the database and fills the drop-downs and the tree.
 * A search either builds a one-off query from the panel or filters the rows read at opening, while
 * print, sort and advanced query work on that same list. Many features are switched off by an
 * empty name, an empty list or a zero size in the member.
 */
#include "query_console.h"

#include "queries/consoles/kit/console_actions.h"
#include "queries/consoles/kit/console_category_tree.h"
#include "queries/consoles/kit/console_lookups.h"
#include "queries/consoles/kit/held_rows_filter.h"
#include "queries/criteria/criteria_search.h"
#include "queries/criteria/window_fields.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>

namespace queries {

namespace {

const char* const kGroupBox = "gb_1";

} // namespace

// The member and the clock are kept by reference, and the picker handlers refer to entries inside
// the member, so both must outlive the window.
QueryConsole::QueryConsole(const ConsoleMember& member, const rt::Clock& clock)
    : Window(member.kind)
    , m_member(member)
    , m_clock(clock)
{
    setTitle(member.title);
    setSize(member.width, member.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    buildPanel(build, member.panel, member.consoleFont);
    for (const ConsoleEntries& entries : member.entries)
        for (const char* item : entries.items)
            control<rt::widgets::DropDownListBox>(QString::fromLatin1(entries.dropDown))->addItem(QString::fromUtf8(item));
    if (member.plainList) {
        m_list = build.add(new rt::list::ListControl(member.listName, member.listRect), member.listTabOrder);
    } else {
        dw_cx_qd = build.add(new common::uo_dwsort(member.listName, member.listRect), member.listTabOrder);
        m_list = dw_cx_qd;
    }
    m_list->setDataObject(rt::list::programDefinitions(), member.listDefinition);
    if (!member.lookups.empty()) {
        // Exists only for members with lookups; open() uses it solely inside its loop over those
        // lookups, so the null pointer is not touched otherwise.
        m_lookupList = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {0, 0, 745, 432}), 0);
        m_lookupList->setVisible(false);
    }
    if (member.treeRect.width > 0) {
        tv_1 = build.add(QStringLiteral("tv_1"), member.treeRect, new QTreeWidget, member.treeTabOrder);
        if (member.treeFont)
            tv_1->setFont(rt::widgets::systemFont(*member.treeFont));
        // The tree widget becomes the parent of this helper and deletes it, so m_tree is a plain
        // pointer. It stays null without a tree, which is why its users test it first.
        m_tree = new ConsoleCategoryTree(*tv_1, *control<QLineEdit>(QString::fromLatin1(member.treeBox)));
    }
    for (rt::widgets::EditMask* dateBox : {control<rt::widgets::EditMask>(QStringLiteral("em_1")),
                                           control<rt::widgets::EditMask>(QStringLiteral("em_2"))})
        if (dateBox)
            dateBox->setClock(clock);

    // An empty button name means the member has no such button, and nothing is connected.
    const auto onButton = [this](const char* button, auto handler) {
        if (*button)
            on(button, "clicked", std::move(handler));
    };
    onButton(member.searchButton, [this] { search(); });
    onButton(member.printButton, [this] { print(); });
    onButton(member.sortButton, [this] { openSort(*m_list); });
    onButton(member.advancedButton, [this] { openAdvancedQuery(*m_list); });
    onButton(member.closeButton, [this] { rt::close(this); });
    for (const ConsolePicker& picker : member.pickers)
        on(picker.button, "clicked", [this, &picker] { pick(picker); });
    if (!member.groupedList.isEmpty()) {
        on("rb_1", "clicked", [this] { switchView(); });
        on("rb_2", "clicked", [this] { switchView(); });
    }
    if (!member.doubleClickOpens.isEmpty())
        on(member.listName, "doubleclicked", [this] {
            doubleClicked();
            return 0L;
        });
    if (member.plainList)
        on(member.listName, "clicked", [this] {
            sortByHeading();
            return 0L;
        });
}

QueryConsole::~QueryConsole() = default;

// The transaction has to be set before the held rows are retrieved at the end, since that
// retrieval runs on the list itself.
long QueryConsole::open()
{
    // Zero still proposes dates; a negative count leaves the date boxes as they were built.
    if (m_member.openingDaysBack >= 0)
        proposeDates(*control<rt::widgets::EditMask>(QStringLiteral("em_1")),
                     *control<rt::widgets::EditMask>(QStringLiteral("em_2")), m_clock.today(), m_member.openingDaysBack);
    common::centreOnScreen(*this);
    m_list->setTransaction(&rt::sqlca());
    for (const ConsoleLookup& lookup : m_member.lookups)
        if (auto* list = control<rt::widgets::DropDownListBox>(QString::fromLatin1(lookup.dropDown)))
            fillDropDown(*m_lookupList, *list, QString::fromLatin1(lookup.definition), QString::fromLatin1(lookup.column));
    if (m_tree)
        m_tree->fill();
    // With a current warehouse, ddlb_1 shows it and is disabled together with the advanced query
    // button, so a member that locks the warehouse must have both controls. An empty uckmc leaves
    // them usable.
    const QString current = common::globals().uckmc;
    if (m_member.locksWarehouse && !current.isEmpty()) {
        auto* warehouse = control<rt::widgets::DropDownListBox>(QStringLiteral("ddlb_1"));
        warehouse->setEnabled(false);
        warehouse->setText(current);
        find(m_member.advancedButton)->setEnabled(false);
    }
    if (!m_member.heldRowsFields.empty())
        m_list->store()->retrieve();
    return 0;
}

// A list that follows the window is placed relative to gb_1, so such a member must have that group
// box.
long QueryConsole::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    if (m_member.listFollowsWindow)
        fitUnderPanel(*m_list, *find(kGroupBox), *this, m_member.widthMargin, m_member.heightMargin);
    return 0;
}

QWidget* QueryConsole::find(const char* name) const
{
    return control<QWidget>(QString::fromLatin1(name));
}

bool QueryConsole::minorCategoryChosen() const
{
    return m_tree && m_tree->boxHoldsMinorCategory();
}

// A member without a criteria function gets an empty query, which has no condition and therefore
// takes no ordering either.
rt::list::OneOffQuery QueryConsole::searchQuery() const
{
    rt::list::OneOffQuery query =
        m_member.criteria ? criteriaQuery(m_member.criteria(*this), fieldsOfWindow(*clientArea())) : rt::list::OneOffQuery{};
    // Only a narrowed statement takes the ordering; the plain one keeps the database's order.
    if (!query.condition.isEmpty())
        query.orderBy = m_member.orderWhenNarrowed;
    return query;
}

// Without held-rows fields the panel becomes a query against the database. With them, only the
// filter on the rows already in the list changes and nothing is read again.
void QueryConsole::search()
{
    if (m_member.heldRowsFields.empty()) {
        runCriteriaSearch(*m_list, searchQuery());
        return;
    }
    const FieldReader fields = fieldsOfWindow(*clientArea());
    QList<HeldRowsCondition> conditions;
    // An empty containsWhenTicked names no check box, so the contains flag is false; otherwise the
    // box's tick decides it.
    for (const HeldRowsField& field : m_member.heldRowsFields)
        conditions.push_back({QString::fromLatin1(field.column), fields(QString::fromLatin1(field.field)).text,
                              *field.containsWhenTicked && fields(QString::fromLatin1(field.containsWhenTicked)).checked});
    rt::list::ListStore& rows = *m_list->store();
    rows.setFilter(heldRowsFilter(conditions));
    rows.filter();
}

// Headings are recognised by _t in the object's name; a click elsewhere changes neither the sort
// nor its remembered state. A new column starts ascending and a repeated click reverses it:
// clicking djhm_t three times sorts by "djhm A", "djhm D" and "djhm A" again.
void QueryConsole::sortByHeading()
{
    const QString& object = m_list->eventArgs().objectName;
    const qsizetype heading = object.indexOf(QLatin1String("_t"));
    if (heading < 0)
        return;
    const QString column = object.left(heading);
    const bool down = column == m_headingColumn && m_headingSortedUp;
    m_headingSortedUp = !down;
    m_headingColumn = column;
    const QString direction = down ? QStringLiteral("D") : QStringLiteral("A");
    m_list->store()->setSort(column + u' ' + direction);
    m_list->store()->sort();
}

// False for a member without a grouped list, even if its panel has a ticked rb_2.
bool QueryConsole::grouped() const
{
    const auto* groupedButton = control<QAbstractButton>(QStringLiteral("rb_2"));
    return !m_member.groupedList.isEmpty() && groupedButton && groupedButton->isChecked();
}

// Both radio buttons call this, as the view is read from rb_2 and not from the button clicked.
void QueryConsole::switchView()
{
    m_list->setDataObject(rt::list::programDefinitions(), grouped() ? m_member.groupedList : m_member.listDefinition);
}

void QueryConsole::print()
{
    printRows(*m_list, grouped() ? m_member.groupedPrint : m_member.printLayout, m_member.printTitle,
              m_member.preview);
}

// The target must be of the control type its action writes to: a line edit for products and
// PartnerName, a drop-down for the entry and item actions.
void QueryConsole::pick(const ConsolePicker& picker)
{
    const QString target = QString::fromLatin1(picker.target);
    switch (picker.action) {
    case PickerAction::ProductName:
    case PickerAction::ProductModel:
    case PickerAction::ProductCode:
        pickProductInto(*control<QLineEdit>(target), picker.action == PickerAction::ProductCode   ? QString()
                                                     : picker.action == PickerAction::ProductName ? QStringLiteral("spmc")
                                                                                                  : QStringLiteral("xh"));
        return;
    case PickerAction::PartnerName:
    case PickerAction::PartnerEntry:
    case PickerAction::PartnerEntryExact: {
        const QString code = pickPartner(QString::fromLatin1(picker.argument));
        // The code "-1" means no partner was picked, and the box keeps its text.
        if (code == u"-1")
            return;
        const QString name = partnerName(code);
        if (picker.action == PickerAction::PartnerName)
            control<QLineEdit>(target)->setText(name);
        else
            choosePartnerEntry(*control<rt::widgets::DropDownListBox>(target), name,
                               picker.action == PickerAction::PartnerEntryExact);
        return;
    }
    case PickerAction::PartnerText:
    case PickerAction::PartnerItem: {
        const std::optional<QString> name = pickPartnerAsHanded(QString::fromLatin1(picker.argument));
        if (!name)
            return;
        // PartnerText serves both kinds of box: the target is tried as a drop-down first and taken
        // as a line edit when it is not one.
        if (picker.action == PickerAction::PartnerItem)
            control<rt::widgets::DropDownListBox>(target)->selectItem(*name, 1);
        else if (auto* list = control<rt::widgets::DropDownListBox>(target))
            list->setText(*name);
        else
            control<QLineEdit>(target)->setText(*name);
        return;
    }
    case PickerAction::Subjects:
        rt::open(QStringLiteral("w_sel_fykm"));
        return;
    case PickerAction::CategoryTree:
        if (m_tree)
            m_tree->toggle();
        return;
    }
}

// Rows count from 1, so a double-click that hits no row is ignored. A doubleClickKind other than 0
// lets through only rows with that lx: with kind 2, a row whose lx is 46 opens nothing. The window
// opened receives the row's djhm as text.
void QueryConsole::doubleClicked()
{
    const int row = m_list->eventArgs().row;
    rt::list::ListStore& rows = *m_list->store();
    if (row < 1 || row > rows.rowCount())
        return;
    if (m_member.doubleClickKind != 0 && rows.item(row, u"lx").toInteger() != m_member.doubleClickKind)
        return;
    rt::openWithParm(m_member.doubleClickOpens, rows.item(row, u"djhm").toString());
}

} // namespace queries
