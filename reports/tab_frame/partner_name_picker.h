#pragma once

#include <QString>

#include <optional>

namespace reports {

// Opens the partner picker w_sel_khxx with `parameter` (a plain open when it is empty) and gives
// the chosen partner's name (empty when its code names no partner), or nothing when the picker
// was cancelled.
std::optional<QString> pickPartnerName(const QString& parameter);

} // namespace reports
