#pragma once

#include "masterdata/keyed/entry_dialog.h"

namespace documents::stock_records {

// Adds or changes one transfer record. It stays open after a save with the record read again
// by its id, so a further save updates the same row; it always hands back lx 4. Printing
// needs the operator's changes saved first. Saving moves no stock.
class w_addckdb : public masterdata::EntryDialog {
    Q_OBJECT

public:
    w_addckdb();

    rt::widgets::CommandButton* cb_3;

    bool if_changed = false;

protected:
    void startNewRecord() override;
    long itemChanged() override;
    long buttonClicked() override;
    bool completeUnderLock(rt::list::ListStore& form) override;
    void afterSaved() override { if_changed = false; }

private:
    void showProduct(int row, const QString& code);
    void print();
};

} // namespace documents::stock_records
