/*
 * Turns the typed page range into inclusive spans and answers which pages they cover. parse()
 * fills the spans; contains() tests one page against them, and pages() asks contains() about each
 * page of the document in turn. Overlapping pieces such as "2-4,3" therefore yield page 3 once, in
 * ascending order however they were typed.
 */
#include "page_selection.h"

#include <QList>

#include <limits>

namespace rt::list {
namespace {

// A page number: digits only, at least 1.
int pageNumber(QStringView text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    // 0 means "no page number"; parse() drops a piece on it, so "0-5" is left out whole.
    return ok && number >= 1 ? number : 0;
}

} // namespace

PageSelection PageSelection::parse(const QString& text)
{
    PageSelection range;
    for (QStringView piece : QStringView(text).split(u',')) {
        piece = piece.trimmed();
        if (piece.isEmpty())
            continue;
        const qsizetype dash = piece.indexOf(u'-');
        if (dash < 0) {
            if (const int page = pageNumber(piece))
                range.m_spans.emplace_back(page, page);
            continue;
        }
        // Only the first dash splits: "3-5-7" leaves "5-7" as its end, which is no number, so the
        // piece is dropped.
        const QStringView from = piece.first(dash).trimmed();
        const QStringView to = piece.sliced(dash + 1).trimmed();
        const int first = from.isEmpty() ? 1 : pageNumber(from);
        const int last = to.isEmpty() ? std::numeric_limits<int>::max() : pageNumber(to);
        if (first == 0 || last == 0)
            continue;
        range.m_spans.emplace_back(std::min(first, last), std::max(first, last));
    }
    range.m_all = range.m_spans.empty();
    return range;
}

bool PageSelection::contains(int page) const
{
    if (m_all)
        return page >= 1;
    for (const auto& [first, last] : m_spans)
        if (page >= first && page <= last)
            return true;
    return false;
}

std::vector<int> PageSelection::pages(int pageCount) const
{
    std::vector<int> chosen;
    for (int page = 1; page <= pageCount; ++page)
        if (contains(page))
            chosen.push_back(page);
    return chosen;
}

} // namespace rt::list
