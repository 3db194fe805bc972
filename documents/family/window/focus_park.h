#pragma once

#include <vector>

class QWidget;

namespace rt::list {
class ListControl;
}

namespace documents {

// Held over the reset of a document's lists: where the focus lies in one of them, the window's
// `holder` takes it for the time of the reset and `header` once it is done. The field editor
// that had the focus goes with the rows, and the toolkit would hand it on to the next control
// in the chain: an empty line list, whose getfocus adds a line over a header not yet numbered.
// Where the focus lies elsewhere (a button, another window) it is left alone.
class FocusPark {
public:
    FocusPark(QWidget& holder, QWidget& header, const std::vector<rt::list::ListControl*>& lists);
    ~FocusPark();
    FocusPark(const FocusPark&) = delete;
    FocusPark& operator=(const FocusPark&) = delete;

private:
    QWidget* m_holder = nullptr;   // null where the focus was left alone
    QWidget* m_header = nullptr;
};

} // namespace documents
