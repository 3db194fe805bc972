#pragma once

#include "record_view.h"

namespace documents::stock_records {

// The transfer records of one number, shown read-only.
class w_addckdb_v : public RecordView {
    Q_OBJECT

public:
    w_addckdb_v();
};

} // namespace documents::stock_records
