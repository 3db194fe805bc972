#pragma once

#include <QString>
#include <QStringView>

#include <initializer_list>

namespace common {
class sle_filter;
class uo_dwsort;
}
namespace rt {
class Window;
}

namespace pickers {

// A type-ahead box of a picker and the list column it narrows.
struct FilterBox {
    common::sle_filter* box;
    QString column;
};

// Opens a picker's list: bound to the database and read, the picker centred, each box bound
// to its column, the list read-only and the focus in the first box.
void openPickList(rt::Window& picker, common::uo_dwsort& list, std::initializer_list<FilterBox> boxes);

// Closes the picker with `column` of the list's current row as text; without a current row
// the picker stays open.
void returnCurrentRow(rt::Window& picker, const common::uo_dwsort& list, QStringView column);

} // namespace pickers
