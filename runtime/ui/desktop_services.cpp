/*
 * Passes each URL to a replaceable opener kept in a function-local static, or to QDesktopServices
 * while that opener is empty.
 */
#include "desktop_services.h"

#include <QDesktopServices>

namespace rt {

namespace {

DesktopOpener& opener()
{
    static DesktopOpener instance;
    return instance;
}

} // namespace

bool openWithDesktop(const QUrl& url)
{
    if (opener())
        return opener()(url);
    return QDesktopServices::openUrl(url);
}

void setDesktopOpener(DesktopOpener replacement)
{
    opener() = std::move(replacement);
}

} // namespace rt
