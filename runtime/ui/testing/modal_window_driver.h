#pragma once

#include <QMetaObject>
#include <QString>

#include <deque>
#include <functional>

namespace rt {
class Window;
}

namespace rt::testing {

// Lets a test act on windows the code under test opens, above all on response windows, whose
// open call does not return while they are open. While it lives (RAII):
//
//     rt::testing::ModalWindowDriver modal;
//     modal.whenOpened("w_ksfz", [](rt::Window& dialog) {
//         dialog.triggerEvent("cb_1", "clicked");   // closes it with a return value
//     });
//     sales->triggerEvent("cb_15", "clicked");      // opens w_ksfz and waits for it
//
// An action runs once, for the next window of that class that opens: for a response window
// from inside its modal loop, otherwise right after it is shown. A response window still open
// when its action returns fails the test and is closed, so the test never hangs; so is a
// response window that opens with no action waiting. Actions never used fail the test too.
class ModalWindowDriver {
public:
    using Action = std::function<void(Window&)>;

    ModalWindowDriver();
    ~ModalWindowDriver();
    ModalWindowDriver(const ModalWindowDriver&) = delete;
    ModalWindowDriver& operator=(const ModalWindowDriver&) = delete;

    void whenOpened(const QString& className, Action action);
    int pendingActions() const { return int(m_actions.size()); }

private:
    struct Expected {
        QString className;
        Action action;
    };
    void opened(Window* window);

    std::deque<Expected> m_actions;
    QMetaObject::Connection m_connection;
};

} // namespace rt::testing
