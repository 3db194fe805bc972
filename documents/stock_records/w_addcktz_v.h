#pragma once

#include "record_view.h"

namespace documents::stock_records {

// The stock adjustments of one number, shown read-only, the first current.
class w_addcktz_v : public RecordView {
    Q_OBJECT

public:
    w_addcktz_v();
};

} // namespace documents::stock_records
