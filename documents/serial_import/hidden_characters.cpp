/*
 * Finds control characters in a serial and tells the operator where they sit.
 */
#include "hidden_characters.h"

#include "ui/message_box.h"

#include <algorithm>

namespace documents::serial_import {

namespace {

bool showsNothing(QChar character)
{
    return character.unicode() < 0x20 || character.unicode() == 0x7F;
}

} // namespace

bool toldHidingCharacters(const QString& serial)
{
    if (std::none_of(serial.begin(), serial.end(), showsNothing))
        return false;
    // Marking comes before trimming: trimmed() would take away a tab at either end, whereas "123"
    // with a tab after it now shows as "123?".
    QString shown = serial;
    for (QChar& character : shown)
        if (showsNothing(character))
            character = u'?';
    rt::messageBox(QStringLiteral("提示"),
                   QStringLiteral("手机串号:") + shown.trimmed() + QStringLiteral("含有不可见字符,请检查"));
    return true;
}

} // namespace documents::serial_import
