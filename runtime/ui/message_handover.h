#pragma once

#include "message.h"

#include <any>

namespace rt {

// A field of the message object.
enum class MessageField { None, String, Number, Object };

// Puts a parameter of an open or a return value of a close into its field: a text into
// stringParm, a number into doubleParm, anything else into powerObjectParm. Returns the field.
MessageField handOver(QString value);
MessageField handOver(double value);
MessageField handOver(std::any value);

// Before an open: clears what earlier opens and closes left in the message object, so that the
// window opened reads only the parameter this open carries (none for a plain open). Cleared are
// a text the runtime handed over and nobody has replaced since, and the number and the object
// unless carried. A text the program put there itself stays: the "-1" an opener sets before it
// opens a picker is the answer it reads when the picker closes without one.
void clearLeftovers(MessageField carried);

} // namespace rt
