#include "kept_field_selection.h"

#include <QWidget>

namespace rt::list {

namespace {

QLineEdit* lineOf(QWidget* editor)
{
    if (!editor)
        return nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        return line;
    return editor->findChild<QLineEdit*>();
}

} // namespace

void KeptFieldSelection::keep(QWidget* editor)
{
    m_line = lineOf(editor);
    if (!m_line)
        return;
    m_text = m_line->text();
    m_cursor = m_line->cursorPosition();
    m_anchor = m_cursor;
    if (m_line->hasSelectedText()) {
        const int start = m_line->selectionStart();
        const int end = m_line->selectionEnd();
        m_anchor = m_cursor == start ? end : start;
    }
}

void KeptFieldSelection::restore(QWidget* editor)
{
    QLineEdit* line = lineOf(editor);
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
