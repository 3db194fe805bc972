#pragma once

#include "mask_reader.h"

#include <QString>
#include <QStringView>

#include <vector>

namespace rt::text {

// A display mask for text such as "xxxx年xx月" or "####年##月": each # or x takes the
// text's next character, any other character (and a quoted # or x) prints as it stands.
// The text stops at the first placeholder it has no character left for; characters
// beyond the last placeholder are not shown. A mask with a number mask's digits or
// separators (0 , . %) is a number mask and never a text mask.
class StringMask {
public:
    explicit StringMask(QStringView mask);

    // True when the mask has a placeholder and nothing that makes it a number mask.
    bool isTextMask() const { return m_textMask; }
    QString format(QStringView text) const;

private:
    std::vector<MaskCharacter> m_characters;
    bool m_textMask = false;
};

} // namespace rt::text
