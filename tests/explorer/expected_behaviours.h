#pragma once

#include <QString>

namespace explorer {

// Whether a finding on `className` is a behaviour the program is meant to have (the list in
// expected_behaviours.cpp, one line each): such a finding is reported as expected, not failed.
bool isExpected(const QString& className, const QString& finding);

} // namespace explorer
