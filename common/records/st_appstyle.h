#pragma once

#include <QString>

// What a list window hands its entry dialog when it opens it. lx says the mode: 1 adds a
// record, 2 modifies the record the key fields name (bh for a code, dh for a materials
// code, id for a numeric row identity). A fresh record holds zeros and empty texts.
struct st_appstyle {
    short lx = 0;
    QString dh;
    QString bh;
    long long id = 0;   // row identities are 64-bit in SQLite
    QString dzf;        // carried along; nothing fills or reads it
};
