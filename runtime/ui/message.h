#pragma once

#include <QString>

#include <any>

namespace rt {

// The message object: what an open with a parameter hands to the window, and what a window
// closing with a return value hands back to its opener, read right after the open call. Each
// field keeps its value until the next parameter or return value of its type replaces it, or
// until an open that does not carry it clears it as a leftover (message_handover.h).
struct Message {
    QString stringParm;
    double doubleParm = 0;
    std::any powerObjectParm;   // a record (st_preview, st_return, ...) or a pointer to a control

    // The record or pointer held, or null when powerObjectParm holds no T. A pointer reads back
    // only as the pointer type it was stored as (store a list control as the type its readers ask).
    template <class T>
    const T* powerObject() const { return std::any_cast<T>(&powerObjectParm); }
};

// The one message object of the program.
Message& message();

} // namespace rt
