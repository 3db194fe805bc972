/*
 * Turns sort text into compiled keys in two stages. splitItems() cuts the text at its top-level
 * commas, then SortSpec::parse() takes a direction letter off each item and compiles what is left
 * as an expression. The first item that fails ends the parse with an error placed in the whole
 * text, so no partly filled spec gets out.
 */
#include "sort_spec.h"

namespace rt::expr {

namespace {

// (start, length) of each comma-separated item; commas inside parentheses and
// string literals separate nothing.
std::vector<std::pair<qsizetype, qsizetype>> splitItems(QStringView text)
{
    std::vector<std::pair<qsizetype, qsizetype>> items;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            // A tilde inside a literal escapes the next character, so an escaped quote does not
            // end the literal.
            if (c == u'~')
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (c == u',' && depth == 0) {
            items.emplace_back(start, i - start);
            start = i + 1;
        }
    }
    items.emplace_back(start, text.size() - start);
    return items;
}

} // namespace

ExprResult<SortSpec> SortSpec::parse(QStringView text, const ColumnNames& columns,
                                     const FunctionRegistry* functions)
{
    SortSpec spec;
    spec.m_text = text.toString();
    if (text.trimmed().isEmpty())
        return spec;

    for (const auto& [start, length] : splitItems(text)) {
        QStringView item = text.sliced(start, length);
        while (!item.isEmpty() && item.back().isSpace())
            item.chop(1);
        bool descending = false;
        // The direction must be a single last letter with a blank before it: "b D" gives b
        // descending, while "bD" stays a name.
        const qsizetype blank = item.size() >= 2 ? item.size() - 2 : -1;
        if (blank >= 0 && item[blank].isSpace()) {
            const QChar direction = item.back().toUpper();
            if (direction == u'A' || direction == u'D') {
                descending = direction == u'D';
                item.chop(2);
            }
        }
        // Chopping works at the end, so the item's start still gives its offset: in "a A,b D" the
        // second item has offset 4, and position 1 in it becomes 5.
        const int offset = int(item.data() - text.data());
        if (item.trimmed().isEmpty())
            return ExprError{offset + 1, QStringLiteral("empty sort key"), {}};
        auto key = Expression::compile(item, columns, functions);
        if (!key.ok()) {
            ExprError error = key.error();
            if (error.position > 0)
                error.position += offset;
            return error;
        }
        spec.m_keys.push_back(Key{std::move(key.value()), descending});
    }
    return spec;
}

} // namespace rt::expr
