#pragma once

#include "attribute_list.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <variant>

namespace rt::list {

// One line of a definition file, split into its parts:
//
//   spdm  char(30)  tab=30 heading="商品代码" displayonly
//   compute_2  decimal(3)  format="#.###"  = sum(sl for all)
//
// Tokens are separated by blanks. A token `key=value` is an attribute (the key of
// letters, digits, '_' and '.'), any other token a word. A value or a word is bare
// (up to the next blank, taken as it stands, backslashes included) or quoted in
// "…" or '…', where \" \' \\ \t and \n are escapes and any other backslash stands
// for itself. A lone `=` ends the tokens: the rest of the line, trimmed and
// unchanged, is the tail (an expression, a sort, a filter).
struct DefinitionLine {
    int number = 0;                 // 1-based line of the file
    QStringList words;
    AttributeList attributes;
    std::optional<QString> tail;

    // The line, or the reason it cannot be read.
    static std::variant<DefinitionLine, QString> parse(QStringView text, int number);
};

} // namespace rt::list
