#pragma once

#include <QString>

#include <functional>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace rt {

// The event handlers of one window by name: the window's own events ("open", "ue_retrieve")
// and the events of its controls ("cb_3" + "clicked"). Names are matched without regard to case.
class EventTable {
public:
    using Handler = std::function<long()>;

    // Accepts any callable without arguments; one that returns nothing counts as returning 0.
    template <class F>
    static Handler makeHandler(F&& callable)
    {
        using Result = std::invoke_result_t<std::decay_t<F>&>;
        if constexpr (std::is_void_v<Result>)
            return [f = std::forward<F>(callable)]() mutable -> long { f(); return 0; };
        else
            return [f = std::forward<F>(callable)]() mutable -> long { return static_cast<long>(f()); };
    }

    void set(const QString& event, Handler handler);
    void set(const QString& control, const QString& event, Handler handler);

    // Null when no handler has that name.
    const Handler* find(const QString& event) const;
    const Handler* find(const QString& control, const QString& event) const;

    // Every (control, event) pair that has a handler, as the names were registered.
    std::vector<std::pair<QString, QString>> controlEvents() const;

private:
    struct ControlHandler {
        QString control;
        QString event;
        Handler handler;
    };
    std::map<QString, Handler> m_windowEvents;
    std::map<QString, ControlHandler> m_controlEvents;
};

} // namespace rt
