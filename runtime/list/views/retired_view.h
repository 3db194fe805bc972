#pragma once

#include "kept_layouts.h"

class QObject;
class QWidget;

namespace rt::list {

// Lets go of a list's view (a grid or a form) while an event of one of its editors may still be
// on its way through it: the view leaves the control and the rows at once (hidden, cut off from
// `store`, its queued updates dropped) and is deleted once the event loop is back, what it reads
// (its layout, drop-down children and editor factory in `parts`) kept until it is gone.
void retireView(QWidget* view, const QObject* store, ReadLayout parts);

} // namespace rt::list
