#pragma once

#include "view_object.h"

#include "value/value.h"

#include <QColor>
#include <QString>

namespace rt::list {

class ListStore;

// What a cell holds and shows for a row of the store: one rule for grid, form and
// band strips. The display formatter is rt::text::formatValue.
// The text colour of display-only cells: readable, yet plainly not for typing.
inline const QColor kDisplayOnlyText{96, 96, 96};

namespace cell_text {

rt::Value value(const ListStore& store, const ViewObject& cell, int row);
// A code table's or drop-down child's text for the value, else the value in the cell's display format;
// a password cell shows one * per character, whether it is being edited or not.
QString display(const ListStore& store, const ViewObject& cell, int row);
// The text an edit starts from: the value in general format ("12.5", "2021-03-15").
QString edit(const ListStore& store, const ViewObject& cell, int row);
// The value as the text AcceptText reads: plain numbers, ISO dates, the stored code.
QString stored(const rt::Value& value);
bool isChecked(const ListStore& store, const ViewObject& cell, int row);

} // namespace cell_text

} // namespace rt::list
