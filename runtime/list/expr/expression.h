#pragma once

#include "expr_result.h"
#include "value/value.h"

#include <QString>
#include <QStringView>

#include <memory>

namespace rt::expr {

class ColumnNames;
class EvalContext;
class FunctionRegistry;
struct ExprProgram;

// An expression of the list engine, parsed and checked once, evaluated for as many
// rows as needed: computed fields, property expressions, filters, sort keys and
// finds all go through it. Copies share the compiled program.
class Expression {
public:
    // Parses `source` and binds it to the columns of a list and to the global
    // functions (none when null). Malformed text, an unknown column or function and
    // a wrong argument count are refused with the position and the reason.
    static ExprResult<Expression> compile(QStringView source, const ColumnNames& columns,
                                          const FunctionRegistry* functions = nullptr);

    rt::Value evaluate(const EvalContext& context, int row) const;
    // The filter and find test: true, or a non-zero number; null and false fail.
    bool isTrue(const EvalContext& context, int row) const;

    // The expression read where a date and time is wanted (a computed field of type
    // datetime): today() there is the moment itself, the time of day with the date, as
    // now() gives it, where elsewhere it is the date alone.
    Expression inDateTimeContext() const;

    const QString& source() const;
    // The column when the whole expression is one column name, else -1.
    int columnIndex() const;
    // True when its value at a row follows from the rows alone (their values, their number
    // and order) and, with `currentRowToo`, the current row: no date or time, no describe,
    // no code table or other list, no global function. Computed fields it names are judged
    // on their own.
    bool readsOnlyRows(bool currentRowToo = false) const;

private:
    explicit Expression(std::shared_ptr<const ExprProgram> program) : m_program(std::move(program)) {}

    std::shared_ptr<const ExprProgram> m_program;
};

} // namespace rt::expr
