#pragma once

#include <QByteArray>

#include <optional>

namespace legacy {

// The stored photo of personnel record `id`, read through sqlca, which is then committed
// whatever the read gave; none when the record has no photo, there is no such record, or the
// read fails.
std::optional<QByteArray> readPersonnelPhoto(long long id);

} // namespace legacy
