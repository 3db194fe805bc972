#pragma once

#include <QString>
#include <QStringView>

namespace rt::pictures {

// A picture name as the declarations give it ("res\登录1.jpg", ".\pic.bmp") in the
// form the look-ups use: blanks at both ends removed, "\" as "/", no leading "./"
// and no doubled separators ("res/登录1.jpg", "pic.bmp"). Letter case is kept; the
// look-ups ignore it.
QString normalisedName(QStringView name);

// Stock pictures of the window runtime are bare names ending in "!" ("AppIcon!").
bool isStockName(QStringView normalised);

// The file name without folder and extension, less a trailing hover or highlight
// mark ("_1", or a single 1 or 2 after a non-digit): what a stand-in shows as its
// caption ("res/登录2.jpg" → "登录", "pic/kj01.ico" → "kj01").
QString captionOf(QStringView normalised);

} // namespace rt::pictures
