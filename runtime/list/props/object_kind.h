#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace rt::list {

// The kinds of objects a list's layout holds, as bits so a property can name the
// kinds that have it.
enum class ObjectKind : unsigned {
    Column = 1u << 0,
    Compute = 1u << 1,
    Text = 1u << 2,
    Button = 1u << 3,
    Picture = 1u << 4,
    Line = 1u << 5,
    GroupBox = 1u << 6,
    Rectangle = 1u << 7,
    Ellipse = 1u << 8,
    Report = 1u << 9,
};

// The kind of a LayoutObject by its `kind` word ("column", "text", "picture", …).
std::optional<ObjectKind> objectKindOfLayout(QStringView word);
// The LayoutObject `kind` word of a kind.
QString layoutWordOf(ObjectKind kind);
// What Describe answers for ".type": a picture is a "bitmap", the rest by their word.
QString typeNameOf(ObjectKind kind);
// The kind a Modify "create <word>(…)" makes: bitmap, text, line, rectangle, ellipse,
// groupbox or button, in any case. Columns, computed fields and reports are not created.
std::optional<ObjectKind> objectKindOfCreate(QStringView word);

} // namespace rt::list
