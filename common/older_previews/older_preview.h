#pragma once

#include "st_print.h"

#include "common/preview/preview_window.h"

namespace common {

// The older print previews of a list: its rows in a print layout, in print preview, with
// zoom, paging, orientation, rulers, five papers, a page range and printing; no scale, title,
// export or printer set-up. The layout keeps its place whatever the window's size.
class OlderPreview : public PreviewWindow {
    Q_OBJECT
public:
    OlderPreview();

protected:
    long open() override;
    long resize(unsigned long sizeType, int newWidth, int newHeight) override;

    // The header texts the layout takes from the record; none here.
    virtual void writeHeaderTexts(const st_print&) {}

private:
    void chainTabs();
};

// The older preview of documents: writes the header texts of the document layouts it knows.
class w_comm_preview : public OlderPreview {
    Q_OBJECT
public:
    w_comm_preview() = default;

protected:
    void writeHeaderTexts(const st_print& record) override;
};

// The older preview of reports: the layout as it is.
class w_xstz_preview : public OlderPreview {
    Q_OBJECT
public:
    w_xstz_preview() = default;
};

} // namespace common
