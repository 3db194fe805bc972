/*
 * Handles posted Qt events, asking for deferred deletions by type because a plain sendPostedEvents
 * leaves them when no event loop runs.
 */
#include "posted_events.h"

#include <QCoreApplication>
#include <QEvent>

namespace bench {

void handlePostedEvents()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace bench
