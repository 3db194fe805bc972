/*
 * Keeps the table of list-wide settings and decides, by each one's kind, which texts it accepts
 * and in what form they are stored. A caller gets an entry from find(), asks isStored() or
 * isReadOnly() how it may be treated, and passes new text through normalise(). The entries
 * themselves hold no current value.
 */
#include "list_setting.h"

#include "page_range.h"
#include "property_value.h"

#include <array>
#include <climits>

namespace rt::list {
namespace {

using Kind = ListSetting::Kind;
using L = QLatin1StringView;

// ListProperties returns a fallback without normalising it, so it has to be written in stored form
// already, "no" rather than "0". The two numbers bound Integer settings only; an Integer row
// without them would accept nothing but 0.
const std::array kSettings{
    ListSetting{L("readonly"), Kind::YesNo, L("no")},
    ListSetting{L("horizontalscrollposition"), Kind::Integer, L("0"), 0, INT_MAX},
    ListSetting{L("zoom"), Kind::Integer, L("100"), 1, 1000},
    ListSetting{L("print.preview"), Kind::YesNo, L("no")},
    ListSetting{L("print.preview.zoom"), Kind::Integer, L("100"), 1, 1000},
    ListSetting{L("print.preview.rulers"), Kind::YesNo, L("no")},
    ListSetting{L("print.paper.size"), Kind::Integer, L("0"), 0, 255},
    ListSetting{L("print.orientation"), Kind::Integer, L("0"), 0, 2},
    ListSetting{L("print.page.range"), Kind::PageRange, L("")},
    ListSetting{L("print.documentname"), Kind::Text, L("")},
    ListSetting{L("print.copies"), Kind::Integer, L("1"), 1, 999},
    ListSetting{L("table.select"), Kind::Query, L("")},
    ListSetting{L("table.sqlselect"), Kind::Query, L("")},
    ListSetting{L("table.sort"), Kind::Sort, L("")},
    ListSetting{L("table.filter"), Kind::Filter, L("")},
    ListSetting{L("table.updatetable"), Kind::UpdateTable, L("")},
    ListSetting{L("table.procedure"), Kind::Procedure, L("")},
    ListSetting{L("column.count"), Kind::ColumnCount, L("")},
    ListSetting{L("objects"), Kind::Objects, L("")},
};

} // namespace

// The whole name has to match, so "print.preview" never finds "print.preview.zoom". The pointer
// leads into the static table and needs no owner.
const ListSetting* ListSetting::find(QStringView name)
{
    for (const ListSetting& setting : kSettings) {
        if (name.compare(setting.name, Qt::CaseInsensitive) == 0)
            return &setting;
    }
    return nullptr;
}

// Query, Sort and Filter are neither stored nor read only: they can change, but their value is not
// kept among the settings.
bool ListSetting::isStored() const
{
    return kind == Kind::YesNo || kind == Kind::Integer || kind == Kind::PageRange || kind == Kind::Text;
}

bool ListSetting::isReadOnly() const
{
    return kind == Kind::ColumnCount || kind == Kind::Objects || kind == Kind::UpdateTable
        || kind == Kind::Procedure;
}

std::optional<QString> ListSetting::normalise(QStringView text, QString* error) const
{
    const QString shown = "DataWindow." + QString(name);
    switch (kind) {
    case Kind::YesNo:
        if (const std::optional<bool> yes = readYesNo(text))
            return *yes ? QStringLiteral("yes") : QStringLiteral("no");
        *error = shown + " is yes or no, not '" + text.toString() + "'";
        return std::nullopt;
    case Kind::Integer: {
        const std::optional<qint64> number = readWholeNumber(text);
        // The comparison is made in 64 bits, so 2147483648 for horizontalscrollposition is refused
        // here instead of wrapping when integerSetting() narrows it to int.
        if (number && *number >= minimum && *number <= maximum)
            return QString::number(*number);
        *error = shown + " is a whole number from " + QString::number(minimum) + " to " + QString::number(maximum)
            + ", not '" + text.toString() + "'";
        return std::nullopt;
    }
    case Kind::PageRange:
        if (PageRange::parse(text))
            return text.trimmed().toString();
        *error = shown + ": '" + text.toString() + "' is no page range (pages and ranges such as 1,3,5-7)";
        return std::nullopt;
    // Taken verbatim, blanks included; nothing here checks that a query, sort or filter makes
    // sense.
    case Kind::Text:
    case Kind::Query:
    case Kind::Sort:
    case Kind::Filter:
        return text.toString();
    case Kind::ColumnCount:
    case Kind::Objects:
    case Kind::UpdateTable:
    case Kind::Procedure:
        break;
    }
    *error = shown + " cannot be changed";
    return std::nullopt;
}

} // namespace rt::list
