#pragma once

#include "control_font.h"

#include <QFont>
#include <QStringList>
#include <QStringView>

namespace rt::widgets {

// The installed families that stand for one of the system's face names, best first.
// Chinese faces map to the CJK families of the machine (宋体, 楷体_GB2312 and 隶书 to the
// serif, 黑体 to the sans), the Latin interface faces (Arial, Tahoma, MS Sans Serif,
// System) to the sans, whose Latin letters are close to theirs and which holds the
// Chinese characters the texts mix in. Unknown faces take the sans.
QStringList installedFamilies(QStringView face);

// Registers the face names as font substitutions once, so a QFont that names
// "宋体" directly (a definition's font, a style sheet) finds an installed font too.
void installFaceSubstitutions();

QFont systemFont(const ControlFont& declared);

} // namespace rt::widgets
