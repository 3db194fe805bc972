#pragma once

#include "masterdata_database.h"

#include <QString>

#include <functional>

// The contract and service-record windows on the master-data database, with the pickers,
// the preview and the filter dialog they open, and the company of the operator.
class RecordWindowsFixture : public MasterdataDatabase {
protected:
    void SetUp() override;

    // A customer P1 whose representative and contact have 20 characters, a supplier S1, and
    // products A1 (by S1, 12.50) and B2 (no maker row).
    static void seedPartnersAndProducts();

    // The next picker of that class answers `code` ("-1": cancelled).
    void answerPicker(const QString& picker, const QString& code);
    // Opens `dialog` with the request, runs `work` while it is open and closes it with cb_2
    // when the work left it open.
    void inDialog(const QString& dialog, short lx, const QString& bh, long long id,
                  const std::function<void(rt::Window&)>& work);
};
