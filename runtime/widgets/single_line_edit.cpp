#include "single_line_edit.h"

#include "gbk_byte_limit.h"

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
    if (!fitToGbkBytes(fitted, cursor, m_byteLimit))
        return;
    setText(fitted);
    setCursorPosition(cursor);
    setModified(true);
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
