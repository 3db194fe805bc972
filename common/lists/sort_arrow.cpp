/*
 * Builds the Modify texts for an arrow picture named p_<column>. The text of createSortArrow has
 * to be applied first, since the other two address the picture by that name: one swaps its file,
 * the other removes it.
 */
#include "sort_arrow.h"

namespace common {
namespace {

QString pictureFile(bool ascending)
{
    return ascending ? QStringLiteral("ORDERUP.BMP") : QStringLiteral("ORDERDW.BMP");
}

} // namespace

QString createSortArrow(const QString& column, int initialX, bool ascending)
{
    // The number before the tab is the starting x, the expression after it the live one: a column
    // at 100 with width 300 puts the arrow at 330.
    return QStringLiteral("create bitmap(band=foreground filename=\"%1\"  x=\"%2\tInteger(describe('%3.X')) + "
                          "(Integer(describe('%3.Width')) - 70)\" y=\"24\"  height=\"33\" width=\"51\" border=\"0\" "
                          "name=p_%3 visible=\"1\")")
        .arg(pictureFile(ascending), QString::number(initialX), column);
}

QString sortArrowPicture(const QString& column, bool ascending)
{
    return QStringLiteral("p_%1.filename = \"%2\"").arg(column, pictureFile(ascending));
}

QString destroySortArrow(const QString& column)
{
    return QStringLiteral("DESTROY p_") + column;
}

} // namespace common
