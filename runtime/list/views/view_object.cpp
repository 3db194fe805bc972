/*
 * Works out what one object of a layout shows in a given row: its visibility, colours, place and
 * text. Each method evaluates the property expression read for it, if there is one, and colorOf or
 * intOf turns the result into a colour or number. A null or unreadable number falls back to the
 * fixed value, and such a colour comes back invalid.
 */
#include "view_object.h"

#include "widgets/color_code.h"
#include "widgets/font_faces.h"

#include <QPalette>

namespace rt::list {
namespace {

// A colour property as the system writes colours: a colour long, or text holding one.
QColor colorOf(const rt::Value& value, const QPalette& palette)
{
    if (value.isNull())
        return {};
    bool ok = true;
    // Text " 255 " gives 255, while "red" clears `ok` and gives an invalid colour; other kinds
    // leave `ok` true.
    const qint64 code = value.kind() == rt::Value::Kind::Text ? value.toString().trimmed().toLongLong(&ok)
                                                                : value.toInteger();
    if (!ok)
        return {};
    return rt::widgets::ColorCode(code).color(palette);
}

int intOf(const rt::Value& value, int fallback)
{
    if (value.isNull())
        return fallback;
    if (value.kind() == rt::Value::Kind::Text) {
        bool ok = false;
        const int number = value.toString().trimmed().toInt(&ok);
        return ok ? number : fallback;
    }
    return int(value.toInteger());
}

} // namespace

bool ViewObject::hasRowProperties() const
{
    // The same seven properties are listed in readsOnlyRows; a new one that can hold an expression
    // belongs in both.
    for (const auto* property : {&background, &textColor, &visible, &xExpression, &yExpression, &widthExpression,
                                 &textExpression}) {
        if (*property && (*property)->hasExpression())
            return true;
    }
    return false;
}

bool ViewObject::readsOnlyRows(bool currentRowToo) const
{
    for (const auto* property : {&background, &textColor, &visible, &xExpression, &yExpression, &widthExpression,
                                 &textExpression}) {
        // A property that was not given reads nothing and so passes.
        if (*property && !(*property)->readsOnlyRows(currentRowToo))
            return false;
    }
    return true;
}

QFont ViewObject::shownFont(const QFont& viewFont) const
{
    return font ? rt::widgets::systemFont(*font) : viewFont;
}

bool ViewObject::isVisibleAt(const rt::expr::EvalContext& context, int row) const
{
    if (!visible)
        return true;
    // The fallback of 1 keeps the object shown when the result is null or no number; only a 0
    // hides it.
    return intOf(visible->value(context, row), 1) != 0;
}

QColor ViewObject::backgroundAt(const rt::expr::EvalContext& context, int row, const QPalette& palette) const
{
    return background ? colorOf(background->value(context, row), palette) : QColor();
}

QColor ViewObject::textColorAt(const rt::expr::EvalContext& context, int row, const QPalette& palette) const
{
    return textColor ? colorOf(textColor->value(context, row), palette) : QColor();
}

UnitRect ViewObject::rectAt(const rt::expr::EvalContext& context, int row) const
{
    // Starts from the fixed rectangle, so a null x keeps rect.x; the height never varies by row.
    UnitRect at = rect;
    if (xExpression && xExpression->hasExpression())
        at.x = intOf(xExpression->value(context, row), rect.x);
    if (yExpression && yExpression->hasExpression())
        at.y = intOf(yExpression->value(context, row), rect.y);
    if (widthExpression && widthExpression->hasExpression())
        at.width = intOf(widthExpression->value(context, row), rect.width);
    return at;
}

QString ViewObject::textAt(const rt::expr::EvalContext& context, int row) const
{
    if (textExpression && textExpression->hasExpression())
        return textExpression->value(context, row).toString();
    return text;
}

} // namespace rt::list
