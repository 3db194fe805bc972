/*
 * Splits tab-separated text into typed rows that line up with a definition's columns. The first
 * field that cannot be converted ends the read, so a caller gets all rows or none.
 */
#include "text_import.h"

namespace rt::list {

std::optional<TextImport::Rows> TextImport::read(QStringView text, const ListDefinition& definition,
                                                 int firstColumn, QString* error)
{
    const int columnCount = int(definition.columns.size());
    if (firstColumn < 0 || firstColumn >= columnCount) {
        *error = QStringLiteral("no column to import into");
        return std::nullopt;
    }
    Rows result;
    int number = 0;
    for (QStringView line : text.split(u'\n')) {
        // Counted before blank lines are skipped, so the number in an error is the line's place in
        // the text.
        ++number;
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        // Full width from the start: with 4 columns and firstColumn 1, a line of two fields fills
        // columns 1 and 2 and leaves 0 and 3 without a value.
        std::vector<std::optional<rt::Value>> row(static_cast<size_t>(columnCount));
        int column = firstColumn;
        for (QStringView field : line.split(u'\t')) {
            if (column >= columnCount)
                break;
            const ListColumn& target = definition.columns[size_t(column)];
            const std::optional<rt::Value> value = target.type.coerceEntered(rt::Value(field.toString()));
            if (!value) {
                *error = "line " + QString::number(number) + ": '" + field.toString() + "' is no "
                    + target.type.text() + " for " + target.name;
                return std::nullopt;
            }
            row[size_t(column)] = *value;
            ++column;
        }
        result.rows.push_back(std::move(row));
    }
    return result;
}

} // namespace rt::list
