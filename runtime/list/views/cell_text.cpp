/*
 * Reads a cell's value for a row from the store's context and turns it into a shown text, the text
 * an edit starts from, or a tick. Stored text depends on the value's kind alone and needs no cell.
 * The order of the tests in display() decides which rule wins: password, then code table or
 * drop-down, then check box, then format.
 */
#include "cell_text.h"

#include "list/store/list_store.h"
#include "text/display_format.h"
#include "value/date_text.h"

namespace rt::list::cell_text {

rt::Value value(const ListStore& store, const ViewObject& cell, int row)
{
    return store.context().value(row, cell.valueIndex(store.definition()));
}

QString display(const ListStore& store, const ViewObject& cell, int row)
{
    const ListDefinition& definition = store.definition();
    if (cell.password) {
        // Counted on the general format, not the cell's own: 12.5 gives four stars.
        const QString typed = rt::text::formatValue(value(store, cell, row), QString());
        return QString(typed.size(), u'*');
    }
    if (cell.isColumn()) {
        const ListColumn& column = definition.columns[cell.column];
        if (column.dropDown || !column.codeTable.isEmpty())
            return store.context().lookupDisplay(row, cell.column);
        if (cell.editStyle == u"checkbox")
            return cell.checkboxText;
    }
    return rt::text::formatValue(value(store, cell, row), cell.format);
}

QString edit(const ListStore& store, const ViewObject& cell, int row)
{
    return rt::text::formatValue(value(store, cell, row), QString());
}

QString stored(const rt::Value& value)
{
    switch (value.kind()) {
    case rt::Value::Kind::Null: return QString();
    case rt::Value::Kind::Date: return rt::toDateText(value.toDate());
    case rt::Value::Kind::DateTime: return rt::toStoredText(value.toDateTime());
    case rt::Value::Kind::Time: return rt::toTimeText(value.toTime());
    default: return value.toString();
    }
}

bool isChecked(const ListStore& store, const ViewObject& cell, int row)
{
    if (!cell.isColumn())
        return false;
    const ListColumn& column = store.definition().columns[cell.column];
    // The checked value is coerced to the column's type so that like is compared with like; where
    // that fails, `on` is empty and the cell counts as unticked.
    const std::optional<rt::Value> on = column.type.coerce(rt::Value(column.checkedValue));
    return on && value(store, cell, row) == *on;
}

} // namespace rt::list::cell_text
