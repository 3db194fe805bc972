/*
 * Collects the print settings of a list in two layers. The overload for a definition starts from
 * the struct's defaults and applies what the definition gives; the one for properties starts from
 * that result and lets the list's current settings override it. A number that is absent or
 * unreadable leaves the layer below in place. Margins are read from the definition alone, and
 * neither overload fills objectTexts.
 */
#include "print_settings.h"

#include "list/def/list_definition.h"
#include "list/props/list_properties.h"
#include "list/props/list_setting.h"

#include <algorithm>

namespace rt::list {
namespace {

std::optional<int> number(const ListDefinition& definition, QStringView key)
{
    const std::optional<QString> text = definition.properties.value(key);
    if (!text)
        return std::nullopt;
    QString bare = text->trimmed();
    // A value may stand in quotes, so "'9'" reads as 9. Both ends must carry the same quote, and
    // the size check keeps a lone quote from counting as both.
    if (bare.size() >= 2 && (bare.front() == u'\'' || bare.front() == u'"') && bare.back() == bare.front())
        bare = bare.mid(1, bare.size() - 2).trimmed();
    bool ok = false;
    const int value = bare.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

PrintSettings PrintSettings::of(const ListProperties& properties)
{
    PrintSettings settings = properties.definition() ? of(*properties.definition()) : PrintSettings{};
    auto setting = [&properties](QStringView name) -> std::optional<QString> {
        const ListSetting* found = ListSetting::find(name);
        return found ? std::optional<QString>(properties.setting(*found)) : std::nullopt;
    };
    // An unknown setting becomes an empty text, which is no integer, so it ends as nullopt like an
    // unreadable one.
    auto integer = [&setting](QStringView name) { return integerOf(setting(name).value_or(QString())); };
    // The code is stored unchecked; PaperSize::pageSize() reads an unknown one as A4.
    if (auto paper = integer(u"print.paper.size"))
        settings.paperSize = *paper;
    if (auto orientation = integer(u"print.orientation"))
        settings.orientation = *orientation;
    if (auto zoom = integer(u"zoom"))
        settings.layoutZoom = boundedLayoutZoom(*zoom);
    if (auto zoom = integer(u"print.preview.zoom"))
        settings.previewZoom = boundedPreviewZoom(*zoom);
    // Only "yes" in any case turns the rulers on here; another text turns them off, even if the
    // definition had them on. The definition also accepts "1" and "true".
    if (auto rulers = setting(u"print.preview.rulers"))
        settings.rulers = rulers->trimmed().compare(u"yes", Qt::CaseInsensitive) == 0;
    if (auto range = setting(u"print.page.range"))
        settings.pageRange = *range;
    return settings;
}

int PrintSettings::boundedLayoutZoom(int percent)
{
    // 30 becomes 50, while 400 stays 400.
    return std::max(kMinLayoutZoom, percent);
}

int PrintSettings::boundedPreviewZoom(int percent)
{
    // 5 becomes 10 and 150 becomes 100.
    return std::clamp(percent, kMinPreviewZoom, kMaxPreviewZoom);
}

PrintSettings PrintSettings::of(const ListDefinition& definition)
{
    PrintSettings settings;
    if (auto paper = number(definition, u"print.paper.size"))
        settings.paperSize = *paper;
    if (auto orientation = number(definition, u"print.orientation"))
        settings.orientation = *orientation;
    if (auto zoom = number(definition, u"zoom"))
        settings.layoutZoom = boundedLayoutZoom(*zoom);
    if (auto zoom = number(definition, u"print.preview.zoom"))
        settings.previewZoom = boundedPreviewZoom(*zoom);
    // Each margin is taken on its own, so a definition giving only the left one keeps the other
    // three defaults. Negative margins count as 0.
    if (auto left = number(definition, u"print.margin.left"))
        settings.margins.setLeft(std::max(0, *left));
    if (auto right = number(definition, u"print.margin.right"))
        settings.margins.setRight(std::max(0, *right));
    if (auto top = number(definition, u"print.margin.top"))
        settings.margins.setTop(std::max(0, *top));
    if (auto bottom = number(definition, u"print.margin.bottom"))
        settings.margins.setBottom(std::max(0, *bottom));
    if (auto range = definition.properties.value(u"print.page.range"))
        settings.pageRange = *range;
    if (auto rulers = definition.properties.value(u"print.preview.rulers")) {
        const QString folded = rulers->trimmed().toLower();
        settings.rulers = folded == u"yes" || folded == u"1" || folded == u"true";
    }
    return settings;
}

} // namespace rt::list
