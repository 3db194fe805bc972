#pragma once

#include <QList>
#include <QString>

namespace queries {

// One field of a console that narrows the rows its list holds: the grid column, the text
// entered as it stands (blanks included), and whether the column need only contain it.
struct HeldRowsCondition {
    QString column;
    QString value;
    bool contains = false;
};

// The filter of the filled fields joined with "and"; a field that is empty or reads exactly
// "none" adds nothing. Values enter only as quoted literals, so whatever was typed is
// compared as text and the filter keeps its shape. Empty when no field is filled.
QString heldRowsFilter(const QList<HeldRowsCondition>& conditions);

} // namespace queries
