#include "assembly_window.h"

#include "assembly_controls.h"

#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/numbering/typed_number_check.h"
#include "documents/family/print/document_print.h"
#include "documents/family/window/document_messages.h"
#include "documents/family/window/document_rows.h"
#include "documents/family/window/focus_park.h"
#include "documents/family/window/last_line.h"
#include "documents/family/window/left_edge.h"
#include "documents/family/window/unsaved_question.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"

#include <algorithm>

namespace documents::assembly {

AssemblyWindow::AssemblyWindow(const AssemblyMember& member)
    : Window(rt::WindowKind::Popup)
    , m_member(member)
    , m_lists(buildAssemblyWindow(*this, member))
{
    dw_1 = m_lists.dw_1;
    dw_2 = m_lists.dw_2;
    dw_3 = m_lists.dw_3;
    dw_4 = m_lists.dw_4;
    bindEvents();
}

void AssemblyWindow::bindEvents()
{
    const auto clicked = [this](const char* button, auto&& handler) {
        on(QString::fromLatin1(button), QStringLiteral("clicked"), std::forward<decltype(handler)>(handler));
    };
    clicked("cb_1", [this] { newDocument(); });
    clicked("cb_2", [this] { deleteDocument(); });
    clicked("cb_3", [this] { save(); });
    clicked("cb_4", [this] { rt::close(this); });
    clicked("cb_5", [this] { addLine(*dw_2); });
    clicked("cb_6", [this] { deleteLine(*dw_2); });
    clicked("cb_10", [this] { addLine(*dw_4); });
    clicked("cb_11", [this] { deleteLine(*dw_4); });
    clicked("cb_9", [this] { reopen(); });
    clicked("cb_8", [] { rt::open(QStringLiteral("w_cx_jhd")); });
    clicked("cb_7", [this] { print(); });
    on(QStringLiteral("dw_1"), QStringLiteral("itemchanged"), [this] { return headerChanged(); });
    on(QStringLiteral("dw_1"), QStringLiteral("buttonclicked"), [this] {
        if (dw_1->eventArgs().objectName == u"b_dh")
            reopen();
    });
    const auto lineEvents = [this](common::uo_dwsort* lines, const char* addButton, const char* picker) {
        const QString name = lines->objectName();
        on(name, QStringLiteral("itemchanged"), [this, lines] { return lineChanged(*lines); });
        on(name, QStringLiteral("doubleclicked"), [this, lines, picker] { lineDoubleClicked(*lines, picker); });
        on(name, QStringLiteral("getfocus"), [this, lines, addButton] {
            if (lines->store()->rowCount() == 0)
                triggerEvent(QString::fromLatin1(addButton), QStringLiteral("clicked"));
        });
    };
    lineEvents(dw_2, "cb_5", "w_sel_cpxx_cpcf");
    lineEvents(dw_4, "cb_10", "w_sel_cpxx_cpcf_1");
}

long AssemblyWindow::open()
{
    dw_1->instance()->modify(QStringLiteral("b_dh.enabled=yes"));
    common::centreOnScreen(*this);
    rt::Transaction& sqlca = rt::sqlca();
    for (rt::list::ListControl* list : m_lists.all())
        list->setTransaction(&sqlca);
    // A document of this window's kind stored under the number that stands for none (by an older
    // database) is shown; otherwise a new one is started.
    if (retrieveOwnKind(*dw_1->store(), noDocumentNumber()) > 0) {
        showRetrievedDocument(noDocumentNumber());
        return 0;
    }
    startNewDocument();
    if_changed = false;
    if_xjchanged = false;
    return 0;
}

void AssemblyWindow::startNewDocument()
{
    const auto& g = common::globals();
    const FocusPark park(*clientArea(), *dw_1, typedLists());
    for (rt::list::ListControl* list : m_lists.all())
        list->store()->reset();
    const int row = dw_1->store()->insertRow(0);
    // The working day, the operator's name and the number: dates and texts; a refused text is told and keeps the cursor.
    (void)dw_1->setRow(row);
    const QDateTime workingDay(g.unyr, QTime(0, 0));
    (void)dw_1->store()->setItem(row, u"rq", workingDay);
    (void)dw_1->store()->setItem(row, u"qx", workingDay);
    (void)dw_1->store()->setItem(row, u"jsr", g.uname);
    const QString number = wf_djhm();
    (void)dw_1->store()->setItem(row, u"djhm", number.isEmpty() ? rt::Value() : rt::Value(number));
    dw_3->store()->insertRow(0);
    showLeftEdge(*dw_2);
    showLeftEdge(*dw_4);
    if_add = true;
}

QString AssemblyWindow::wf_djhm()
{
    return newNumber(m_member.numberRule, common::globals().unyr).value_or(QString());
}

void AssemblyWindow::loadDocument(const QString& number)
{
    if (retrieveOwnKind(*dw_1->store(), number) <= 0) {
        notice(QStringLiteral("单据[%1]已不存在,现新增单据!").arg(number));
        startNewDocument();
        if_changed = false;
        if_xjchanged = false;
        return;
    }
    showRetrievedDocument(number);
}

void AssemblyWindow::showRetrievedDocument(const QString& number)
{
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setRow(1);
    dw_2->store()->retrieve({number});
    dw_4->store()->retrieve({number});
    followLastLine(*dw_2);
    followLastLine(*dw_4);
    showLeftEdge(*dw_2);
    showLeftEdge(*dw_4);
    // 单据修改 reads the payment part too, as 查单据 does: the print of the loaded document
    // would otherwise head it with the account and amount of the document shown before.
    if (dw_3->store()->retrieve({number}) <= 0)
        dw_3->store()->insertRow(0);
    if_add = false;
    if_changed = false;
    if_xjchanged = false;
}

bool AssemblyWindow::maySave() const
{
    // A stored document is changed only under the modify right, as in every document window.
    return if_add || common::globals().uxgqx == QStringLiteral("1");
}

TypedLists AssemblyWindow::typedLists() const
{
    const auto all = m_lists.all();
    return {all.begin(), all.end()};
}

bool AssemblyWindow::offerSave()
{
    const int answer = askToSave(typedLists(), [this] { return if_changed || if_xjchanged; }, SaveQuestion::Plain);
    // A save refused or failed keeps the input on screen.
    return answer != 1 || save();
}

long AssemblyWindow::closequery()
{
    // Edits that cannot be saved (a stored document without the modify right) are not asked about.
    switch (askToSave(typedLists(), [this] { return (if_changed || if_xjchanged) && maySave(); },
                      SaveQuestion::WithCancel)) {
    case 0:
        return 0;
    case 1:
        // A save refused or failed keeps the window open: closing would lose the input.
        return save() ? 0 : 1;
    case 2:
        return 0;
    default:
        return 1;
    }
}

long AssemblyWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    // The two line frames follow the window's width, each list its frame.
    const int frameWidth = std::max(0, newWidth - 130);
    for (const char* frame : {"gb_3", "gb_2"})
        if (QWidget* gb = control(QString::fromLatin1(frame)))
            rt::layout::setWidth(gb, frameWidth);
    rt::layout::setWidth(dw_2, std::max(0, frameWidth - 90));
    rt::layout::setWidth(dw_4, std::max(0, frameWidth - 90));
    return 0;
}

long AssemblyWindow::headerChanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if_changed = true;
    if (args.objectName == u"djhm") {
        // Taken as typed: these documents do not test a number against stored ones.
        if_xjchanged = true;
    } else if (args.objectName == u"rq") {
        const QDate date = QDate::fromString(args.data.left(10), QStringLiteral("yyyy-MM-dd"));
        if (date.isValid())
            if (const std::optional<QString> number = newNumber(m_member.numberRule, date))
                (void)dw_1->store()->setItem(args.row, u"djhm", rt::Value(*number));   // Text columns take any text.
    }
    return 0;
}

void AssemblyWindow::print()
{
    // The company, and the account and amount of the payment row, as the layout heads them.
    const auto texts = [this] {
        PageTexts texts;
        texts[0] = common::globals().ugsmc;
        if (dw_3->store()->rowCount() > 0) {
            texts[1] = dw_3->store()->item(1, u"zh").toString();
            const rt::Value paid = dw_3->store()->item(1, u"fkje");
            texts[2] = paid.isNull() ? QString() : QString::fromStdString(paid.toDecimal().toString(2));
        }
        return texts;
    };
    // The parts list's typed text is taken too, though the print shows only the products.
    const auto unsaved = [this] {
        takePendingText(typedLists());
        return if_changed || if_xjchanged;
    };
    printDocument({*dw_1, dw_2, dw_3}, unsaved, QStringLiteral("d_jhd_print"),
                  texts, QStringLiteral("w_preview"));
}

void AssemblyWindow::reopen()
{
    if (!offerSave())
        return;
    // What a pick list that hands nothing back leaves behind counts as cancelled.
    rt::message().stringParm = QStringLiteral("-1");
    rt::open(QString::fromLatin1(m_member.pickList));
    const QString number = rt::message().stringParm.trimmed();
    // Cancelled, the document keeps its flags: cleared, the edits still shown could neither be
    // saved nor asked about at the close.
    if (number.isEmpty() || number == u"-1")
        return;
    loadDocument(number);
}

void AssemblyWindow::newDocument()
{
    if (!offerSave())
        return;
    startNewDocument();
    if_changed = false;
    if_xjchanged = false;
    dw_1->setFocus();
}

} // namespace documents::assembly
