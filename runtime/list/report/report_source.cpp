/*
 * Points a report at a store's own definition and rows, and asks the store for a level's groups
 * only when called.
 */
#include "report_source.h"

#include "list/store/list_store.h"

namespace rt::list {

ReportSource ReportSource::of(const ListStore& store)
{
    ReportSource source;
    source.definition = &store.definition();
    source.sharedDefinition = store.sharedDefinition();
    source.rows = &store.context();
    source.groups = [&store](int level) { return store.groups(level); };
    return source;
}

} // namespace rt::list
