#pragma once

#include <QStringView>

#include <set>

namespace rt::expr {
class ColumnNames;
class FunctionRegistry;
}

namespace rt::list {

// The columns (indexes of `names`) an expression reads, evaluate('…') texts
// included; empty when the expression does not compile. The check of computed
// fields uses it to refuse fields that depend on themselves.
std::set<int> columnsUsedBy(QStringView source, const rt::expr::ColumnNames& names,
                            const rt::expr::FunctionRegistry* functions);

} // namespace rt::list
