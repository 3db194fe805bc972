/*
 * Spreads a text's characters over a mask's placeholders, or passes the text through unchanged
 * when the constructor found no text mask.
 */
#include "string_mask.h"

namespace rt::text {
namespace {

bool isPlaceholder(const MaskCharacter& c)
{
    return !c.quoted && (c.character == u'#' || c.character == u'x');
}

bool isNumberMaskCharacter(const MaskCharacter& c)
{
    return !c.quoted
        && (c.character == u'0' || c.character == u',' || c.character == u'.' || c.character == u'%');
}

} // namespace

StringMask::StringMask(QStringView mask) : m_characters(readMask(mask))
{
    bool placeholder = false;
    for (const MaskCharacter& c : m_characters) {
        // Leaving early keeps m_textMask false, even when a placeholder came before.
        if (isNumberMaskCharacter(c))
            return;
        placeholder = placeholder || isPlaceholder(c);
    }
    m_textMask = placeholder;
}

QString StringMask::format(QStringView text) const
{
    if (!m_textMask || text.isEmpty())
        return text.toString();
    QString shown;
    qsizetype next = 0;
    for (const MaskCharacter& c : m_characters) {
        if (!isPlaceholder(c)) {
            shown += c.character;
            continue;
        }
        // Checked only at a placeholder, so the literals before it are already written: "2024"
        // under "xxxx年xx月" gives "2024年".
        if (next >= text.size())
            break;
        shown += text[next++];
    }
    return shown;
}

} // namespace rt::text
