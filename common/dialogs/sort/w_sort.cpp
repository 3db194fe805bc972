/*
 * Shows the columns of a caller's list as two lists of fields and turns the operator's choice into
 * the caller's new sort. The constructor builds the controls and wires their events to the drag
 * logic; opening then takes the caller's list from the message parameter and fills both field
 * lists from its definition and its present sort. From there the field lists' stores hold the
 * whole state: rows move between them, and nothing reaches the caller until OK reads dw_2 from top
 * to bottom. The caller's list is held by a guarded pointer, as it may go away while the dialog is
 * open.
 */
#include "w_sort.h"

#include "sort_criteria.h"
#include "sort_field_lists.h"

#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/units.h"
#include "ui/window_functions.h"
#include "widgets/command_button.h"
#include "widgets/font_faces.h"
#include "widgets/static_text.h"

#include <QLayout>
#include <QScrollBar>

#include <optional>

namespace common {
namespace {

const QFont& boldFont()
{
    // Built at the first call, when the application object exists, and then shared by the
    // controls.
    static const QFont font = rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700});
    return font;
}

// Returns the control in its own type, so the call can wrap build.add() and still be assigned to
// the typed member.
template <class W>
W* bold(W* control)
{
    control->setFont(boldFont());
    return control;
}

// A caller's column offered in the dialog.
struct OfferedColumn {
    int number;
    QString name;
    QString heading;
};

// Addresses the columns as "#1", "#2" and so on up to the store's column count, and reads each
// heading from the text object named after the column: for sl that is sl_t. A caller without a
// store offers nothing.
std::vector<OfferedColumn> offeredColumns(const rt::list::ListInstance& caller)
{
    std::vector<OfferedColumn> offered;
    const int count = caller.store() ? caller.store()->columnCount() : 0;
    for (int number = 1; number <= count; ++number) {
        const QString column = QStringLiteral("#") + QString::number(number);
        if (caller.describe(column + QStringLiteral(".tag")) == u"noseek"
            || caller.describe(column + QStringLiteral(".Visible")) == u"0")
            continue;
        const QString name = caller.describe(column + QStringLiteral(".name"));
        offered.push_back({number, name, caller.describe(name + QStringLiteral("_t.text"))});
    }
    return offered;
}

// The code table of `fieldname`: each column shown by its heading, stored by its name.
QString fieldNameValues(const std::vector<OfferedColumn>& offered)
{
    // Each entry is heading, tab, name, slash: heading "Qty" for column sl gives "Qty", a tab,
    // then "sl/". The whole text is quoted because headings come from the caller and may hold
    // quotes themselves.
    QString values;
    for (const OfferedColumn& column : offered)
        values += column.heading + u'\t' + column.name + u'/';
    return QStringLiteral("fieldname.values=") + rt::expr::quoteLiteral(values, u'"');
}

// Adds the field as a new last row, so the order of the calls is the order of the rows. The
// direction is stored with a leading blank, which cb_1_clicked trims before comparing.
void appendField(rt::list::ListStore& fields, const OfferedColumn& column, bool ascending)
{
    const int row = fields.insertRow(0);
    // The sort list's columns are a number and texts, which take these.
    (void)fields.setItem(row, u"no", rt::Value(qint64(column.number)));
    (void)fields.setItem(row, u"fieldname", rt::Value(column.name));
    (void)fields.setItem(row, u"asc", rt::Value(ascending ? QStringLiteral(" A") : QStringLiteral(" D")));
}

} // namespace

w_sort::w_sort()
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("记录排序"));
    setSize(2327, 1132);
    setPosition(23, 224);

    rt::ControlBuilder build(*this);
    st_4 = bold(build.add(new rt::widgets::StaticText(QStringLiteral("st_4"), QStringLiteral("请双击或拖拽字段:"),
                                                       {23, 24, 777, 76})));
    cb_2 = bold(build.add(new rt::widgets::CommandButton(QStringLiteral("cb_2"), QStringLiteral("取消[&C]"),
                                                          {1737, 904, 347, 104}), 40));
    cb_1 = bold(build.add(new rt::widgets::CommandButton(QStringLiteral("cb_1"), QStringLiteral("确定[&O]"),
                                                          {1289, 904, 347, 104}), 30));
    st_3 = bold(build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("升序:"),
                                                       {1829, 120, 384, 76})));
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {928, 200, 1326, 664}), 20);
    st_2 = bold(build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("排序字段:"),
                                                       {928, 120, 439, 76})));
    st_1 = bold(build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("可选择字段:"),
                                                       {59, 120, 494, 76})));
    dw_1 = build.add(new rt::list::ListControl(QStringLiteral("dw_1"), {59, 200, 827, 664}), 10);
    for (rt::list::ListControl* fields : {dw_1, dw_2})
        fields->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sort"));
    // Needs both lists to be built already. The order of the arguments matters: dw_1 is the
    // available side, dw_2 the chosen one.
    m_fields = std::make_unique<SortFieldLists>(*dw_1, *dw_2, *clientArea());

    // Both lists get the same three handlers; each captures its own list pointer by value, so it
    // still refers to the right list after the loop.
    for (rt::list::ListControl* fields : {dw_1, dw_2}) {
        const QString name = fields->objectName();
        on(name, "clicked", [this, fields] { onField(*fields, false); });
        on(name, "doubleclicked", [this, fields] { onField(*fields, true); });
        on(name, "ue_mouseup", [this, fields] {
            if (fields->eventArgs().objectName == u"fieldname")
                m_fields->released(*fields);
        });
    }
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { rt::close(this); });
}

w_sort::~w_sort() = default;

// Only the field name starts a drag or moves a row. A click on another column, such as the
// direction in dw_2, is left to the list itself.
void w_sort::onField(rt::list::ListControl& fields, bool doubleClick)
{
    const rt::list::ListEventArgs& args = fields.eventArgs();
    if (args.objectName != u"fieldname" || args.row < 1)
        return;
    if (doubleClick)
        m_fields->doubleClicked(fields, args.row);
    else
        m_fields->pressed(fields, args.row);
}

long w_sort::open()
{
    // The parameter is a pointer to a list control. A missing or null one, or a list without an
    // instance or store, is told to the operator and closes the dialog before anything is filled.
    rt::list::ListControl* const* list = rt::message().powerObject<rt::list::ListControl*>();
    if (!list || !*list || !(*list)->instance() || !(*list)->store()) {
        rt::messageBox(QStringLiteral("使用方法错误!"), QStringLiteral("请传递数据窗口名称!"),
                       rt::MessageIcon::Information);
        rt::close(this);
        return 0;
    }
    m_list = *list;
    fillFields();
    return 0;
}

// Runs once the caller is known. The code tables are set before the rows are added, and the mouse
// is watched last, after the column changes.
void w_sort::fillFields()
{
    if (!dw_1->store() || !dw_2->store())
        return;
    const rt::list::ListInstance& caller = *m_list->instance();
    const std::vector<OfferedColumn> offered = offeredColumns(caller);
    const std::vector<SortKey> keys = readSortCriteria(caller.describe(QStringLiteral("datawindow.table.sort")));

    dw_1->setUpdatesEnabled(false);
    for (rt::list::ListControl* fields : {dw_1, dw_2})
        fields->instance()->modify(fieldNameValues(offered));
    // The sort fields in the order of the list's sort, so that 确定 without a change keeps the
    // list's order (in column order it would reorder the keys); the others in column order.
    for (const SortKey& key : keys) {
        // A key matches by column name, ignoring case. A key whose column is not offered gets no
        // row in dw_2, so OK builds the new sort without it.
        for (const OfferedColumn& column : offered) {
            if (column.name.compare(key.column, Qt::CaseInsensitive) == 0) {
                appendField(*dw_2->store(), column, key.ascending);
                break;
            }
        }
    }
    for (const OfferedColumn& column : offered) {
        // The same comparison as above, so a column already placed in dw_2 is not offered in dw_1
        // as well.
        const bool sorted = std::any_of(keys.begin(), keys.end(), [&column](const SortKey& key) {
            return column.name.compare(key.column, Qt::CaseInsensitive) == 0;
        });
        if (!sorted)
            appendField(*dw_1->store(), column, true);
    }
    dw_1->instance()->modify(QStringLiteral("#1.width=0 #1.visible=0 #3.width=0 #3.visible=0"));
    // SortFieldLists relies on this sort when a field comes back: with numbers 1, 2 and 5 left, a
    // returning 4 goes between 2 and 5.
    dw_1->store()->setSort(QStringLiteral("no A"));
    dw_1->store()->sort();
    dw_1->setUpdatesEnabled(true);
    dw_2->instance()->modify(QStringLiteral("#1.width=0 #1.visible=0"));
    // The names of the sort fields run up to 升序: (st_3), so that the ticks stand under it.
    const int rowsLeft = dw_2->contentsRect().left() + dw_2->layout()->contentsMargins().left();
    // Computed in pixels and converted below, since the width property takes window units. With
    // st_3 at 600, dw_2 at 300 and rows starting 2 pixels in, the names get 298 pixels.
    const int namesWidth = st_3->x() - dw_2->x() - rowsLeft;
    dw_2->instance()->modify(QStringLiteral("#2.width=") + QString::number(rt::units::xFromPixels(namesWidth)));
    m_fields->watchMouse();
}

void w_sort::cb_1_clicked()
{
    // Takes over an edit still open in dw_2, so that the loop below reads it from the store.
    dw_2->acceptTextOrRevert();
    std::vector<SortKey> keys;
    const rt::list::ListStore* chosen = dw_2->store();
    // Everything but "D" counts as ascending, an empty direction included. Without rows the keys
    // stay empty, and so does the sort text.
    for (int row = 1; chosen && row <= chosen->rowCount(); ++row)
        keys.push_back({chosen->item(row, u"fieldname").toString(),
                        chosen->item(row, u"asc").toString().trimmed() != u"D"});
    // The pointer is null when the caller's list was destroyed meanwhile; the dialog then just
    // closes.
    if (m_list && m_list->store()) {
        rt::list::ListControl& list = *m_list;
        rt::list::ListStore& rows = *list.store();
        // The row id is kept instead of the row number, because sorting renumbers the rows: the
        // current row 3 may be row 8 afterwards, and its id still finds it. 0 means there was no
        // current row.
        const quint64 current = rows.getRow() > 0 ? rows.rowId(rows.getRow()) : 0;
        const int column = list.getColumn();
        const QString position = list.instance()->describe(QStringLiteral("DataWindow.HorizontalScrollPosition"));
        std::optional<int> scrolled;
        if (list.gridView())
            scrolled = list.gridView()->horizontalScrollBar()->value();
        list.setUpdatesEnabled(false);
        // Rows are sorted only when the criteria were accepted; otherwise they stay in their
        // present order.
        if (rows.setSort(sortCriteriaText(keys)) == 1)
            rows.sort();
        if (const int row = current ? rows.rowFromId(current) : 0; row > 0)
            (void)list.scrollToRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
        if (column > 0)
            (void)list.setColumn(column);   // A refused text is told and keeps the cursor: nothing more to do here.
        // Set after the row and column, so that the horizontal position holds even if those calls
        // scrolled the list.
        list.instance()->modify(QStringLiteral("DataWindow.HorizontalScrollPosition=") + position);
        if (scrolled && list.gridView())
            list.gridView()->horizontalScrollBar()->setValue(*scrolled);
        list.setUpdatesEnabled(true);
    }
    rt::close(this);
}

} // namespace common
