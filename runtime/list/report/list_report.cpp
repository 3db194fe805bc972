#include "list_report.h"

#include "nested_report_rows.h"
#include "report_paginator.h"
#include "report_printer.h"
#include "spreadsheet_export.h"
#include "list/store/list_store.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace rt::list {

ListReport::ListReport(const ListStore& store, QObject* parent) : ListReport(ReportSource::of(store), parent)
{
    connect(&store, &ListStore::rowsReset, this, &ListReport::invalidate);
    connect(&store, &ListStore::rowsInserted, this, &ListReport::invalidate);
    connect(&store, &ListStore::rowsRemoved, this, &ListReport::invalidate);
    connect(&store, &ListStore::valueChanged, this, &ListReport::invalidate);
}

ListReport::ListReport(ReportSource source, QObject* parent)
    : QObject(parent), m_source(std::move(source)), m_settings(PrintSettings::of(*m_source.definition))
{
}

ListReport::~ListReport() = default;

void ListReport::setSettings(const PrintSettings& settings)
{
    m_settings = settings;
    m_settings.layoutZoom = PrintSettings::boundedLayoutZoom(m_settings.layoutZoom);
    m_settings.previewZoom = PrintSettings::boundedPreviewZoom(m_settings.previewZoom);
    settingsChanged();
}

void ListReport::setPaperSize(int code)
{
    m_settings.paperSize = code;
    settingsChanged();
}

void ListReport::setOrientation(int orientation)
{
    m_settings.orientation = orientation;
    settingsChanged();
}

void ListReport::setLayoutZoom(int percent)
{
    m_settings.layoutZoom = PrintSettings::boundedLayoutZoom(percent);
    settingsChanged();
}

void ListReport::setPageRange(const QString& range)
{
    m_settings.pageRange = range;
}

void ListReport::setObjectText(const QString& object, const QString& text)
{
    m_settings.setObjectText(object, text);
    settingsChanged();
}

void ListReport::setPreviewZoom(int percent)
{
    m_settings.previewZoom = PrintSettings::boundedPreviewZoom(percent);
    emit previewChanged();
}

void ListReport::setRulers(bool on)
{
    m_settings.rulers = on;
    emit previewChanged();
}

void ListReport::setNestedRows(NestedReportRows* rows)
{
    m_nested = rows;
    settingsChanged();
}

void ListReport::settingsChanged()
{
    m_document.reset();
    emit documentChanged();
}

void ListReport::invalidate()
{
    if (m_nested)
        m_nested->clear();
    settingsChanged();
}

const ReportDocument& ListReport::document()
{
    if (!m_document)
        m_document = ReportPaginator(m_source, m_settings, m_nested).paginate();
    return *m_document;
}

int ListReport::finish(int pages)
{
    if (pages < 0)
        return -1;
    m_lastError.clear();
    return 1;
}

int ListReport::print()
{
    if (QPrinterInfo::defaultPrinter().isNull()) {
        m_lastError = QStringLiteral("no printer is installed");
        return -1;
    }
    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    return print(printer);
}

int ListReport::print(QPrinter& printer)
{
    return finish(ReportPrinter::print(document(), printer, PageSelection::parse(m_settings.pageRange), &m_lastError));
}

int ListReport::printToPdf(const QString& path)
{
    return finish(ReportPrinter::printToPdf(document(), path, PageSelection::parse(m_settings.pageRange), &m_lastError));
}

int ListReport::saveAsSpreadsheet(const QString& path)
{
    return finish(SpreadsheetExport::save(m_source, path, &m_lastError, &m_settings.objectTexts));
}

std::optional<int> ListReport::paperCodeOf(const QPageSize& size)
{
    for (int code : {PaperSize::kA3, PaperSize::kA4, PaperSize::kA5, PaperSize::kB4, PaperSize::kB5})
        if (PaperSize::pageSize(code).isEquivalentTo(size))
            return code;
    return std::nullopt;
}

int ListReport::printerSetup(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(document().geometry().pageLayout());
    const bool accepted = m_setupDialog ? m_setupDialog(printer, parent) : [&] {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted)
        return 0;
    const QPageLayout chosen = printer.pageLayout();
    // A sheet the list has no code for prints as the printer's own paper.
    m_settings.paperSize = paperCodeOf(chosen.pageSize()).value_or(PaperSize::kDefault);
    m_settings.orientation = chosen.orientation() == QPageLayout::Landscape ? PrintSettings::kLandscape
                                                                           : PrintSettings::kPortrait;
    settingsChanged();
    return 1;
}

} // namespace rt::list
