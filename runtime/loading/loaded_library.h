#pragma once

#include <QString>

namespace rt {

// A shared library loaded when the program first needs it, kept for good: what it hands
// out may be used until the program ends.
class LoadedLibrary {
public:
    // `file` is a library's name as the system's loader finds it, or a path.
    explicit LoadedLibrary(const QString& file);
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Sets `function` to the library's function `name`; false when the library or the
    // function is not there.
    template <typename Function>
    bool find(const char* name, Function& function)
    {
        function = reinterpret_cast<Function>(symbol(name));
        return function != nullptr;
    }

    // Tells the operator, through the message box, that the library cannot serve: `text`
    // says what follows, the loader's own words come after it.
    void sayMissing(const QString& text) const;

private:
    void* symbol(const char* name);

    void* m_handle;
    QString m_error;
};

} // namespace rt
