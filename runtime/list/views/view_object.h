#pragma once

#include "list/def/list_definition.h"
#include "list/expr/property_expression.h"
#include "ui/unit_rect.h"
#include "widgets/control_font.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <Qt>

#include <optional>

class QPalette;

namespace rt::expr {
class EvalContext;
}

namespace rt::list {

// An object of a list's layout as the views show it: a column's or computed field's cell,
// a text, a button, a picture. Read from the list's properties (the definition's layout as
// Modify left it); properties written "default\texpression" are evaluated per row.
struct ViewObject {
    QString name;
    QString kind;                   // column, compute, text, button, picture, line, groupbox, …
    QString band = QStringLiteral("detail");
    int order = 0;                  // place among the layout's objects, for stacking
    int column = -1;                // 0-based in the definition's columns
    int compute = -1;               // 0-based in the definition's computed fields
    UnitRect rect;                  // the default place; x, y and width may have expressions

    // Cells: how the value is shown and edited.
    QString format;                 // display format, empty for general
    QString editMask;
    bool spin = false;              // an edit mask with spin buttons
    QString spinRange;              // "1~500", "1992.01.01~2200.01.01"
    QString editStyle;              // edit, editmask, ddlb, dddw, checkbox, radiobuttons
    QString checkboxText;
    int tabOrder = 0;               // 0: never current by the keyboard, never typed into
    bool displayOnly = false;
    bool password = false;
    bool multiline = false;
    int limit = 0;                  // characters; 0 no limit
    int byteLimit = 0;              // GBK bytes, the width of a char column; 0 no limit
    bool allowEdit = false;         // a drop-down list that also takes typed text
    bool picture = false;           // the value names a picture to show
    QString headingObject;          // the header text of a column, "<name>_t"; empty when none

    // Texts, buttons and pictures.
    QString text;
    QString pictureName;
    bool enabled = true;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;     // the ends of a line
    int border = 0;                 // 0 none, 4 underline, 5 and 6 sunk and raised, others a box

    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    // The font the object declares; without one it draws in the font of the view it stands in.
    std::optional<rt::widgets::ControlFont> font;
    std::optional<rt::expr::PropertyExpression> background;
    std::optional<rt::expr::PropertyExpression> textColor;
    std::optional<rt::expr::PropertyExpression> visible;
    std::optional<rt::expr::PropertyExpression> xExpression;
    std::optional<rt::expr::PropertyExpression> yExpression;
    std::optional<rt::expr::PropertyExpression> widthExpression;
    std::optional<rt::expr::PropertyExpression> textExpression;

    bool isCell() const { return column >= 0 || compute >= 0; }
    bool isColumn() const { return column >= 0; }
    // The index by which expressions and the store's context address the cell's value.
    int valueIndex(const ListDefinition& definition) const
    {
        return column >= 0 ? column : int(definition.columns.size()) + compute;
    }
    // True when the object is hidden on every row (visible=0 without an expression).
    bool isAlwaysHidden() const
    {
        return visible && !visible->hasExpression() && visible->defaultText().trimmed() == u"0";
    }
    // True when the object says it shows (visible=1 without an expression).
    bool isSaidVisible() const
    {
        return visible && !visible->hasExpression() && visible->defaultText().trimmed() == u"1";
    }
    // True when a property of the object may differ from row to row.
    bool hasRowProperties() const;
    // Every property is a plain value or an expression over the rows alone (and, with
    // `currentRowToo`, the current row).
    bool readsOnlyRows(bool currentRowToo = false) const;

    // The font the object is drawn in on screen, `viewFont` when it declares none.
    QFont shownFont(const QFont& viewFont) const;

    bool isVisibleAt(const rt::expr::EvalContext& context, int row) const;
    // Invalid when the object keeps the palette's colour.
    QColor backgroundAt(const rt::expr::EvalContext& context, int row, const QPalette& palette) const;
    QColor textColorAt(const rt::expr::EvalContext& context, int row, const QPalette& palette) const;
    UnitRect rectAt(const rt::expr::EvalContext& context, int row) const;
    QString textAt(const rt::expr::EvalContext& context, int row) const;
};

} // namespace rt::list
