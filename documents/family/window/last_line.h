#pragma once

namespace rt::list {
class ListControl;
}

namespace documents {

// The lines follow a load: the last line fetched is current and in view.
void followLastLine(rt::list::ListControl& lines);

} // namespace documents
