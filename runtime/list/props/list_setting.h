#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// A property of a list as a whole, addressed "DataWindow.<name>" by Describe and
// Modify ("DataWindow.ReadOnly", "DataWindow.Print.Paper.Size"). Names match
// without regard to case.
//
// Stored settings (yes/no, numbers, texts, the page range) live in the list's
// ListProperties: a definition may give their starting value in its [list]
// section under the same name ("print.paper.size = 9"), else `fallback` holds.
// The others are answers about the store and its definition: the statement, the
// sort, the filter, the column count, the objects.
struct ListSetting {
    enum class Kind {
        YesNo,          // stored "yes" or "no"
        Integer,        // stored in decimal digits, within minimum … maximum
        PageRange,      // stored as given: empty, or pages and ranges "1,3,5-7"
        Text,
        Query,          // the SELECT of the definition; set through a checked revision
        Sort,
        Filter,
        ColumnCount,    // read only, like the three below
        Objects,
        UpdateTable,
        Procedure,
    };

    QLatin1StringView name;         // lower case, without "datawindow."
    Kind kind;
    QLatin1StringView fallback;
    int minimum = 0;
    int maximum = 0;

    // The setting named `name` ("print.paper.size", any case), or null.
    static const ListSetting* find(QStringView name);

    bool isStored() const;
    bool isReadOnly() const;

    // `text` as this setting stores it (yes/no folded to "yes"/"no", blanks
    // trimmed), or no value with the reason in `error` when it is no value of it.
    std::optional<QString> normalise(QStringView text, QString* error) const;
};

} // namespace rt::list
