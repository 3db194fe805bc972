/*
 * Runs a modal list of earlier documents whose controls, query and returned column all come from a
 * PickListMember. The constructor builds the controls the shape asks for and wires their events;
 * open then reads the list, by date when em_1 exists and otherwise by the member's parameter rule,
 * and binds the search box last. Choosing and cancelling both go through the buttons cb_1 and
 * cb_2, so a double-click or a close by the window system takes the same path as a click.
 */
#include "document_pick_list.h"

#include "common/lists/sle_filter.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"
#include "pickers/support/pick_list.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/literal_quoting.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/static_text.h"

namespace pickers {

namespace {

// Days before today at which the date search starts: opened on 31 March of a leap year, the list
// begins at 1 January.
constexpr int kStartDaysBack = 90;

} // namespace

// The member and the clock are kept as references, so both must outlive the window.
DocumentPickList::DocumentPickList(const PickListMember& member, const rt::Clock& clock)
    : Window(rt::WindowKind::Response)
    , m_member(member)
    , m_clock(clock)
{
    setTitle(member.title);
    setTitleBar(member.titleBar);
    setControlMenu(false);
    setSize(member.width, member.height);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    const PickListLayout& at = member.layout;
    const bool withDate = member.shape == PickListShape::WithDateSearch;
    const bool searchModes = member.shape != PickListShape::NumberOnly;
    const auto font = [](QWidget* control, int points, bool bold) {
        control->setFont(rt::widgets::systemFont({QStringLiteral("Arial"), points, bold ? 700 : 400}));
    };

    rt::ControlBuilder build(*this);
    // The group box lies beneath the list it frames.
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), at.gb_1), 40);
    font(gb_1, 10, false);
    const auto addButton = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder,
                               bool bold) {
        auto* cb = build.add(
            new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place), tabOrder);
        font(cb, 9, bold);
        return cb;
    };
    // em_1 exists in this shape alone, and open tests that pointer to decide how the list is first
    // read.
    if (withDate) {
        cb_3 = addButton("cb_3", "检索", at.cb_3, 20, false);
        em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("yyyy-mm-dd"), at.em_1), 20);
        em_1->setSpin(true);
        em_1->setClock(clock);
        font(em_1, 9, false);
        st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("单据日期>="), at.st_2));
        font(st_2, 9, false);
    }
    if (searchModes) {
        rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), member.rb_2Caption, at.rb_2), 0);
        font(rb_2, 9, true);
        rb_2->setVisible(member.rb_2Visible);
        rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("按单号"), at.rb_1), 0);
        font(rb_1, 9, true);
        // The preset only marks the button. The search box is bound in open, to searchColumn,
        // whether or not rb_1 is checked.
        rb_1->setChecked(member.rb_1Preset);
    }
    sle_1 = build.add(new common::sle_filter(QStringLiteral("sle_1"), at.sle_1), 10);
    cb_2 = addButton("cb_2", "取消[&Q]", at.cb_2, 20, true);
    cb_1 = addButton("cb_1", "确定[&Y]", at.cb_1, 30, true);
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), member.searchCaption, at.st_1));
    font(st_1, 9, true);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), at.dw_1), 50);
    dw_1->setDataObject(rt::list::programDefinitions(), member.definition);
    gb_1->lower();
    setDefaultButton(QStringLiteral("cb_1"));
    // Closed by the window system, the list cancels as 取消 does.
    setExitButton(QStringLiteral("cb_2"));

    if (withDate)
        on("cb_3", "clicked", [this] { dateSearch(); });
    if (searchModes) {
        // Each button rebinds the one search box to another column of the same list; the rows are
        // not read again here.
        on("rb_1", "clicked", [this] { sle_1->initdw(dw_1, m_member.searchColumn); });
        on("rb_2", "clicked", [this] { sle_1->initdw(dw_1, m_member.secondColumn); });
    }
    on("cb_1", "clicked", [this] {
        // Rows count from 1, so an empty list or one without a current row fails this check and
        // the window stays open.
        const int row = dw_1->getRow();
        if (row >= 1 && row <= dw_1->store()->rowCount())
            choose(row);
    });
    on("cb_2", "clicked", [this] { cancel(); });
    on("dw_1", "doubleclicked", [this] {
        // A double-click off the rows or on something other than a column is ignored. The rest is
        // passed to cb_1, which checks the current row again.
        if (dw_1->eventArgs().row > 0 && dw_1->eventArgs().objectType == u"column")
            triggerEvent(QStringLiteral("cb_1"), QStringLiteral("clicked"));
    });
}

long DocumentPickList::open()
{
    // Read before anything else can open a window and replace the message object.
    const QString parameter = rt::message().stringParm;
    // The list needs its transaction before the first retrieval, which both branches below start.
    dw_1->setTransaction(&rt::sqlca());
    if (em_1) {
        // The start date must be in the box before cb_3 is triggered, because dateSearch reads it
        // from there. The opening parameter plays no part in this shape.
        em_1->setText(m_clock.today().addDays(-kStartDaysBack).toString(QStringLiteral("yyyy-MM-dd")));
        triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    } else {
        retrieveAtOpen(parameter);
    }
    common::centreOnScreen(*this);
    // Binding follows the first retrieval and starts with the number column or whatever else the
    // member names as searchColumn.
    sle_1->initdw(dw_1, m_member.searchColumn);
    dw_1->setReadOnly(true);
    sle_1->setFocus();
    return 0;
}

void DocumentPickList::retrieveAtOpen(const QString& parameter)
{
    rt::list::ListStore& store = *dw_1->store();
    switch (m_member.parameter) {
    case PickListParameter::None:
        store.retrieve();
        break;
    case PickListParameter::WarehousePattern:
        // The query expects an argument even when the caller passed no text; the pattern of two
        // percent signs matches a code of any length.
        store.retrieve({rt::Value(parameter.isEmpty() ? QStringLiteral("%%") : parameter)});
        break;
    case PickListParameter::PartnerFilter:
        store.retrieve();
        if (!parameter.isEmpty()) {
            // Quoting turns the code into a literal of the filter expression, so a quote character
            // inside it does not end the literal early.
            store.setFilter(QStringLiteral("ywdj_orderno = ") + rt::expr::quoteLiteral(parameter));
            store.filter();
        }
        break;
    case PickListParameter::PartnerCode:
        // The partner is a condition of the query, not a filter: the search box replaces the
        // list's filter as the operator types, and must not bring other partners' documents
        // back, or a receipt could be linked to another partner's sale.
        if (parameter.isEmpty())
            store.retrieve();
        else
            store.retrieveWith(QStringLiteral("ywdj.orderno = :partner"),
                               {{QStringLiteral("partner"), rt::Value(parameter)}});
        break;
    }
}

void DocumentPickList::dateSearch()
{
    // A box without a valid date lists nothing and leaves the window as usable as before.
    const QDate start = em_1->date();
    // The query takes a date-time, so the chosen day is passed as its midnight; an invalid date
    // becomes a null value.
    dw_1->store()->retrieve({start.isValid() ? rt::Value(QDateTime(start, QTime(0, 0))) : rt::Value()});
}

// The row number is unused because cb_1 passes the list's current row, which is the one
// returnCurrentRow reads. An override that is given another row would have to make it current
// first.
void DocumentPickList::choose(int)
{
    returnCurrentRow(*this, *dw_1, m_member.returnColumn);
}

void DocumentPickList::cancel()
{
    // The text -1 stands in the place of a document number, so callers have to test for it before
    // using the result.
    rt::closeWithReturn(this, QStringLiteral("-1"));
}

} // namespace pickers
