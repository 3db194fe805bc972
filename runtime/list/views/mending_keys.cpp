/*
 * Tells whether a key press would change an editor's text, testing standard shortcuts first, then
 * deletions, modifiers and typed characters.
 */
#include "mending_keys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace rt::list {

bool mendsText(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey editing : {QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo,
                                                    QKeySequence::Redo, QKeySequence::Delete,
                                                    QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
                                                    QKeySequence::DeleteEndOfLine})
        if (event.matches(editing))
            return true;
    // Tested before the modifiers, so that Ctrl+Backspace still counts as a deletion.
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete)
        return true;
    if (event.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
        return false;
    const QString typed = event.text();
    // Enter, Tab and Esc may carry a control character as text, which isPrint turns down.
    return !typed.isEmpty() && typed.front().isPrint();
}

} // namespace rt::list
