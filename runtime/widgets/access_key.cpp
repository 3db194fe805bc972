/*
 * Splits a caption into its shown text and accelerator in one pass, looking one character ahead at
 * each ampersand.
 */
#include "access_key.h"

namespace rt::widgets {

AccessKey AccessKey::parse(QStringView caption)
{
    AccessKey key;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar c = caption[at];
        if (c != u'&' || at + 1 == caption.size()) {
            if (c != u'&')
                key.m_shownText += c;
            continue;
        }
        const QChar next = caption[++at];
        if (next == u'&') {
            key.m_shownText += next;
            continue;
        }
        if (key.m_letter.isNull()) {
            key.m_letter = next.toUpper();
            // Taken before the letter is appended, so it indexes the shown text: "A&&B&Cd" shows
            // "A&BCd" with position 3.
            key.m_position = int(key.m_shownText.size());
        }
        key.m_shownText += next;
    }
    return key;
}

} // namespace rt::widgets
