#pragma once

#include "report_layout.h"
#include "report_primitive.h"

#include <QHash>
#include <QPoint>
#include <QString>

#include <memory>
#include <vector>

namespace rt::list {

class ReportContext;

// Turns a layout object, drawn for one row, into the primitives of a page: evaluates
// its visibility, position, colours and text (through the one formatter of the
// system) and places it where its band lies on the page.
class PrimitiveBuilder {
public:
    // `texts` are run-time texts of text objects by lower-case name; may be null.
    PrimitiveBuilder(const ReportLayout& layout, const ReportContext& context, const QHash<QString, QString>* texts)
        : m_layout(layout), m_context(context), m_texts(texts) {}

    // Where the object starts down its band, in layout units: what decides which slice
    // of a band it is drawn with.
    int top(const ReportObject& object, int row) const;

    // Appends what `object` draws for `row`. `origin` is where the band's top-left
    // corner lies on the page (it may be above the slice drawn).
    void build(const ReportObject& object, int row, QPoint origin, const QString& report,
               std::vector<ReportPrimitive>& out) const;

private:
    QRect rectOf(const ReportObject& object, int row, QPoint origin) const;
    std::shared_ptr<const ChartData> chartOf(const ReportObject& object) const;
    QString textOf(const ReportObject& object, int row, rt::Value* value) const;

    const ReportLayout& m_layout;
    const ReportContext& m_context;
    const QHash<QString, QString>* m_texts;
};

} // namespace rt::list
