#include "w_xshj.h"

#include "exchange_member.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "documents/exchange/line_entry/exchange_line_entry.h"
#include "documents/exchange/print/exchange_print.h"
#include "documents/family/header/document_header_host.h"
#include "documents/family/header/header_entry.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_rows.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "widgets/static_text.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

namespace documents::exchange {

namespace {

// Where the picker of the new side is opened from a double-click.
bool namesProduct(const QString& column)
{
    return column == u"spdm" || column == u"spxx_xh" || column == u"spxx_spmc";
}

void setIfDifferent(rt::list::ListStore& rows, int row, const char16_t* column, const rt::Value& value)
{
    if (rows.item(row, column) != value)
        (void)rows.setItem(row, column, value);   // Codes and texts, which their text columns take.
}

} // namespace

w_xshj::w_xshj(const rt::Clock& clock)
    : DocumentWindow(exchangeMember(), clock)
    , m_hosts(std::make_unique<DocumentHeaderHost>(*this))
    , m_oldListWidth(rt::layout::geometry(dw_2).width)
{
    m_header = std::make_unique<HeaderEntry>(*this, *m_hosts, headerEntryValues(member()));
    m_oldLines = std::make_unique<ExchangeLineEntry>(*this, *dw_2, kOldHandsets, [this](const QString& ch) { uo_ch(ch); });
    m_newLines = std::make_unique<ExchangeLineEntry>(*this, *dw_5, kNewHandsets, [this](const QString& ch) { uo_ch1(ch); });
    on(QStringLiteral("dw_5"), QStringLiteral("key_enter"), [this] { return linesEnter(*dw_5); });
    // The old side picks its products through 商品选择 only: a double-click there opens nothing.
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [] { return 0; });
    on(QStringLiteral("dw_5"), QStringLiteral("doubleclicked"), [this] {
        if (namesProduct(dw_5->eventArgs().objectName))
            triggerEvent(QStringLiteral("cb_18"), QStringLiteral("clicked"));
    });
    on(QStringLiteral("cb_16"), QStringLiteral("clicked"), [this] { deleteLine(*dw_5); });
    on(QStringLiteral("cb_17"), QStringLiteral("clicked"), [this] { addNewHandset(); });
    on(QStringLiteral("cb_18"), QStringLiteral("clicked"), [this] { pickNewHandsets(); });
    on(QStringLiteral("cb_7"), QStringLiteral("clicked"), [this] { print(); });
    // The exchange query; a window not registered opens nothing.
    on(QStringLiteral("cb_8"), QStringLiteral("clicked"), [] { rt::open(QStringLiteral("w_cx_xshj")); });
}

w_xshj::~w_xshj() = default;

void w_xshj::uo_ch(const QString& ch)
{
    m_oldLines->complete(ch);
}

void w_xshj::uo_ch1(const QString& ch)
{
    m_newLines->complete(ch);
}

long w_xshj::open()
{
    DocumentWindow::open();
    if (dw_1->store()->rowCount() == 1 && isStored(dw_1->store()->rowStatus(1)))
        documentLoaded(noDocumentNumber());
    return 0;
}

long w_xshj::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    DocumentWindow::resize(sizeType, newWidth, newHeight);
    // The two lists stand side by side: they follow the frame's height, never its width.
    rt::layout::setWidth(dw_2, m_oldListWidth);
    rt::layout::setHeight(dw_5, rt::layout::geometry(dw_2).height);
    return 0;
}

bool w_xshj::linesAcceptable()
{
    const rt::list::ListStore& olds = *dw_2->store();
    const rt::list::ListStore& news = *dw_5->store();
    if (olds.rowCount() != news.rowCount()) {
        notice(QStringLiteral("原机型数量和换机后数量不相等，请检查！"));
        return false;
    }
    for (int line = 1; line <= olds.rowCount(); ++line)
        if (isBlank(olds.item(line, u"spdm")) || isBlank(news.item(line, u"spdm"))) {
            notice(QStringLiteral("商品明细中有空行，请检查！"));
            return false;
        }
    return true;
}

void w_xshj::completeLines()
{
    rt::list::ListStore& olds = *dw_2->store();
    rt::list::ListStore& news = *dw_5->store();
    const rt::Value warehouse = dw_1->store()->item(1, u"ckdm");
    // Row i of the one side was exchanged for row i of the other: the old line keeps the new
    // handset's serial and product.
    for (int line = 1; line <= news.rowCount(); ++line) {
        setIfDifferent(news, line, u"ywdjmx_ckdm", warehouse);
        setIfDifferent(olds, line, u"wb2", news.item(line, u"ywdjmx_wb1"));
        setIfDifferent(olds, line, u"wb3", news.item(line, u"spdm"));
    }
    // From here to its end the save cannot be pressed again, its messages open included. The
    // button pressed gives its focus to the window, not to the next control: a line list
    // taking it would add a line.
    QWidget* save = control(QStringLiteral("cb_3"));
    m_saveKeepsFocus = save->hasFocus();
    if (m_saveKeepsFocus)
        clientArea()->setFocus();
    save->setEnabled(false);
}

void w_xshj::saveEnded()
{
    QWidget* save = control(QStringLiteral("cb_3"));
    save->setEnabled(true);
    if (m_saveKeepsFocus && clientArea()->hasFocus())
        save->setFocus();
    m_saveKeepsFocus = false;
}

bool w_xshj::writeOwnRows(const QString& number)
{
    rt::list::ListStore& header = *dw_1->store();
    rt::list::ListStore& news = *dw_5->store();
    // The number as the save settled it under the write lock: a proposed one found taken has
    // been replaced since completeLines().
    for (int line = 1; line <= news.rowCount(); ++line)
        setIfDifferent(news, line, u"djhm", number);
    // The header's trigger has carried the stored lines to a new number already.
    const QString stored = header.item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
    const rt::list::MovedValues moved = !m_newLinesNumber.isEmpty() && stored == m_newLinesNumber && stored != number
        ? rt::list::MovedValues{{QStringLiteral("djhm"), stored, number}}
        : rt::list::MovedValues{};
    m_newLinesNumber = number;
    return news.update(moved) == 1;
}

void w_xshj::ownRowsSettled(bool committed)
{
    rt::list::ListStore& news = *dw_5->store();
    if (!committed) {
        news.discardUpdate();
        // The lines stand under the number they were read with until a save commits.
        const QString stored = dw_1->store()->item(1, u"djhm", rt::list::Buffer::Primary, true).toString();
        m_newLinesNumber = dw_1->store()->rowStatus(1) == rt::list::RowStatus::New
                || dw_1->store()->rowStatus(1) == rt::list::RowStatus::NewModified
            ? QString()
            : stored;
        return;
    }
    news.resetUpdate();
}

void w_xshj::linesReadBack(const QString&)
{
    rt::list::ListStore& news = *dw_5->store();
    news.retrieve({m_newLinesNumber});
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_5->setRow(news.rowCount());
}

void w_xshj::documentLoaded(const QString& number)
{
    dw_5->store()->retrieve({number});
    m_newLinesNumber = number;
    // The operator's warehouse names the document shown (st_3 itself stays hidden).
    if (const QString& warehouse = common::globals().uckmc; !warehouse.isEmpty())
        control<rt::widgets::StaticText>(QStringLiteral("st_3"))->setText(warehouse);
    // The last line of each side is the current one, as the lines arrive.
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_2->setRow(dw_2->store()->rowCount());
    (void)dw_5->setRow(dw_5->store()->rowCount());
}

void w_xshj::documentStarted()
{
    dw_5->store()->reset();
    m_newLinesNumber.clear();
}

void w_xshj::lineAdded(int row)
{
    takeOperatorsWarehouse(*dw_2->store(), row);
    addNewSideLine();
}

void w_xshj::linesCopied(int copies)
{
    // Every copied old handset is exchanged for a new one yet to be entered.
    for (int copy = 0; copy < copies; ++copy)
        dw_5->store()->insertRow(0);
}

int w_xshj::addNewSideLine()
{
    const int row = dw_5->store()->insertRow(0);
    takeOperatorsWarehouse(*dw_5->store(), row);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_5->setRow(row);
    (void)dw_5->scrollToRow(row);
    return row;
}

void w_xshj::addNewHandset()
{
    // Reached by a press of 增行 or 商品选择 only, which has had the number being typed taken.
    if (isBlank(dw_1->store()->rowCount() > 0 ? dw_1->store()->item(1, u"djhm") : rt::Value())) {
        notice(QStringLiteral("[单据号码#]不能为空"));
        dw_1->setFocus();
        return;
    }
    addNewSideLine();
    dw_5->setFocus();
}

void w_xshj::pickNewHandsets()
{
    if (dw_5->store()->rowCount() == 0)
        addNewHandset();
    // Opened also when 增行 was refused: the picker writes only into a current line, so it
    // then writes nothing.
    rt::message().stringParm.clear();
    rt::open(QStringLiteral("w_sel_cpxx_xshj_1"));
}

void w_xshj::print()
{
    printExchange(*dw_1, *dw_2, *dw_3, unsavedChanges());
}

} // namespace documents::exchange
