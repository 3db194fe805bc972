#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <vector>

namespace rt::text {

// One character of a display mask. `quoted` characters came from "…" or after a
// backslash and always print as they stand.
struct MaskCharacter {
    QChar character;
    bool quoted = false;
};

// The characters of a display mask with quotes and escapes resolved and bracketed
// sections such as colours ("[red]") left out: this layer draws no colours.
std::vector<MaskCharacter> readMask(QStringView mask);

// The named date masks spelt out: "[shortdate]" and "[date]" as "yyyy-mm-dd",
// "[time]" as "hh:mm:ss" (any letter case).
QString expandNamedDateMasks(QStringView mask);

// "[currency]" as the number mask it stands for; any other mask as it is.
QString expandNamedNumberMasks(QStringView mask);

// "" and "[general]" (any letter case) both mean the value's plain text.
bool isGeneralMask(QStringView mask);

} // namespace rt::text
