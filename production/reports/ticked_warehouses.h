#pragma once

#include <QString>
#include <QStringList>

namespace rt::list {
class ListStore;
}

namespace production {

// The warehouses ticked in a d_sel_ck pick list, in list order: the thirty places the reports
// take, slot i holding the code of row i when that row is ticked and "" otherwise; the ticked
// codes alone; and the text "[name],[name],…" of all of them.
struct TickedWarehouses {
    static constexpr int kSlots = 30;

    QStringList places;
    QStringList codes;
    QString names;
    bool beyondSlots = false;

    // A ticked row past the thirtieth has no slot of its own.
    bool tooMany() const { return beyondSlots; }
    static TickedWarehouses of(const rt::list::ListStore& picks);
    // The refusal of a pick of more warehouses than there are places.
    static void refuse();
};

} // namespace production
