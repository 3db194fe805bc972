#pragma once

#include <QObject>

namespace app {

// Stands from its creation until the operator first moves or presses the mouse, turns the wheel
// or presses a key anywhere in the program: what the window system does before that (a frame
// shown at its size, a sheet filling it) belongs to a window's opening.
class UntilOperatorInput : public QObject {
public:
    explicit UntilOperatorInput(QObject* parent);

    bool stands() const { return m_stands; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_stands = true;
};

} // namespace app
