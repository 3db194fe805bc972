#pragma once

#include <QString>

#include <optional>

namespace rt::pictures {

// The file `relative` ("res/LOGO1.jpg", separators "/") below `root`, matching each
// part of the path without regard to letter case; an exact match wins over others.
// Works for folders on disk and for resource roots (":/pictures"). None when no
// file matches.
std::optional<QString> findCaseBlind(const QString& root, const QString& relative);

} // namespace rt::pictures
