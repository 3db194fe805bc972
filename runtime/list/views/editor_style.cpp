/*
 * Turns a font into style sheet text for a list's editors and into the height one line of it
 * needs; compactEditorStyle() sets the declarations of editorFontRules() into its first rule.
 */
#include "editor_style.h"

#include <QFontMetrics>
#include <QStringList>

namespace rt::list {

QString editorFontRules(const QFont& face)
{
    const QString family = face.families().isEmpty() ? face.family() : face.families().constFirst();
    QString rules = QStringLiteral(" font-family: \"%1\"; font-size: %2pt;").arg(family).arg(face.pointSize());
    // Weight, italics and underline are written only where they differ from a plain face.
    if (face.weight() != QFont::Normal)
        rules += QStringLiteral(" font-weight: %1;").arg(int(face.weight()));
    if (face.italic())
        rules += QStringLiteral(" font-style: italic;");
    if (face.underline())
        rules += QStringLiteral(" text-decoration: underline;");
    return rules;
}

QString compactEditorStyle(const QFont& face)
{
    return QStringLiteral("QLineEdit, QAbstractSpinBox, QPlainTextEdit { border: 1px solid #8e9cab; padding: 0px 1px;"
                          "%1 }"
                          "QLineEdit:read-only, QAbstractSpinBox:read-only { border-color: #b8c2cc; }")
        .arg(editorFontRules(face));
}

// A face whose line is 16 pixels high needs 20.
int oneLineFieldHeight(const QFont& face)
{
    // The line, the edit's own margin of one pixel above and below, and the border.
    return QFontMetrics(face).height() + 4;
}

} // namespace rt::list
