#pragma once

#include <QObject>

#include "print_settings.h"
#include "report_document.h"
#include "report_layouts.h"
#include "report_source.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace rt::list {

class ListInstance;
class ListStore;
class NestedReportRows;

// The printed form of one list: its rows laid out under its print settings, made
// again when the rows or the settings change, and sent to the preview, a printer, a
// PDF file or a spreadsheet. On a ListInstance the settings are the list's
// properties: what is set here is set there, and what Modify sets there shows here. Every operation answers 1 on success and -1 on failure,
// with the reason in lastError(); nothing is shown to the operator from here.
class ListReport : public QObject {
    Q_OBJECT

public:
    // A report of the store's rows and definition; the store must outlive it.
    explicit ListReport(const ListStore& store, QObject* parent = nullptr);
    explicit ListReport(ReportSource source, QObject* parent = nullptr);
    // A report of a list as a window holds it: its print settings and objects as Modify
    // leaves them, followed as they change, and its nested reports retrieved through
    // it, or, for those a script retrieved itself (GetChild), printed with those rows.
    // The list must outlive the report.
    explicit ListReport(ListInstance& list, QObject* parent = nullptr);
    ~ListReport() override;

    const PrintSettings& settings() const { return m_settings; }
    void setSettings(const PrintSettings& settings);
    // Paper.Size as it reads back: an unknown code reads as A4 (9).
    int paperSize() const { return PaperSize::readable(m_settings.paperSize); }
    void setPaperSize(int code);
    void setOrientation(int orientation);
    // The paper and orientation of a sheet layout (as a printer dialog chose them); a sheet
    // the list has no code for prints as the printer's own paper.
    void setPageLayout(const QPageLayout& layout);
    void setLayoutZoom(int percent);            // at least 50
    void setPageRange(const QString& range);
    void setObjectText(const QString& object, const QString& text);
    // The preview's zoom and rulers change how the pages show, not the pages.
    void setPreviewZoom(int percent);           // 10 to 100
    void setRulers(bool on);

    // Where nested reports get their rows; may be null (they print nothing). Not owned.
    void setNestedRows(NestedReportRows* rows);

    // The pages as the settings and rows now are.
    const ReportDocument& document();
    // The rows changed in a way the store does not signal (a child's rows, a function's value).
    void invalidate();

    // Straight to the current printer with the report's settings, no dialog.
    int print();
    int print(QPrinter& printer);
    int printToPdf(const QString& path);
    int saveAsSpreadsheet(const QString& path);

    // The printer set-up dialog on the report's settings; the paper and orientation
    // chosen become the report's. 1 when accepted, 0 when cancelled. The dialog is
    // QPageSetupDialog unless another is set (tests answer it without showing it).
    using PrinterSetupDialog = std::function<bool(QPrinter& printer, QWidget* parent)>;
    void setPrinterSetupDialog(PrinterSetupDialog dialog) { m_setupDialog = std::move(dialog); }
    int printerSetup(QWidget* parent = nullptr);

    const QString& lastError() const { return m_lastError; }

signals:
    // The pages must be drawn again; previewChanged when only their look on screen changed.
    void documentChanged();
    void previewChanged();

private:
    void settingsChanged();
    // Sets a print setting of the list's properties; false when the report has no list
    // or the list refuses the value, which then holds for this report alone.
    bool forward(const QString& setting, const QString& value);
    void watchStore(const ListStore& store);
    // The rows of a watched store read back as they were: the pages stand unless its objects'
    // properties read more than the rows.
    void rowsReadAgain();
    void bindList();
    void adoptRetrievedChildren();
    int finish(int pages);
    static std::optional<int> paperCodeOf(const QPageSize& size);

    ReportSource m_source;
    PrintSettings m_settings;
    NestedReportRows* m_nested = nullptr;
    ListInstance* m_list = nullptr;
    std::unique_ptr<NestedReportRows> m_listChildren;
    ReportLayouts m_layouts;
    DefaultPrinterPaper m_defaultPaper;   // for pages on the default printer's paper
    std::optional<ReportDocument> m_document;
    PrinterSetupDialog m_setupDialog;
    QString m_lastError;
};

} // namespace rt::list
