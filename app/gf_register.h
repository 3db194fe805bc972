#pragma once

namespace rt {
class Registry;
}

namespace app {

// Writes the registration of the data source rozovu_jd for the current folder into
// `registry`. 1 when written; -1 when a write failed, after the stop message that names
// the part that could not be set.
int gf_register(const rt::Registry& registry);

} // namespace app
