#pragma once

#include "list/expr/expression.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace rt::list {

// A report shown inside each row of its parent: the child definition, retrieved
// with arguments computed from the parent row.
struct NestedReport {
    QString object;                 // the layout object's name
    QString definition;
    QStringList arguments;          // expressions over the parent row
    std::vector<rt::expr::Expression> compiledArguments;
};

} // namespace rt::list
