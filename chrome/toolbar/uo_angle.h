#pragma once

#include "drawn_line.h"

#include <QWidget>

namespace chrome {

// The drop-down triangle of a tool-bar button whose menu item has a submenu: four short lines
// stacked into a downward arrow, black when enabled, greyed with a white edge when disabled
// (its colours at creation).
class uo_angle : public QWidget {
    Q_OBJECT

public:
    explicit uo_angle(QWidget* parent = nullptr);

    void of_setenabled(bool ab_enabled);
    void setBackColor(qint64 color);
    qint64 backcolor() const { return m_backcolor; }

    DrawnLine ln_2;
    DrawnLine ln_4;
    DrawnLine ln_1;
    DrawnLine ln_3;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_backcolor = 12632256;
};

} // namespace chrome
