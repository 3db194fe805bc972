#pragma once

namespace rt {
class Clock;
class WindowClasses;
}

namespace test::contract {

// Registers w_doc_stand_in: a member made of the family's base and a record alone (the sales
// document's lists, number rule and cash row, texts of its own), with nothing of a member's
// code but marking its edits and testing a typed number. It shows that a row in the
// contract's table is all a new member needs.
void registerStandInMember(rt::WindowClasses& classes, const rt::Clock& clock);

} // namespace test::contract
