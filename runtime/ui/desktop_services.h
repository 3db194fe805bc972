#pragma once

#include <QUrl>

#include <functional>

namespace rt {

// Hands a document or web address to the desktop's handler (a help file to its viewer, a
// link to the browser, a workbook to the spreadsheet program). False when the desktop has no
// handler for it or refuses it.
bool openWithDesktop(const QUrl& url);

// Tests put an opener of their own in place of the desktop's (and an empty one back), so that
// nothing is really launched; the opener's answer is what openWithDesktop returns.
using DesktopOpener = std::function<bool(const QUrl& url)>;
void setDesktopOpener(DesktopOpener opener);

} // namespace rt
