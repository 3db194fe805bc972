#pragma once

#include "ui/frame_window.h"

namespace app {

// The frame the log-in opens. For now it only prepares the database as the frame's
// opening does (the default partner rows, the schema version check and upgrade) and
// shows where the program works; the menus, the tool bar and the navigation come with
// the full frame, which takes this one's place.
class w_main : public rt::FrameWindow {
    Q_OBJECT

public:
    w_main();

protected:
    long open() override;
};

} // namespace app
