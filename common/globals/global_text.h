#pragma once

#include "value/value.h"

#include <QString>

namespace common {

// A stored value as a company global holds it: null stays a null QString, and a stored empty
// text an empty but not null one, since readers of uyw1 tell them apart.
QString globalText(const rt::Value& value);

} // namespace common
