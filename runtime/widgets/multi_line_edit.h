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
    // GBK bytes the operator may type (a char column's width); 0 means no limit. Text set by
    // the program is not cut; a text pasted is cut to them, and the operator told so.
    void setByteLimit(int bytes) { m_byteLimit = bytes; }

signals:
    void modified();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void fitTyped();

    int m_byteLimit = 0;
    QString m_shownBefore;
    bool m_settingText = false;
};

} // namespace rt::widgets
