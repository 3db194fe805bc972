/*
 * Maintains expense subjects in two linked lists: categories in dw_2 and subjects in dw_1, joined
 * by the category code dm. Moving to another category scrolls the subjects to its first one and
 * does not filter them. Each list has its own add, delete and save handlers. Adding first writes
 * that list's pending rows, because new codes are worked out from the database; a deletion waits
 * in the store until a later write. Editing or deleting a stored row asks for the right first,
 * while a row not yet stored skips that question.
 */
#include "expense_subjects_window.h"

#include "subject_codes.h"
#include "uo_splitbar.h"

#include "masterdata/keyed/close_question.h"
#include "masterdata/keyed/store_writes.h"

#include "common/lists/uo_dwsort.h"
#include "common/maintenance/grid_rows.h"
#include "common/maintenance/modify_right.h"
#include "common/windows/centre_on_screen.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

namespace masterdata {

namespace {

const QString kNotice = QStringLiteral("请注意:");
const QString kEntry = QStringLiteral("信息录入");

// Called after each proposal and silent unless the codes are used up. The text in what opens the
// message and says which numbering is full.
void tellCodesUsedUp(const common::CodeProposal& proposal, const QString& what)
{
    if (proposal.exhausted)
        rt::messageBox(kNotice, what + QStringLiteral("代码已超过999,请自行输入代码!"), rt::MessageIcon::Exclamation);
}

} // namespace

// Positions, sizes and the category hint come from look, so windows with different layouts share
// this constructor and its event wiring.
ExpenseSubjectsWindow::ExpenseSubjectsWindow(const ExpenseSubjectsLook& look)
    : Window(rt::WindowKind::Popup)
{
    setTitle(QStringLiteral("费用科目录入"));
    setMaximizeBox(false);
    setResizable(false);
    setSize(look.width, look.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    rt::ControlBuilder build(*this);
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(bold);
        return cb;
    };
    const auto groupBox = [&](const char* name, const char* caption, const rt::UnitRect& place) {
        auto* gb = build.add(new rt::widgets::GroupBox(QString::fromLatin1(name), QString::fromUtf8(caption), place), 0);
        gb->setFont(rt::widgets::systemFont({QStringLiteral("宋体"), 9, 700}));
        return gb;
    };
    st_3 = build.add(new rt::widgets::StaticText(QStringLiteral("st_3"), QStringLiteral("双击费用科目进行选择"), look.st_3), 0);
    st_3->setFont(bold);
    // Stays hidden until open finds that a choice is awaited.
    st_3->setVisible(false);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), look.categoryHint, look.st_2), 0);
    if (look.categoryHintStandsOut) {
        st_2->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), 9, 400}));
        st_2->setTextColor(rt::widgets::rgb(128, 0, 0));
    } else {
        st_2->setFont(bold);
    }
    cb_8 = button("cb_8", "保存", look.cb_8, 30);
    cb_7 = button("cb_7", "删除 ", look.cb_7, 40);
    cb_6 = button("cb_6", "增 加", look.cb_6, 20);
    st_1 = build.add(new uo_splitbar(QStringLiteral("st_1"), look.st_1), 0);
    dw_2 = build.add(new common::uo_dwsort(QStringLiteral("dw_2"), look.dw_2), 20);
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_kmlb"));
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), look.dw_1), 10);
    // The hint is made first, so it stands in front of the subjects' list, over its headings,
    // on the window's own colour as a text is drawn.
    st_3->raise();
    rt::widgets::applyBackColor(*st_3, rt::widgets::colors::kButtonFace);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_fykm"));
    cb_4 = button("cb_4", "返 回(&W)", look.cb_4, 60);
    cb_3 = button("cb_3", "保 存(&S)", look.cb_3, 20);
    cb_2 = button("cb_2", "删 除(&D)", look.cb_2, 50);
    cb_1 = button("cb_1", "增 加(&N)", look.cb_1, 40);
    gb_1 = groupBox("gb_1", "科目类别增加", look.gb_1);
    gb_2 = groupBox("gb_2", "科目增加", look.gb_2);
    // Each list scrolls up and down only.
    for (common::uo_dwsort* list : {dw_1, dw_2})
        list->setHorizontalScrollBar(false);
    // The split bar can be given its neighbours only now that both lists exist: categories on its
    // left, subjects on its right.
    st_1->of_register(dw_2, uo_splitbar::Left);
    st_1->of_register(dw_1, uo_splitbar::Right);

    // Neither list sorts on a heading click.
    dw_1->replaceEvent(QStringLiteral("clicked"));
    dw_2->replaceEvent(QStringLiteral("clicked"));
    on("dw_1", "clicked", [] { return 0; });
    on("dw_2", "clicked", [] { return 0; });

    on("cb_6", "clicked", [this] { cb_6_clicked(); });
    on("cb_7", "clicked", [this] { cb_7_clicked(); });
    on("cb_8", "clicked", [this] { cb_8_clicked(); });
    on("dw_2", "rowfocuschanged", [this] { dw_2_rowfocuschanged(); });
    // The two conditions are joined before the question mark applies: 2 refuses the edit when the
    // row is stored and the right is missing. A new row gives 0 without the right being asked.
    on("dw_2", "itemchanged", [this] {
        const int row = dw_2->eventArgs().row;
        return common::isStoredRow(*dw_2->store(), row) && !common::mayChangeStoredRows(common::StoredRowChange::Modify) ? 2L : 0L;
    });
    on("cb_1", "clicked", [this] { cb_1_clicked(); });
    on("cb_2", "clicked", [this] { cb_2_clicked(); });
    on("cb_3", "clicked", [this] { cb_3_clicked(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
    on("dw_1", "itemchanged", [this] { return dw_1_itemchanged(); });
    // A row number of 0 means that the double click hit no row, and nothing is handed over.
    on("dw_1", "doubleclicked", [this] {
        if (dw_1->eventArgs().row > 0)
            handOver(dw_1->eventArgs().row);
    });
}

long ExpenseSubjectsWindow::open()
{
    common::centreOnScreen(*this);
    dw_1->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    // Both lists need their transaction before the retrieves below.
    dw_1->setTransaction(&rt::sqlca());
    dw_2->setRowFocusIndicator(rt::list::ListControl::FocusIndicator::Hand);
    dw_2->setTransaction(&rt::sqlca());
    // Subjects first: the categories' current row looks its subjects up in them.
    dw_1->store()->retrieve();
    dw_2->store()->retrieve();
    dw_2->setFocus();
    if (awaitsChoice())
        st_3->setVisible(true);
    return 0;
}

// Only the subjects are asked about; the window closes whatever the write gives.
long ExpenseSubjectsWindow::closequery()
{
    if (askToSaveChanges(*dw_1))
        writeAndCommit(*dw_1->store());
    return 0;
}

// Gives a null string when no row is current, for instance in an empty list; cb_1_clicked tests
// for it with isNull.
QString ExpenseSubjectsWindow::currentCategory() const
{
    const rt::list::ListStore& categories = *dw_2->store();
    const int row = dw_2->getRow();
    if (row < 1 || row > categories.rowCount())
        return {};
    return categories.item(row, u"dm").toString();
}

// Searches from row 1 to the last row for the first subject with this category code. If that is
// row 8, the list scrolls to 8; a category without subjects (0) sends it to row 1, provided there
// are rows. A negative result leaves the position alone.
void ExpenseSubjectsWindow::showFirstSubjectOf(const QString& category)
{
    rt::list::ListStore& subjects = *dw_1->store();
    const int found = subjects.find(QStringLiteral("dm = ") + rt::expr::quoteLiteral(category), 1, subjects.rowCount());
    if (found > 0)
        (void)dw_1->scrollToRow(found);   // A refused text is told and keeps the cursor: nothing more to do here.
    else if (found == 0 && subjects.rowCount() > 0)
        (void)dw_1->scrollToRow(1);
}

void ExpenseSubjectsWindow::dw_2_rowfocuschanged()
{
    // Without a current category, as in an empty list, the subjects are not moved.
    const int row = dw_2->getRow();
    if (row < 1)
        return;
    const rt::Value code = dw_2->store()->item(row, u"dm");
    if (code.isNull())
        return;   // a new category before its code: the subjects stay where they are
    showFirstSubjectOf(code.toString());
}

void ExpenseSubjectsWindow::cb_6_clicked()
{
    // Text still being typed has to reach the row first, otherwise hasRowsToWrite would not see it
    // and it would be left out of the write below.
    dw_2->acceptTextOrRevert();
    // What is pending goes in first, so the greatest code is read from the table itself.
    if (common::hasRowsToWrite(*dw_2->store()))
        writeAndCommit(*dw_2->store());
    rt::list::ListStore& categories = *dw_2->store();
    // Passing 0 appends the row at the end; the returned number is used to scroll to it and to
    // fill it.
    const int row = categories.insertRow(0);
    // A row just added takes a proposed code, a text; a refused text is told and keeps the cursor.
    (void)dw_2->scrollToRow(row);
    const common::CodeProposal proposal = nextCategoryCode(rt::sqlca());
    if (!proposal.code.isEmpty())
        (void)categories.setItem(row, u"dm", proposal.code);
    // The cursor then goes where typing is needed: to the name when a code was proposed, to the
    // code itself when none was.
    tellCodesUsedUp(proposal, QStringLiteral("科目类别"));
    (void)dw_2->setColumn(proposal.code.isEmpty() ? QStringView(u"dm") : QStringView(u"name"));
    dw_2->setFocus();
}

// The checks run from the right, through use by subjects, to the confirmation, so the operator is
// not asked to confirm a deletion that would be refused anyway.
void ExpenseSubjectsWindow::cb_7_clicked()
{
    rt::list::ListStore& categories = *dw_2->store();
    const int row = dw_2->getRow();
    if (row < 1 || row > categories.rowCount())
        return;
    if (common::isStoredRow(categories, row) && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    // The use is counted in the table fykm, not in the rows of dw_1. With three stored subjects
    // under the code the count is 3, and the category stays.
    rt::SqlParams params;
    params.set(QStringLiteral("dm"), categories.item(row, u"dm").toString());
    rt::Value used;
    rt::sqlca().selectInto(u"SELECT count(*) FROM fykm WHERE dm = :dm", params, {&used});
    if (used.toInteger() > 0) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("该信息已使用,不能删除"));
        return;
    }
    // Yes takes the row out of the store only. The table changes when cb_8_clicked, or the next
    // cb_6_clicked, writes the store.
    if (rt::messageBox(kEntry, QStringLiteral("请确认删除当前记录?"), rt::MessageIcon::Question, rt::MessageButtons::YesNo)
        == 1)
        categories.deleteRow(row);
}

void ExpenseSubjectsWindow::cb_8_clicked()
{
    dw_2->acceptTextOrRevert();
    // Not used by name: its lifetime is what counts, covering the write and the failure message
    // after it. It has to be created before the write.
    const rt::CauseToldBySave toldHere;
    if (writeAndCommit(*dw_2->store()))
        rt::messageBox(kNotice, QStringLiteral("数据已保存成功!"));
    else
        tellWriteFailure(kNotice, QStringLiteral("数据保存失败!"));
    // Done after success and failure alike, so edits that were refused are dropped and the list
    // shows what the table holds.
    dw_2->store()->retrieve();
    // The subjects' category column shows the categories as they now stand.
    if (rt::list::ListInstance* dropDown = dw_1->getChild(QStringLiteral("dm"))) {
        // The drop-down is a list instance of its own, so it gets its own transaction before it is
        // read.
        dropDown->setTransaction(&rt::sqlca());
        dropDown->retrieve();
    }
}

long ExpenseSubjectsWindow::dw_1_itemchanged()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    rt::list::ListStore& subjects = *dw_1->store();
    // Asked before the column is looked at, so the right guards each column of a stored subject. A
    // new row goes on to the numbering below.
    if (common::isStoredRow(subjects, args.row) && !common::mayChangeStoredRows(common::StoredRowChange::Modify))
        return 2;
    // The new category is taken from the event's data, because the row still holds the old one
    // while this handler runs. If the new category has no code left, kmdm keeps its former value
    // and the operator is told.
    if (args.objectName.compare(u"dm", Qt::CaseInsensitive) == 0) {
        // A subject moved to another category is numbered under it.
        const common::CodeProposal proposal = nextSubjectCode(rt::sqlca(), args.data);
        if (!proposal.code.isEmpty())
            (void)subjects.setItem(args.row, u"kmdm", proposal.code);   // Text columns take any text.
        tellCodesUsedUp(proposal, QStringLiteral("该类别的科目"));
    }
    return 0;
}

void ExpenseSubjectsWindow::cb_1_clicked()
{
    // The same order as for categories: take over the text being typed, write what is pending,
    // then ask for the next code, so that subjects just entered count in the numbering.
    dw_1->acceptTextOrRevert();
    if (common::hasRowsToWrite(*dw_1->store()))
        writeAndCommit(*dw_1->store());
    rt::list::ListStore& subjects = *dw_1->store();
    const int row = subjects.insertRow(0);
    // A row just added takes a category and a code, texts.
    (void)dw_1->scrollToRow(row);
    const QString category = currentCategory();
    // Without a current category the new row gets neither dm nor kmdm. Choosing a category in the
    // row later numbers it through dw_1_itemchanged.
    if (!category.isNull() && dw_2->getRow() > 0) {
        (void)subjects.setItem(row, u"dm", category);
        // The code is looked for within this category only, so each category has its own
        // numbering. When it is used up, kmdm stays unset for the operator to fill in.
        const common::CodeProposal proposal = nextSubjectCode(rt::sqlca(), category);
        if (!proposal.code.isEmpty())
            (void)subjects.setItem(row, u"kmdm", proposal.code);
        tellCodesUsedUp(proposal, QStringLiteral("该类别的科目"));
    }
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_1->setColumn(u"kmmc");
    dw_1->setFocus();
}

void ExpenseSubjectsWindow::cb_2_clicked()
{
    rt::list::ListStore& subjects = *dw_1->store();
    const int row = dw_1->getRow();
    // Rows count from 1, so this is false for an empty list. Both the question of the right and
    // the deletion depend on it, which keeps an invalid row number away from the store.
    const bool onARow = row >= 1 && row <= subjects.rowCount();
    if (onARow && common::isStoredRow(subjects, row) && !common::mayChangeStoredRows(common::StoredRowChange::Delete))
        return;
    // The deletion stays pending until cb_3_clicked, the next cb_1_clicked or the question on
    // closing writes it.
    if (rt::messageBox(kEntry, QStringLiteral("请确认删除当前记录?"), rt::MessageIcon::Question, rt::MessageButtons::YesNo)
            == 1
        && onARow)
        subjects.deleteRow(row);
}

void ExpenseSubjectsWindow::cb_3_clicked()
{
    // Takes over the field being edited, so that the last entry is part of the save.
    dw_1->acceptTextOrRevert();
    writeTellAndLog(*dw_1->store(), kNotice, QStringLiteral("数据已保存成功!"), QStringLiteral("数据保存失败!"),
                    QStringLiteral("费用科目信息"), FailureLog::WithReason);
    // The subjects are read again whatever the write gave, so refused changes do not stay in the
    // list.
    dw_1->store()->retrieve();
    // Reading again loses the place in the list, so it goes back to the first subject of the
    // current category, which need not be the subject just edited.
    if (dw_2->getRow() > 0)
        showFirstSubjectOf(currentCategory());
}

} // namespace masterdata
