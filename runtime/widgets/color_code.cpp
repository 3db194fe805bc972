#include "color_code.h"

#include <QGuiApplication>

#include <array>
#include <utility>

namespace rt::widgets {
namespace {

constexpr qint64 kSystemColorBase = 134217728;   // + index of the system colour
constexpr qint64 kEtchedDark = 276856960;        // dark line of an etched frame
constexpr qint64 kEtchedLight = 1090519039;      // light line of an etched frame

// The system colours by index, as the palette holds them.
constexpr std::array<std::pair<int, QPalette::ColorRole>, 30> kSystemColorRoles{{
    {0, QPalette::Button},          // scroll bar
    {1, QPalette::Dark},            // desktop
    {2, QPalette::Highlight},       // active caption
    {3, QPalette::Mid},             // inactive caption
    {4, QPalette::Window},          // menu
    {5, QPalette::Base},            // window
    {6, QPalette::Shadow},          // window frame
    {7, QPalette::WindowText},      // menu text
    {8, QPalette::Text},            // window text
    {9, QPalette::HighlightedText}, // caption text
    {10, QPalette::Button},         // active border
    {11, QPalette::Button},         // inactive border
    {12, QPalette::Dark},           // application workspace
    {13, QPalette::Highlight},
    {14, QPalette::HighlightedText},
    {15, QPalette::Button},         // button face
    {16, QPalette::Dark},           // button shadow
    {17, QPalette::Mid},            // grey text
    {18, QPalette::ButtonText},
    {19, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Light},          // button highlight
    {21, QPalette::Shadow},         // 3-D dark shadow
    {22, QPalette::Midlight},       // 3-D light
    {23, QPalette::ToolTipText},
    {24, QPalette::ToolTipBase},
    {26, QPalette::Link},           // hot-tracked item
    {27, QPalette::Highlight},      // gradient of the active caption
    {28, QPalette::Mid},            // gradient of the inactive caption
    {29, QPalette::Highlight},      // menu highlight
    {30, QPalette::Window},         // menu bar
}};

std::optional<QPalette::ColorRole> systemColorRole(qint64 index)
{
    for (const auto& [at, role] : kSystemColorRoles)
        if (at == index)
            return role;
    return std::nullopt;
}

} // namespace

bool ColorCode::isTransparent() const
{
    return m_value == colors::kTransparent;
}

std::optional<QPalette::ColorRole> ColorCode::role() const
{
    if (!isValid() || isRgb() || isTransparent())
        return std::nullopt;
    switch (m_value) {
    case colors::kWindowText: return QPalette::WindowText;
    case colors::kWindowBackground: return QPalette::Base;
    case kEtchedDark: return QPalette::Dark;
    case kEtchedLight: return QPalette::Light;
    default: break;
    }
    if (m_value >= kSystemColorBase && m_value < kSystemColorBase + 256)
        return systemColorRole(m_value - kSystemColorBase);
    // 67108864 and its variants with the designer's face colour in the low bytes
    // (79741120, 80269524) are all the button face.
    if ((m_value >> 24) == 0x04)
        return QPalette::Button;
    return std::nullopt;
}

QColor ColorCode::color(const QPalette& palette) const
{
    if (!isValid())
        return QColor();
    if (isTransparent())
        return QColor(Qt::transparent);
    if (const auto paletteRole = role())
        return palette.color(QPalette::Active, *paletteRole);
    const qint64 low = m_value & 0xFFFFFF;
    return QColor(int(low & 0xFF), int((low >> 8) & 0xFF), int((low >> 16) & 0xFF));
}

QColor ColorCode::color() const
{
    return color(QGuiApplication::palette());
}

} // namespace rt::widgets
