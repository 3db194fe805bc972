#pragma once

namespace rt::widgets {
class StaticText;
}

namespace documents {

// The document windows' credit mark st_xy "信用未通过", hidden in every member: drawn as
// designed should one show it, in red 隶书, 16 points, bold, italic and underlined.
void styleCreditMark(rt::widgets::StaticText& mark);

} // namespace documents
