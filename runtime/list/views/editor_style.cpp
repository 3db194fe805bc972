#include "editor_style.h"

#include <QFontMetrics>
#include <QStringList>

namespace rt::list {

QString compactEditorStyle(const QFont& face)
{
    const QString family = face.families().isEmpty() ? face.family() : face.families().constFirst();
    return QStringLiteral("QLineEdit, QAbstractSpinBox, QPlainTextEdit { border: 1px solid #8e9cab; padding: 0px 1px;"
                          " font-family: \"%1\"; font-size: %2pt; }"
                          "QLineEdit:read-only, QAbstractSpinBox:read-only { border-color: #b8c2cc; }")
        .arg(family)
        .arg(face.pointSize());
}

int oneLineFieldHeight(const QFont& face)
{
    // The line, the edit's own margin of one pixel above and below, and the border.
    return QFontMetrics(face).height() + 4;
}

} // namespace rt::list
