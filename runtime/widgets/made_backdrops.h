#pragma once

#include "backdrop_painter.h"

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QStringView>

#include <optional>
#include <vector>

namespace rt::pictures {

class IconTheme;

// Where the program carries the backdrops drawn when it was built.
inline constexpr char16_t kMadeBackdrops[] = u":/made-backdrops/backdrops.bin";

// The backdrops the build draws: those the first screens show (the welcome window's picture,
// the log-in window's backdrop and its four button faces), at their catalogue sizes.
std::vector<BackdropRequest> backdropsMadeAtBuild();

struct MadeBackdrop {
    BackdropRequest request;
    QImage image;   // as drawBackdrop draws it: premultiplied ARGB
};

// The set of drawn backdrops with what they were drawn under (drawingFacts and the
// stamps of filesDrawnFrom), each picture's pixels as they lie in memory.
QByteArray writeMadeBackdrops(const QByteArray& facts, const QByteArray& stamps,
                              const std::vector<MadeBackdrop>& backdrops);

// The backdrop drawn at build time for `request`, where this run would draw the same
// pixels: the same facts, every stamped file unchanged. None otherwise, or where the
// build drew none. The pixmap shows the pixels where they lie in the program (copied once
// where they do not lie on a word boundary).
std::optional<QPixmap> madeBackdrop(const BackdropRequest& request, const IconTheme& theme,
                                    QStringView resource = kMadeBackdrops);

} // namespace rt::pictures
