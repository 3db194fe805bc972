/*
 * Shows the cement used against the quota per builder and project, and keeps the list of cement
 * codes in dw_2. open() sets the dates, loads the codes and triggers 检索, which leads to run():
 * p_snzbz fills the work table, then the list is read and its headings are written. save() stores
 * edited codes and, once they are committed, copies them to the globals. run() takes the codes
 * from dw_2 itself, so edits count there before they are saved.
 */
#include "w_snzbzyb.h"

#include "cement_headings.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/preview/st_preview.h"
#include "common/windows/centre_on_screen.h"

#include "masterdata/keyed/store_writes.h"
#include "masterdata/materials/report_fill.h"

#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/instance/list_instance.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/window_functions.h"
#include "value/clock.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/line.h"
#include "widgets/static_text.h"

#include <any>

namespace production {

namespace {

// Qt's notation, with MM for the month; mm would give minutes. p_snzbz compares days as text, so
// the dots and leading zeros matter.
const QString kDay = QStringLiteral("yyyy.MM.dd");

QFont boldArial(int points)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), points, 700});
}

} // namespace

// The clock is held by reference and passed on to the date boxes, so it has to live longer than
// the window. Connecting the lists to the database is left to open().
w_snzbzyb::w_snzbzyb(const rt::Clock& clock) : m_clock(clock)
{
    setTitle(QStringLiteral("水泥指标账报表"));
    setResizable(true);
    setSize(3538, 1912);
    lowerTopLine(84);

    rt::ControlBuilder build(*this);
    dw_1 = build.add(new common::uo_dwsort(QStringLiteral("dw_1"), {50, 516, 3401, 1268}), 10);
    dw_1->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_snzb"));
    st_1 = build.add(new rt::widgets::StaticText(QStringLiteral("st_1"), QStringLiteral("水泥指标统计报表"),
                                                 {1234, 48, 1042, 108}));
    st_1->setFont(boldArial(12));
    const auto dateBox = [&](const char* name, const rt::UnitRect& place, int tabOrder) {
        auto* em = build.add(new rt::widgets::EditMask(QString::fromLatin1(name), QStringLiteral("yyyy.mm.dd"), place),
                             tabOrder);
        em->setSpin(true);
        em->setAutoSkip(true);
        em->setClock(m_clock);
        em->setFont(boldArial(10));
        return em;
    };
    const auto button = [&](const char* name, const char* caption, const rt::UnitRect& place, int tabOrder,
                            int points) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), QString::fromUtf8(caption), place),
                             tabOrder);
        cb->setFont(boldArial(points));
        return cb;
    };
    em_1 = dateBox("em_1", {937, 376, 434, 92}, 20);
    cb_4 = button("cb_4", "退出", {2944, 348, 352, 112}, 50, 10);
    st_2 = build.add(new rt::widgets::StaticText(QStringLiteral("st_2"), QStringLiteral("报表日期："), {946, 300, 297, 60}));
    st_2->setFont(boldArial(9));
    cb_1 = button("cb_1", "打印", {2546, 348, 352, 112}, 60, 10);
    cb_3 = button("cb_3", "检索", {2149, 348, 352, 112}, 60, 10);
    dw_bmxx = build.add(new rt::list::ListControl(QStringLiteral("dw_bmxx"), {398, 8, 590, 280}), 10);
    dw_bmxx->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_bm"));
    // Never shown, and no method of this window loads or reads it.
    dw_bmxx->setVisible(false);
    em_2 = dateBox("em_2", {1522, 376, 434, 92}, 30);
    dw_2 = build.add(new rt::list::ListControl(QStringLiteral("dw_2"), {64, 36, 823, 376}), 20);
    dw_2->setDataObject(rt::list::programDefinitions(), QStringLiteral("d_sndm"));
    dw_2->setHorizontalScrollBar(false);   // the code list scrolls up and down only
    cb_2 = button("cb_2", "保存", {283, 420, 343, 84}, 30, 9);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {1998, 296, 1458, 184}));
    gb_1->setFont(boldArial(10));
    // Created after the buttons it frames, the box would lie on top of them; lowering it puts it
    // behind.
    gb_1->lower();
    ln_5 = build.add(new rt::widgets::Line(QStringLiteral("ln_5"), {1394, 420}, {1499, 420}, 1, 0));
    // Lies 4 units below ln_5 with the same ends, so the two form a double dash in the gap between
    // the date boxes.
    ln_6 = build.add(new rt::widgets::Line(QStringLiteral("ln_6"), {1394, 424}, {1499, 424}, 1, 0));

    on("cb_3", "clicked", [this] { run(); });
    on("cb_1", "clicked", [this] { print(); });
    on("cb_2", "clicked", [this] { save(); });
    on("cb_4", "clicked", [this] { rt::close(this); });
}

long w_snzbzyb::open()
{
    w_autosize::open();
    common::centreOnScreen(*this);
    dw_1->setTransaction(&rt::sqlca());
    dw_2->setTransaction(&rt::sqlca());
    const QDate today = m_clock.today();
    // With both ends counted the range covers 31 days. The boxes must hold their dates before the
    // event below, since run() reads them.
    em_1->setDate(today.addDays(-30));
    em_2->setDate(today);
    // Has to come before the event below: codes() reads this list, and an unread one would pass
    // three empty codes.
    dw_2->store()->retrieve();
    triggerEvent(QStringLiteral("cb_3"), QStringLiteral("clicked"));
    return 0;
}

// Gives exactly three entries, whatever the list holds, so the argument count of p_snzbz stays
// fixed. With two rows A and B the result is A, B and an empty text; a fourth row is left out.
// Rows count from 1.
QStringList w_snzbzyb::codes() const
{
    const rt::list::ListStore& rows = *dw_2->store();
    QStringList codes;
    for (int row = 1; row <= 3; ++row)   // a row the list lacks passes an empty code
        codes << (row <= rows.rowCount() ? rows.item(row, u"sndm").toString() : QString());
    return codes;
}

// Formats a date box for the procedure, the headings and the preview alike, so all three show a
// day in the same form.
QString w_snzbzyb::day(const rt::widgets::EditMask& box) const
{
    return box.date().toString(kDay);
}

// Writes to a named object of the report; when the list has no instance the call has no effect.
void w_snzbzyb::setText(const QString& object, const QString& text)
{
    if (rt::list::ListInstance* report = dw_1->instance())
        report->setObjectProperty(object, QStringLiteral("text"), text);
}

// The steps depend on each other: the typed code must be accepted before codes() reads the list,
// the table filled before the list is read. A failed fill ends the run there, leaving the former
// rows and headings.
void w_snzbzyb::run()
{
    const QString start = day(*em_1);
    const QString end = day(*em_2);
    dw_1->setTransaction(&rt::sqlca());
    rt::openWithParm(QStringLiteral("w_message"), QStringLiteral("计算中......."));
    dw_2->acceptTextOrRevert();   // a code still being typed counts as it stands
    // End, start and the three codes make five arguments, in the order in which p_snzbz is
    // registered.
    if (!masterdata::fillReportTable(QStringLiteral("p_snzbz"), QStringList{end, start} + codes()))
        return;
    dw_1->store()->retrieve();
    masterdata::closeComputingNotice();
    setText(QStringLiteral("t_2"), start);
    setText(QStringLiteral("t_3"), end);
    setText(QStringLiteral("t_1"), companyTitle(QStringLiteral("水泥指标帐")));
    setText(QStringLiteral("t_4"), preparerLine());
}

// The rows of the last run under the dates the boxes show now.
void w_snzbzyb::print()
{
    common::st_preview preview;
    preview.bz = 4;
    preview.s_dataname = dw_1->dataObject();
    preview.d_dataname = dw_1->instance();
    // text[1] to text[4] carry title, start, end and preparer, the same order as t_1 to t_4 on the
    // screen.
    preview.text[1] = companyTitle(QStringLiteral("水泥水泥指标帐"));
    preview.text[2] = day(*em_1);
    preview.text[3] = day(*em_2);
    preview.text[4] = preparerLine();
    // Copies the structure into the any; whoever unpacks it must name the exact type
    // common::st_preview.
    rt::openWithParm(QStringLiteral("w_preview"), std::any(preview));
}

// The code list is written and committed as one; a refusal is rolled back and told, the rows
// keep their changes, and the codes the other reports pass stay those of the last good save.
void w_snzbzyb::save()
{
    // Stricter than run(), which reverts a refused entry and carries on: here a value the list
    // does not accept stops the save before anything is written.
    if (dw_2->acceptText() != 1)
        return;   // the list has told why it refuses the value typed
    // Works for as long as it exists, so it must be created before the write and stay in scope
    // until the function ends.
    const rt::CauseToldBySave toldHere(rt::CauseToldBySave::Told::EveryFailure);
    if (!masterdata::writeAndCommit(*dw_2->store())) {
        masterdata::tellWriteFailure(QStringLiteral("提示"), QStringLiteral("数据保存失败!"));
        return;
    }
    // Reached only after the commit. It stores three entries even for a shorter list, with empty
    // texts at the end, so code reading ls_sndm must expect empty codes.
    common::globals().ls_sndm = codes();
}

} // namespace production
