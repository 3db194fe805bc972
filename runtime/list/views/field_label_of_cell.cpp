/*
 * Finds the words that label a cell by trying its grid heading, then the form's texts near it,
 * then the column's declared heading, and stopping at the first that is not empty once cleaned by
 * labelInMessage().
 */
#include "field_label_of_cell.h"

#include "view_layout.h"

#include "widgets/field_label.h"

namespace rt::list {
namespace {

// Stays in layout units: field and texts are only compared with each other, so no pixels are
// needed.
QRect rectOf(const ViewObject& object)
{
    return QRect(object.rect.x, object.rect.y, object.rect.width, object.rect.height);
}

QString formLabel(const ViewLayout& layout, const ViewObject& field)
{
    std::vector<const ViewObject*> texts;
    std::vector<QRect> places;
    for (const ViewObject& other : layout.others()) {
        if (other.kind == u"text" && other.band == field.band && !other.text.trimmed().isEmpty()) {
            texts.push_back(&other);
            places.push_back(rectOf(other));
        }
    }
    // The answer is an index into places, which texts matches entry for entry.
    const int found = rt::widgets::labellingText(rectOf(field), places);
    return found >= 0 ? texts[found]->text : QString();
}

} // namespace

QString fieldLabel(const ViewLayout& layout, int cell)
{
    const ViewObject& shown = layout.cells()[cell];
    const ViewObject* heading = layout.heading(cell);
    QString label = rt::widgets::labelInMessage(heading ? heading->text : QString());
    if (label.isEmpty())
        label = rt::widgets::labelInMessage(formLabel(layout, shown));
    if (label.isEmpty() && shown.isColumn())
        label = rt::widgets::labelInMessage(layout.definition().columns[shown.column].heading);
    return label;
}

} // namespace rt::list
