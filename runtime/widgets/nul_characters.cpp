/*
 * Removes NUL characters from a string, and from a line edit as it is edited, keeping the cursor
 * beside the same characters.
 */
#include "nul_characters.h"

#include <QLineEdit>

#include <algorithm>

namespace rt::widgets {

bool dropNulCharacters(QString& text, int& cursor)
{
    if (!text.contains(QChar(u'\0')))
        return false;
    cursor = std::clamp(cursor, 0, int(text.size()));
    // With a NUL second of four characters and the cursor at 3, it moves to 2.
    cursor -= int(QStringView(text).left(cursor).count(QChar(u'\0')));
    text.remove(QChar(u'\0'));
    return true;
}

void keepNulCharactersOut(QLineEdit& edit)
{
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit] {
        QString kept = edit.text();
        int cursor = edit.cursorPosition();
        if (!dropNulCharacters(kept, cursor))
            return;
        // setText does not emit textEdited, so this does not call itself again.
        edit.setText(kept);
        edit.setCursorPosition(cursor);
        // setText cleared the modified flag.
        edit.setModified(true);
    });
}

} // namespace rt::widgets
