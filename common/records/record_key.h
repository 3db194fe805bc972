#pragma once

#include <QString>

namespace common {

// Where a list and its entry dialog carry a record's key: the field of st_appstyle and
// st_return (bh for a code, dh for a materials code, id for a row identity) and the list
// column that holds it ("ckdm", "qckc_id").
struct RecordKey {
    enum class Field { Bh, Dh, Id };
    Field field = Field::Bh;
    QString column;
};

} // namespace common
