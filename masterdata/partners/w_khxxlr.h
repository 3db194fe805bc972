#pragma once

#include "partner_entry_dialog.h"

namespace masterdata {

// The partner entry dialog of the partner list, opened with an st_appstyle: lx 1 adds
// partners one after another (each save re-reads the list behind and offers the next
// code), lx 2 changes the partner bh names and closes once saved.
class w_khxxlr : public PartnerEntryDialog {
    Q_OBJECT

public:
    w_khxxlr();

    rt::widgets::CommandButton* cb_3;   // "..." industries
    rt::widgets::CommandButton* cb_4;   // "..." regions
    rt::widgets::CommandButton* cb_5;   // "..." partner categories

protected:
    long open() override;

private:
    void cb_1_clicked();
    void showSavedInPartnerList(const st_return& saved);

    short lx = 0;
};

} // namespace masterdata
