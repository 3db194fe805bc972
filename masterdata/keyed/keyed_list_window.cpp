/*
 * Builds a list window from a KeyedListLook and runs its commands. The constructor creates the
 * controls and binds each button to a command; open() then connects the list to the database,
 * reads the rows and attaches the search boxes. Adding and modifying go through the entry dialog
 * of the window's pair, while deleting and saving work on the list's own store. With
 * savesLikeThePartnerList set, both leave early for the shared partner-list functions, so the rest
 * of remove() and save() serves the other lists.
 */
#include "keyed_list_window.h"

#include "close_question.h"
#include "code_in_use.h"
#include "dialog_list_commands.h"
#include "store_writes.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/records/entry_dialog_pairs.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const rt::widgets::ControlFont kBold{QStringLiteral("Arial"), 9, 700};

} // namespace

// Call it after the look's group box is set, because the height to take off is computed here and
// does not follow later changes. A box at x 20 with height 200 gives 20 + 200 + 150 = 370.
void followThePartnerList(KeyedListLook& look)
{
    look.savesLikeThePartnerList = true;
    look.handOver.modifyRight = DialogHandOver::ModifyRight::AtTheDialog;
    look.handOver.trimsReturnedCode = true;
    look.asksToSaveOnClose = false;
    look.resize = ListResize{80, look.groupBox.x + look.groupBox.height + 150};
}

KeyedListWindow::KeyedListWindow(const QString& className, KeyedListLook look)
    : Window(rt::WindowKind::Popup)
    , m_className(className)
    , m_look(std::move(look))
{
    setTitle(m_look.title);
    // Only a look with a resize rule may be sized by the operator, since resize() would leave the
    // list as it is without one.
    setMaximizeBox(m_look.resize.has_value());
    setResizable(m_look.resize.has_value());
    setSize(m_look.width, m_look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    rt::ControlBuilder build(*this);
    gb_1 = build.add(new rt::widgets::GroupBox(m_look.groupBoxName, QString(), m_look.groupBox),
                     m_look.groupBoxTabOrder);
    const auto button = [&](const QString& name, const QString& caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(name, caption, place), tabOrder);
        if (m_look.boldTexts)
            cb->setFont(rt::widgets::systemFont(kBold));
        return cb;
    };
    // A look without buttons gets the five standard ones. They are also entered in m_look.buttons,
    // so that the binding loop further down serves both cases.
    if (m_look.buttons.empty()) {
        const auto at = [&](int index) { return rt::UnitRect{m_look.buttonX[size_t(index)], 88, 361, 100}; };
        cb_1 = button(QStringLiteral("cb_1"), QStringLiteral("增 加(&N)"), at(0), 40);
        cb_5 = button(QStringLiteral("cb_5"), QStringLiteral("修 改(&M)"), at(1), 50);
        cb_2 = button(QStringLiteral("cb_2"), QStringLiteral("删 除(&D)"), at(2), 50);
        cb_3 = button(QStringLiteral("cb_3"), QStringLiteral("保 存(&S)"), at(3), 20);
        cb_4 = button(QStringLiteral("cb_4"), QStringLiteral("返 回(&W)"), at(4), 60);
        m_look.buttons = {{QStringLiteral("cb_1"), {}, ListCommand::Add, {}},
                          {QStringLiteral("cb_5"), {}, ListCommand::Modify, {}},
                          {QStringLiteral("cb_2"), {}, ListCommand::Delete, {}},
                          {QStringLiteral("cb_3"), {}, ListCommand::Save, {}},
                          {QStringLiteral("cb_4"), {}, ListCommand::Close, {}}};
    } else {
        int tabOrder = 40;
        // The argument of value_or is evaluated even when the button has its own tab order, so the
        // counter moves on for each button: none, 10, none gives 40, 10, 42.
        for (const ListButton& each : m_look.buttons)
            button(each.name, each.caption, each.place, each.tabOrder.value_or(tabOrder++));
    }
    if (m_look.hint) {
        auto* hint = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), m_look.hint->text, m_look.hint->place), 0);
        if (m_look.boldTexts)
            hint->setFont(rt::widgets::systemFont(kBold));
        if (m_look.hint->darkRed)
            hint->setTextColor(rt::widgets::rgb(128, 0, 0));
    }
    int boxTab = 2;
    for (const ListSearchBox& box : m_look.searchBoxes) {
        auto* caption = build.add(new rt::widgets::StaticText(box.captionName, box.caption, box.captionPlace), 0);
        if (m_look.boldTexts)
            caption->setFont(rt::widgets::systemFont(kBold));
        if (m_look.captionsAlignRight)
            caption->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
        caption->setVisible(box.shown);
        auto* sle = build.add(new common::sle_filter(box.boxName, box.boxPlace), box.tabOrder.value_or(boxTab++));
        sle->setVisible(box.shown);
        // Hidden boxes are added too: open() pairs searchBoxes with m_look.searchBoxes by index,
        // so both need the same length and order.
        searchBoxes.push_back(sle);
    }
    dw_1 = build.add(new common::uo_dwsort(m_look.listName, m_look.list), m_look.listTabOrder);
    dw_1->setDataObject(rt::list::programDefinitions(), m_look.definition);

    for (const ListButton& each : m_look.buttons)
        bind(each.name, each.command);
    // A double click modifies the row whether or not the look has a Modify button.
    on(m_look.listName, QStringLiteral("doubleclicked"), [this] { modify(); });
    if (m_look.reportsCodeInUse)
        on(m_look.listName, QStringLiteral("dberror"), [this] { return reportCodeInUse(dw_1->eventArgs()); });
}

void KeyedListWindow::bind(const QString& button, ListCommand command)
{
    const QByteArray name = button.toLatin1();
    switch (command) {
    case ListCommand::Add:
        on(name.constData(), "clicked", [this] { add(); });
        break;
    case ListCommand::Modify:
        on(name.constData(), "clicked", [this] { modify(); });
        break;
    case ListCommand::Delete:
        on(name.constData(), "clicked", [this] { remove(); });
        break;
    case ListCommand::Save:
        on(name.constData(), "clicked", [this] { save(); });
        break;
    case ListCommand::Query:
        // A query window not built yet is a class nobody registered: opening it does nothing.
        on(name.constData(), "clicked", [this] { rt::open(m_look.queryWindow); });
        break;
    case ListCommand::Filter:
        on(name.constData(), "clicked", [this] { openFilterDialog(*dw_1); });
        break;
    case ListCommand::Close:
        on(name.constData(), "clicked", [this] { rt::close(this); });
        break;
    }
}

const common::EntryDialogPair& KeyedListWindow::pair() const
{
    // The class name given to the constructor must have an entry dialog pair, as the result is
    // dereferenced at once. add(), modify() and the protected code check in remove() depend on it.
    return *common::entryDialogPairOf(m_className);
}

long KeyedListWindow::open()
{
    common::centreOnScreen(*this);
    if (m_look.showsRowFocus)
        dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    // The transaction is set before retrieve(), which reads the rows through it.
    dw_1->setTransaction(&rt::sqlca());
    // One typed column is enough to make the whole list editable here; which columns take input is
    // not decided by this call.
    dw_1->setReadOnly(m_look.typedColumns.isEmpty());
    dw_1->store()->retrieve();
    for (size_t i = 0; i < searchBoxes.size(); ++i)
        searchBoxes[i]->initdw(dw_1, m_look.searchBoxes[i].column);
    if (!searchBoxes.empty() && m_look.searchBoxes.front().shown && m_look.focusesFirstSearchBox)
        searchBoxes.front()->setFocus();
    return 0;
}

long KeyedListWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    if (m_look.resize) {
        // With widthLess 80, a window 3000 wide gives a list 2920 wide.
        rt::layout::setWidth(dw_1, newWidth - m_look.resize->widthLess);
        rt::layout::setHeight(dw_1, newHeight - m_look.resize->heightLess);
        if (m_look.resize->groupBoxFollowsWidth)
            rt::layout::setWidth(gb_1, newWidth - m_look.resize->widthLess);
    }
    return 0;
}

// Adds nothing by default; a derived list overrides it to put more than the key into the request.
void KeyedListWindow::completeModifyRequest(st_appstyle&, int) const {}

DialogHandOver KeyedListWindow::handOver() const
{
    DialogHandOver handOver = m_look.handOver;
    // The look's settings are copied and the callback is added to the copy. It captures this, so
    // it must not be called after the window is gone; through it a derived completeModifyRequest
    // is reached.
    handOver.completeModifyRequest = [this](st_appstyle& request, int row) { completeModifyRequest(request, row); };
    return handOver;
}

void KeyedListWindow::add()
{
    addThroughDialog(*dw_1, pair(), handOver());
}

void KeyedListWindow::modify()
{
    modifyThroughDialog(*dw_1, pair(), handOver());
}

void KeyedListWindow::remove()
{
    if (m_look.savesLikeThePartnerList) {
        deleteCurrentRow(*dw_1, m_look.logSubject + QStringLiteral("维护"), m_look.deleteTitle, m_look.saveTitle,
                         m_look.deleteRefusalIcon);
        return;
    }
    rt::list::ListStore& store = *dw_1->store();
    const int row = dw_1->getRow();
    // False on an empty list or without a current row. The steps below test it before they touch a
    // row.
    const bool onARow = row >= 1 && row <= store.rowCount();
    // The rights tree offers the delete right: without the check an operator it is taken from
    // could still delete stored rows.
    if (onARow && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    // Button 1 is Yes. The question also comes up without a row, because a look with deleteSaves
    // goes on to save whatever is pending.
    if (rt::messageBox(m_look.deleteTitle, QStringLiteral("请确认是否删除当前记录?"), rt::MessageIcon::Question,
                       rt::MessageButtons::YesNo)
        != 1)
        return;
    if (!onARow && !m_look.deleteSaves)
        return;
    // The code is compared as stored, without trimming, and before deleteRow, so a protected row
    // never becomes a pending deletion.
    if (onARow && !m_look.protectedCode.isEmpty()
        && store.item(row, pair().key.column).toString() == m_look.protectedCode) {
        rt::messageBox(QStringLiteral("系统提示"), m_look.protectedMessage);
        return;
    }
    // This removes the row from the store only; the database follows with save() or writeAndCommit
    // below, which also send other pending changes.
    if (onARow)
        store.deleteRow(row);
    if (m_look.deleteSaves) {
        save();
        return;
    }
    // A refused deletion: the row shows again, and no later save sends it once more.
    if (!writeAndCommit(store))
        store.retrieve();
}

void KeyedListWindow::save()
{
    if (m_look.savesLikeThePartnerList) {
        saveDeletions(*dw_1, m_look.logSubject + QStringLiteral("维护"), m_look.saveTitle);
        return;
    }
    // The edit still open in a cell has to reach the store first, otherwise the rights check and
    // the write below would not see it.
    dw_1->acceptTextOrRevert();
    rt::list::ListStore& store = *dw_1->store();
    // A value typed into a stored row changes that row: without the modify right nothing is
    // written, and the typed values stay on screen.
    if (common::modifiesStoredRows(store) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return;
    // Taken before the write, so that it tells what was pending when the save began.
    const bool deletes = store.deletedCount() > 0;
    const bool written
        = writeTellAndLog(store, m_look.saveTitle, m_look.saveSuccess, m_look.saveFailure, m_look.logSubject,
                          m_look.failureLog);
    // A refused deletion shows its row again as stored; typed quantities stay for another try.
    if (!written && deletes && m_look.deleteSaves)
        store.retrieve();
}

long KeyedListWindow::closequery()
{
    // The window closes whatever the write gives.
    if (m_look.asksToSaveOnClose && askToSaveChanges(*dw_1))
        writeAndCommit(*dw_1->store());
    return 0;
}

} // namespace masterdata
