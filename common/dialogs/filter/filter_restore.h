#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace common {

// One condition of a filter read back: the column, the comparison label ("等于" … "包含"),
// the value compared with, and the logic text that followed it (" And ", "  Or " or empty).
struct RestoredCondition {
    QString column;
    QString comparison;
    QString value;
    QString logic;
};

// The conditions of a filter expression as buildFilterText writes it. Literals are read as
// the expression language reads them, so a quote, "%", ")" or " And " inside a value stays
// part of the value; a like pattern gives back 左匹配, 右匹配 or 包含 by where its wildcards
// stand. No value for text of any other form.
std::optional<std::vector<RestoredCondition>> readFilterText(QStringView filter);

} // namespace common
