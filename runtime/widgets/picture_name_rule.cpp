/*
 * Splits a button's picture name into a byte-counted stem and a rest, from which the names of both
 * states and the current state follow.
 */
#include "picture_name_rule.h"

#include "text/gbk.h"

namespace rt::widgets {

PictureNameRule::PictureNameRule(int stemBytes, bool trimmed, QString normalSuffix,
                                 QString highlightSuffix)
    : m_stemBytes(stemBytes), m_trimmed(trimmed), m_normalSuffix(std::move(normalSuffix)),
      m_highlightSuffix(std::move(highlightSuffix))
{
}

PictureNameRule PictureNameRule::buttonRule()
{
    return PictureNameRule(8, true, QStringLiteral("1.jpg"), QStringLiteral("2.jpg"));
}

PictureNameRule PictureNameRule::pageRule()
{
    return PictureNameRule(16, false, QStringLiteral(".jpg"), QStringLiteral("_1.jpg"));
}

QString PictureNameRule::stem(const QString& name) const
{
    return rt::text::byteLeft(m_trimmed ? name.trimmed() : name, m_stemBytes);
}

bool PictureNameRule::isHighlighted(const QString& name) const
{
    const QString subject = m_trimmed ? name.trimmed() : name;
    // The subject is trimmed just as stem() trims, so the stem's length is the right offset into
    // it; leading blanks would shift it. A name no longer than its stem leaves an empty rest and
    // counts as not highlighted.
    const QString rest = subject.mid(stem(subject).size());
    return !rest.isEmpty() && rest.front() == m_highlightSuffix.front();
}

} // namespace rt::widgets
