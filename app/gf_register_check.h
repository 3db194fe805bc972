#pragma once

namespace rt {
class Registry;
}

namespace app {

// 1 when `registry` holds the registration of the data source rozovu_jd for the current
// folder, every compared value exactly as gf_register writes it; -1 at the first value
// that differs or is missing, or when the driver list cannot be read. Shows nothing.
int gf_register_check(const rt::Registry& registry);

} // namespace app
