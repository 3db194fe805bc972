/*
 * Keeps a paginated document of a list and hands it to the preview, the printer and PDF output;
 * spreadsheet export works from the rows instead. The document is made on demand: changes drop it
 * and emit documentChanged(), and the next document() call paginates again. Changes that leave the
 * pages alone emit previewChanged(). A report made from a ListInstance sends most print settings
 * to the list as properties and reads them back on propertiesChanged; one made from a store or a
 * source keeps them itself.
 */
#include "list_report.h"

#include "nested_report_rows.h"
#include "report_layout.h"
#include "report_paginator.h"
#include "report_printer.h"
#include "spreadsheet_export.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/modal_focus_return.h"

#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace rt::list {

ListReport::ListReport(const ListStore& store, QObject* parent) : ListReport(ReportSource::of(store), parent)
{
    watchStore(store);
}

// No store is watched on this path, so whoever changes the rows of the source has to call
// invalidate().
ListReport::ListReport(ReportSource source, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
    if (m_source.definition)
        m_settings = PrintSettings::of(*m_source.definition);
}

ListReport::ListReport(ListInstance& list, QObject* parent) : QObject(parent), m_list(&list)
{
    // A nested report of the list is retrieved on the child's definition, through the
    // list's transaction, once for each set of arguments its parent rows give.
    m_listChildren = std::make_unique<NestedReportRows>(
        [this](const NestedReport& report, const QList<rt::Value>& arguments, QString* error) -> std::unique_ptr<ListStore> {
            ListInstance* child = m_list->child(report.object);
            if (!child || !child->store()) {
                *error = m_list->lastError();
                return nullptr;
            }
            // The child lends its definition and the rows go into a new store, so retrieving for
            // one parent row does not disturb the rows the child holds.
            auto store = std::make_unique<ListStore>(child->store()->sharedDefinition());
            store->setTransaction(m_list->transaction());
            if (store->retrieve(arguments) < 0) {
                *error = store->lastError();
                return nullptr;
            }
            return store;
        });
    // m_nested is the pointer the paginator and the export use. It points at the list's own
    // children until setNestedRows() replaces it.
    m_nested = m_listChildren.get();
    connect(&list, &ListInstance::dataObjectChanged, this, [this] {
        bindList();
        settingsChanged();
    });
    connect(&list, &ListInstance::propertiesChanged, this, [this](const QStringList& objects) {
        m_layouts.objectsChanged(m_list->properties(), objects);
        PrintSettings next = PrintSettings::of(m_list->properties());
        // Settings read afresh from the properties would lose the texts set through
        // setObjectText() and the current margins, so both are carried over.
        next.objectTexts = m_settings.objectTexts;
        next.margins = m_settings.margins;
        const bool onlyTheList = objects.size() == 1 && objects.front().compare(u"DataWindow", Qt::CaseInsensitive) == 0;
        // A preview zoom going from 100 to 75 keeps the document and just redraws. A layout zoom
        // going from 100 to 80, or a change to any other object, paginates again.
        const bool pagesStay = onlyTheList && next.paperSize == m_settings.paperSize
            && next.orientation == m_settings.orientation && next.layoutZoom == m_settings.layoutZoom;
        m_settings = next;
        if (pagesStay)
            emit previewChanged();
        else
            settingsChanged();
    });
    bindList();
}

void ListReport::bindList()
{
    // Source and layouts are emptied before the store is looked at, so a list without a store
    // leaves no definition behind and document() gives an empty report.
    m_source = ReportSource();
    m_layouts.clear();
    if (!m_list->store())
        return;
    m_source = ReportSource::of(*m_list->store());
    // The source holds the address of the list's live properties, so a later Modify is seen
    // without binding again.
    m_source.properties = &m_list->properties();
    m_settings = PrintSettings::of(m_list->properties());
    m_listChildren->clear();
    watchStore(*m_list->store());
}

// Can be called again for the same store, as adoptRetrievedChildren() does before each pagination.
// Unique connections keep one change from invalidating several times; they need member functions
// as slots, which is why rowsReadAgain() finds its store through sender().
void ListReport::watchStore(const ListStore& store)
{
    connect(&store, &ListStore::rowsReset, this, &ListReport::invalidate, Qt::UniqueConnection);
    connect(&store, &ListStore::rowsInserted, this, &ListReport::invalidate, Qt::UniqueConnection);
    connect(&store, &ListStore::rowsRemoved, this, &ListReport::invalidate, Qt::UniqueConnection);
    connect(&store, &ListStore::valueChanged, this, &ListReport::invalidate, Qt::UniqueConnection);
    connect(&store, &ListStore::rowsReread, this, &ListReport::rowsReadAgain, Qt::UniqueConnection);
}

void ListReport::rowsReadAgain()
{
    // Judged on the layout the pages are drawn with: the list's own objects as Modify left
    // them, a nested report's as its definition gives them.
    const auto* store = qobject_cast<const ListStore*>(sender());
    if (!store) {
        invalidate();
        return;
    }
    ReportSource source = ReportSource::of(*store);
    // Comparing the address of the definition tells the list's own store from a nested report's,
    // which must not be judged with the list's properties.
    if (m_source.definition == &store->definition())
        source.properties = m_source.properties;
    if (!m_layouts.of(source)->readsOnlyRows())
        invalidate();
}

// A nested report whose child a script retrieved itself (a composite's statement
// parts) prints those rows, whatever the parent row; the others are retrieved.
void ListReport::adoptRetrievedChildren()
{
    // Reports made from a store or a source have no child instances to adopt; they use what
    // setNestedRows() gave.
    if (!m_list || !m_source.definition)
        return;
    for (const NestedReport& report : m_source.definition->reports) {
        ListInstance* child = m_list->child(report.object);
        if (child && child->store() && child->rowsTouched()) {
            m_listChildren->setChild(report.object, child->store());
            watchStore(*child->store());
        } else {
            // Clearing the entry ends an earlier adoption, so a child no longer touched by a
            // script is retrieved per parent row again.
            m_listChildren->setChild(report.object, nullptr);
        }
    }
}

ListReport::~ListReport() = default;

// Writes to the report alone and not to the list's properties. The next propertiesChanged
// therefore reads everything but object texts and margins from the list again.
void ListReport::setSettings(const PrintSettings& settings)
{
    m_settings = settings;
    m_settings.layoutZoom = PrintSettings::boundedLayoutZoom(m_settings.layoutZoom);
    m_settings.previewZoom = PrintSettings::boundedPreviewZoom(m_settings.previewZoom);
    settingsChanged();
}

// True means the list took the property, and the setters then return and leave m_settings to the
// propertiesChanged handler. False, for a report without a list or a value the list did not take,
// makes the setter store the value itself.
bool ListReport::forward(const QString& setting, const QString& value)
{
    return m_list && m_list->setObjectProperty(QStringLiteral("DataWindow"), setting, rt::Value(value)) == 1;
}

void ListReport::setPaperSize(int code)
{
    if (forward(QStringLiteral("Print.Paper.Size"), QString::number(code)))
        return;
    m_settings.paperSize = code;
    // A paper chosen anew is the default printer's as it stands now.
    m_defaultPaper.clear();
    settingsChanged();
}

void ListReport::setOrientation(int orientation)
{
    if (forward(QStringLiteral("Print.Orientation"), QString::number(orientation)))
        return;
    m_settings.orientation = orientation;
    settingsChanged();
}

void ListReport::setLayoutZoom(int percent)
{
    if (forward(QStringLiteral("Zoom"), QString::number(PrintSettings::boundedLayoutZoom(percent))))
        return;
    m_settings.layoutZoom = PrintSettings::boundedLayoutZoom(percent);
    settingsChanged();
}

void ListReport::setPageRange(const QString& range)
{
    if (forward(QStringLiteral("Print.Page.Range"), range))
        return;
    // No signal is needed: the range does not shape the document and is parsed when printing
    // starts.
    m_settings.pageRange = range;
}

void ListReport::setObjectText(const QString& object, const QString& text)
{
    // Not forwarded to the list: the text belongs to this report, and the propertiesChanged
    // handler preserves it.
    m_settings.setObjectText(object, text);
    settingsChanged();
}

void ListReport::setPreviewZoom(int percent)
{
    if (forward(QStringLiteral("Print.Preview.Zoom"), QString::number(PrintSettings::boundedPreviewZoom(percent))))
        return;
    m_settings.previewZoom = PrintSettings::boundedPreviewZoom(percent);
    emit previewChanged();
}

void ListReport::setRulers(bool on)
{
    if (forward(QStringLiteral("Print.Preview.Rulers"), on ? QStringLiteral("yes") : QStringLiteral("no")))
        return;
    m_settings.rulers = on;
    emit previewChanged();
}

// The rows are borrowed, so the caller must keep them alive while they are set. Null is accepted
// by invalidate() and leaves it nothing to clear.
void ListReport::setNestedRows(NestedReportRows* rows)
{
    m_nested = rows;
    settingsChanged();
}

// Dropping the document ends the life of any reference document() returned, so users must fetch it
// again on documentChanged(). Several changes in a row cost one pagination when the pages are next
// asked for.
void ListReport::settingsChanged()
{
    m_document.reset();
    emit documentChanged();
}

// For changed rows, where nested rows already fetched may be out of date too. A mere change of
// settings goes to settingsChanged() and keeps them.
void ListReport::invalidate()
{
    if (m_nested)
        m_nested->clear();
    settingsChanged();
}

const ReportDocument& ListReport::document()
{
    if (!m_document) {
        if (!m_source.definition || !m_source.rows) {
            // Without a definition or rows the document still has its page geometry, which
            // printerSetup() reads.
            m_document = ReportDocument(PageGeometry::of(m_settings, &m_defaultPaper), {});
            return *m_document;
        }
        // Has to come before the paginator runs, as it settles which nested reports print rows a
        // script retrieved.
        adoptRetrievedChildren();
        m_document = ReportPaginator(m_source, m_settings, m_nested, &m_layouts, &m_defaultPaper).paginate();
        m_layouts.sweep();
    }
    return *m_document;
}

// Maps a page or export result to the script convention: below 0 becomes -1 and keeps the error
// the callee wrote; 0 or more becomes 1 and clears an older error.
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
        m_lastError = QStringLiteral("本机没有安装打印机!");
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
    if (!m_source.definition) {
        m_lastError = QStringLiteral("该列表没有定义,不能导出!");
        return -1;
    }
    // The export does not pass through document(), so it has to adopt the children itself. It
    // takes the object texts but neither paper nor page range.
    adoptRetrievedChildren();
    return finish(SpreadsheetExport::save(m_source, path, &m_lastError, &m_settings.objectTexts, m_nested));
}

// Uses the setters so that a list gets both values as properties. A size that matches none of the
// known papers falls back to the default paper.
void ListReport::setPageLayout(const QPageLayout& layout)
{
    setPaperSize(paperCodeOf(layout.pageSize()).value_or(PaperSize::kDefault));
    setOrientation(layout.orientation() == QPageLayout::Landscape ? PrintSettings::kLandscape : PrintSettings::kPortrait);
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
    // A set m_setupDialog stands in for the system dialog; either one edits `printer`, whose
    // layout is read back after acceptance. Cancelling returns 0 and changes no setting.
    const bool accepted = m_setupDialog ? m_setupDialog(printer, parent) : [&] {
        QPageSetupDialog dialog(&printer, parent);
        const rt::ModalFocusReturn focusBack;
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted)
        return 0;
    setPageLayout(printer.pageLayout());
    return 1;
}

} // namespace rt::list
