/*
 * Creates one child widget per chosen object of the bands, stacked from top to bottom, and then
 * keeps two things current for the row being shown. refresh() reads visibility, text and colours;
 * place() works out the geometry. Both walk m_shown, which is filled only in the constructor. The
 * strip keeps plain pointers to the store, the layout and its objects, so these must outlive it.
 */
#include "band_strip.h"

#include "cell_text.h"
#include "layout_shapes.h"
#include "view_layout.h"

#include "list/store/list_store.h"
#include "text/display_format.h"

#include <QApplication>
#include <QLabel>

namespace rt::list {

namespace {

// A column or computed field of a number type: its totals may outgrow the box.
bool showsFigures(const ListDefinition& definition, const ViewObject& object)
{
    if (object.isColumn())
        return definition.columns[size_t(object.column)].type.isNumeric();
    // The sign is tested first, so a negative index never reaches the computed fields.
    return object.compute >= 0 && definition.computes[size_t(object.compute)].type.isNumeric();
}

} // namespace

BandStrip::BandStrip(const ListStore& store, const ViewLayout& layout, const QStringList& bands, QWidget* parent,
                     const Choice& shows)
    : QWidget(parent), m_store(&store), m_layout(&layout)
{
    for (const QString& band : bands) {
        const int height = layout.yToPixels(layout.bandHeight(band));
        for (const ViewObject* object : layout.objects(band)) {
            if ((object->kind != u"text" && !object->isCell() && !isShape(*object)) || (shows && !shows(*object)))
                continue;
            if (isShape(*object)) {
                QWidget* shape = newShape(*object, this);
                shape->setObjectName(object->name);
                // m_height still holds the height of the bands above, which is this band's top.
                m_shown.push_back({object, shape, nullptr, m_height});
                continue;
            }
            auto* label = new FramedLabel(*object, this);
            label->setObjectName(object->name);
            label->setShowsFigures(showsFigures(store.definition(), *object));
            m_shown.push_back({object, label, label, m_height});
        }
        // Bands of 20 and 30 pixels get the tops 0 and 20 and a strip of 50. A band without
        // objects takes no room, but one whose objects `shows` all turned down still does.
        if (!layout.objects(band).empty())
            m_height += height;
    }
    setFixedHeight(m_height);
    // Reads contents only: the widgets get their geometry from the first setPlacement(), setRow()
    // or place().
    refresh();
}

void BandStrip::setPlacement(Placement placement)
{
    m_placement = std::move(placement);
    place();
}

QString BandStrip::textOf(const ViewObject& object, int row) const
{
    if (!object.isCell())
        return object.textAt(m_store->context(), row);
    if (row > 0)
        return cell_text::display(*m_store, object, row);
    // No rows: a computed field still reads (a total of nothing); a column shows nothing.
    if (object.compute < 0)
        return QString();
    const ComputedField& field = m_store->definition().computes[object.compute];
    if (!field.compiled)
        return QString();
    // Evaluated for row 0, as there is none to read. A result that does not convert to the field's
    // type is formatted as it came.
    rt::Value value = field.compiled->evaluate(m_store->context(), 0);
    if (std::optional<rt::Value> typed = field.type.coerce(value))
        value = *typed;
    return rt::text::formatValue(value, object.format);
}

void BandStrip::setRow(int row)
{
    m_row = row;
    refresh();
    place();
}

int BandStrip::shownRow() const
{
    // An empty store gives 0 here, which textOf() takes as having no rows.
    return m_row > 0 ? m_row : m_store->rowCount();
}

void BandStrip::refreshLater()
{
    // A set flag means a refresh is already due, so a hundred writes queue one call. A hidden
    // strip keeps the flag past that call and catches up when it is painted.
    if (m_stale)
        return;
    m_stale = true;
    update();
    QMetaObject::invokeMethod(this, [this] {
        if (!isHidden())
            refreshIfStale();
    }, Qt::QueuedConnection);
}

void BandStrip::refreshIfStale()
{
    if (m_stale)
        refresh();
}

void BandStrip::paintEvent(QPaintEvent*)
{
    // The labels are painted after the strip: they show what they read here.
    refreshIfStale();
}

void BandStrip::refresh()
{
    m_stale = false;
    const int row = shownRow();
    for (const Shown& shown : m_shown) {
        const ViewObject& object = *shown.object;
        const bool visible = object.isVisibleAt(m_store->context(), row);
        shown.widget->setVisible(visible);
        if (!visible || !shown.label)
            continue;
        shown.label->setShownText(textOf(object, row));
        // The system's colours, as the grid's cells read them: not the palette a window or the
        // grid gave its own background (the window background stays the system's).
        const QColor background = object.backgroundAt(m_store->context(), row, QApplication::palette());
        const QColor text = object.textColorAt(m_store->context(), row, QApplication::palette());
        // Starts from the strip's palette each time, so a colour given for an earlier row does not
        // linger when this row has none.
        QPalette colours = palette();
        if (background.isValid())
            colours.setColor(QPalette::Window, background);
        if (text.isValid())
            colours.setColor(QPalette::WindowText, text);
        shown.label->setAutoFillBackground(background.isValid());
        shown.label->setPalette(colours);
    }
}

void BandStrip::place()
{
    const int row = shownRow();
    for (const Shown& shown : m_shown) {
        const QRect box = m_layout->toPixels(shown.object->rectAt(m_store->context(), row));
        QRect laidOut = shapePlace(*m_layout, *shown.object, box);
        // Places count from the band's top: y 4 in a band that starts at 20 becomes 24.
        // m_placement therefore gets strip coordinates.
        laidOut.translate(0, shown.bandTop);
        shown.widget->setGeometry(m_placement ? m_placement(*shown.object, laidOut) : laidOut);
    }
}

QRect BandStrip::objectRect(QStringView name) const
{
    // Hidden objects are passed over, so a visible one of the same name further on can answer.
    // isHidden() asks about the widget itself, so this also works while the strip is not on
    // screen.
    for (const Shown& shown : m_shown)
        if (shown.object->name.compare(name, Qt::CaseInsensitive) == 0 && !shown.widget->isHidden())
            return shown.widget->geometry();
    return {};
}

} // namespace rt::list
