#pragma once

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <initializer_list>
#include <type_traits>

namespace rt {
class Window;
}
namespace rt::list {
class ListControl;
class ListStore;
}

namespace documents {

// One edit of a line list's cell as itemchanged hands it: the cell itself still holds its old
// value, the text typed is `data`.
struct LineEdit {
    int row;
    const QString& column;
    const QString& data;
};

// The rules of a document's line list. The base binds the list's itemchanged once; an edit
// marks the document changed, then goes to the handler of its column, or, for a column
// without one, to the handler of the other columns (none: nothing more happens). What the
// handler answers is itemchanged's answer (0 takes the typed value; a handler that answers
// nothing takes it).
class LineRules {
public:
    using Handler = std::function<long(const LineEdit&)>;

    LineRules(const LineRules&) = delete;
    LineRules& operator=(const LineRules&) = delete;

    long itemchanged();

protected:
    LineRules(rt::Window& window, rt::list::ListControl& lines, std::function<void()> markChanged);
    ~LineRules() = default;

    template <typename F>
    void handle(std::initializer_list<QStringView> columns, F handler)
    {
        const Handler answering = answeringHandler(std::move(handler));
        for (QStringView column : columns)
            m_handlers.insert(column.toString(), answering);
    }
    template <typename F>
    void handleOtherColumns(F handler)
    {
        m_otherColumns = answeringHandler(std::move(handler));
    }
    // An edit of a row the list does not hold is marked and goes no further.
    void ignoreRowsOutside() { m_ignoresRowsOutside = true; }

    rt::list::ListControl& lines() const { return m_lines; }
    rt::list::ListStore& rows() const;

private:
    template <typename F>
    static Handler answeringHandler(F handler)
    {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const LineEdit&>>)
            return [handler = std::move(handler)](const LineEdit& edit) mutable -> long {
                handler(edit);
                return 0;
            };
        else
            return Handler(std::move(handler));
    }

    rt::list::ListControl& m_lines;
    std::function<void()> m_markChanged;
    QHash<QString, Handler> m_handlers;
    Handler m_otherColumns;
    bool m_ignoresRowsOutside = false;
};

} // namespace documents
