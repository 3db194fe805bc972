/*
 * Closes, reopens and looks up a window by one name; the lookup, not the result of open, decides
 * success.
 */
#include "window_opening.h"

#include "ui/window.h"
#include "ui/window_functions.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

rt::Window& openAnew(const char* className)
{
    const QString name = QString::fromLatin1(className);
    if (rt::Window* open = rt::findWindow(name))
        rt::close(open);
    rt::open(name);
    rt::Window* window = rt::findWindow(name);
    if (!window) {
        std::fprintf(stderr, "%s does not open\n", className);
        std::exit(1);
    }
    // A later call with the same name closes this window, so use the reference only until then.
    return *window;
}

} // namespace bench
