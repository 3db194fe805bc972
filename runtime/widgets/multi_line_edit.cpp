#include "multi_line_edit.h"

#include "ui/unit_geometry.h"

namespace rt::widgets {

MultiLineEdit::MultiLineEdit(const QString& name, const UnitRect& rect, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setObjectName(name);
    rt::layout::setGeometry(this, rect);
}

void MultiLineEdit::setText(const QString& text)
{
    setPlainText(text);
    document()->setModified(false);   // program text is no typing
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
