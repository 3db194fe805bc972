/*
 * Compiles a like pattern into the pieces between its '%' and matches texts against them. The
 * constructor undoes the escapes, marks the '_' positions and notes whether the pattern starts or
 * ends with '%'. Both match calls end in matchWith(), which reads the text by index through a
 * function, so the lower-cased match can change letters as it reads instead of copying.
 * matchWith() pins the outer pieces first and then searches for the inner ones between them.
 */
#include "like_pattern.h"

namespace rt::expr {

namespace {

QChar asciiLower(QChar c)
{
    return (c >= u'A' && c <= u'Z') ? QChar(c.unicode() + 32) : c;
}

// True when lower-casing the text changes something only in ASCII letters.
bool lowersAsAscii(QStringView text)
{
    for (QChar c : text) {
        // Half of a surrogate pair cannot be checked for case alone, so any surrogate sends the
        // text to the full conversion.
        if (c.unicode() >= 0x80 && (c.isSurrogate() || c.toLower() != c))
            return false;
    }
    return true;
}

} // namespace

LikePattern::LikePattern(QStringView pattern)
{
    m_segments.emplace_back();
    bool anyRun = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        QChar c = pattern[i];
        if (c == u'%') {
            if (i == 0)
                m_leadingRun = true;
            // Adjacent '%' count as one: `a%%b` gives the segments `a` and `b` with no empty one
            // between.
            if (!anyRun || !m_segments.back().chars.isEmpty())
                m_segments.emplace_back();
            anyRun = true;
            continue;
        }
        anyRun = false;
        bool wildcard = c == u'_';
        if (c == u'\\' && i + 1 < pattern.size()) {
            const QChar next = pattern[i + 1];
            if (next == u'%' || next == u'_' || next == u'\\') {
                c = next;
                wildcard = false;
                ++i;
            }
        }
        m_segments.back().chars.append(c);
        m_segments.back().anyChar.push_back(wildcard);
    }
    m_trailingRun = anyRun;
    // With a trailing '%' the last segment is the empty one opened by it.
    if (m_trailingRun && m_segments.size() > 1 && m_segments.back().chars.isEmpty())
        m_segments.pop_back();
    // The size tests keep at least one segment, which matchWith() needs for front(): `%` alone
    // leaves one empty segment that fits at once.
    if (m_leadingRun && m_segments.size() > 1 && m_segments.front().chars.isEmpty())
        m_segments.erase(m_segments.begin());
}

bool LikePattern::matches(QStringView text) const
{
    return matchWith(text.size(), [text](qsizetype i) { return text[i]; });
}

bool LikePattern::matchesLowered(QStringView text) const
{
    // The pattern is not lowered, so a capital ASCII letter in it matches nothing here.
    if (lowersAsAscii(text))
        return matchWith(text.size(), [text](qsizetype i) { return asciiLower(text[i]); });
    const QString lowered = text.toString().toLower();
    return matches(lowered);
}

// Does no bounds check: callers make sure that the segment fits before asking.
template <class CharAt>
bool LikePattern::segmentAt(const Segment& segment, qsizetype at, CharAt charAt) const
{
    for (qsizetype k = 0; k < segment.chars.size(); ++k) {
        if (!segment.anyChar[k] && charAt(at + k) != segment.chars[k])
            return false;
    }
    return true;
}

template <class CharAt>
bool LikePattern::matchWith(qsizetype textLength, CharAt charAt) const
{
    const bool hasRun = m_leadingRun || m_trailingRun || m_segments.size() > 1;
    if (!hasRun) {
        const Segment& only = m_segments.front();
        return textLength == only.chars.size() && segmentAt(only, 0, charAt);
    }

    // Leftmost placement of each segment is always the best choice once '%'
    // separates them; only the anchored first and last segments are fixed.
    size_t first = 0;
    size_t last = m_segments.size();
    qsizetype from = 0;
    qsizetype until = textLength;
    if (!m_leadingRun) {
        const Segment& head = m_segments.front();
        if (head.chars.size() > until || !segmentAt(head, 0, charAt))
            return false;
        from = head.chars.size();
        ++first;
    }
    if (!m_trailingRun && last > first) {
        const Segment& tail = m_segments.back();
        // Measured against what the head left, so the two cannot overlap: `a%a` does not match
        // `a`, where `from` is 1 and no room remains.
        if (tail.chars.size() > until - from || !segmentAt(tail, until - tail.chars.size(), charAt))
            return false;
        until -= tail.chars.size();
        --last;
    }
    for (size_t s = first; s < last; ++s) {
        const Segment& segment = m_segments[s];
        qsizetype at = from;
        while (at + segment.chars.size() <= until && !segmentAt(segment, at, charAt))
            ++at;
        // Either the segment was found at `at` or the room ran out. For `a%b%c` on `abbc` the `b`
        // lands at 1 and the search goes on from 2.
        if (at + segment.chars.size() > until)
            return false;
        from = at + segment.chars.size();
    }
    return true;
}

} // namespace rt::expr
