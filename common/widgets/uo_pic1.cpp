/*
 * Picture button whose hover look is carried entirely by its picture's file name. Pointer moves
 * reach hovered(), which raises the shared flag and switches to the highlighted name; showNormal()
 * switches back when called from outside.
 */
#include "uo_pic1.h"

#include "common/globals/app_globals.h"
#include "text/gbk.h"
#include "widgets/mouse_event_reporter.h"
#include "widgets/pointer_shape.h"

namespace common {

namespace {
// Counted in bytes, not characters; a name of exactly this length still counts as the bare stem.
constexpr int kStemBytes = 16;
}

uo_pic1::uo_pic1(const QString& name, const QString& pictureName, const rt::UnitRect& rect,
                 QWidget* parent)
    : PictureControl(name, pictureName, rect, parent)
{
    setCursor(rt::widgets::pointerShape(u"HyperLink!"));
    setOriginalSize(true);
    connect(&mouse(), &rt::widgets::MouseEventReporter::moved, this,
            [this](uint, int x, int y) { hovered(x, y); });
}

void uo_pic1::hovered(int x, int y)
{
    // A move reported on the button's very edge is not a hover.
    if (x <= 0 || y <= 0)
        return;
    // Raised on every accepted move, even when the hover picture is already showing.
    globals().u_ifmove = true;
    showHover();
}

void uo_pic1::showHover()
{
    const QString name = m_rule.highlighted(pictureName());
    // Moves arrive in quick succession; the picture is set only when its name really changes.
    if (name != pictureName())
        setPictureName(name);
}

void uo_pic1::showNormal()
{
    if (rt::text::byteLength(pictureName()) <= kStemBytes)
        return;
    const QString name = m_rule.normal(pictureName());
    if (name != pictureName())
        setPictureName(name);
}

} // namespace common
