#pragma once

namespace bench {

// What the last command posted (layouts, repaints, the deletion of the windows it closed)
// handled, as the event loop handles it before the operator's next command, so that no task's
// events pile up over the iterations. The benchmarks run no event loop: a window closed with
// deleteLater() would otherwise stay among the application's top-level widgets, and every
// window shown after it would be told of the others.
void handlePostedEvents();

} // namespace bench
