/*
 * Finds the label that names a control by geometry alone. The parent's direct QLabel children that
 * are not hidden or blank are measured against the control's rectangle, and the winner's text is
 * tidied for a message. Rectangles and labels are collected side by side, so one index serves both
 * lists.
 */
#include "field_label.h"

#include <QLabel>

#include <limits>

namespace rt::widgets {
namespace {

bool onTheLineOf(const QRect& text, const QRect& field)
{
    const int middle = field.center().y();
    return text.top() <= middle && text.bottom() >= middle;
}

bool overTheWidthOf(const QRect& text, const QRect& field)
{
    return text.left() <= field.right() && text.right() >= field.left();
}

bool isLatinLetterOrDigit(QChar c)
{
    return c.unicode() < 0x80 && c.isLetterOrNumber();
}

} // namespace

int labellingText(const QRect& field, const std::vector<QRect>& texts)
{
    int left = -1;
    int leftGap = std::numeric_limits<int>::max();
    int above = -1;
    int aboveGap = std::numeric_limits<int>::max();
    for (int i = 0; i < int(texts.size()); ++i) {
        const QRect& text = texts[i];
        // With a field starting at x 100, a text ending at 90 (gap 10) beats one ending at 60 (gap
        // 40). On equal gaps the earlier text stays.
        if (text.right() <= field.left() && onTheLineOf(text, field)) {
            if (field.left() - text.right() < leftGap) {
                leftGap = field.left() - text.right();
                left = i;
            }
        } else if (text.bottom() <= field.top() && overTheWidthOf(text, field)) {
            if (field.top() - text.bottom() < aboveGap) {
                aboveGap = field.top() - text.bottom();
                above = i;
            }
        }
    }
    // A text on the field's line wins even when one above it is closer.
    return left >= 0 ? left : above;
}

QString labelOfControl(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return QString();
    std::vector<const QLabel*> labels;
    std::vector<QRect> places;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->isHidden() && !label->text().trimmed().isEmpty()) {
            labels.push_back(label);
            places.push_back(label->geometry());
        }
    }
    const int found = labellingText(control.geometry(), places);
    return found >= 0 ? labelInMessage(labels[found]->text()) : QString();
}

QString labelInMessage(const QString& label)
{
    QString shown = label;
    shown.replace(u'\n', QString());
    shown = shown.trimmed();
    // Trimming after each cut lets "单位： :" lose both colons.
    while (shown.endsWith(u':') || shown.endsWith(u'：'))
        shown = shown.chopped(1).trimmed();
    QString kept;
    for (int i = 0; i < shown.size(); ++i) {
        if (!shown[i].isSpace()) {
            kept += shown[i];
            continue;
        }
        int next = i;
        while (next < shown.size() && shown[next].isSpace())
            ++next;
        // A run of blanks shrinks to one between Latin letters or digits ("A  B" gives "A B") and
        // vanishes elsewhere.
        if (!kept.isEmpty() && next < shown.size() && isLatinLetterOrDigit(kept.back()) && isLatinLetterOrDigit(shown[next]))
            kept += u' ';
        // The loop's own increment then lands on the first character after the blanks.
        i = next - 1;
    }
    return kept;
}

} // namespace rt::widgets
