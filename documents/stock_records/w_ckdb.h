#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace documents::stock_records {

// The transfer records, kept through w_addckdb; no menu opens it.
class w_ckdb : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_ckdb();
};

} // namespace documents::stock_records
