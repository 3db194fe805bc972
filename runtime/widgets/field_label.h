#pragma once

#include <QRect>
#include <QString>

#include <vector>

class QWidget;

namespace rt::widgets {

// The text that labels a field in its layout: among `texts`, the nearest one that ends left
// of the field on its line (its height takes in the field's middle), else the nearest one just
// above the field and over its width. -1 when none labels it.
int labellingText(const QRect& field, const std::vector<QRect>& texts);

// The words of the static text that labels `control` among the controls beside it in its
// window, as a message names it; empty when none does.
QString labelOfControl(const QWidget& control);

// A label as a message names its field: without the blanks that space its characters out and
// the colon it ends with ("单        位：" names 单位). Blanks between two Latin words stay.
QString labelInMessage(const QString& label);

} // namespace rt::widgets
