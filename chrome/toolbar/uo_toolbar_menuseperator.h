#pragma once

#include "drawn_line.h"

#include <QWidget>

namespace chrome {

// The horizontal etched rule along the top and the bottom of the tool bar: a grey line over a
// white one, 4 units apart. It is created 8201 units wide so that it reaches across any bar;
// the tool bar sets its width, y and visibility.
class uo_toolbar_menuseperator : public QWidget {
    Q_OBJECT

public:
    explicit uo_toolbar_menuseperator(QWidget* parent = nullptr);

    qint64 backcolor = 79741120;
    DrawnLine ln_grey;
    DrawnLine ln_white;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace chrome
