#pragma once

#include <QByteArray>

#include <functional>

namespace rt::text {

// One direction of an iconv conversion that never fails as a whole: a sequence the
// target cannot hold, or the source does not contain, is handed to a substitution
// that says how many bytes it spans and what to write instead; the conversion goes
// on after it. Not thread-safe; give each thread its own.
class IconvConverter {
public:
    struct Substitute {
        size_t skippedBytes;   // at least 1
        QByteArray written;    // in the target encoding
    };
    // `bytes` points at the sequence iconv refused; `available` bytes follow from there.
    using Substitution = std::function<Substitute(const unsigned char* bytes, size_t available)>;

    IconvConverter(const char* toCode, const char* fromCode, Substitution substitution);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // False when the platform lacks one of the encodings; convert() then gives "".
    bool isValid() const;
    QByteArray convert(const QByteArray& input);

private:
    void* m_handle;
    Substitution m_substitution;
};

} // namespace rt::text
