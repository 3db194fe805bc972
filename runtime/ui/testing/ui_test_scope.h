#pragma once

#include "dialog_answerer.h"
#include "modal_window_driver.h"

namespace rt::testing {

// Everything a window test needs around it, as one member of its fixture:
//
//     class SalesWindow : public ::testing::Test {
//     protected:
//         rt::testing::UiTestScope ui;
//     };
//     ...
//     ui.dialogs.answer(3);                              // Cancel to the save question
//     ui.modal.whenOpened("w_ksfz", [](rt::Window& w) { ... });
//
// It starts with an empty message object and, when it ends, closes and deletes every window
// still open (without asking closequery) before its answerers check what was left unused.
class UiTestScope {
public:
    UiTestScope();
    ~UiTestScope();
    UiTestScope(const UiTestScope&) = delete;
    UiTestScope& operator=(const UiTestScope&) = delete;

    DialogAnswerer dialogs;
    ModalWindowDriver modal;
};

} // namespace rt::testing
