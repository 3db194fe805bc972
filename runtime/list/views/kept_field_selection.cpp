/*
 * Records a line edit's caret and selection as positions, and puts them back only into the same
 * widget with unchanged text.
 */
#include "kept_field_selection.h"

#include "ui/field_text.h"

#include <QWidget>

namespace rt::list {

void KeptFieldSelection::keep(QWidget* editor)
{
    m_line = rt::lineEditOf(editor);
    if (!m_line)
        return;
    m_text = m_line->text();
    m_cursor = m_line->cursorPosition();
    m_anchor = m_cursor;
    if (m_line->hasSelectedText()) {
        const int start = m_line->selectionStart();
        const int end = m_line->selectionEnd();
        // The anchor is the end opposite the caret: with 2 to 5 selected and the caret at 2 it is
        // 5, and restore's length of -3 leaves the caret at 2.
        m_anchor = m_cursor == start ? end : start;
    }
}

void KeptFieldSelection::restore(QWidget* editor)
{
    QLineEdit* line = rt::lineEditOf(editor);
    const bool same = line && line == m_line && line->text() == m_text;
    m_line = nullptr;
    if (!same)
        return;
    if (m_anchor == m_cursor)
        line->setCursorPosition(m_cursor);
    else
        line->setSelection(m_anchor, m_cursor - m_anchor);
}

} // namespace rt::list
