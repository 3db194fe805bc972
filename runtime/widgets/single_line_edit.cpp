/*
 * Holds the operator's typing to a character limit and a GBK byte limit, and reports a finished
 * stretch of typing with one signal. Each edit arrives through textEdited, which marks the field
 * as typed in and lets fitTyped drop NULs and cut the text. Leaving the field or pressing Enter
 * then runs commit, which emits modified only if that mark is set.
 */
#include "single_line_edit.h"

#include "entry_messages.h"
#include "gbk_byte_limit.h"
#include "nul_characters.h"

#include "ui/unit_geometry.h"

#include <QKeyEvent>

namespace rt::widgets {
namespace {

constexpr int kUnlimited = 32767;

} // namespace

SingleLineEdit::SingleLineEdit(const QString& name, const UnitRect& rect, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
    connect(this, &QLineEdit::textEdited, this, [this] {
        m_typedSinceCommit = true;
        fitTyped();
    });
    // textChanged follows textEdited: until then this holds what showed before the operator's change.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& shown) { m_shownBefore = shown; });
    connect(this, &QLineEdit::editingFinished, this, &SingleLineEdit::commit);
}

void SingleLineEdit::setLimit(int characters)
{
    setMaxLength(characters > 0 ? characters : kUnlimited);
}

void SingleLineEdit::fitTyped()
{
    QString fitted = text();
    int cursor = cursorPosition();
    const bool nulsDropped = dropNulCharacters(fitted, cursor);
    // Counted after the NULs are gone but before the cut, so it measures what the operator put in
    // and not what was kept.
    const bool pasted = charactersPutIn(m_shownBefore, fitted) > 1;
    const bool cut = fitToGbkBytes(fitted, cursor, m_byteLimit);
    if (!nulsDropped && !cut)
        return;
    setText(fitted);
    // setText leaves the cursor at the end and the modified flag cleared, so both are set again.
    setCursorPosition(cursor);
    setModified(true);
    // A key more than the field holds is simply not taken; a longer text cut is told.
    if (cut && pasted)
        tellTextCut(m_byteLimit);
}

void SingleLineEdit::setPassword(bool masked)
{
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

void SingleLineEdit::setDisplayOnly(bool displayOnly)
{
    setReadOnly(displayOnly);
}

void SingleLineEdit::commit()
{
    if (!m_typedSinceCommit)
        return;
    // Cleared before the signal, so a handler that takes the focus away does not cause a second
    // one.
    m_typedSinceCommit = false;
    emit modified();
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event)
{
    emit keyPressed(event->key(), event->modifiers());
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    emit keyReleased(event->key(), event->modifiers());
    QLineEdit::keyReleaseEvent(event);
}

} // namespace rt::widgets
