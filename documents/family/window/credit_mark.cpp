/*
 * Sets only font and text colour on the control it is handed; visibility stays untouched.
 */
#include "credit_mark.h"

#include "widgets/font_faces.h"
#include "widgets/static_text.h"

namespace documents {

void styleCreditMark(rt::widgets::StaticText& mark)
{
    mark.setFont(rt::widgets::systemFont({QStringLiteral("隶书"), 16, 700, true, true}));
    mark.setTextColor(255);
}

} // namespace documents
