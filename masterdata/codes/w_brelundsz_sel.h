#pragma once

#include "w_brelundsz.h"

namespace masterdata {

// The base code tables as a modal dialog over a partner entry dialog: opened with "dq", "lb"
// or "hy" it puts the region, partner-category or industry page first (exactly those texts;
// any other keeps the designed order). However it closes, the region, category and industry
// drop-downs of the open partner entry dialogs (w_khxxlr, then w_khxxlr_sel) read their rows
// again, so that a code saved here can be chosen there at once.
class w_brelundsz_sel : public w_brelundsz {
    Q_OBJECT

public:
    w_brelundsz_sel();

protected:
    long open() override;
    long close() override;
};

} // namespace masterdata
