#pragma once

namespace rt::list {
class ListControl;
}

namespace documents {

// The lines follow a load: the last line fetched is current and in view.
void followLastLine(rt::list::ListControl& lines);

// The lines follow every read from now on, whoever starts it (a load, a save's read back):
// when the read has made its first row current, the last one becomes current instead.
void followLastLineOnEveryRead(rt::list::ListControl& lines);

} // namespace documents
