/*
 * Takes a snapshot of where a window's named controls stand and compares two such snapshots, one
 * from before a change and one from after. Both sides of a comparison are turned into text first,
 * so one failure message shows position and size together.
 */
#include "control_places.h"

#include "ui/unit_geometry.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace test {

namespace {

std::string described(int x, int y, int width, int height)
{
    return std::to_string(x) + ',' + std::to_string(y) + ' ' + std::to_string(width) + 'x' + std::to_string(height);
}

} // namespace

std::map<QString, ControlPlace> controlPlaces(const QWidget& parent)
{
    std::map<QString, ControlPlace> places;
    for (QObject* child : parent.children()) {
        auto* control = qobject_cast<QWidget*>(child);
        // The name is the map's key, so a child without one is left out.
        if (control && !control->objectName().isEmpty())
            places[control->objectName()] = {control->geometry(), rt::layout::geometry(control)};
    }
    return places;
}

void expectOnlySized(const std::map<QString, ControlPlace>& before, const std::map<QString, ControlPlace>& after,
                     const std::map<QString, QSize>& sized, const std::string& when)
{
    // Equal counts and the at() below together demand the same names on both sides: a control
    // missing from `before` throws there.
    ASSERT_EQ(after.size(), before.size()) << when;
    for (const auto& [name, place] : after) {
        const ControlPlace& was = before.at(name);
        const auto resized = sized.find(name);
        if (resized == sized.end()) {
            const QRect& p = place.pixels;
            const QRect& w = was.pixels;
            EXPECT_EQ(described(p.x(), p.y(), p.width(), p.height()), described(w.x(), w.y(), w.width(), w.height()))
                << name.toStdString() << " moved or changed size " << when;
            continue;
        }
        // Position from before, size from `sized`: a control at 10,20 of 100x50 given 200x50 must
        // now read "10,20 200x50".
        const QSize size = resized->second;
        EXPECT_EQ(described(place.units.x, place.units.y, place.units.width, place.units.height),
                  described(was.units.x, was.units.y, size.width(), size.height()))
            << name.toStdString() << ' ' << when;
    }
}

} // namespace test
