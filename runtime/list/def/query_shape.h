#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <variant>
#include <vector>

namespace rt::list {

// What a definition's SELECT shows without a database: its select items, in
// order (the list's columns take them by position), and the `:name` arguments it
// uses. Reading it refuses what could never run: an unclosed quote, comment or
// parenthesis, a statement that is not a SELECT, "select *" (its columns cannot
// be matched to the definition's), and `?` placeholders (arguments are named).
struct QueryShape {
    struct Item {
        QString text;               // as written, without the alias
        QString column;             // "table.column" or "column" when the item is one; else empty
        QString alias;
    };

    std::vector<Item> items;
    QStringList placeholders;       // distinct, in order of first use

    static std::variant<QueryShape, QString> read(QStringView sql);
};

} // namespace rt::list
