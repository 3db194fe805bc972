#pragma once

#include <QString>
#include <QStringList>

namespace rt::list {
class ListStore;
}

namespace production {

// The warehouses ticked in a d_sel_ck pick list, in list order: their codes, at most the
// thirty the reports take, and the text "[name],[name],…" of all of them.
struct TickedWarehouses {
    static constexpr int kSlots = 30;

    QStringList codes;
    QString names;
    int count = 0;

    bool tooMany() const { return count > kSlots; }
    static TickedWarehouses of(const rt::list::ListStore& picks);
    // The refusal of a pick of more warehouses than there are slots.
    static void refuse();
};

} // namespace production
