#pragma once

#include "master_data_fixture.h"

#include "value/manual_clock.h"

#include <QString>

#include <utility>
#include <vector>

namespace queries::test {

// The consoles registered on a clock the tests set (3 March 2024 unless a test moves it), the
// notice window, and pickers that stand in for w_sel_khxx and w_sel_cpxx_1.
// Over one small set of rows: sales and returns, exchanges, repairs, transfers, price
// adjustments, stock counts and cash rows of every kind.
class ConsoleFixture : public ::test::MasterDataFixture {
public:
    using Fields = std::vector<std::pair<const char*, const char*>>;

protected:
    void SetUp() override;

    static rt::ManualClock& consoleClock();

    // Sets each field by name: a date edit, a drop-down, an edit; "1" ticks a check box ("" clears
    // it); a radio button named is clicked.
    static void fill(rt::Window& w, const Fields& fields);
    // The `column` of every row of dw_cx_qd, sorted, joined by ",".
    static QString found(rt::Window& w, const char* column = "djhm");

    // The next opening of `picker` hands back `code` ("-1": cancelled); the argument it was
    // opened with is kept in pickerArguments.
    void answerPicker(const char* picker, const char* code);

    QStringList pickerArguments;
};

} // namespace queries::test
