#include "iconv_converter.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace rt::text {
namespace {

const iconv_t kInvalidHandle = iconv_t(-1);

// iconv is handed the input a window at a time: each sequence glibc refuses costs
// time in proportion to the input handed to that call, so one call over a whole long
// text full of refused characters took time in the square of the text's length.
constexpr size_t kWindowBytes = 256;

} // namespace

IconvConverter::IconvConverter(const char* toCode, const char* fromCode, Substitution substitution)
    : m_handle(iconv_open(toCode, fromCode))
    , m_substitution(std::move(substitution))
{
}

IconvConverter::~IconvConverter()
{
    if (isValid())
        iconv_close(iconv_t(m_handle));
}

bool IconvConverter::isValid() const
{
    return iconv_t(m_handle) != kInvalidHandle;
}

QByteArray IconvConverter::convert(const QByteArray& input)
{
    if (!isValid() || input.isEmpty())
        return QByteArray();
    const iconv_t handle = iconv_t(m_handle);
    iconv(handle, nullptr, nullptr, nullptr, nullptr);

    QByteArray output;
    output.resize(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    size_t written = 0;
    while (inLeft > 0) {
        char* out = output.data() + written;
        size_t outLeft = size_t(output.size()) - written;
        const size_t window = std::min(inLeft, kWindowBytes);
        size_t windowLeft = window;
        const size_t result = iconv(handle, &in, &windowLeft, &out, &outLeft);
        const int error = errno;
        inLeft -= window - windowLeft;
        written = size_t(out - output.data());
        if (result != size_t(-1))
            continue;
        if (error == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // A sequence cut by the window's end goes on in the next window.
        if (error == EINVAL && windowLeft < inLeft)
            continue;
        // EILSEQ, or EINVAL for a sequence cut off at the end: substitute it and go on.
        Substitute substitute = m_substitution(reinterpret_cast<unsigned char*>(in), inLeft);
        const size_t skipped =
            error == EINVAL ? inLeft : std::clamp<size_t>(substitute.skippedBytes, 1, inLeft);
        const size_t needed = written + size_t(substitute.written.size());
        if (needed > size_t(output.size()))
            output.resize(qsizetype(needed * 2));
        std::copy(substitute.written.begin(), substitute.written.end(), output.data() + written);
        written = needed;
        in += skipped;
        inLeft -= skipped;
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    output.resize(qsizetype(written));
    return output;
}

} // namespace rt::text
