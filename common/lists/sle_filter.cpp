/*
 * Turns the typed text into a filter on the bound list. The base box takes searchedText, asks
 * standsSearched whether the list already carries that filter, and otherwise calls search or
 * searchNothing; both go through apply, which filters, sorts again and scrolls.
 */
#include "sle_filter.h"

#include "search_expressions.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"

namespace common {

QString sle_filter::searchedText() const
{
    const QString typed = text();
    qsizetype start = 0;
    // Only leading spaces are skipped: "  ab " is searched as "ab ", and a box of blanks gives an
    // empty text.
    while (start < typed.size() && typed[start] == u' ')
        ++start;
    return typed.mid(start);
}

int sle_filter::search(const QString& text)
{
    return apply(containsExpression(is_colname(), text), text);
}

bool sle_filter::standsSearched(const QString& text) const
{
    const rt::list::ListStore* store = idw_search()->store();
    // Compared with the store's own filter text, so a filter replaced by other code makes the
    // search run again.
    return store->filterText() == (text.isEmpty() ? QString() : containsExpression(is_colname(), text));
}

int sle_filter::searchNothing()
{
    return apply(QString(), QString());
}

int sle_filter::apply(const QString& filter, const QString& text)
{
    rt::list::ListControl* list = idw_search();
    rt::list::ListStore* store = list->store();
    // An expression setFilter refuses is not applied: filter() runs only after setFilter returns
    // 1.
    const int result = store->setFilter(filter) == 1 && store->filter() == 1 ? 1 : -1;
    if (!store->sortText().isEmpty())
        store->sort();
    if (result == 1) {
        if (store->rowCount() > 0)
            (void)list->scrollToRow(1);   // A refused text is told and keeps the cursor: nothing more to do here.
    } else {
        refuseLastCharacter(text);
    }
    return result;
}

} // namespace common
