/*
 * Keeps aggregate values in a hash keyed by program serial, node and row range; a pointer from
 * find must not be kept across an insert or clear.
 */
#include "aggregate_cache.h"

namespace rt::expr {

const rt::Value* AggregateCache::find(const Key& key) const
{
    const auto found = m_values.constFind(key);
    return found == m_values.constEnd() ? nullptr : &found.value();
}

void AggregateCache::insert(const Key& key, const rt::Value& value)
{
    m_values.insert(key, value);
}

size_t qHash(const AggregateCache::Key& key, size_t seed)
{
    return qHashMulti(seed, key.program, key.node, key.first, key.last);
}

} // namespace rt::expr
