#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

namespace rt::list {

// The pages to print as an operator types them: page numbers and ranges of two
// numbers joined by a hyphen, separated by commas ("1,3,5-7"); blanks around the
// parts are allowed. The empty text is every page.
class PageRange {
public:
    // The range, or no value for text of another form, a page 0 or a range that
    // runs backwards ("7-5").
    static std::optional<PageRange> parse(QStringView text);

    bool isAllPages() const { return m_spans.empty(); }
    bool contains(int page) const;
    // First and last page of each part, in the order written.
    const std::vector<std::pair<int, int>>& spans() const { return m_spans; }

private:
    std::vector<std::pair<int, int>> m_spans;
};

} // namespace rt::list
