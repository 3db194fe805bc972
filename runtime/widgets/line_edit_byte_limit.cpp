/*
 * Hooks a byte limit onto an existing line edit through its signals, cutting the text after each
 * edit by the operator.
 */
#include "line_edit_byte_limit.h"

#include "entry_messages.h"
#include "gbk_byte_limit.h"

#include <QLineEdit>

#include <memory>

namespace rt::widgets {

void keepWithinGbkBytes(QLineEdit& edit, int bytes)
{
    if (bytes <= 0)
        return;
    // textChanged follows textEdited: until then this holds what showed before the change.
    auto shownBefore = std::make_shared<QString>(edit.text());
    QObject::connect(&edit, &QLineEdit::textChanged, &edit, [shownBefore](const QString& shown) { *shownBefore = shown; });
    QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit, bytes, shownBefore] {
        QString fitted = edit.text();
        int cursor = edit.cursorPosition();
        if (!fitToGbkBytes(fitted, cursor, bytes))
            return;
        // Compared before setText, whose textChanged signal overwrites the remembered text.
        const bool pasted = charactersPutIn(*shownBefore, edit.text()) > 1;
        // setText does not emit textEdited, so this handler is not entered again.
        edit.setText(fitted);
        edit.setCursorPosition(cursor);
        // setText clears the modified flag, yet the operator did change the field.
        edit.setModified(true);
        if (pasted)
            tellTextCut(bytes);
    });
}

} // namespace rt::widgets
