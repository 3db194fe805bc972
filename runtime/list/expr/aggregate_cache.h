#pragma once

#include "value/value.h"

#include <QHash>

#include <cstdint>

namespace rt::expr {

// Remembers aggregate results (sum(x for all) and the like) so that a column of
// totals evaluated for every row costs one pass, not one pass per row. The owner of
// the rows must clear it whenever a value, the row set or the grouping changes.
class AggregateCache {
public:
    struct Key {
        std::uint64_t program = 0;   // serial of the compiled expression
        int node = 0;
        int first = 0;
        int last = 0;
        bool operator==(const Key&) const = default;
    };

    const rt::Value* find(const Key& key) const;
    void insert(const Key& key, const rt::Value& value);
    void clear() { m_values.clear(); }

private:
    QHash<Key, rt::Value> m_values;
};

size_t qHash(const AggregateCache::Key& key, size_t seed = 0);

} // namespace rt::expr
