/*
 * Hosts a list instance, the report made from it and the preview that draws the report, in one
 * frame. setDataObject() builds this chain; until it first succeeds there is no report or preview,
 * and calls that need them do nothing or answer -1. The report listens to the instance, so later
 * loads reuse both the report and the preview.
 */
#include "list_preview_control.h"

#include "list_report.h"
#include "report_preview.h"

#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/unit_geometry.h"

#include <QVBoxLayout>

namespace rt::list {

ListPreviewControl::ListPreviewControl(const QString& name, const UnitRect& rect, QWidget* parent) : QFrame(parent)
{
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(0);
    rt::layout::setGeometry(this, rect);
}

ListPreviewControl::~ListPreviewControl()
{
    // The preview draws from the report, and the report from the instance: go in that order.
    delete m_preview;
    m_report.reset();
    m_instance.reset();
}

int ListPreviewControl::setDataObject(DefinitionLibrary& library, const QString& name)
{
    if (!m_instance)
        m_instance = std::make_unique<ListInstance>(library);
    if (m_instance->setDataObject(name) < 0) {
        m_lastError = m_instance->lastError();
        return -1;
    }
    // Reached after a successful load, so a first load that fails leaves an empty frame.
    if (!m_report) {
        // The report follows the instance through later definitions and every Modify.
        m_report = std::make_unique<ListReport>(*m_instance);
        m_preview = new ReportPreview(*m_report, this);
        m_preview->setObjectName(objectName() + QStringLiteral("_pages"));
        layout()->addWidget(m_preview);
    }
    return 1;
}

QString ListPreviewControl::dataObject() const
{
    return m_instance ? m_instance->dataObject() : QString();
}

ListStore* ListPreviewControl::store() const
{
    return m_instance ? m_instance->store() : nullptr;
}

int ListPreviewControl::setTransaction(rt::Transaction* transaction)
{
    // The instance is made by setDataObject(), which therefore has to come before the transaction
    // is set.
    if (!m_instance)
        return -1;
    m_instance->setTransaction(transaction);
    return 1;
}

int ListPreviewControl::rowCount() const
{
    return store() ? store()->rowCount() : 0;
}

int ListPreviewControl::scrollToRow(int row)
{
    // Rows count from 1; with no list loaded, rowCount() is 0 and every row is refused.
    if (!m_preview || row < 1 || row > rowCount())
        return -1;
    m_preview->scrollToRow(row);
    return 1;
}

void ListPreviewControl::scrollPriorPage()
{
    if (m_preview)
        m_preview->priorPage();
}

void ListPreviewControl::scrollNextPage()
{
    if (m_preview)
        m_preview->nextPage();
}

} // namespace rt::list
