#pragma once

namespace rt::expr {

// -1, 0 or 1 as `a` sorts before, with or after `b`, for types that only have <.
template <class T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace rt::expr
