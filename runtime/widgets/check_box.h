#pragma once

#include "ui/unit_rect.h"

#include <QCheckBox>

namespace rt::widgets {

// The system's check box. An automatic box ticks and clears itself when clicked;
// a non-automatic one only reports the click, and the window sets its state.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(const QString& name, const QString& caption, const UnitRect& rect,
             QWidget* parent = nullptr);

    void setAutomatic(bool automatic) { m_automatic = automatic; }
    bool automatic() const { return m_automatic; }

protected:
    void nextCheckState() override;

private:
    bool m_automatic = true;
};

} // namespace rt::widgets
