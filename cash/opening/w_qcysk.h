#pragma once

#include "masterdata/keyed/keyed_list_window.h"

namespace cash {

// The opening receivables and payables of the partners, with their totals and a filter on
// the partner's name.
class w_qcysk : public masterdata::KeyedListWindow {
    Q_OBJECT

public:
    w_qcysk();
};

} // namespace cash
