/*
 * Works out where filter and sort put freshly read rows and compares them, place by place, with
 * the rows already held.
 */
#include "reread_match.h"

namespace rt::list {

std::vector<size_t> ReadArrangement::places(size_t readCount) const
{
    std::vector<size_t> let;
    let.reserve(readCount);
    for (size_t i = 0; i < readCount; ++i) {
        if (lets(i))
            let.push_back(i);
    }
    std::vector<size_t> placed(readCount);
    size_t next = 0;
    for (size_t i = 0; i < readCount; ++i) {
        if (!lets(i)) {
            placed[i] = i;
            continue;
        }
        // Sorted rows fill only the places of rows let through: with keep {yes, no, yes} and order
        // {2, 1}, `let` is {0, 2} and the result {2, 1, 0}.
        placed[i] = order.empty() ? let[next] : let[size_t(order[next] - 1)];
        ++next;
    }
    return placed;
}

bool holdsReadRows(const std::vector<StoreRow*>& held, const std::vector<std::unique_ptr<StoreRow>>& read,
                   const ReadArrangement& arranged)
{
    if (held.size() != read.size())
        return false;
    const std::vector<size_t> places = arranged.places(read.size());
    for (size_t place = 0; place < held.size(); ++place) {
        const StoreRow& mine = *held[place];
        const StoreRow& theirs = *read[places[place]];
        // The verdict can be asked by place, since sorting never moves a row into a filtered row's
        // place.
        const Buffer expected = arranged.lets(place) ? Buffer::Primary : Buffer::Filter;
        if (!mine.isAsRead() || mine.buffer() != expected || mine.columnCount() != theirs.columnCount())
            return false;
        for (int column = 0; column < mine.columnCount(); ++column) {
            if (!(mine.value(column) == theirs.value(column)))
                return false;
        }
    }
    return true;
}

} // namespace rt::list
