/*
 * Keeps typed text free of NUL characters and within a GBK byte limit, and reports an edit once,
 * when the focus leaves. The document's modified flag carries the fact of typing from fitTyped to
 * focusOutEvent.
 */
#include "multi_line_edit.h"

#include "entry_messages.h"
#include "gbk_byte_limit.h"
#include "nul_characters.h"

#include "ui/unit_geometry.h"

#include <QTextCursor>

namespace rt::widgets {

MultiLineEdit::MultiLineEdit(const QString& name, const UnitRect& rect, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
    connect(this, &QPlainTextEdit::textChanged, this, &MultiLineEdit::fitTyped);
}

void MultiLineEdit::setText(const QString& text)
{
    // setPlainText emits textChanged; the flag makes fitTyped ignore it, so program text is not
    // cut.
    m_settingText = true;
    setPlainText(text);
    m_settingText = false;
    m_shownBefore = text;
    document()->setModified(false);   // program text is no typing
}

void MultiLineEdit::fitTyped()
{
    if (m_settingText)
        return;
    QString fitted = toPlainText();
    int cursor = textCursor().position();
    const bool nulsDropped = dropNulCharacters(fitted, cursor);
    // Measured before the cut, which could hide how much was put in.
    const bool pasted = charactersPutIn(m_shownBefore, fitted) > 1;
    const bool cut = fitToGbkBytes(fitted, cursor, m_byteLimit);
    m_shownBefore = fitted;
    if (!nulsDropped && !cut)
        return;
    m_settingText = true;
    setPlainText(fitted);
    m_settingText = false;
    QTextCursor at = textCursor();
    // setPlainText moved the cursor to the start.
    at.setPosition(cursor);
    setTextCursor(at);
    // setPlainText cleared the flag; without this the focus loss would report nothing.
    document()->setModified(true);
    if (cut && pasted)
        tellTextCut(m_byteLimit);
}

void MultiLineEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (!document()->isModified())
        return;
    document()->setModified(false);
    emit modified();
}

} // namespace rt::widgets
