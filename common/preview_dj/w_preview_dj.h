#pragma once

#include "common/preview/preview_window.h"

namespace rt::widgets {
class CommandButton;
class EditMask;
class StaticText;
}

namespace common {

// The print preview of business documents: the common preview with the number of lines per
// printed page, which the document layouts group by and the preview fills the last page to;
// confirming a new number stores it and rebuilds the preview. It offers no export, and once
// the printer set-up or the title dialog has been used the number can no longer be changed.
class w_preview_dj : public PreviewWindow {
    Q_OBJECT
public:
    w_preview_dj();

    rt::widgets::CommandButton* cb_10 = nullptr;
    rt::widgets::EditMask* em_2 = nullptr;
    rt::widgets::StaticText* st_5 = nullptr;

protected:
    long open() override;
    void prepare() override;
    void printerSetup() override;
    void editTitle() override;

private:
    void confirmRowsPerPage();
};

} // namespace common
