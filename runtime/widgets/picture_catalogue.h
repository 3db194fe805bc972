#pragma once

#include "placeholder_look.h"

#include <QSize>
#include <QStringView>

#include <span>

namespace rt::pictures {

// A picture the system names, with the size and look of the stand-in drawn where
// the program does not carry it. `highlighted` marks the hover or pressed variant
// of a button picture, drawn in a warmer tone so the swap shows.
struct CatalogueEntry {
    const char16_t* name;   // normalised: "res/登录1.jpg"
    int width;              // pixels
    int height;
    PlaceholderLook look;
    bool highlighted;
};

std::span<const CatalogueEntry> catalogue();
// The entry of a normalised name, compared without regard to letter case.
const CatalogueEntry* findCatalogueEntry(QStringView normalised);

// Size and look of the stand-in for a name outside the catalogue, by its extension.
QSize fallbackSize(QStringView normalised);
PlaceholderLook fallbackLook(QStringView normalised);

} // namespace rt::pictures
