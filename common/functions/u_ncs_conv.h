#pragma once

#include "value/decimal.h"

#include <QString>

#include <optional>

namespace common {

// The second converter of amounts into Chinese capitals. Its rules differ from
// uf_money2string's: a run of zeros gets one "零" only where a non-zero digit follows it to
// the right and something other than zeros stands to its left (10.5 → 壹拾元零伍角整,
// 0.05 → 伍分); 万 and 亿 only for a group that holds a non-zero digit (100000000 →
// 壹亿元整). Zero, null and amounts of more than 15 characters formatted (13 integer digits,
// 12 when negative) give "". Keeps no state.
class u_ncs_conv {
public:
    QString uf_conversion(const std::optional<rt::Decimal>& ad_number) const;
};

} // namespace common
