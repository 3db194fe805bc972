#pragma once

namespace rt::list {
class ListInstance;
}

namespace common {

// Exports the rows of a list to a text file the operator names: a heading line, then one line
// per row in the list's current order, every field (the text shown, code tables included)
// followed by a tab, GBK with CRLF line ends, whatever file type was chosen. The progress
// window shows the share done and lets the operator stop before the next row; the rows written
// until then stay in the file. 1 when the export ended (completely or stopped); 0 when an
// export is already running, the save dialog was cancelled, or the file could not be written
// (which is told).
int gf_export_data(rt::list::ListInstance& ad_dw);

} // namespace common
