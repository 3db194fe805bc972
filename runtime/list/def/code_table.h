#pragma once

#include "column_type.h"
#include "value/value.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::list {

// The code table of a column: what is shown for which stored value, written
// "shown\tvalue/shown\tvalue/" ("并且\tand/或者\tor/"). An entry without a tab
// shows the value it stores ("普通票/增值税发票/收据/"). The values are held in the
// column's type, so 1 and 1.00 of a decimal column are one code.
class CodeTable {
public:
    struct Entry {
        QString display;
        rt::Value value;
    };

    // The table, or no value when an entry's value is not of the column's type
    // or an entry is empty.
    static std::optional<CodeTable> parse(QStringView text, const ColumnType& type);

    bool isEmpty() const { return m_entries.empty(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    std::optional<QString> displayFor(const rt::Value& value) const;
    std::optional<rt::Value> valueFor(QStringView display) const;
    // Sets the entry `index` (1-based; one past the end appends), as SetValue does.
    bool setEntry(int index, const Entry& entry);
    // The table written back in the form parse() reads.
    QString text() const;

private:
    std::vector<Entry> m_entries;
};

} // namespace rt::list
