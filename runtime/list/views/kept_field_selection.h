#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QString>

class QWidget;

namespace rt::list {

// The caret and selection of a field's line edit over a press beside the field: a press on a
// text, a display-only field or the band takes the focus into the form, which gives it straight
// back to the field, and a line edit that loses the focus drops its selection. Kept as the
// focus leaves, put back as it returns, the field stays as it was: the keys typed next replace
// the text it showed selected.
class KeptFieldSelection {
public:
    // `editor` (a line edit, or a field with one inside) is losing the focus into its form.
    void keep(QWidget* editor);
    // The focus is back in `editor`: the kept caret and selection return when it is the field
    // kept and its text is as it was. Forgotten either way.
    void restore(QWidget* editor);
    // Whether a field's caret and selection wait to be put back.
    bool keeping() const { return !m_line.isNull(); }

private:
    QPointer<QLineEdit> m_line;
    QString m_text;
    int m_anchor = 0;
    int m_cursor = 0;
};

} // namespace rt::list
