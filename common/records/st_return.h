#pragma once

#include <QString>

#include <optional>

// What an entry dialog hands back to its list when it closes: lx 1 when the record was
// saved, 4 when the dialog closed without saving; the key of the saved (or current) record
// in bh, dh or id.
struct st_return {
    short lx = 0;
    QString dh;
    QString bh;
    // The full row identity, so a row above 32767 is found again; none for a row that has no
    // key yet (a new record left unsaved).
    std::optional<long long> id = 0;
};
