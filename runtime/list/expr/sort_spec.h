#pragma once

#include "expr_result.h"
#include "expression.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace rt::expr {

class ColumnNames;
class FunctionRegistry;

// Sort criteria as the scripts write them: keys separated by commas, each a
// column (or any expression) and an optional direction A or D in any case
// ("spdm A", "a A,b D", "rq,djhm" ascending, "jshzb.ywbz,jshzb.date"). The empty
// text is no criteria. A key that names an unknown column, or malformed text,
// refuses the whole spec: the caller keeps its current order.
class SortSpec {
public:
    struct Key {
        Expression expression;
        bool descending = false;
    };

    static ExprResult<SortSpec> parse(QStringView text, const ColumnNames& columns,
                                      const FunctionRegistry* functions = nullptr);

    const std::vector<Key>& keys() const { return m_keys; }
    bool isEmpty() const { return m_keys.empty(); }
    const QString& text() const { return m_text; }

private:
    std::vector<Key> m_keys;
    QString m_text;
};

} // namespace rt::expr
