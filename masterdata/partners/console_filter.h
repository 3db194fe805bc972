#pragma once

#include <QList>
#include <QString>

namespace masterdata {

// One field of a query console: the grid column, the text entered as it stands (blanks
// included), and whether the column need only contain it.
struct ConsoleCondition {
    QString column;
    QString value;
    bool contains = false;
};

// The filter of the filled fields joined with "and"; a field that is empty or reads exactly
// "none" adds nothing. Values enter only as quoted literals, so whatever was typed is
// compared as text and the filter keeps its shape. Empty when no field is filled.
QString consoleFilter(const QList<ConsoleCondition>& conditions);

} // namespace masterdata
