#include "condition_grid.h"

#include "list/def/code_table.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"

#include <QMetaObject>

namespace common {
namespace {

const QString kGridDefinition = QStringLiteral("dw_condition");

// The type letter of a field code by the first five characters of the column's type.
QChar typeLetter(const QString& colType)
{
    const QString head = colType.left(5).toLower();
    if (head == u"char(" || head == u"char")
        return u'c';
    if (head == u"date")
        return u'd';
    if (head == u"datet")
        return u't';
    if (head == u"time")
        return u'i';
    return u'n';
}

} // namespace

ConditionGrid::ConditionGrid(rt::list::ListControl& grid) : m_grid(grid)
{
    if (m_grid.setDataObject(rt::list::programDefinitions(), kGridDefinition) != 1) {
        m_error = m_grid.lastError();
        return;
    }
    m_ready = true;
    m_grid.on(QStringLiteral("clicked"), [this]() -> long {
        const rt::list::ListEventArgs& args = m_grid.eventArgs();
        if (args.objectName == u"rowclear" && args.row > 0)
            clearRow(args.row);
        return 0;
    });
    m_grid.on(QStringLiteral("itemchanged"), [this]() -> long {
        if (m_grid.eventArgs().objectName == u"s_field")
            postAdapt();
        return 0;
    });
    m_grid.on(QStringLiteral("itemfocuschanged"), [this]() -> long {
        if (m_grid.eventArgs().objectName == u"s_field")
            postAdapt();
        return 0;
    });
    m_grid.on(QStringLiteral("rowfocuschanged"), [this]() -> long {
        // Adapting the value cell to the new row's field must not lose the value entered there.
        const int row = m_grid.getRow();
        rt::list::ListStore* store = m_grid.store();
        const rt::Value kept = row > 0 ? store->item(row, u"s_value") : rt::Value();
        adaptCurrentRow();
        if (row > 0)
            (void)store->setItem(row, u"s_value", kept);   // The value the cell held a moment ago.
        return 0;
    });
}

void ConditionGrid::setList(rt::list::ListControl* list)
{
    m_list = list;
    if (!m_ready || !list || !list->instance())
        return;
    fillFieldList();
    for (int i = 1; i <= kRows; ++i)
        m_grid.store()->insertRow(0);
    // The first row inserted into the empty grid becomes its current row, as a row inserted
    // into an empty list does. Row 1 joins nothing, its relation cell is hidden: the cursor
    // stands in its field.
    (void)m_grid.scrollToRow(1);   // Rows just added to an empty grid: nothing pends to refuse the move.
    (void)m_grid.setColumn(QStringLiteral("s_field"));
}

void ConditionGrid::fillFieldList()
{
    rt::list::ListInstance* fields = m_grid.getChild(QStringLiteral("s_field"));
    rt::list::ListInstance* caller = m_list->instance();
    if (!fields || !fields->store())
        return;
    rt::list::ListStore& rows = *fields->store();
    rows.reset();
    const int count = caller->describe(QStringLiteral("DataWindow.Column.Count")).toInt();
    for (int i = 1; i <= count; ++i) {
        const QString name = caller->describe(u'#' + QString::number(i) + QStringLiteral(".name")).trimmed();
        QString heading = caller->describe(name + QStringLiteral("_t.text")).trimmed();
        if (heading == u"!")
            heading = caller->describe(name + QStringLiteral(".tag")).trimmed();
        const QString visible = caller->describe(name + QStringLiteral(".visible"));
        if (heading == u"?" || heading == u"!" || visible != u"1")
            continue;
        const QChar letter = typeLetter(caller->describe(name + QStringLiteral(".coltype")));
        const int row = rows.insertRow(0);
        // The field list's columns are texts, which take any text.
        (void)rows.setItem(row, u"field_chinese", heading);
        (void)rows.setItem(row, u"field_english", letter + name);
    }
}

rt::list::ListInstance* ConditionGrid::values() const
{
    return m_grid.getChild(QStringLiteral("s_value"));
}

void ConditionGrid::emptyValues()
{
    if (rt::list::ListInstance* list = values(); list && list->store())
        list->store()->reset();
}

void ConditionGrid::setValueTyping(bool allowed)
{
    m_grid.instance()->modify(allowed ? QStringLiteral("s_value.dddw.allowedit=yes")
                                      : QStringLiteral("s_value.dddw.allowedit=no"));
}

void ConditionGrid::fillValuesFromDropDown(const QString& column)
{
    emptyValues();
    rt::list::ListInstance* target = values();
    rt::list::ListInstance* source = m_list ? m_list->getChild(column) : nullptr;
    if (!target || !target->store() || !source || !source->store())
        return;
    rt::list::ListInstance* caller = m_list->instance();
    const QString dataColumn = caller->describe(column + QStringLiteral(".dddw.datacolumn"));
    const QString displayColumn = caller->describe(column + QStringLiteral(".dddw.displaycolumn"));
    const QString kind = source->describe(dataColumn + QStringLiteral(".coltype")).left(3).toLower();
    static const QStringList numeric{"int", "dec", "num", "lon", "ulo"};
    if (kind != u"cha" && !numeric.contains(kind))
        return;
    const rt::list::ListStore& from = *source->store();
    rt::list::ListStore& to = *target->store();
    for (int row = 1; row <= from.rowCount(); ++row) {
        const rt::Value data = from.item(row, dataColumn);
        const int added = to.insertRow(0);
        // The code list's id and name are texts, which take any text.
        (void)to.setItem(added, u"id", kind == u"cha" ? data.toString() : QString::fromStdString(data.toDecimal().trimmed().toString()));
        (void)to.setItem(added, u"name", from.item(row, displayColumn).toString());
    }
}

void ConditionGrid::fillValuesFromCodeTable(const QString& column)
{
    emptyValues();
    rt::list::ListInstance* target = values();
    if (!target || !target->store())
        return;
    const QString described = m_list->instance()->describe(column + QStringLiteral(".values"));
    if (described == u"?")      // no code table
        return;
    // Read as text: the value cell holds the stored values as they are written.
    const std::optional<rt::list::CodeTable> codes = rt::list::CodeTable::parse(described, rt::list::ColumnType());
    if (!codes)
        return;
    rt::list::ListStore& to = *target->store();
    for (const rt::list::CodeTable::Entry& entry : codes->entries()) {
        const int added = to.insertRow(0);
        // The code list's id and name are texts, which take any text.
        (void)to.setItem(added, u"id", entry.value.toString());
        (void)to.setItem(added, u"name", entry.display);
    }
}

void ConditionGrid::adaptCurrentRow()
{
    const int row = m_grid.getRow();
    if (row < 1 || !m_list || !m_list->instance())
        return;
    const QString field = text(row, "s_field");
    if (!field.isEmpty()) {
        const QChar letter = field.front();
        if (letter == u'c' || letter == u'n') {
            const QString column = field.mid(1);
            const QString style = m_list->instance()->describe(column + QStringLiteral(".edit.style"));
            if (style == u"dddw") {
                setValueTyping(false);
                fillValuesFromDropDown(column);
            } else if (style == u"ddlb") {
                fillValuesFromCodeTable(column);
                setValueTyping(false);
            } else {
                emptyValues();
                setValueTyping(true);
            }
        } else {
            emptyValues();
            setValueTyping(true);
        }
    }
    rt::list::ListStore& store = *m_grid.store();
    const QString current = m_grid.getColumnName();
    if (current == u"s_field" && !field.isEmpty() && text(row, "s_relation").isEmpty())
        (void)store.setItem(row, u"s_relation", QStringLiteral("and"));   // A text column takes any text.
    else if (current == u"s_value" && !field.isEmpty() && text(row, "s_compare").isEmpty())
        (void)store.setItem(row, u"s_compare", QStringLiteral("="));   // A text column takes any text.
}

void ConditionGrid::postAdapt()
{
    // After the event that asks for it: the newly chosen field is then in the row.
    QMetaObject::invokeMethod(&m_grid, [grid = QPointer<rt::list::ListControl>(&m_grid), this] {
        if (grid)
            adaptCurrentRow();
    }, Qt::QueuedConnection);
}

void ConditionGrid::clearRow(int row)
{
    rt::list::ListStore& store = *m_grid.store();
    for (const char* column : {"s_relation", "s_field", "s_compare", "s_value"})
        (void)store.setItem(row, QString::fromLatin1(column), QString());   // A text column takes any text.
    // A value still being typed into the row goes with the rest: its cell shows the row empty,
    // and leaving the cell stores nothing.
    if (row == m_grid.getRow())
        m_grid.revertText();
}

void ConditionGrid::clearRows()
{
    if (!m_ready)
        return;
    for (int row = 1; row <= m_grid.store()->rowCount(); ++row)
        clearRow(row);
}

QString ConditionGrid::text(int row, const char* column) const
{
    return m_grid.store()->item(row, QString::fromLatin1(column)).toString();
}

std::vector<ConditionRow> ConditionGrid::rows() const
{
    std::vector<ConditionRow> rows;
    if (!m_ready)
        return rows;
    for (int row = 1; row <= m_grid.store()->rowCount(); ++row)
        rows.push_back({text(row, "s_relation"), text(row, "s_field"), text(row, "s_compare"), text(row, "s_value")});
    return rows;
}

} // namespace common
