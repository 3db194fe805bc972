#pragma once

#include <QByteArray>

#include <functional>

namespace rt::text {

// One direction of an iconv conversion that never fails as a whole: a sequence the
// target cannot hold, or the source does not contain, becomes `replacement` and the
// conversion goes on after it. Not thread-safe; give each thread its own.
class IconvConverter {
public:
    // How many input bytes an unconvertible sequence at `bytes` (of `available`) spans.
    using SequenceLength = std::function<size_t(const unsigned char* bytes, size_t available)>;

    IconvConverter(const char* toCode, const char* fromCode, QByteArray replacement,
                   SequenceLength sequenceLength);
    ~IconvConverter();
    IconvConverter(const IconvConverter&) = delete;
    IconvConverter& operator=(const IconvConverter&) = delete;

    // False when the platform lacks one of the encodings; convert() then gives "".
    bool isValid() const;
    QByteArray convert(const QByteArray& input);

private:
    void* m_handle;
    QByteArray m_replacement;
    SequenceLength m_sequenceLength;
};

} // namespace rt::text
