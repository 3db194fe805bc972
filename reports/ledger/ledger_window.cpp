/*
 * Builds a stock ledger window from a table of controls and fills its grid with document lines and
 * a running balance. A retrieval reads the lines into the hidden list dw_1, turns them into rows
 * of a separate store, computes the balances there and copies the result to dw_cx only when that
 * worked. A member class calls bindLists before the first retrieve and supplies its conditions and
 * opening scope through two virtual methods. The period of a retrieval is kept in the shared
 * globals, where the print takes it from.
 */
#include "ledger_window.h"

#include "console/console_pickers.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"

#include "db/sql_params.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message_box.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"

#include <QHash>

#include <any>

namespace reports {

namespace {

const QString kDateForm = QStringLiteral("yyyy-MM-dd");

} // namespace

// The kinds are kept by reference, so the argument must outlive the window; the static sets of
// LedgerKinds do. The virtual methods are not called here, since the member class is not yet built
// at this point: the first retrieval belongs in its open.
LedgerWindow::LedgerWindow(rt::WindowKind kind, const QString& title, const ledger::LedgerKinds& kinds,
                           std::span<const LedgerControl> controls)
    : w_autosize(kind)
    , m_kinds(kinds)
{
    setTitle(title);
    // The area alone takes the button face: its edits, date fields and drop-downs keep their white.
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);
    makeControls(controls);
    gb_1 = control<rt::widgets::GroupBox>(QStringLiteral("gb_1"));
    st_2 = control<rt::widgets::StaticText>(QStringLiteral("st_2"));
    em_1 = control<rt::widgets::EditMask>(QStringLiteral("em_1"));
    st_3 = control<rt::widgets::StaticText>(QStringLiteral("st_3"));
    em_2 = control<rt::widgets::EditMask>(QStringLiteral("em_2"));
    sle_1 = control<rt::widgets::SingleLineEdit>(QStringLiteral("sle_1"));
    cb_2 = control<rt::widgets::CommandButton>(QStringLiteral("cb_2"));
    cb_3 = control<rt::widgets::CommandButton>(QStringLiteral("cb_3"));
    cb_1 = control<rt::widgets::CommandButton>(QStringLiteral("cb_1"));
    cb_4 = control<rt::widgets::CommandButton>(QStringLiteral("cb_4"));
    cb_5 = control<rt::widgets::CommandButton>(QStringLiteral("cb_5"));
    st_1 = control<rt::widgets::StaticText>(QStringLiteral("st_1"));
    cbx_1 = control<rt::widgets::CheckBox>(QStringLiteral("cbx_1"));
    ln_5 = control<rt::widgets::Line>(QStringLiteral("ln_5"));
    dw_cx = control<common::uo_dwsort>(QStringLiteral("dw_cx"));
    dw_1 = control<rt::list::ListControl>(QStringLiteral("dw_1"));
    dw_3 = control<rt::list::ListControl>(QStringLiteral("dw_3"));
    // st_1, st_2, st_3, cbx_1 and ln_5 are not checked here, and no method of this class uses them
    // later. Code that starts to use one must allow for a table without it.
    Q_ASSERT(gb_1 && em_1 && em_2 && sle_1 && cb_1 && cb_2 && cb_3 && cb_4 && cb_5 && dw_cx && dw_1 && dw_3);

    // The ledger is a plain grid: its rows keep the order their running stock was computed in,
    // so a click on a heading sorts nothing.
    dw_cx->replaceEvent(QStringLiteral("clicked"));
    on("dw_cx", "clicked", [] { return 0L; });
    on("cb_2", "clicked", [this] { pickProductInto(*sle_1); });
    on("cb_3", "clicked", [this] { retrieve(); });
    on("cb_1", "clicked", [this] { viewCurrent(); });
    on("dw_cx", "doubleclicked", [this] { viewCurrent(); });
    on("cb_4", "clicked", [this] { print(); });
    on("cb_5", "clicked", [this] { rt::close(this); });
}

// Turns each table entry into a widget of its kind, then gives it the look and state its flags ask
// for. Right and Navy count for labels alone, AutoSkip for dates and Checked for check boxes;
// Hidden and Disabled work on every kind. A new kind must set `made` in its case, as the lines
// after the switch use it without a test.
void LedgerWindow::makeControls(std::span<const LedgerControl> controls)
{
    using Kind = LedgerControl::Kind;
    rt::ControlBuilder build(*this);
    for (const LedgerControl& c : controls) {
        const QString name = QString::fromLatin1(c.name);
        const QString text = QString::fromUtf8(c.text);
        QWidget* made = nullptr;
        switch (c.kind) {
        case Kind::GroupBox:
            made = build.add(new rt::widgets::GroupBox(name, text, c.place), c.tabOrder);
            break;
        case Kind::Label: {
            auto* label = build.add(new rt::widgets::StaticText(name, text, c.place));
            if (c.flags & LedgerControl::Right)
                label->setTextAlignment(rt::widgets::StaticText::Alignment::Right);
            if (c.flags & LedgerControl::Navy)
                label->setTextColor(rt::widgets::rgb(0, 0, 128));
            made = label;
            break;
        }
        case Kind::Date: {
            auto* date = build.add(new rt::widgets::EditMask(name, QStringLiteral("yyyy-mm-dd"), c.place), c.tabOrder);
            date->setSpin(true);
            date->setAutoSkip((c.flags & LedgerControl::AutoSkip) != 0);
            made = date;
            break;
        }
        case Kind::Edit:
            made = build.add(new rt::widgets::SingleLineEdit(name, c.place), c.tabOrder);
            break;
        case Kind::DropDown: {
            auto* box = build.add(new rt::widgets::DropDownListBox(name, c.place), c.tabOrder);
            box->setSorted(true);
            box->setAllowEdit(true);
            made = box;
            break;
        }
        case Kind::Check: {
            auto* check = build.add(new rt::widgets::CheckBox(name, text, c.place), c.tabOrder);
            check->setChecked((c.flags & LedgerControl::Checked) != 0);
            made = check;
            break;
        }
        case Kind::Button:
            made = build.add(new rt::widgets::CommandButton(name, text, c.place), c.tabOrder);
            break;
        case Kind::Line:
            // The place of a line is two points, not a point and a size: {896, 100, 1061, 244}
            // runs from (896, 100) to (1061, 244).
            made = build.add(new rt::widgets::Line(name, {c.place.x, c.place.y}, {c.place.width, c.place.height}, 1, 0));
            break;
        case Kind::Grid: {
            auto* grid = build.add(new common::uo_dwsort(name, c.place), c.tabOrder);
            grid->setDataObject(rt::list::programDefinitions(), text);
            made = grid;
            break;
        }
        case Kind::HiddenList: {
            auto* list = build.add(new rt::list::ListControl(name, c.place), c.tabOrder);
            if (!text.isEmpty())
                list->setDataObject(rt::list::programDefinitions(), text);
            made = list;
            break;
        }
        }
        if (c.kind != Kind::Grid && c.kind != Kind::HiddenList && c.kind != Kind::Line) {
            const QString face = (c.flags & LedgerControl::Arial) ? QStringLiteral("Arial") : QStringLiteral("宋体");
            const int points = (c.flags & LedgerControl::Small) ? 9 : 10;
            made->setFont(rt::widgets::systemFont({face, points, (c.flags & LedgerControl::Bold) ? 700 : 400}));
        }
        if (c.kind == Kind::HiddenList || (c.flags & LedgerControl::Hidden))
            made->setVisible(false);
        if (c.flags & LedgerControl::Disabled)
            made->setEnabled(false);
    }
    // Lowering waits until every control exists: a box made after a control would otherwise lie
    // over it. The place of a box in the table therefore does not matter.
    for (const LedgerControl& c : controls)
        if (c.kind == Kind::GroupBox)
            control(QString::fromLatin1(c.name))->lower();
}

// dw_3 gets no transaction because nothing here reads through it; the opening quantities are
// selected over sqlca directly. dw_1 needs its transaction before the first retrieve.
void LedgerWindow::bindLists()
{
    dw_cx->setTransaction(&rt::sqlca());
    dw_1->setTransaction(&rt::sqlca());
}

// Tells whether a date field holds a date to filter by. An empty text and the zero date both count
// as none, and that side of the period then stays open. Other text is not checked for being a
// valid date.
bool LedgerWindow::isDateText(const QString& text)
{
    return !text.isEmpty() && text != u"0000-00-00";
}

// Collects one condition for each filter in use, with its value bound under a name, so the dates
// never become part of the SQL text. A member's own values must not be named ledger_begin or
// ledger_end. With no filter at all, the list's own statement runs unchanged.
void LedgerWindow::retrieveLines()
{
    QStringList conditions;
    rt::SqlParams values;
    if (isDateText(em_1->text())) {
        conditions << QStringLiteral("ywdj.rq >= :ledger_begin");
        values.set(QStringLiteral("ledger_begin"), rt::Value(em_1->date().toString(Qt::ISODate)));
    }
    if (isDateText(em_2->text())) {
        // The last day counts whole: a row stamped with a time of day on it still counts.
        conditions << QStringLiteral("ywdj.rq < datetime(:ledger_end, '+1 day')");
        values.set(QStringLiteral("ledger_end"), rt::Value(em_2->date().toString(Qt::ISODate)));
    }
    addConditions(conditions, values);
    rt::list::ListStore& lines = *dw_1->store();
    const int read = conditions.isEmpty() ? lines.retrieve() : lines.retrieveWith(conditions.join(u" AND "), values);
    // No line of an earlier reading may pass for one of this.
    if (read < 0)
        lines.reset();
}

// Runs a whole retrieval: lines, rows, balances, display. There is no early return, so every path
// reaches the end, where the notice is closed and both buttons come back; a return added in the
// middle would leave them disabled.
void LedgerWindow::retrieve()
{
    rt::list::ListStore& ledger = *dw_cx->store();
    // Emptied first, so that a refused or failed retrieval leaves no rows of the former one, and a
    // row count of 0 further down means that nothing was filled in.
    ledger.reset();
    // No second reading and no print while one runs.
    cb_3->setEnabled(false);
    cb_4->setEnabled(false);
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("查询中....."));
    // print reads the period from these globals, so its heading names the dates of the last
    // retrieval even if the fields were edited since.
    common::globals().udate_begin = em_1->date();
    common::globals().udate_end = em_2->date();
    // A read that failed has been told; the ledger then finds no line, and says so.
    retrieveLines();
    QString failed;
    if (sle_1->text().trimmed().isEmpty() && m_kinds.needsProduct) {
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("请选择商品代码！"));
    } else {
        // The rows are made apart from the list shown, which takes them at once when complete.
        rt::list::ListStore made(ledger.sharedDefinition());
        // insertRows leaves the rows sorted, and computeBalances needs that order, since it
        // carries each balance down from row to row.
        ledger::insertRows(*dw_1->store(), made, m_kinds);
        failed = ledger::computeBalances(rt::sqlca(), made, m_kinds, openingScope());
        if (failed.isEmpty() && made.rowCount() > 0) {
            made.rowsCopy(1, made.rowCount(), rt::list::Buffer::Primary, ledger, 0, rt::list::Buffer::Primary);
            // Each row is scrolled to as it arrives, so the filled ledger has a current row, its
            // last: 单据查看 opens that row's document without a click, and the row shows cyan.
            (void)dw_cx->setRow(ledger.rowCount());   // the rows are read-only: nothing to refuse
            (void)dw_cx->scrollToRow(ledger.rowCount());
        }
        if (!failed.isEmpty()) {
            // Rows without their balances are no ledger.
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("库存计算失败!\n") + failed, rt::MessageIcon::StopSign);
        } else if (ledger.rowCount() == 0) {
            rt::messageBox(QStringLiteral("提示"), QStringLiteral("无业务单据"));
        }
    }
    if (rt::Window* notice = rt::findWindow(QStringLiteral("w_message")))
        rt::close(notice);
    cb_3->setEnabled(true);
    cb_4->setEnabled(true);
}

// Picks the view window by the flag of the current row and hands it the document number. Flags 3
// and 4 both open w_ckdb_pl_v, while a flag without an entry, such as 41, opens nothing and gives
// no message.
void LedgerWindow::viewCurrent()
{
    const rt::list::ListStore& rows = *dw_cx->store();
    if (rows.rowCount() < 1) {
        rt::messageBox(QStringLiteral("提示框"), QStringLiteral("无单据可查看!"));
        return;
    }
    const int row = rows.getRow();
    const rt::Value kind = rows.item(row, u"flag");
    if (kind.isNull())
        return;
    static const QHash<int, QString> views{{1, QStringLiteral("w_ysd_v")},       {2, QStringLiteral("w_xsd_v")},
                                           {3, QStringLiteral("w_ckdb_pl_v")},   {4, QStringLiteral("w_ckdb_pl_v")},
                                           {5, QStringLiteral("w_ysd_cktz_v")},  {6, QStringLiteral("w_ysd_cktz_v")},
                                           {31, QStringLiteral("w_cpcf_v")},     {32, QStringLiteral("w_cpcf_v")},
                                           {33, QStringLiteral("w_cpzz_v")},     {34, QStringLiteral("w_cpzz_v")}};
    const auto view = views.find(int(kind.toInteger()));
    if (view != views.end())
        rt::openWithParm(*view, rows.item(row, u"no").toString());
}

// Runs no query of its own: the record names the print layout, passes on the instance of dw_cx and
// carries the title and both dates as texts 1 to 3.
void LedgerWindow::print()
{
    common::st_preview record;
    record.bz = 3;
    record.s_dataname = QStringLiteral("d_sfcmx_print");
    record.d_dataname = dw_cx->instance();
    record.text[1] = common::globals().ugsmc + QStringLiteral("库存明细帐");
    record.text[2] = common::globals().udate_begin.toString(kDateForm);
    record.text[3] = common::globals().udate_end.toString(kDateForm);
    rt::openWithParm(QStringLiteral("w_preview"), std::any(record));
}

} // namespace reports
