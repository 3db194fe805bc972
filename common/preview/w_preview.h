#pragma once

#include "preview_window.h"

namespace common {

// The common print preview of lists, reports and several documents: the record's mode
// decides where the rows come from (the caller's list, or a retrieval of its own) and what
// the preview prepares before it shows them.
class w_preview : public PreviewWindow {
    Q_OBJECT
public:
    w_preview() = default;

protected:
    void prepare() override;
};

} // namespace common
