/*
 * Parses the operator's text into spans of first and last page, and answers whether a page lies in
 * one; an empty list of spans stands for every page.
 */
#include "page_range.h"

#include "property_value.h"

#include <QList>

namespace rt::list {
namespace {

std::optional<int> pageNumber(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    if (trimmed.startsWith(u'+') || trimmed.startsWith(u'-'))
        return std::nullopt;
    // readWholeNumber() accepts a sign, so signs are refused before it. The upper bound keeps the
    // cast to int below from losing digits.
    const std::optional<qint64> number = readWholeNumber(trimmed);
    if (!number || *number < 1 || *number > 99999)
        return std::nullopt;
    return int(*number);
}

} // namespace

std::optional<PageRange> PageRange::parse(QStringView text)
{
    PageRange range;
    if (text.trimmed().isEmpty())
        return range;
    for (QStringView part : text.split(u',')) {
        const qsizetype hyphen = part.indexOf(u'-');
        const std::optional<int> first = pageNumber(hyphen < 0 ? part : part.left(hyphen));
        // The text is cut at the first hyphen: "5-7" gives 5 and 7, while "1-2-3" leaves "2-3",
        // which is no number, and the whole text is refused.
        const std::optional<int> last = hyphen < 0 ? first : pageNumber(part.mid(hyphen + 1));
        if (!first || !last || *last < *first)
            return std::nullopt;
        range.m_spans.emplace_back(*first, *last);
    }
    return range;
}

bool PageRange::contains(int page) const
{
    if (m_spans.empty())
        return true;
    for (const auto& [first, last] : m_spans) {
        if (page >= first && page <= last)
            return true;
    }
    return false;
}

} // namespace rt::list
