#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace documents::stock_records {

// The stock adjustment records, kept through w_addcktz.
class w_cktz : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_cktz();
};

} // namespace documents::stock_records
