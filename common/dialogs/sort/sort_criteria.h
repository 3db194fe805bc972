#pragma once

#include <QString>

#include <vector>

namespace common {

// One key of a list's sort: a column and its direction.
struct SortKey {
    QString column;
    bool ascending = true;
};

// The keys of a list's sort criteria ("spdm A, sl D" or "spdm A,sl D"), in their order.
// A criterion without a direction sorts ascending, as the list reads it.
std::vector<SortKey> readSortCriteria(const QString& criteria);

// The criteria of `keys` as the list takes them: "spdm A,sl D"; empty for no keys.
QString sortCriteriaText(const std::vector<SortKey>& keys);

} // namespace common
