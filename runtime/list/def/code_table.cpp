/*
 * Translates between stored values and shown texts by scanning the entries in order, so the first
 * match wins when codes or texts repeat. Parsing coerces each value to the column's type, and one
 * bad entry rejects the whole table.
 */
#include "code_table.h"

namespace rt::list {

std::optional<CodeTable> CodeTable::parse(QStringView text, const ColumnType& type)
{
    CodeTable table;
    QStringView rest = text;
    // The closing slash would otherwise split off an empty last item and reject the table; "a/b/"
    // gives two entries, while "a//b" is refused.
    if (rest.endsWith(u'/'))
        rest.chop(1);
    if (rest.isEmpty())
        return table;
    for (QStringView item : rest.split(u'/')) {
        const qsizetype tab = item.indexOf(u'\t');
        const QStringView display = tab < 0 ? item : item.left(tab);
        const QStringView data = tab < 0 ? item : item.mid(tab + 1);
        if (display.isEmpty() && data.isEmpty())
            return std::nullopt;
        const std::optional<rt::Value> value = type.coerce(rt::Value(data.toString()));
        if (!value)
            return std::nullopt;
        table.m_entries.push_back({display.toString(), *value});
    }
    return table;
}

std::optional<QString> CodeTable::displayFor(const rt::Value& value) const
{
    for (const Entry& entry : m_entries) {
        // The second test lets numbers of different kinds match, such as an integer 1 against a
        // decimal 1.
        if (entry.value == value || (entry.value.isNumber() && value.isNumber()
                                     && entry.value.toDecimal() == value.toDecimal()))
            return entry.display;
    }
    return std::nullopt;
}

std::optional<rt::Value> CodeTable::valueFor(QStringView display) const
{
    for (const Entry& entry : m_entries) {
        if (entry.display == display)
            return entry.value;
    }
    return std::nullopt;
}

bool CodeTable::setEntry(int index, const Entry& entry)
{
    // With three entries, 1 to 3 replace, 4 appends, and 0 or 5 is refused.
    if (index < 1 || index > int(m_entries.size()) + 1)
        return false;
    if (index == int(m_entries.size()) + 1)
        m_entries.push_back(entry);
    else
        m_entries[index - 1] = entry;
    return true;
}

QString CodeTable::text() const
{
    QString result;
    for (const Entry& entry : m_entries)
        result += entry.display + u'\t' + entry.value.toString() + u'/';
    return result;
}

} // namespace rt::list
