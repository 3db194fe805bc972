#pragma once

#include "../support/masterdata_test.h"

#include "list/store/list_store.h"

namespace masterdata {
class CodeListPage;
}

namespace masterdata::test {

// The base code tables window over a fresh database: helpers to drive one of its pages.
class CodeTables : public MasterdataTest {
protected:
    void SetUp() override;

    rt::Window& openWindow(const QString& className = QStringLiteral("w_brelundsz"))
    {
        return MasterdataTest::openWindow(className);
    }
    CodeListPage& page(const char* table);
    rt::list::ListStore& rows(const char* table);
    // Presses button 0 add, 1 delete, 2 save or 3 leave of a page.
    void press(const char* table, int button);
};

} // namespace masterdata::test
