#pragma once

#include <QString>

namespace rt::expr {

// Why an expression, sort spec or pattern was refused. `position` is the 1-based
// character of the source text where the problem starts (0 when it concerns the whole
// text); `name` is the unknown column or function, empty for syntax errors.
struct ExprError {
    int position = 0;
    QString message;
    QString name;

    // "unknown column 'spmcx' at 7", ready for a loader's failure message.
    QString toString() const;
};

} // namespace rt::expr
