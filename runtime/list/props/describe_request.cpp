/*
 * Breaks a Describe string into single requests and reads each into a DescribeRequest. split()
 * only finds the boundaries, and parse() decides the form of one piece, passing Evaluate calls to
 * evaluateRequest().
 */
#include "describe_request.h"

#include "property_value.h"
#include "quoted_text.h"

#include <climits>

namespace rt::list {
namespace {

// Expects text that begins with the keyword in any case, as parse() has tested, and so starts
// reading right behind it.
std::optional<DescribeRequest> evaluateRequest(QStringView text)
{
    static const QLatin1StringView keyword("evaluate");
    qsizetype at = keyword.size();
    auto skipBlanks = [&] {
        while (at < text.size() && text[at].isSpace())
            ++at;
    };
    skipBlanks();
    if (at >= text.size() || text[at] != u'(')
        return std::nullopt;
    ++at;
    skipBlanks();
    if (at >= text.size() || (text[at] != u'\'' && text[at] != u'"'))
        return std::nullopt;
    QString error;
    std::optional<QString> expression = readQuotedText(text, at, &error);
    if (!expression)
        return std::nullopt;
    skipBlanks();
    if (at >= text.size() || text[at] != u',')
        return std::nullopt;
    // The last parenthesis closes the call and only blanks may follow it. In "Evaluate('a',3)" the
    // slice between comma and parenthesis is "3".
    const qsizetype close = text.lastIndexOf(u')');
    if (close < at || !text.mid(close + 1).trimmed().isEmpty())
        return std::nullopt;
    // The range test comes before the cast to int below. Row 0 is accepted.
    const std::optional<qint64> row = readWholeNumber(text.mid(at + 1, close - at - 1));
    if (!row || *row < 0 || *row > INT_MAX)
        return std::nullopt;
    DescribeRequest request;
    request.kind = DescribeRequest::Kind::Evaluate;
    request.expression = *expression;
    request.row = int(*row);
    return request;
}

} // namespace

// "a.x Evaluate('b c', 1)" gives two requests: the blanks inside the parentheses do not split,
// since depth is 1 there.
QStringList DescribeRequest::split(QStringView text)
{
    QStringList requests;
    qsizetype at = 0;
    qsizetype start = -1;
    int depth = 0;
    while (at < text.size()) {
        const QChar c = text[at];
        if (c.isSpace() && depth == 0) {
            if (start >= 0)
                requests.append(text.mid(start, at - start).toString());
            start = -1;
            ++at;
            continue;
        }
        if (start < 0)
            start = at;
        if (c == u'\'' || c == u'"') {
            QString error;
            // A quote that does not read takes the rest of the text into the current request,
            // which also ends the loop.
            if (!readQuotedText(text, at, &error))
                at = text.size();
            continue;
        }
        // A stray closing parenthesis is ignored, so depth stays at 0 or above and later blanks
        // still separate.
        if (c == u'(')
            ++depth;
        else if (c == u')' && depth > 0)
            --depth;
        ++at;
    }
    if (start >= 0)
        requests.append(text.mid(start).toString());
    return requests;
}

std::optional<DescribeRequest> DescribeRequest::parse(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(QLatin1StringView("evaluate"), Qt::CaseInsensitive)
        && trimmed.mid(8).trimmed().startsWith(u'('))
        return evaluateRequest(trimmed);
    // The first dot splits, so "spdm.edit.style" is object "spdm" with property "edit.style". A
    // missing dot, an empty object and an empty property are refused.
    const qsizetype dot = trimmed.indexOf(u'.');
    if (dot <= 0 || dot == trimmed.size() - 1)
        return std::nullopt;
    DescribeRequest request;
    request.object = trimmed.left(dot).toString();
    request.property = trimmed.mid(dot + 1).toString();
    return request;
}

} // namespace rt::list
