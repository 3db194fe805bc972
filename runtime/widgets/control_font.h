#pragma once

#include <QString>

namespace rt::widgets {

// A font as the system's declarations name it.
struct ControlFont {
    QString face = QStringLiteral("宋体");
    int points = 9;
    int weight = 400;           // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;

    // Declarations give a text size: a negative one is points (-10 = 10 pt), a
    // positive one a height in pixels of a 96-dpi screen; 0 takes the default 9.
    static int pointsFromTextSize(int textSize);
};

} // namespace rt::widgets
