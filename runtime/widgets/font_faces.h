#pragma once

#include "control_font.h"

#include <QFont>
#include <QStringList>
#include <QStringView>

namespace rt::widgets {

// The installed families that stand for one of the system's face names, best first: the
// one CJK sans face for every name, Chinese or Latin (宋体, 黑体, Arial, Tahoma, System …),
// as its own Latin letters and digits sit well beside its Chinese. Unknown faces take it too.
QStringList installedFamilies(QStringView face);

// Registers the face names as font substitutions once, so a QFont that names
// "宋体" directly (a definition's font, a style sheet) finds an installed font too.
void installFaceSubstitutions();

QFont systemFont(const ControlFont& declared);

// Makes the system's default font (宋体, 9 points, in the face above) the application's, so a
// control that declares no font of its own draws in the face and size its layout units were
// made for, not in the platform's default.
void installDefaultFont();

} // namespace rt::widgets
