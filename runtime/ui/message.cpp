/*
 * Creates the shared message object on the first call to message().
 */
#include "message.h"

namespace rt {

Message& message()
{
    static Message theMessage;
    return theMessage;
}

} // namespace rt
