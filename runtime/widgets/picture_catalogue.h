#pragma once

#include "placeholder_look.h"

#include <QSize>
#include <QStringView>

#include <span>

namespace rt::pictures {

// A picture the system names, with its size and how it is drawn where the program
// does not carry it as a file: the icon of that meaning from the icon theme, or one
// of the program's own drawings (backdrops, arrows), with a captioned stand-in only
// for an icon the theme lacks. `highlighted` marks the hover or pressed variant of a
// button picture, drawn in the highlighted state so the swap shows.
struct CatalogueEntry {
    const char16_t* name;   // normalised: "res/登录1.jpg"
    int width;              // pixels
    int height;
    PlaceholderLook look;
    bool highlighted;
    const char16_t* icon;   // the theme's icon ("document-save"), or null for a drawing
    const char16_t* caption = nullptr;   // the text a drawn button face carries
};

std::span<const CatalogueEntry> catalogue();
// The entry of a normalised name, compared without regard to letter case.
const CatalogueEntry* findCatalogueEntry(QStringView normalised);

// Size and look of the stand-in for a name outside the catalogue, by its extension.
QSize fallbackSize(QStringView normalised);
PlaceholderLook fallbackLook(QStringView normalised);

} // namespace rt::pictures
