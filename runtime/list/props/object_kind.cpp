/*
 * Translates between object kinds and the words used for them, all from one table. Layouts and
 * Modify or Describe use different words for a picture, "picture" and "bitmap", so each direction
 * has to search the right column.
 */
#include "object_kind.h"

#include <array>

namespace rt::list {
namespace {

// `layout` is the word in a definition, `type` the one Describe answers and a create statement
// uses.
struct KindWords {
    ObjectKind kind;
    QLatin1StringView layout;
    QLatin1StringView type;
    bool creatable;
};

// Every kind needs a row: wordsOf() falls back to the first one, so a kind left out would be
// presented as a column.
constexpr std::array kKinds{
    KindWords{ObjectKind::Column, QLatin1StringView("column"), QLatin1StringView("column"), false},
    KindWords{ObjectKind::Compute, QLatin1StringView("compute"), QLatin1StringView("compute"), false},
    KindWords{ObjectKind::Text, QLatin1StringView("text"), QLatin1StringView("text"), true},
    KindWords{ObjectKind::Button, QLatin1StringView("button"), QLatin1StringView("button"), true},
    KindWords{ObjectKind::Picture, QLatin1StringView("picture"), QLatin1StringView("bitmap"), true},
    KindWords{ObjectKind::Line, QLatin1StringView("line"), QLatin1StringView("line"), true},
    KindWords{ObjectKind::GroupBox, QLatin1StringView("groupbox"), QLatin1StringView("groupbox"), true},
    KindWords{ObjectKind::Rectangle, QLatin1StringView("rectangle"), QLatin1StringView("rectangle"), true},
    KindWords{ObjectKind::Ellipse, QLatin1StringView("ellipse"), QLatin1StringView("ellipse"), true},
    KindWords{ObjectKind::Report, QLatin1StringView("report"), QLatin1StringView("report"), false},
};

const KindWords& wordsOf(ObjectKind kind)
{
    for (const KindWords& words : kKinds) {
        if (words.kind == kind)
            return words;
    }
    return kKinds.front();
}

} // namespace

// "bitmap" is not a layout word and gives no value; ListProperties::object() then puts in a
// default kind of its own.
std::optional<ObjectKind> objectKindOfLayout(QStringView word)
{
    for (const KindWords& words : kKinds) {
        if (word.compare(words.layout, Qt::CaseInsensitive) == 0)
            return words.kind;
    }
    return std::nullopt;
}

QString layoutWordOf(ObjectKind kind)
{
    return wordsOf(kind).layout;
}

QString typeNameOf(ObjectKind kind)
{
    return wordsOf(kind).type;
}

// Matches the type word, so "bitmap" makes a Picture and "picture" gives no value. "column" gives
// none either, as its row is not creatable.
std::optional<ObjectKind> objectKindOfCreate(QStringView word)
{
    for (const KindWords& words : kKinds) {
        if (words.creatable && word.compare(words.type, Qt::CaseInsensitive) == 0)
            return words.kind;
    }
    return std::nullopt;
}

} // namespace rt::list
