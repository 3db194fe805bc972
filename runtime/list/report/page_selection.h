#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace rt::list {

// The pages to print, as typed into the page range: "" for every page, or page
// numbers and ranges separated by commas, "1,3,5-7". The text is not validated where
// it is typed, so it is read leniently: blanks are ignored, "7-5" is 5 to 7, "5-" runs
// to the last page and "-3" from the first, and a piece that is no page number is
// left out. A text with no usable piece at all prints every page, as the empty one does.
class PageSelection {
public:
    PageSelection() = default;
    static PageSelection parse(const QString& text);

    bool isAll() const { return m_all; }
    bool contains(int page) const;
    // The pages of a document of `pageCount` pages that print, in ascending order.
    std::vector<int> pages(int pageCount) const;

private:
    bool m_all = true;
    std::vector<std::pair<int, int>> m_spans;   // inclusive; "5-" ends at the largest int
};

} // namespace rt::list
