/*
 * Builds a font from a layout object's attributes, which the caller's reader hands over as text.
 * It first looks for any written font key, then reads them one by one, so a missing or unreadable
 * value keeps its default.
 */
#include "declared_font.h"

#include <array>

namespace rt::widgets {
namespace {

bool isYes(const std::optional<QString>& text)
{
    if (!text)
        return false;
    const QString folded = text->trimmed().toLower();
    return folded == u"yes" || folded == u"1" || folded == u"true";
}

constexpr std::array<QStringView, 5> kFontKeys{u"font.face", u"font.height", u"font.weight", u"font.italic",
                                               u"font.underline"};

} // namespace

std::optional<ControlFont> declaredFont(const AttributeReader& attribute)
{
    bool declared = false;
    // A key written with an empty value still counts, and yields a font of defaults instead of
    // nullopt.
    for (QStringView key : kFontKeys)
        declared = declared || attribute(key).has_value();
    if (!declared)
        return std::nullopt;
    auto number = [&attribute](QStringView key) -> std::optional<int> {
        const std::optional<QString> text = attribute(key);
        bool ok = false;
        // toInt needs a whole number: " -10 " gives -10, while "10.5" or an empty text leaves ok
        // false.
        const int value = text ? text->trimmed().toInt(&ok) : 0;
        return ok ? std::optional<int>(value) : std::nullopt;
    };
    ControlFont font;
    if (const std::optional<QString> face = attribute(u"font.face"); face && !face->trimmed().isEmpty())
        font.face = face->trimmed();
    if (const std::optional<int> height = number(u"font.height"))
        font.points = ControlFont::pointsFromTextSize(*height);
    if (const std::optional<int> weight = number(u"font.weight"))
        font.weight = *weight;
    font.italic = isYes(attribute(u"font.italic"));
    font.underline = isYes(attribute(u"font.underline"));
    return font;
}

} // namespace rt::widgets
