#include "print_fit.h"

#include "common/preview/st_preview.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/report/list_report.h"
#include "list/report/page_renderer.h"
#include "list/report/report_document.h"
#include "list/store/list_store.h"
#include "widgets/font_faces.h"

#include <QDate>
#include <QFontMetrics>
#include <QtMath>

#include <set>

namespace text_fit {

std::vector<Misfit> misfitsInPages(const rt::list::ReportDocument& document, const QString& where)
{
    std::vector<Misfit> found;
    std::set<QString> seen;
    // At the design size, whatever the scale it prints at: a layout printed smaller to fit
    // its sheet is checked as it was drawn.
    const double perUnitX = document.geometry().devicePixelsPerUnitX(96) * 100 / document.geometry().layoutZoom();
    const double perUnitY = document.geometry().devicePixelsPerUnitY(96) * 100 / document.geometry().layoutZoom();
    for (const rt::list::ReportPage& page : document.pages()) {
        for (const rt::list::ReportPrimitive& text : page.primitives) {
            if (text.kind != rt::list::ReportPrimitive::Kind::Text || text.text.trimmed().isEmpty())
                continue;
            const QString control = (text.report.isEmpty() ? QString() : text.report + u'.') + text.object;
            if (!seen.insert(control + u'\x1f' + text.text).second)
                continue;
            QFont font = rt::widgets::systemFont(text.font);
            font.setPointSizeF(std::max(1, text.font.points));
            const QRectF inside = rt::list::PageRenderer::textArea(
                QRectF(text.rect.x() * perUnitX, text.rect.y() * perUnitY, text.rect.width() * perUnitX,
                       text.rect.height() * perUnitY),
                perUnitX);
            // Every text is measured eight times as large, nearly in the font's own measures, as
            // a page of a printer's resolution lays its lines out: the screen's rounded widths
            // would keep on one line, or in its box, a text a fraction of a pixel wider than the
            // box, which the page breaks there or cuts.
            constexpr double kLarger = 8;
            QFont larger = font;
            larger.setPointSizeF(font.pointSizeF() * kLarger);
            const QFontMetricsF metrics(larger);
            const QString kind = text.isValue ? QStringLiteral("printed cell") : QStringLiteral("printed text");
            const QSize box(qFloor(inside.width()), qFloor(inside.height()));
            QString shown = text.text;
            if (text.wordWrap) {
                // A wrapped text is as many lines as its box makes of it.
                const QRectF wrapped = metrics.boundingRect(
                    QRectF(0, 0, std::max(1.0, inside.width()) * kLarger, 100000 * kLarger), Qt::TextWordWrap, text.text);
                QStringList lines;
                for (int i = std::max(1, qRound(wrapped.height() / metrics.lineSpacing())); i > 0; --i)
                    lines << QStringLiteral("x");
                shown = lines.join(QLatin1Char('\n'));
            } else {
                // A line is cut where it is wider than its box, by however little.
                double widest = 0;
                for (const QString& line : text.text.split(QLatin1Char('\n')))
                    widest = std::max(widest, metrics.horizontalAdvance(line) / kLarger);
                if (widest > inside.width()) {
                    found.push_back({where, control, kind, text.text,
                                     QSize(qCeil(widest), textSize(font, text.text).height()), box});
                    continue;
                }
            }
            checkFit(found, where, control, kind, shown, font, box);
        }
    }
    return found;
}

QStringList documentPrints()
{
    QStringList prints;
    for (const QString& name : rt::list::programDefinitions().names())
        if (name.contains(QLatin1String("_print")))
            prints << name;
    return prints;
}

QStringList reportPrints()
{
    return {QStringLiteral("d_ylkcbb_sl"), QStringLiteral("d_ylkcbb_je"), QStringLiteral("d_ylkcbb_sl_flhz"),
            QStringLiteral("d_sntdyb"), QStringLiteral("d_snzb"), QStringLiteral("d_sfcbb"),
            QStringLiteral("d_spxx_sfcbb")};
}

namespace {

// One row of sample values: every number 6250, every date a day of 2026, document numbers of
// their length.
void addSampleRow(rt::list::ListStore& rows)
{
    const int row = rows.insertRow(0);
    const auto& columns = rows.definition().columns;
    for (int column = 0; column < int(columns.size()); ++column) {
        using Kind = rt::list::ColumnType::Kind;
        // A sample of each column's own type, which it takes.
        switch (columns[size_t(column)].type.kind()) {
        case Kind::Decimal:
        case Kind::Number:
        case Kind::Real: (void)rows.setItem(row, column + 1, rt::Value(rt::Decimal(6250))); break;
        case Kind::Long:
        case Kind::Integer: (void)rows.setItem(row, column + 1, rt::Value(1)); break;
        case Kind::Date: (void)rows.setItem(row, column + 1, rt::Value(QDate(2026, 12, 27))); break;
        case Kind::DateTime: (void)rows.setItem(row, column + 1, rt::Value(QDateTime(QDate(2026, 12, 27), QTime(14, 5)))); break;
        default:
            if (columns[size_t(column)].name.endsWith(QLatin1String("djhm")))
                (void)rows.setItem(row, column + 1, rt::Value(QStringLiteral("CGJH2612270001")));
            break;
        }
    }
}

} // namespace

void withPrint(const QString& definition, const QString& djhm,
               const std::function<void(const rt::list::ReportDocument& document)>& look, QString* error)
{
    auto list = rt::list::ListInstance::create(rt::list::programDefinitions(), definition, error);
    if (!list)
        return;
    rt::list::ListStore& rows = *list->store();
    list->setTransaction(&rt::sqlca());
    const bool retrieved = !rows.definition().arguments.empty() && list->retrieve({rt::Value(djhm)}) > 0;
    if (!retrieved && rows.rowCount() == 0)
        addSampleRow(rows);
    rt::list::ListReport report(*list);
    look(report.document());
}

std::vector<Misfit> misfitsInPrint(const QString& definition, const QString& djhm)
{
    std::vector<Misfit> found;
    QString error;
    withPrint(definition, djhm, [&](const rt::list::ReportDocument& document) {
        found = misfitsInPages(document, definition);
    }, &error);
    if (!error.isEmpty())
        found.push_back({definition, QString(), QStringLiteral("print"), error, {}, {}});
    return found;
}

QStringList previewWindows()
{
    return {QStringLiteral("w_preview"), QStringLiteral("w_preview_dj"), QStringLiteral("w_preview_selcol"),
            QStringLiteral("w_comm_preview"), QStringLiteral("w_xstz_preview")};
}

std::any previewParm()
{
    common::st_preview record;
    record.s_dataname = QStringLiteral("d_xsd_print_new_yx_yb");
    record.bz = -3;
    return std::any(record);
}

} // namespace text_fit
