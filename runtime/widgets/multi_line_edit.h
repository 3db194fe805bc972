#pragma once

#include "ui/unit_rect.h"

#include <QPlainTextEdit>

namespace rt::widgets {

// The system's multi-line edit. `modified` is emitted when the operator has typed
// into it and it loses the focus; text set by the program does not count.
class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    MultiLineEdit(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);

    QString text() const { return toPlainText(); }
    void setText(const QString& text);
    void setDisplayOnly(bool displayOnly) { setReadOnly(displayOnly); }

signals:
    void modified();

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace rt::widgets
