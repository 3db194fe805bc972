#include "uf_getfirstletter.h"

#include "pinyin_level2_table.h"

#include "text/gbk.h"

#include <array>

namespace common {

namespace {

struct Level1Row {
    int firstCode;
    char letter;
};

// Level-1 characters are in pinyin order: a code takes the letter of the last row whose
// first code it reaches. No row for I, U and V.
constexpr std::array<Level1Row, 23> kLevel1{{
    {1601, 'A'}, {1637, 'B'}, {1833, 'C'}, {2078, 'D'}, {2274, 'E'}, {2302, 'F'},
    {2433, 'G'}, {2594, 'H'}, {2787, 'J'}, {3106, 'K'}, {3212, 'L'}, {3472, 'M'},
    {3635, 'N'}, {3722, 'O'}, {3730, 'P'}, {3858, 'Q'}, {4027, 'R'}, {4086, 'S'},
    {4390, 'T'}, {4558, 'W'}, {4684, 'X'}, {4925, 'Y'}, {5249, 'Z'},
}};
constexpr int kLevel1Last = 5589;

char initialOf(unsigned char lead, unsigned char trail)
{
    const int sector = int(lead) - 160;
    const int position = int(trail) - 160;
    const int code = sector * 100 + position;
    if (code >= kLevel1.front().firstCode && code <= kLevel1Last) {
        for (auto row = kLevel1.rbegin(); row != kLevel1.rend(); ++row) {
            if (row->firstCode <= code)
                return row->letter;
        }
    }
    const int index = (sector - 56) * 94 + position - 1;
    if (index >= 0 && index < kPinyinLevel2Count)
        return kPinyinLevel2Initials[index];
    return 0;
}

} // namespace

QString uf_getfirstletter(const QString& as_inputstring)
{
    const QByteArray bytes = rt::text::toGbk(as_inputstring);
    QByteArray result;
    result.reserve(bytes.size());
    for (qsizetype i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead < 128) {
            result.append(char(lead));
            ++i;
            continue;
        }
        // A lead byte at the very end stands for both bytes of its pair.
        const auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : lead;
        if (const char initial = initialOf(lead, trail))
            result.append(initial);
        i += 2;
    }
    // Only ASCII is in the result: lower-casing changes the letters and leaves '[' alone.
    return QString::fromLatin1(result).toLower();
}

} // namespace common
