/*
 * Builds a hash from key text to display text by scanning the child's primary rows before its
 * filtered ones, so a shown row beats a filtered one with the same value. Building and lookup both
 * go through keyOf, which keeps their keys comparable.
 */
#include "display_index.h"

#include "list/store/list_store.h"

namespace rt::list {

DisplayIndex::DisplayIndex(const ListStore& child, int dataColumn, int displayColumn, const ColumnType& keyType)
    : m_keyType(keyType)
{
    for (const Buffer buffer : {Buffer::Primary, Buffer::Filter}) {
        const int rows = buffer == Buffer::Primary ? child.rowCount() : child.filteredCount();
        for (int row = 1; row <= rows; ++row) {
            const rt::Value data = child.item(row, dataColumn, buffer);
            if (data.isNull())
                continue;
            const QString key = keyOf(data);
            if (!m_display.contains(key))
                m_display.insert(key, child.item(row, displayColumn, buffer).toString());
        }
    }
}

QString DisplayIndex::keyOf(const rt::Value& value) const
{
    // A value that can't be coerced to the key type is keyed as it stands, so it can still match
    // an equally written one.
    const rt::Value typed = m_keyType.coerce(value).value_or(value);
    // 1 and 1.00 are one code whatever scale the two lists give them.
    if (typed.isNumber())
        return QString::fromStdString(typed.toDecimal().toTrimmedString());
    return typed.toString();
}

std::optional<QString> DisplayIndex::displayFor(const rt::Value& value) const
{
    if (value.isNull())
        return std::nullopt;
    const auto found = m_display.constFind(keyOf(value));
    if (found == m_display.constEnd())
        return std::nullopt;
    return found.value();
}

} // namespace rt::list
