#pragma once

#include "report_object.h"
#include "list/expr/band_flow.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <memory>
#include <vector>

namespace rt::list {

class ListDefinition;
class ListProperties;
struct LayoutObject;

// A band as a report lays it out: its height and its objects in drawing order.
struct ReportBand {
    QString name;
    int height = 0;
    std::vector<int> objects;        // indexes into ReportLayout::objects()
    std::vector<int> reports;        // the nested reports among them
    bool declared = true;            // false: as tall as its objects reach
};

// The bands and objects of a definition, read once for any number of paginations.
// Geometry is in layout units whatever the definition is written in (units = pixels).
class ReportLayout {
public:
    // With `properties`, the objects are the list's as Modify left them: attributes
    // changed, objects created and destroyed at run time.
    explicit ReportLayout(const ListDefinition& definition, const ListProperties* properties = nullptr);

    const ListDefinition& definition() const { return *m_definition; }
    bool inPixels() const { return m_pixels; }
    const std::vector<ReportBand>& bands() const { return m_bands; }
    const ReportBand& band(int index) const { return m_bands.at(size_t(index)); }
    const std::vector<ReportObject>& objects() const { return m_objects; }
    const ReportObject& object(int index) const { return m_objects.at(size_t(index)); }
    // What every object prints follows from the rows alone (its computed fields are the
    // store's to judge).
    bool readsOnlyRows() const;

    // The index of an object by name, -1 when there is none.
    int objectIndex(QStringView name) const;
    // The index of a band, -1 when the definition has no such band.
    int bandIndex(QStringView name) const;
    int header() const { return bandIndex(u"header"); }
    int detail() const { return bandIndex(u"detail"); }
    int summary() const { return bandIndex(u"summary"); }
    int footer() const { return bandIndex(u"footer"); }
    int background() const { return bandIndex(u"background"); }
    int foreground() const { return bandIndex(u"foreground"); }
    int groupHeader(int level) const;
    int groupTrailer(int level) const;
    // The band of a place in the flow of bands between the rows, -1 when there is none.
    int flowBand(rt::expr::FlowBand::Kind kind, int level) const;

    // How far right its shown objects reach as designed, in layout units: what decides the
    // sheet before any row is laid out.
    int width() const;

    // Layout units of a length the definition gives, across and down.
    int unitsX(qint64 length) const;
    int unitsY(qint64 length) const;

    // This layout with `objects` read again from `properties`, as a layout made anew of them
    // would hold them; null where a change reaches beyond those objects (one created or
    // destroyed, moved to another band, in a band as tall as its objects, or among columns the
    // layout places itself), which only a layout made anew shows.
    std::shared_ptr<const ReportLayout> withObjectsRead(const ListProperties& properties,
                                                        const QStringList& objects) const;

private:
    ReportObject compile(const LayoutObject& object) const;
    void placeUnplacedColumns();
    int addBand(const QString& name);

    const ListDefinition* m_definition;
    bool m_pixels = false;
    std::vector<ReportBand> m_bands;
    std::vector<ReportObject> m_objects;
    bool m_placedColumns = false;    // placeUnplacedColumns() added objects of its own
};

} // namespace rt::list
