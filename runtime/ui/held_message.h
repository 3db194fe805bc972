#pragma once

#include "message.h"

#include <any>
#include <cstdint>

namespace rt {

// A field of the message object.
enum class MessageField { None, String, Number, Object };

// Puts a parameter of an open or a return value of a close into its field: a text into
// stringParm, a number into doubleParm, anything else into powerObjectParm. Returns the field.
// The runtime counts what it hands over, so that a hold can tell an empty answer from a field
// nobody filled.
MessageField handOver(QString value);
MessageField handOver(double value);
MessageField handOver(std::any value);

// For the length of an open: the window opened reads only the field the open carries (None for
// a plain open), never what an earlier open or return left in the others. Those are held back
// until the open returns, for a response window until it has closed. A held field that is empty
// then and was handed no value meanwhile gets its old value back, so that an answer the opener
// set beforehand ("-1" for a picker closed without a choice) is what it reads after the open.
class HeldMessage {
public:
    explicit HeldMessage(MessageField carried);
    ~HeldMessage();
    HeldMessage(const HeldMessage&) = delete;
    HeldMessage& operator=(const HeldMessage&) = delete;

private:
    struct Counts {
        std::uint64_t string = 0;
        std::uint64_t number = 0;
        std::uint64_t object = 0;
    };
    static Counts& handed();
    friend MessageField handOver(QString value);
    friend MessageField handOver(double value);
    friend MessageField handOver(std::any value);

    MessageField m_carried;
    Message m_held;
    Counts m_handedBefore;
};

} // namespace rt
