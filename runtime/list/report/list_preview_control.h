#pragma once

#include <QFrame>

#include "ui/unit_rect.h"

#include <QString>

#include <memory>

class QPrinter;

namespace rt {
class Transaction;
}

namespace rt::list {

class DefinitionLibrary;
class ListInstance;
class ListReport;
class ListStore;
class ReportPreview;

// A list control that always shows its list in print preview (the previews' dw_pre): the
// rows of its list instance as printed pages, following every Modify of the print settings
// (paper, orientation, scale, page range, preview zoom, rulers, object texts) at once. What a
// window does to the rows it does through instance() and store(), as with any list control.
class ListPreviewControl : public QFrame {
    Q_OBJECT

public:
    ListPreviewControl(const QString& name, const UnitRect& rect, QWidget* parent = nullptr);
    ~ListPreviewControl() override;

    // Loads the definition `name` (DataObject). -1, with the reason in lastError(), when it
    // does not load; the list then shows nothing.
    int setDataObject(DefinitionLibrary& library, const QString& name);
    QString dataObject() const;
    // Null before the first setDataObject.
    ListInstance* instance() const { return m_instance.get(); }
    ListStore* store() const;
    ListReport* report() const { return m_report.get(); }
    ReportPreview* preview() const { return m_preview; }

    int setTransaction(rt::Transaction* transaction);
    int rowCount() const;

    // Brings the page holding `row` into view; 1, or -1 for a row the list does not hold.
    int scrollToRow(int row);
    void scrollPriorPage();
    void scrollNextPage();

    const QString& lastError() const { return m_lastError; }

private:
    std::unique_ptr<ListInstance> m_instance;
    std::unique_ptr<ListReport> m_report;
    ReportPreview* m_preview = nullptr;
    QString m_lastError;
};

} // namespace rt::list
