#pragma once

#include <QString>
#include <QStringView>

#include <vector>

namespace rt::expr {

// The right-hand side of `like`, compiled once. '%' matches any run of characters
// (also none), '_' exactly one character (one UTF-16 unit; every GBK character is
// one), every other character itself, case included. A backslash makes the next
// '%', '_' or '\' literal; a backslash before anything else is a plain backslash.
// likeLiteral() writes patterns in this syntax.
class LikePattern {
public:
    explicit LikePattern(QStringView pattern);

    bool matches(QStringView text) const;
    // As if the text were lower-cased first (lower(x) like 'pattern'), without
    // building the lowered copy when the text holds no character outside ASCII
    // that has a case.
    bool matchesLowered(QStringView text) const;

private:
    // One run of the pattern between two '%'. '_' positions are flagged.
    struct Segment {
        QString chars;
        std::vector<bool> anyChar;
    };

    template <class CharAt>
    bool matchWith(qsizetype textLength, CharAt charAt) const;
    template <class CharAt>
    bool segmentAt(const Segment& segment, qsizetype at, CharAt charAt) const;

    std::vector<Segment> m_segments;
    bool m_leadingRun = false;    // pattern starts with '%'
    bool m_trailingRun = false;   // pattern ends with '%' (and has more than one segment boundary)
};

} // namespace rt::expr
