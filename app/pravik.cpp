/*
 * Runs the shared spareStartup with this object's screen source and the splash w_welc1.
 */
#include "pravik.h"

#include "spare_startup.h"

namespace app {

pravik::pravik(std::function<rt::ScreenSize()> screen) : m_screen(std::move(screen)) {}

void pravik::open(const QString& /*commandline*/)
{
    spareStartup(m_screen, QStringLiteral("w_welc1"));
}

} // namespace app
