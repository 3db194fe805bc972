#pragma once

#include <QStringList>

namespace rt::list {
class ListControl;
}

namespace documents::serial_import {

struct SerialImportMember;

// How a confirmed import ended.
struct ImportRun {
    bool completed = false;  // every serial was handled; the dialog closes
    int linesWritten = 0;    // lines appended or serials written into the caller's lines
};

// The outgoing import: every serial of `serials` (file order) that passes the member's checks
// becomes a new line of `lines`, the caller's line list. Serials already on a line of the
// caller, or earlier in the file, are skipped, and so is a serial whose product has no spxx
// row; the operator is told how many were skipped. A serial holding a character that shows
// nothing, or wider than the serial column, is told at its place and skipped. A reported
// serial asks Yes (stop), No (go on) or Cancel (stop).
ImportRun importOutgoing(const SerialImportMember& member, const QStringList& serials, rt::list::ListControl& lines);

// The incoming import: serial i goes into the serial of line i of `lines`, as the file gives it.
// It stops, with the lines before it written, at a serial a stored purchase line (kind 1)
// carries or when the caller has no line i, told either way. A serial holding a character that
// shows nothing, or wider than the serial column, is told and left, its line keeping what it
// holds, and the run goes on.
ImportRun importIncoming(const QStringList& serials, rt::list::ListControl& lines);

} // namespace documents::serial_import
