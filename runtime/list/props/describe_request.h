#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace rt::list {

// One request of a Describe string: "<object>.<property>" (the object a name,
// "#n" for column n, or "DataWindow"), or "Evaluate('<expression>', <row>)".
struct DescribeRequest {
    enum class Kind { Property, Evaluate };

    Kind kind = Kind::Property;
    QString object;
    QString property;
    QString expression;
    int row = 0;

    // The requests of a Describe string, separated by blanks outside quotes and
    // parentheses; each answers on a line of its own.
    static QStringList split(QStringView text);
    // One request, or no value for text of neither form (answered "!").
    static std::optional<DescribeRequest> parse(QStringView text);
};

} // namespace rt::list
