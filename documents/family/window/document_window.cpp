#include "document_window.h"

#include "credit_mark.h"
#include "document_messages.h"
#include "document_pick.h"
#include "document_rows.h"
#include "focus_park.h"
#include "left_edge.h"
#include "unsaved_question.h"

#include "documents/family/cash_part/cash_row.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/list_definition.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <cmath>

namespace documents {

namespace {

// The document list holds the documents of the last 90 days (by the computer's date).
constexpr int kDocumentListDays = 90;

void setFont(QWidget* control, bool bold)
{
    control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, bold ? 700 : 400}));
}

} // namespace

DocumentWindow::DocumentWindow(const DocumentMember& member, const rt::Clock& clock)
    : Window(rt::WindowKind::Popup)
    , m_member(member)
    , m_clock(clock)
{
    setTitle(QString::fromUtf8(member.title));
    setSize(member.width, member.height);
    setResizable(true);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    buildControls();
    bindEvents();
    // A number the operator typed, told from one the window proposed at the save.
    rt::list::ListStore* header = dw_1->store();
    connect(header, &rt::list::ListStore::itemChanged, this, [this, header](int row, int column) {
        if (column == header->columnNumber(u"djhm"))
            m_typedNumber = header->item(row, column).toString();
    });
    connect(header, &rt::list::ListStore::rowsReset, this, [this] { m_typedNumber.clear(); });
    connect(header, &rt::list::ListStore::rowsReread, this, [this] { m_typedNumber.clear(); });
}

void DocumentWindow::buildControls()
{
    using Kind = DocumentControl::Kind;
    rt::ControlBuilder build(*this);
    for (const DocumentControl& c : m_member.controls) {
        const QString name = QString::fromLatin1(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        QWidget* made = nullptr;
        switch (c.kind) {
        case Kind::Button:
            made = build.add(new rt::widgets::CommandButton(name, caption, c.place), c.tabOrder);
            break;
        case Kind::GroupBox:
            made = build.add(new rt::widgets::GroupBox(name, caption, c.place), c.tabOrder);
            break;
        case Kind::Text:
            made = build.add(new rt::widgets::StaticText(name, caption, c.place));
            break;
        case Kind::Lines:
        case Kind::List: {
            auto* list = build.add(new common::uo_dwsort(name, c.place), c.tabOrder);
            list->setDataObject(rt::list::programDefinitions(), caption);
            if (c.kind == Kind::Lines) {
                // The lines keep the order they were entered in, and Enter walks them.
                list->replaceEvent(QStringLiteral("clicked"));
                list->replaceEvent(QStringLiteral("key_enter"));
            } else if (name == u"dw_1" || name == u"dw_3") {
                // The header and the cash part show no scroll bars, however wide their form:
                // of a document's lists only the lines (and a second list of lines) scroll.
                list->setHorizontalScrollBar(false);
                list->setVerticalScrollBar(false);
            }
            made = list;
            break;
        }
        case Kind::HiddenList: {
            auto* list = build.add(new rt::list::ListControl(name, c.place), c.tabOrder);
            list->setDataObject(rt::list::programDefinitions(), caption);
            list->setVisible(false);
            made = list;
            break;
        }
        }
        if (c.kind != Kind::Lines && c.kind != Kind::List && c.kind != Kind::HiddenList)
            setFont(made, c.bold);
        if (name == u"st_xy")
            styleCreditMark(*static_cast<rt::widgets::StaticText*>(made));
        if (!c.visible)
            made->setVisible(false);
    }
    // The group boxes lie beneath the controls they frame.
    for (const DocumentControl& c : m_member.controls)
        if (c.kind == Kind::GroupBox)
            control(QString::fromLatin1(c.name))->lower();
    dw_1 = control<rt::list::ListControl>(QStringLiteral("dw_1"));
    dw_2 = control<common::uo_dwsort>(QStringLiteral("dw_2"));
    dw_3 = control<rt::list::ListControl>(QStringLiteral("dw_3"));
    dw_4 = control<rt::list::ListControl>(QStringLiteral("dw_4"));
    dw_5 = control<rt::list::ListControl>(QStringLiteral("dw_5"));
    Q_ASSERT(dw_1 && dw_2 && dw_3 && dw_4);
}

void DocumentWindow::bindEvents()
{
    const auto clicked = [this](const char* button, auto&& handler) {
        on(QString::fromLatin1(button), QStringLiteral("clicked"), std::forward<decltype(handler)>(handler));
    };
    clicked("cb_1", [this] { newDocument(); });
    clicked("cb_2", [this] { deleteDocument(); });
    clicked("cb_3", [this] { save(); });
    clicked("cb_4", [this] { rt::close(this); });
    clicked("cb_5", [this] { addLine(); });
    clicked("cb_6", [this] { deleteLine(*dw_2); });
    clicked("cb_9", [this] { reopen(); });
    for (int move = 0; move < int(m_member.stepButtons.size()); ++move)
        clicked(m_member.stepButtons[move], [this, move] { step(Step(move)); });
    clicked("cb_14", [this] { pickProducts(); });
    clicked(m_member.quickCopyButton, [this] { quickCopy(); });
    if (m_member.lineEnter == LineEnter::MovesOnAsTab)
        dw_2->restoreEvent(QStringLiteral("key_enter"));   // the list control's own: Enter as Tab
    else
        on(QStringLiteral("dw_2"), QStringLiteral("key_enter"), [this] { return linesEnter(*dw_2); });
    on(QStringLiteral("dw_2"), QStringLiteral("getfocus"), [this] {
        if (dw_2->store()->rowCount() == 0)
            triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    });
    on(QStringLiteral("dw_2"), QStringLiteral("losefocus"), [this] { linesLoseFocus(); });
    on(QStringLiteral("dw_2"), QStringLiteral("doubleclicked"), [this] {
        const QString column = dw_2->eventArgs().objectName;
        for (const char* picking : m_member.productPickerColumns)
            if (column == QLatin1String(picking)) {
                openProductPicker();
                break;
            }
    });
    // A refusal the database has its own words for is told once, after "数据保存失败!";
    // a guard's text still shows as the list tells it.
    // A second line list of the member's (dw_5 shown) is written with the document too.
    std::vector<rt::list::ListControl*> written{dw_1, dw_2, dw_3};
    if (dynamic_cast<common::uo_dwsort*>(dw_5))
        written.push_back(dw_5);
    for (rt::list::ListControl* list : written)
        on(list->objectName(), QStringLiteral("dberror"), [list] {
            const rt::list::ListEventArgs& failed = list->eventArgs();
            return rt::failureCause(rt::SqlStatus::error(failed.sqlDbCode, failed.sqlErrText)).isEmpty() ? 0L : 1L;
        });
}

long DocumentWindow::open()
{
    common::centreOnScreen(*this);
    rt::Transaction& sqlca = rt::sqlca();
    dw_1->setTransaction(&sqlca);
    // The lists hold no document, unless one of this window's kind stands under the number that
    // stands for none (stored by an older database).
    const int headers = retrieveOwnKind(*dw_1->store(), noDocumentNumber());
    dw_2->setTransaction(&sqlca);
    dw_2->store()->retrieve({noDocumentNumber()});
    dw_3->setTransaction(&sqlca);
    if (headers <= 0) {
        startNewDocument();
        if (m_member.dueDateAtOpening)
            (void)dw_1->store()->setItem(1, u"qx", QDateTime(m_member.dueDateAtOpening(common::globals().unyr), QTime(0, 0)));   // A due date into its date column.
        if (m_member.firstLineAtOpen)
            triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
    } else if (dw_3->store()->retrieve({noDocumentNumber()}) <= 0) {
        addCashRow();
    }
    dw_4->setTransaction(&sqlca);
    fillDocumentList();
    if (dw_5)
        dw_5->setTransaction(&sqlca);
    ld_rq = common::globals().unyr;
    if (m_member.newCashAccount.kind == NewCashAccount::Kind::NamedAtOpening && if_add && dw_3->store()->rowCount() > 0)
        (void)dw_3->store()->setItem(1, u"zh", openingAccount());   // Text columns take any text.
    return 0;
}

void DocumentWindow::startNewDocument()
{
    const auto& g = common::globals();
    const FocusPark park(*clientArea(), *dw_1, typedLists());
    if_add = true;
    dw_1->store()->reset();
    dw_2->store()->reset();
    dw_3->store()->reset();
    const int row = dw_1->store()->insertRow(0);
    dw_1->store()->setRow(row);
    // The new header starts with the plain invoice kind: its lines show in the plain layout.
    showLineLayout(lineListFor(dw_1->store()->item(row, u"kpqk").toString()));
    const QDateTime workingDay(g.unyr, QTime(0, 0));
    // The working day, the operator's name and the number: dates and texts.
    (void)dw_1->store()->setItem(row, u"rq", workingDay);
    (void)dw_1->store()->setItem(row, u"qx", workingDay);
    (void)dw_1->store()->setItem(row, u"jsr", g.uname);
    const QString number = wf_djhm();
    (void)dw_1->store()->setItem(row, u"djhm", number.isEmpty() ? rt::Value() : rt::Value(number));
    // ld_rq stays: 增加 numbers the new document's cash row on the date last typed into a
    // header, as the window's opening set it otherwise.
    addCashRow();
    documentStarted();
    showLinesLeftEdge();
}

void DocumentWindow::showLinesLeftEdge()
{
    for (const DocumentControl& c : m_member.controls)
        if (c.kind == DocumentControl::Kind::Lines)
            if (auto* lines = control<rt::list::ListControl>(QString::fromLatin1(c.name)))
                showLeftEdge(*lines);
}

void DocumentWindow::addCashRow()
{
    const int row = dw_3->store()->insertRow(0);
    if (m_member.newCashAccount.kind == NewCashAccount::Kind::NoAccount)
        return;
    const QString account = defaultAccount();
    if (!account.isEmpty())
        (void)dw_3->store()->setItem(row, u"zh", account);   // Text columns take any text.
}

QString DocumentWindow::defaultAccount() const
{
    // The first account in account order, so that every new document starts on the same one.
    rt::Value account;
    rt::sqlca().selectInto(u"SELECT zh FROM yhzh ORDER BY zh LIMIT 1", {}, {&account});
    return account.isNull() ? QString() : account.toString();
}

QString DocumentWindow::openingAccount() const
{
    rt::Value account;
    rt::sqlca().selectInto(u"SELECT zh FROM yhzh WHERE zh = :zh",
                           {{QStringLiteral("zh"), QString::fromUtf8(m_member.newCashAccount.name)}}, {&account});
    return account.isNull() ? QString() : account.toString();
}

void DocumentWindow::fillDocumentList()
{
    // A list that takes a start date holds the recent documents, one without every document.
    if (m_member.listsByWarehouse) {
        dw_4->store()->retrieve({warehousePattern()});
    } else if (dw_4->store()->definition().arguments.empty()) {
        dw_4->store()->retrieve({});
    } else {
        const QDate start = m_clock.today().addDays(-kDocumentListDays);
        dw_4->store()->retrieve({QDateTime(start, QTime(0, 0))});
    }
    dw_4->store()->insertRow(1);
    // The list stands on the new document: the first step to an older one loads the newest.
    // The navigation list takes no typing: nothing pends to refuse the move.
    (void)dw_4->setRow(1);
}

QString DocumentWindow::lineListFor(const QString& kpqk) const
{
    return m_member.lineListFor(kpqk);
}

void DocumentWindow::showLineLayout(const QString& name)
{
    if (dw_2->dataObject() == name)
        return;
    dw_2->setDataObject(rt::list::programDefinitions(), name);
    dw_2->setTransaction(&rt::sqlca());
}

bool DocumentWindow::loadDocument(const QString& number)
{
    rt::list::ListStore& header = *dw_1->store();
    if (retrieveOwnKind(header, number) <= 0) {
        // Deleted meanwhile (or unreadable): nothing of it stays half on screen.
        notice(QStringLiteral("单据[%1]已不存在,现新增单据!").arg(number));
        startNewDocument();
        triggerEvent(QStringLiteral("cb_5"), QStringLiteral("clicked"));
        if_changed = false;
        if_xjchanged = false;
        return false;
    }
    header.setRow(1);
    showLineLayout(lineListFor(header.item(1, u"kpqk").toString()));
    dw_2->store()->retrieve({number});
    readCashPart(*dw_3->store(), number);
    documentLoaded(number);
    showLinesLeftEdge();
    if_add = false;
    // Cleared, not kept from the document before: a stale if_xjchanged would give the loaded,
    // unedited document's cash row a new number at its next save.
    if_changed = false;
    if_xjchanged = false;
    return true;
}

long DocumentWindow::closequery()
{
    // Edits that cannot be saved (a stored document without the modify right) are not asked about.
    // A stored document's edits are asked about as a new one's are, so that a close never drops
    // them unasked; and a Yes whose save did not complete keeps the window open with them.
    switch (askToSave(typedLists(), [this] { return hasUnsavedChanges() && maySave(); }, SaveQuestion::WithCancel)) {
    case 0:
        return 0;
    case 1:
        return save() ? 0 : 1;
    case 2:
        if_changed = false;
        return 0;
    default:
        return 1;
    }
}

bool DocumentWindow::maySave() const
{
    return if_add || !m_member.saveNeedsModifyRight || common::globals().uxgqx == QStringLiteral("1");
}

long DocumentWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    QWidget* gb_1 = control(QStringLiteral("gb_1"));
    QWidget* gb_2 = control(QStringLiteral("gb_2"));
    QWidget* cb_5 = control(QStringLiteral("cb_5"));
    if (!gb_1 || !gb_2 || !cb_5)
        return 0;
    // A window made smaller than its design keeps its controls at no less than nothing.
    const rt::UnitRect header = rt::layout::geometry(gb_1);
    // gb_1's x, not its y, is taken off the height: kept so, the lines keep the height they always had.
    const int linesHeight = std::max(0, newHeight - header.x - header.height - 250);
    const int width = std::max(0, newWidth - 130);
    rt::layout::setHeight(gb_2, linesHeight);
    rt::layout::setWidth(gb_2, width);
    rt::layout::setHeight(dw_2, std::max(0, linesHeight - rt::layout::geometry(cb_5).height - 150));
    rt::layout::setWidth(dw_2, std::max(0, width - 90));
    if (m_member.headerWidth != HeaderWidth::Fixed)
        rt::layout::setWidth(gb_1, width);
    if (m_member.headerWidth == HeaderWidth::FrameAndFormWiden)
        rt::layout::setWidth(dw_1, std::max(0, width - 90));
    return 0;
}

void DocumentWindow::uo_ch(const QString&) {}

// Single precision on purpose: the price it gives is rounded as a float, as callers have always had it.
float DocumentWindow::wf_dj(const QString& ywydm, float bzdj)
{
    // The stored code is trimmed, the argument is not: " 01" names no salesman.
    rt::Value target;
    rt::Value sold;
    const rt::SqlStatus read = rt::sqlca().selectInto(
        u"SELECT xszb, ysje FROM xszb WHERE trim(ywydm) = :ywydm", {{QStringLiteral("ywydm"), ywydm}},
        {&target, &sold});
    // No target (no row, no table, or a target of 0) prices nothing.
    if (!read.ok() || target.isNull() || target.toReal() == 0) {
        rt::messageBox(QStringLiteral("销售单录入"), QStringLiteral("该业务员无销售指标,请检查!"));
        return 0;
    }
    const float factor = 1.0f + 0.33f * (float(sold.toReal()) / 10000.0f) / float(target.toReal());
    return std::round(bzdj * factor * 100.0f) / 100.0f;
}

void DocumentWindow::wf_cfxh_retrieve(double cfh)
{
    dw_2->setTransaction(&rt::sqlca());
    dw_2->store()->retrieve({QString::number(cfh)});
}

QString DocumentWindow::wf_flhj(const QString&)
{
    // The summary list by category this would read (d_xsflhz) does not exist: no row, no text.
    return QString();
}

DocumentNumberRule DocumentWindow::numberRule() const
{
    return m_member.currentNumberRule ? m_member.currentNumberRule() : m_member.numberRule;
}

bool DocumentWindow::numberWasTyped() const
{
    const QString number = dw_1->store()->item(1, u"djhm").toString();
    return !number.startsWith(numberRule().prefix) || number == m_typedNumber.trimmed();
}

QString DocumentWindow::wf_djhm()
{
    return newNumber(numberRule(), common::globals().unyr).value_or(QString());
}

bool DocumentWindow::wf_fksj(rt::list::ListControl& dw_khxx, rt::list::ListControl& dw_fkxx)
{
    return !m_member.cashRow || fillCashRow(*dw_khxx.store(), *dw_fkxx.store(), m_member.cashRow(), ld_rq);
}

QString DocumentWindow::wf_data_nav(rt::list::ListControl& d_djhm)
{
    const int row = d_djhm.getRow();
    if_add = false;
    if (row <= 0)
        return QString();
    return d_djhm.store()->item(row, u"ywdj_djhm").toString();
}

void DocumentWindow::wf_buten()
{
    switchStepButtons(true);
}

void DocumentWindow::wf_butdi()
{
    switchStepButtons(false);
}

bool DocumentWindow::isStepButton(const QWidget* widget) const
{
    for (const char* name : {"cb_10", "cb_11", "cb_12", "cb_13"})
        if (widget == control(QString::fromLatin1(name)))
            return true;
    return false;
}

void DocumentWindow::switchStepButtons(bool enabled)
{
    for (const char* name : {"cb_10", "cb_11", "cb_12", "cb_13"})
        if (QWidget* button = control(QString::fromLatin1(name)))
            button->setEnabled(enabled);
    using StoredBySwitch = DocumentMember::StoredBySwitch;
    if (m_member.storedBySwitch == (enabled ? StoredBySwitch::Enabling : StoredBySwitch::Disabling))
        if_add = false;
}

int DocumentWindow::wf_checkch()
{
    return 1;
}

rt::Value DocumentWindow::summary(const rt::Value& partnerName) const
{
    if (partnerName.isNull())
        return rt::Value();
    return QString::fromUtf8(m_member.texts.summaryPrefix) + partnerName.toString() + QStringLiteral("]");
}

void DocumentWindow::disableAllButPrintAndExit()
{
    for (const DocumentControl& c : m_member.controls) {
        const QString name = QString::fromLatin1(c.name);
        if (c.kind == DocumentControl::Kind::Button && name != u"cb_7" && name != u"cb_4")
            control(name)->setEnabled(false);
    }
}

long DocumentWindow::openFromNumberLocked(const QDateTime& due, HeaderKinds kinds)
{
    return openFromNumber(due, HeaderAccess::Locked, kinds);
}

long DocumentWindow::openFromNumberEditable(const QDateTime& due)
{
    return openFromNumber(due, HeaderAccess::Editable, HeaderKinds::OwnOnly);
}

long DocumentWindow::openFromNumber(const QDateTime& due, HeaderAccess access, HeaderKinds kinds)
{
    common::centreOnScreen(*this);
    const QString number = rt::message().stringParm;
    rt::Transaction& sqlca = rt::sqlca();
    for (rt::list::ListControl* list : {dw_1, static_cast<rt::list::ListControl*>(dw_2), dw_3, dw_4})
        list->setTransaction(&sqlca);
    bool otherKind = false;
    const int headers = kinds == HeaderKinds::Any ? dw_1->store()->retrieve({number})
                                                  : retrieveOwnKind(*dw_1->store(), number, &otherKind);
    if (headers == 0) {
        startNewDocument();
        ld_rq = common::globals().unyr;
        // A due date and no handler: a date and no value.
        (void)dw_1->store()->setItem(1, u"qx", due.isValid() ? rt::Value(due) : rt::Value());
        if (!m_member.handlerForUnknownNumber)
            (void)dw_1->store()->setItem(1, u"jsr", rt::Value());
    } else if (headers > 0) {
        dw_1->store()->setRow(1);
        const QDateTime date = dw_1->store()->item(1, u"rq").toDateTime();
        ld_rq = date.isValid() && access == HeaderAccess::Locked ? date.date() : common::globals().unyr;
    }
    // The lines stored under the number asked for, also under a new header; none of a document
    // of another kind whose header was not read.
    if (!otherKind)
        dw_2->store()->retrieve({number});
    if (headers != 0 && dw_3->store()->retrieve({number}) == 0)
        dw_3->store()->insertRow(0);
    if (access == HeaderAccess::Locked)
        dw_1->setEnabled(false);
    return 0;
}

} // namespace documents
