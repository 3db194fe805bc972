#pragma once

#include "masterdata/keyed/entry_dialog.h"

#include "value/value.h"

#include <QDate>

namespace documents::stock_records {

// Adds or changes one stock quantity adjustment. The quantity before is read from spkc when
// the product or the warehouse is chosen; the difference yssl = tzhsl − tzqsl is worked out
// then, when the quantity after is typed, and again at the save, so the stored difference
// always matches the stored quantities. Saving moves no stock.
class w_addcktz : public masterdata::EntryDialog {
    Q_OBJECT

public:
    w_addcktz();

protected:
    void startNewRecord() override;
    long itemChanged() override;
    long buttonClicked() override;
    bool prepareWrite(rt::list::ListStore& form) override;

private:
    void readStockBefore(int row, const rt::Value& product, const rt::Value& warehouse);
    [[nodiscard]] bool workOutDifference(int row, const rt::Value& after);
    bool refusesWithoutWarehouse(int row);

};

} // namespace documents::stock_records
