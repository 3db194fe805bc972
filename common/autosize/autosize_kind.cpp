#include "autosize_kind.h"

#include "list/views/list_control.h"
#include "widgets/line.h"
#include "widgets/picture_control.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>

namespace common {

AutosizeKind autosizeKindOf(const QWidget* control)
{
    if (qobject_cast<const rt::list::ListControl*>(control))
        return AutosizeKind::List;
    if (qobject_cast<const rt::widgets::Line*>(control))
        return AutosizeKind::Line;
    if (qobject_cast<const QAbstractButton*>(control) || qobject_cast<const rt::widgets::PictureControl*>(control)
        || qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractItemView*>(control)
        || qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control)
        || qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QTabWidget*>(control)
        || qobject_cast<const QGroupBox*>(control) || qobject_cast<const QScrollBar*>(control)
        || qobject_cast<const QLineEdit*>(control) || qobject_cast<const QLabel*>(control))
        return AutosizeKind::Recorded;
    return AutosizeKind::PassedOver;
}

} // namespace common
