#pragma once

#include <QString>

namespace rt::list {

// A column's drop-down list: another definition whose rows offer the values.
// The cell stores the child's `dataColumn` and shows its `displayColumn`; a
// stored value the child does not hold is shown as it stands.
struct DropDownChild {
    QString definition;
    QString displayColumn;
    QString dataColumn;
    int widthPercent = 100;         // of the cell, for the opened list
    bool allowEdit = false;         // typing a value that is not in the list
};

} // namespace rt::list
