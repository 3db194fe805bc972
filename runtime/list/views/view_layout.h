#pragma once

#include "view_object.h"

#include "list/def/list_definition.h"
#include "list/props/list_properties.h"
#include "ui/unit_rect.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringView>

#include <vector>

namespace rt::list {

// The layout of a list read for the views: the cells of the detail band left to right
// (the grid's columns, the form's fields), every other object by band, the band heights,
// the tab order, and the one rule from the definition's units to pixels (layout units,
// or pixels when the list says `units = pixels`). Objects and their attributes are read
// from the list's properties, so what Modify set, created or destroyed shows; a layout
// is read again after every such change.
//
// A definition that places none of its columns shows every column, left to right in
// the order declared, as wide as its heading or its type.
class ViewLayout {
public:
    // `definition` is the one the store holds (its columns and edit styles); the
    // properties give the objects. Both must outlive the layout.
    ViewLayout(const ListDefinition& definition, const ListProperties& properties);

    const ListDefinition& definition() const { return *m_definition; }

    const std::vector<ViewObject>& cells() const { return m_cells; }
    int cellIndex(QStringView name) const;          // -1 when no cell is named so
    int cellOfColumn(int column) const;             // the cell of a 0-based column, -1
    // The header text over cell `cell`, null when it has none.
    const ViewObject* heading(int cell) const;
    // A grid column that shows no cell but its heading: the cell is hidden for good and its
    // heading says visible=1.
    bool isHeadingOnly(int cell) const;
    // The objects of `band` that are not cells of the detail band, in layout order.
    const std::vector<ViewObject>& others() const { return m_others; }
    std::vector<const ViewObject*> objects(QStringView band) const;
    const ViewObject* object(QStringView name) const;

    int bandHeight(QStringView band) const;         // in the definition's units, 0 without the band
    // The cells the keyboard reaches, in tab order (ascending, ties left to right).
    const std::vector<int>& tabCells() const { return m_tabCells; }
    // The list's own background, invalid when it sets none.
    QColor background() const { return m_background; }

    // What every object and computed field shows follows from the rows alone: rows read
    // back equal show the same, and need not be shown again. With `currentRowToo` the
    // objects' properties may also read the current row (whose changes are told apart).
    bool readsOnlyRows(bool currentRowToo = false) const;

    bool inPixels() const { return m_pixels; }
    int xToPixels(int x) const;
    int yToPixels(int y) const;
    int xFromPixels(int x) const;
    int yFromPixels(int y) const;
    QRect toPixels(const UnitRect& rect) const;

private:
    ViewObject readObject(const ListProperties::Object& object, int order) const;
    ViewObject unplacedColumn(int column, int x) const;
    void readCellProperties(ViewObject& cell, const ListProperties::Object* object) const;
    std::optional<QString> attribute(const ListProperties::Object* object, QStringView key) const;

    const ListDefinition* m_definition;
    const ListProperties* m_properties;
    std::vector<ViewObject> m_cells;
    std::vector<ViewObject> m_others;
    std::vector<int> m_headings;                    // per cell: index into m_others, -1
    std::vector<int> m_tabCells;
    QColor m_background;
    bool m_pixels = false;
};

} // namespace rt::list
