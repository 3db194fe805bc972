/*
 * Turns condition rows into SQL text with numbered placeholders and a matching set of bound
 * values. Each usable row becomes one term, shaped by the type letter that leads its field code,
 * and the terms are chained in row order. The first value that does not read as a date or time
 * ends the build with its message.
 */
#include "query_condition_text.h"

#include "value/date_text.h"
#include "value/decimal.h"

#include <variant>

namespace common {
namespace {

// `text` carries the placeholder with its colon; `value` is what gets bound under that name.
struct Term {
    QString text;
    rt::Value value;
};

// The term of one row, or the refusal message when its value does not read.
std::variant<Term, QString> termOf(const ConditionRow& row, const QString& column, const QString& placeholder)
{
    const QString compare = row.compare.trimmed();
    const bool like = compare.compare(u"like", Qt::CaseInsensitive) == 0;
    const QString op = like ? QStringLiteral(" LIKE ") : compare;
    const QString value = like ? u'%' + row.value + u'%' : row.value;
    const QChar letter = row.field.isEmpty() ? QChar() : row.field.front();
    // A % or _ typed into a "like" value stands for any text or any one character: only the
    // value's outer % are added.
    if (letter == u'c')
        return Term{column + op + placeholder, value};
    if (letter == u'd' || letter == u't') {
        const std::optional<QDate> date = rt::parseDateText(value.trimmed());
        if (!date)
            return QStringLiteral("日期格式不对！");
        if (letter == u'd')
            return Term{column + op + placeholder, *date};
        // Style 111 writes the column as yyyy/mm/dd, so the bound text must have the same form.
        // 2024-03-05 14:30 becomes "2024/03/05" and equals that day whatever its time; the
        // zero-padded parts also keep < and > in date order.
        return Term{QStringLiteral("Convert(char(10),") + column + QStringLiteral(",111)") + op + placeholder,
                    date->toString(QStringLiteral("yyyy/MM/dd"))};
    }
    if (letter == u'i') {
        const std::optional<QTime> time = rt::parseTimeText(value.trimmed());
        if (!time)
            return QStringLiteral("时间格式不对！");
        return Term{column + op + placeholder, *time};
    }
    // Reached by "n" and by any letter not handled above.
    const std::optional<rt::Decimal> number = rt::Decimal::parse(value.trimmed().toStdString());
    return Term{column + op + placeholder, number.value_or(rt::Decimal(0))};
}

} // namespace

QueryConditionText buildQueryCondition(const std::vector<ConditionRow>& rows, const ColumnExpression& columnExpression)
{
    QueryConditionText built;
    int bound = 0;
    for (const ConditionRow& row : rows) {
        // A field code needs its type letter and at least one character of column name. An empty
        // value does not drop the row.
        if (row.field.size() < 2 || row.compare.trimmed().isEmpty())
            continue;
        // Only kept rows count: with rows 1 and 3 filled in, the names are :cond_1 and :cond_2.
        const QString placeholder = QStringLiteral(":cond_") + QString::number(++bound);
        auto term = termOf(row, columnExpression(row.field.mid(1)), placeholder);
        if (term.index() == 1) {
            return QueryConditionText{{}, std::get<1>(term)};
        }
        // No parentheses are added between terms, so SQL's precedence decides: A OR B AND C reads
        // as A OR (B AND C).
        if (!built.query.condition.isEmpty())
            built.query.condition += row.relation.trimmed().compare(u"or", Qt::CaseInsensitive) == 0
                ? QStringLiteral(" OR ")
                : QStringLiteral(" AND ");
        built.query.condition += std::get<0>(term).text;
        // Values are keyed without the colon: ":cond_1" in the text, "cond_1" here.
        built.query.values.set(placeholder.mid(1), std::get<0>(term).value);
    }
    return built;
}

QueryConditionText allRowsCondition()
{
    // An always-true term, because retrieveWithCondition() does nothing for an empty condition.
    return QueryConditionText{{QStringLiteral("1=1"), {}, {}}, {}};
}

} // namespace common
