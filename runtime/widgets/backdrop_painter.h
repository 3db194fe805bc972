#pragma once

#include "placeholder_look.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

namespace rt::pictures {

class IconTheme;

// The system's name and version as its own drawn pictures show them.
inline constexpr char16_t kSystemName[] = u"Veloradazovedi V3";
inline constexpr char16_t kSystemVersion[] = u"V3.3.17";

// True for the looks drawBackdrop draws.
bool isBackdropLook(PlaceholderLook look);

// What decides a drawn backdrop's pixels, besides the icon theme and the fonts.
struct BackdropRequest {
    PlaceholderLook look = PlaceholderLook::Splash;
    QSize size;
    bool highlighted = false;
    QString caption;
    QString icon;

    friend bool operator==(const BackdropRequest&, const BackdropRequest&) = default;
};

// The icons of the theme the backdrop draws.
QStringList iconsDrawnIn(const BackdropRequest& request);

// The program's own backdrops, banners, logos, tree rows and log-in button faces:
// quiet gradients with the system's name and version set in the Chinese face, kept
// clear of the controls the windows place on them. `caption` and `icon` serve the
// button faces; an icon the theme lacks is left out.
QPixmap drawBackdrop(const BackdropRequest& request, const IconTheme& theme);

} // namespace rt::pictures
