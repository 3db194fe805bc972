#pragma once

#include "control_border.h"
#include "ui/unit_rect.h"

#include <QLabel>

namespace rt::widgets {

class MouseEventReporter;

// The system's static text: a caption with its colours, border, alignment and
// pointer; it wraps at its width. A left click emits clicked; mouse() reports
// moves and buttons (the navigation pages drag their splitter with these).
class StaticText : public QLabel {
    Q_OBJECT
public:
    enum class Alignment { Left, Centre, Right };

    StaticText(const QString& name, const QString& caption, const UnitRect& rect,
               QWidget* parent = nullptr);

    void setTextAlignment(Alignment alignment);
    void setBorder(ControlBorder border);
    void setTextColor(qint64 code);
    void setBackColor(qint64 code);
    // A pointer name: "HyperLink!", "SizeNS!" (see pointerShape).
    void setPointer(const QString& pointerName);

    MouseEventReporter& mouse() const { return *m_mouse; }

signals:
    void clicked();
    void doubleClicked();

private:
    MouseEventReporter* m_mouse;
};

} // namespace rt::widgets
