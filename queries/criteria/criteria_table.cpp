/*
 * Turns a console's table of criteria into one SQL condition with bound values. criteriaQuery
 * walks the table in order, passes over the rows that a guard or an emptiness test excludes, and
 * gives each remaining fragment a parameter name of its own. The emptiness tests, value forms and
 * guards are the functions a table plugs into its rows; they work from the field state read at
 * search time.
 */
#include "criteria_table.h"

namespace queries {

namespace {

const QString kNone = QStringLiteral("none");

bool isBlank(const QString& text)
{
    for (const QChar c : text)
        if (c != u' ')
            return false;
    return true;
}

// The fragment with each ? as `name`; a ? inside a quoted literal of the fragment stays.
// `replaced` tells whether the fragment took a value.
QString withPlaceholder(const QString& fragment, const QString& name, bool* replaced)
{
    *replaced = false;
    QString out;
    out.reserve(fragment.size() + name.size());
    // Holds the quote that opened the current literal and is null outside one. A doubled quote, as
    // in 'it''s ?', closes and reopens the literal at once, so the ? stays text.
    QChar quote;
    for (const QChar c : fragment) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            out += name;
            *replaced = true;
            continue;
        }
        out += c;
    }
    return out;
}

} // namespace

rt::list::OneOffQuery criteriaQuery(const CriteriaTable& table, const FieldReader& fields, const QString& orderBy)
{
    rt::list::OneOffQuery query;
    query.orderBy = orderBy;
    int number = 0;
    for (const Criterion& criterion : table) {
        if (criterion.applies && !criterion.applies(fields))
            continue;
        const FieldState field = fields(criterion.field);
        if (criterion.isEmpty && criterion.isEmpty(field))
            continue;
        // The number counts only the criteria that take part, and two rows on the same field still
        // get different names. With em_1 and ddlb_1 filled the condition is (rq >= :criterion1)
        // and (ckmc = :criterion2).
        const QString name = QStringLiteral("criterion%1").arg(++number);
        if (!query.condition.isEmpty())
            query.condition += QStringLiteral(" and ");
        bool takesValue = false;
        // The parentheses keep an "or" inside a fragment from reaching across the joining "and".
        query.condition += u'(' + withPlaceholder(criterion.fragment, u':' + name, &takesValue) + u')';
        if (takesValue)
            query.values.set(name, criterion.value ? criterion.value(field) : textValue(field));
    }
    return query;
}

bool emptyOrZeroDate(const FieldState& field)
{
    return field.text.isEmpty() || field.text == QLatin1String("0000-00-00");
}

bool blank(const FieldState& field)
{
    return isBlank(field.text);
}

bool blankOrNone(const FieldState& field)
{
    return isBlank(field.text) || field.text == kNone;
}

bool emptyOrNone(const FieldState& field)
{
    return field.text.isEmpty() || field.text == kNone;
}

bool unticked(const FieldState& field)
{
    return !field.checked;
}

bool blankNoneOrDisabled(const FieldState& field)
{
    return !field.enabled || blankOrNone(field);
}

rt::Value textValue(const FieldState& field)
{
    return field.text;
}

rt::Value trimmedValue(const FieldState& field)
{
    qsizetype begin = 0;
    qsizetype end = field.text.size();
    while (begin < end && field.text.at(begin) == u' ')
        ++begin;
    while (end > begin && field.text.at(end - 1) == u' ')
        --end;
    return field.text.mid(begin, end - begin);
}

rt::Value containing(const FieldState& field)
{
    return u'%' + field.text + u'%';
}

rt::Value beginningWith(const FieldState& field)
{
    return field.text + u'%';
}

rt::Value dateValue(const FieldState& field)
{
    return field.date;
}

rt::Value noValue(const FieldState&)
{
    return {};
}

CriterionGuard whenTicked(const QString& checkBox)
{
    // The name is copied because the guard outlives the argument.
    return [checkBox](const FieldReader& fields) { return fields(checkBox).checked; };
}

CriterionGuard whenUnticked(const QString& checkBox)
{
    return [checkBox](const FieldReader& fields) { return !fields(checkBox).checked; };
}

} // namespace queries
