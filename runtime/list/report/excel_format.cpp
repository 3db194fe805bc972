/*
 * Turns display masks into spreadsheet number formats. Masks are read into characters that know
 * whether they were quoted, and a quoted character is text even when it looks like a digit place
 * or separator. numberFormat() and roundingPlaces() work on the same sections and belong together:
 * the first answers "General" for a mask the second gives places for. Date masks take a separate
 * path, character by character.
 */
#include "excel_format.h"

#include "text/date_mask.h"
#include "text/mask_reader.h"

#include <vector>

namespace rt::list {
namespace {

using rt::text::MaskCharacter;

bool isDigit(const MaskCharacter& c)
{
    return !c.quoted && (c.character == u'#' || c.character == u'0');
}

// Starts with one section, so front() is valid even for an empty mask. "0;(0)" gives two sections;
// a quoted semicolon does not split.
std::vector<std::vector<MaskCharacter>> sectionsOf(const QString& mask)
{
    std::vector<std::vector<MaskCharacter>> sections(1);
    for (const MaskCharacter& c : rt::text::readMask(rt::text::expandNamedNumberMasks(mask))) {
        if (!c.quoted && c.character == u';')
            sections.emplace_back();
        else
            sections.back().push_back(c);
    }
    return sections;
}

bool hasDigits(const std::vector<MaskCharacter>& section)
{
    for (const MaskCharacter& c : section)
        if (isDigit(c))
            return true;
    return false;
}

// Places after the point, and whether every one of them is optional.
std::pair<int, bool> fraction(const std::vector<MaskCharacter>& section)
{
    int places = 0;
    bool optional = true;
    bool afterPoint = false;
    for (const MaskCharacter& c : section) {
        if (!c.quoted && c.character == u'.' && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (afterPoint && isDigit(c)) {
            ++places;
            optional = optional && c.character == u'#';
        }
    }
    // Without places the flag is false: "#,###" gives 0 and false and is translated. "0.##" gives
    // 2 and true, "0.0#" gives 2 and false, as one '0' makes the point stay.
    return {places, places > 0 && optional};
}

QString escaped(QChar c)
{
    return QString(u'\\') + c;
}

// Works on its own copy of the section, since a digit place may be changed before the format is
// written.
QString translateSection(std::vector<MaskCharacter> section)
{
    bool required = false;
    int lastIntegerDigit = -1;
    bool afterPoint = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const MaskCharacter& c = section[i];
        if (!c.quoted && c.character == u'.')
            afterPoint = true;
        if (isDigit(c)) {
            required = required || c.character == u'0';
            if (!afterPoint)
                lastIntegerDigit = int(i);
        }
    }
    // "#,###" becomes "#,##0" here. A '0' anywhere in the section, also after the point, leaves it
    // as it is, and the index stays -1 when no digit place stands before the point.
    if (!required && lastIntegerDigit >= 0)
        section[size_t(lastIntegerDigit)].character = u'0';

    QString format;
    bool pointSeen = false;
    for (size_t i = 0; i < section.size(); ++i) {
        const MaskCharacter& c = section[i];
        if (isDigit(c)) {
            format += c.character;
        } else if (!c.quoted && c.character == u'.' && !pointSeen) {
            pointSeen = true;
            format += u'.';
        } else if (!c.quoted && c.character == u',' && !pointSeen) {
            // Grouping between digits; a trailing comma would divide by a thousand there.
            const bool digitBefore = i > 0 && isDigit(section[i - 1]);
            // "#,##0" keeps its comma; in "#,##0," the last one has no digit after it and is
            // dropped.
            const bool digitAfter = i + 1 < section.size() && isDigit(section[i + 1]);
            if (digitBefore && digitAfter)
                format += u',';
        } else if (c.character == u' ') {
            format += u' ';
        } else {
            // Escaping each remaining character keeps the spreadsheet from reading it as a format
            // code. A second point, or a comma after the point, also ends up here as text.
            format += escaped(c.character);
        }
    }
    return format;
}

} // namespace

QString ExcelFormat::numberFormat(const QString& mask)
{
    static const QString general = QStringLiteral("General");
    if (rt::text::isGeneralMask(mask))
        return general;
    const auto sections = sectionsOf(mask);
    if (!hasDigits(sections.front()))
        return general;
    // One section with optional places sends the whole mask to "General", because the sections
    // share a single format string.
    for (const auto& section : sections)
        if (fraction(section).second)
            return general;
    QStringList translated;
    for (const auto& section : sections)
        translated.append(translateSection(section));
    return translated.join(u';');
}

std::optional<int> ExcelFormat::roundingPlaces(const QString& mask)
{
    if (rt::text::isGeneralMask(mask))
        return std::nullopt;
    const auto sections = sectionsOf(mask);
    if (!hasDigits(sections.front()))
        return std::nullopt;
    // The first section decides: "#,##0.##" gives 2, while "0.00" gives no value, since its format
    // rounds by itself.
    const auto [places, optional] = fraction(sections.front());
    if (optional)
        return places;
    return std::nullopt;
}

// `kind` matters just for the fallback, when the mask is general or is no date mask; otherwise the
// mask alone decides.
QString ExcelFormat::dateFormat(const QString& mask, rt::Value::Kind kind)
{
    const QString expanded = rt::text::expandNamedDateMasks(mask);
    if (rt::text::isGeneralMask(mask) || !rt::text::DateMask::isDateMask(expanded)) {
        switch (kind) {
        case rt::Value::Kind::DateTime: return QStringLiteral("yyyy-mm-dd hh:mm:ss");
        case rt::Value::Kind::Time: return QStringLiteral("hh:mm:ss");
        default: return QStringLiteral("yyyy-mm-dd");
        }
    }
    QString format;
    for (const MaskCharacter& c : rt::text::readMask(expanded)) {
        const QChar folded = c.character.toLower();
        // Field letters go out in lower case, so "YYYY/MM" becomes "yyyy/mm". The same letter
        // quoted is text and is escaped.
        const bool field = !c.quoted && (folded == u'y' || folded == u'm' || folded == u'd' || folded == u'h' || folded == u's');
        if (field)
            format += folded;
        else if (!c.quoted && (c.character == u'-' || c.character == u':' || c.character == u'/' || c.character == u' '))
            format += c.character;
        else
            format += escaped(c.character);
    }
    return format.trimmed().isEmpty() ? QStringLiteral("yyyy-mm-dd") : format.trimmed();
}

} // namespace rt::list
