/*
 * Replaces the empty and zero fields of a panel description, so that layout and painting can use
 * it without checks of their own.
 */
#include "status_panel_defaults.h"

#include "widgets/color_code.h"

namespace chrome {

void completePanelDefaults(us_statusbar_panel& panel, qint64 backgroundColor)
{
    // A name of blanks only counts as no picture.
    const bool named = !panel.picturename.trimmed().isEmpty();
    panel.havebitmap = named;
    if (!named)
        panel.picturename = QStringLiteral("None.bmp");
    if (panel.minwidth == 0)
        panel.minwidth = 19;
    if (panel.font.facename.isEmpty())
        panel.font.facename = QStringLiteral("宋体");
    if (panel.font.textsize == 0)
        panel.font.textsize = 9;
    // Zero means "not set", so colour code 0 cannot be chosen for text or background.
    if (panel.font.textcolor == 0)
        panel.font.textcolor = rt::widgets::colors::kWindowText;
    if (panel.font.backcolor == 0)
        panel.font.backcolor = backgroundColor;
}

} // namespace chrome
