#include "read_only_drop_down.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace rt::list {

namespace {

constexpr const char* kReadOnly = "rtReadOnlyDropDown";

// Stops what would open the list or change the choice of a box marked read-only.
class ReadOnlyFilter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->property(kReadOnly).toBool())
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return true;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Moving on stays the list's: Tab, Enter and Esc go on to it.
            return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return && key != Qt::Key_Enter
                && key != Qt::Key_Escape;
        }
        default:
            return false;
        }
    }
};

// One filter for every box, installed once: installed again it would run before the list's own
// filter, installed later, and keep the press the list reports as a click from it.
void watch(QObject& watched, bool readOnly)
{
    static ReadOnlyFilter filter;
    if (!watched.property(kReadOnly).isValid())
        watched.installEventFilter(&filter);
    watched.setProperty(kReadOnly, readOnly);
}

} // namespace

void setDropDownReadOnly(QComboBox& box, bool readOnly)
{
    box.setEnabled(true);
    watch(box, readOnly);
    if (QLineEdit* line = box.lineEdit()) {
        line->setReadOnly(readOnly);
        watch(*line, readOnly);
    }
}

} // namespace rt::list
