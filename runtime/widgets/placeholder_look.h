#pragma once

namespace rt::pictures {

// How a stand-in for a picture we do not carry is drawn.
enum class PlaceholderLook {
    Panel,          // bevelled panel with the caption: buttons, logos
    Backdrop,       // soft gradient with a faint caption: backgrounds, banners
    Tile,           // rounded tile with the caption: icons and small pictures
    ArrowLeft,
    ArrowRight,
    ArrowDownLeft,
    ArrowDownRight,
    SortUp,
    SortDown,
    Photo,          // a person's silhouette
};

} // namespace rt::pictures
