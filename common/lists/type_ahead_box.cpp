#include "type_ahead_box.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message_box.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

#include <utility>

namespace common {
namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TypeAheadBox::TypeAheadBox(const QString& name, const rt::UnitRect& rect, QWidget* parent)
    : SingleLineEdit(name, rect, parent)
{
    // Connected before any window's handler, so the box's own handling runs first.
    connect(this, &SingleLineEdit::keyPressed, this, [this](int key, Qt::KeyboardModifiers) { onKeyPressed(key); });
    connect(this, &SingleLineEdit::keyReleased, this, &TypeAheadBox::onKeyReleased);
    connect(this, &SingleLineEdit::modified, this, &TypeAheadBox::onModified);
    connect(this, &QLineEdit::textEdited, this, &TypeAheadBox::keepWithinWidth);
    connect(this, &QLineEdit::textEdited, this, [this] { m_editedUnsearched = true; });
}

void TypeAheadBox::keepWithinWidth()
{
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    const QRect room = style()->subElementRect(QStyle::SE_LineEditContents, &frame, this);
    const QMargins margins = textMargins();
    // What the box shows inside its frame, less the few pixels Qt keeps free at both ends.
    const int width = room.width() - margins.left() - margins.right() - 4;
    QString typed = text();
    const int caret = cursorPosition();
    bool cut = false;
    while (!typed.isEmpty() && fontMetrics().horizontalAdvance(typed) > width) {
        typed.chop(1);
        cut = true;
    }
    if (cut) {
        setText(typed);
        setCursorPosition(std::min<int>(caret, int(typed.size())));
    }
}

bool TypeAheadBox::initdw(rt::list::ListControl* list, const QString& column)
{
    if (column.isEmpty())
        return false;
    m_list = list;
    m_column = column;
    if (!list || !list->instance())
        return false;
    const QString type = list->instance()->describe(column + QStringLiteral(".coltype"));
    if (type.left(4).toLower() != u"char")
        return false;
    m_ready = true;
    return true;
}

bool TypeAheadBox::event(QEvent* event)
{
    const bool handled = SingleLineEdit::event(event);
    // A chord the box does not take goes to an access key: the keys held for it are its own.
    if (event->type() == QEvent::ShortcutOverride && !event->isAccepted()
        && (static_cast<QKeyEvent*>(event)->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
        m_pressedHere.clear();
    return handled;
}

void TypeAheadBox::focusInEvent(QFocusEvent* event)
{
    m_arrivedByTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    SingleLineEdit::focusInEvent(event);
}

void TypeAheadBox::focusOutEvent(QFocusEvent* event)
{
    m_pressedHere.clear();
    m_arrivedByTab = false;
    SingleLineEdit::focusOutEvent(event);
}

void TypeAheadBox::onKeyPressed(int key)
{
    m_arrivedByTab = false;
    m_pressedHere.insert(key);
    if (isEnter(key))
        m_enterDown = true;
}

bool TypeAheadBox::typedHere(int key)
{
    if (m_pressedHere.remove(key))
        return true;
    // The Tab pressed in the control before, whose release comes here with the focus.
    if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && std::exchange(m_arrivedByTab, false)) {
        m_pressedHere.clear();
        return true;
    }
    m_pressedHere.clear();
    // Text put in here since the last search was typed here, whatever key's release comes with
    // it: an input method takes the presses it composes with, Shift+1 is pressed as "!" and may
    // be released as "1".
    return std::exchange(m_editedUnsearched, false);
}

void TypeAheadBox::onKeyReleased(int key, Qt::KeyboardModifiers modifiers)
{
    if (isEnter(key))
        m_enterDown = false;
    // A release whose press the box did not receive runs nothing: its press went to an
    // access key, whose command has acted on the row in hand, or to another window (Alt+W that
    // closed the entry window above): filtering again would put the list back on its first row.
    if (!typedHere(key))
        return;
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        selectAll();
        if (m_list && m_list->store()) {
            const int row = m_list->getRow() + (key == Qt::Key_Up ? -1 : 1);
            if (row >= 1 && row <= m_list->store()->rowCount())
                (void)m_list->scrollToRow(row);   // A refused text is told and keeps the cursor: nothing more to do here.
        }
    } else {
        // As if the runtime had raised it: the window's addition to modified runs too.
        emit modified();
    }
    emit key_press(key, modifiers);
}

void TypeAheadBox::onModified()
{
    // The runtime raises modified while Enter is held; the release searches.
    if (m_enterDown)
        return;
    m_editedUnsearched = false;
    if (!m_ready || !m_list || !m_list->store())
        return;
    const QString text = searchedText();
    // Searched already (the Tab of Enter in the list, a Shift, an arrow sideways): the current
    // row is the one the operator chose, not the first the search would make current.
    if (standsSearched(text))
        return;
    m_lastRow = text.isEmpty() ? searchNothing() : search(text);
    m_searched = Searched{text, m_list, m_column};
}

bool TypeAheadBox::standsSearched(const QString& text) const
{
    return m_searched && m_searched->text == text && m_searched->list == m_list && m_searched->column == m_column;
}

void TypeAheadBox::refuseLastCharacter(const QString& text)
{
    rt::beep();
    setText(text.chopped(text.isEmpty() ? 0 : 1));
    setCursorPosition(int(this->text().size()));
}

} // namespace common
