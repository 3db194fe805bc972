#pragma once

#include <QColor>
#include <QPalette>

#include <optional>

namespace rt::widgets {

// The system's colour longs: red + green × 256 + blue × 65536.
constexpr qint64 rgb(int red, int green, int blue)
{
    auto clamp = [](int part) { return qint64(part < 0 ? 0 : part > 255 ? 255 : part); };
    return clamp(red) + clamp(green) * 256 + clamp(blue) * 65536;
}

namespace colors {
constexpr qint64 kWindowText = 33554432;
constexpr qint64 kButtonFace = 67108864;
constexpr qint64 kTransparent = 536870912;
constexpr qint64 kWindowBackground = 1073741824;
} // namespace colors

// What a colour long stands for. Below 2^24 it is an RGB value. Above, the top byte
// makes it a colour code of the window runtime: a system colour that follows the
// palette (window text, button face, window background, the etched-line shades, and
// 134217728 + n for the n-th system colour), or transparent. A code we do not know
// shows its low 24 bits as RGB. A negative value means no colour: the control keeps
// its palette.
class ColorCode {
public:
    explicit ColorCode(qint64 value) : m_value(value) {}

    qint64 value() const { return m_value; }
    bool isValid() const { return m_value >= 0; }
    bool isRgb() const { return m_value >= 0 && m_value < (qint64(1) << 24); }
    bool isTransparent() const;
    // The palette role a system colour follows; none for RGB values and unknown codes.
    std::optional<QPalette::ColorRole> role() const;
    // The colour to paint: the role's colour in `palette`, the RGB value, or
    // Qt::transparent. Invalid for a negative value.
    QColor color(const QPalette& palette) const;
    QColor color() const;   // against the application's palette

private:
    qint64 m_value;
};

} // namespace rt::widgets
