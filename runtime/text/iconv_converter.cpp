#include "iconv_converter.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace rt::text {
namespace {

const iconv_t kInvalidHandle = iconv_t(-1);

} // namespace

IconvConverter::IconvConverter(const char* toCode, const char* fromCode, QByteArray replacement,
                               SequenceLength sequenceLength)
    : m_handle(iconv_open(toCode, fromCode))
    , m_replacement(std::move(replacement))
    , m_sequenceLength(std::move(sequenceLength))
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
        const size_t result = iconv(handle, &in, &inLeft, &out, &outLeft);
        written = size_t(out - output.data());
        if (result != size_t(-1))
            break;
        if (errno == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off at the end): replace it and go on.
        const size_t skipped =
            errno == EINVAL ? inLeft
                            : std::max<size_t>(1, m_sequenceLength(
                                                      reinterpret_cast<unsigned char*>(in), inLeft));
        if (size_t(output.size()) - written < size_t(m_replacement.size()))
            output.resize(output.size() * 2 + m_replacement.size());
        std::copy(m_replacement.begin(), m_replacement.end(), output.data() + written);
        written += size_t(m_replacement.size());
        in += std::min(skipped, inLeft);
        inLeft -= std::min(skipped, inLeft);
        iconv(handle, nullptr, nullptr, nullptr, nullptr);
    }
    output.resize(qsizetype(written));
    return output;
}

} // namespace rt::text
