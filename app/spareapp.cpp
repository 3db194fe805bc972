/*
 * Runs the shared spareStartup with this object's screen source and the splash w_welc.
 */
#include "spareapp.h"

#include "spare_startup.h"

namespace app {

spareapp::spareapp(std::function<rt::ScreenSize()> screen) : m_screen(std::move(screen)) {}

void spareapp::open(const QString& /*commandline*/)
{
    spareStartup(m_screen, QStringLiteral("w_welc"));
}

} // namespace app
