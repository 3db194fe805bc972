#pragma once

#include "drawn_line.h"

#include <QWidget>

namespace chrome {

// The vertical etched gap that the tool bar puts before the button of a menu item that asks for
// one: a dark and a light line, 492 units long whatever height the bar gives the gap (its own
// height clips them). The tool bar alone places and sizes it.
class uo_toolbar_space : public QWidget {
    Q_OBJECT

public:
    explicit uo_toolbar_space(QWidget* parent = nullptr);

    qint64 backcolor = 79741120;
    DrawnLine ln_1;
    DrawnLine ln_2;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chrome
