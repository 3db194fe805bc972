#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace rt::widgets {
class PictureControl;
}

namespace common {

// Lets the operator choose a bitmap ("选择图片文件") and returns the file's bytes, none when
// the choice is cancelled or the file cannot be read. A choice clears the picture shown in
// `p_1`; showing the bytes is the caller's part.
std::optional<QByteArray> gf_open_pic(rt::widgets::PictureControl& p_1);

// How many reads of at most 32765 bytes a file of `length` bytes takes (at least one).
int pictureReadCount(qint64 length);

} // namespace common
