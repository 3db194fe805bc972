#pragma once

namespace rt::pictures {

// How a picture the program does not carry as a file is drawn. Panel and Tile are
// the captioned stand-ins of icons, drawn only where the icon theme lacks the icon;
// the other looks are the program's own drawings and never show a caption.
enum class PlaceholderLook {
    Panel,          // bevelled panel with the caption: buttons
    Tile,           // rounded tile with the caption: icons and small pictures
    LogInBackdrop,  // the log-in window's background
    Splash,         // the splash window's picture
    Banner,         // the strip below the frame's tool bar
    Logo,           // the system's name, set small
    TreeRow,        // a navigation-tree row; highlighted: under the pointer
    TreeRowCurrent, // the current navigation-tree row
    LogInButton,    // the log-in window's buttons: icon and caption on a face
    ArrowLeft,
    ArrowRight,
    ArrowDownLeft,
    ArrowDownRight,
    SortUp,
    SortDown,
    Photo,          // a person's silhouette
    Blank,          // nothing to see: a transparent picture
};

constexpr bool isStandInLook(PlaceholderLook look)
{
    return look == PlaceholderLook::Panel || look == PlaceholderLook::Tile;
}

} // namespace rt::pictures
