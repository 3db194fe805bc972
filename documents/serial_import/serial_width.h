#pragma once

#include <QString>

namespace rt::list {
class ListStore;
}

namespace documents::serial_import {

// The GBK bytes the serial column `ywdjmx_wb1` of `lines` holds; 0 when it sets no width.
int serialWidth(const rt::list::ListStore& lines);

// A serial of a file wider than `bytes` is told, as a text too long for its field is when
// typed, and true comes back: the caller takes none of it (a cut serial names another handset).
bool toldTooWide(const QString& serial, int bytes);

} // namespace documents::serial_import
