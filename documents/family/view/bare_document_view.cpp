#include "bare_document_view.h"

#include "view_steps.h"

#include "documents/family/window/credit_mark.h"
#include "documents/family/numbering/document_number_rule.h"
#include "documents/family/window/document_command_row.h"
#include "documents/family/window/left_edge.h"

#include "common/globals/app_globals.h"
#include "common/lists/uo_dwsort.h"
#include "common/windows/centre_on_screen.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/store/list_store.h"
#include "ui/control_builder.h"
#include "ui/message.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/color_code.h"
#include "widgets/command_button.h"
#include "widgets/control_colors.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/static_text.h"

#include <algorithm>

namespace documents {

namespace {


// The command row without steps; its buttons keep the tab order they are made with.
constexpr int kOwnOrder = rt::ControlBuilder::kNoTabOrder;
const DocumentCommandRow kCommandRow{
    .tabOrders = {kOwnOrder, kOwnOrder, kOwnOrder, kOwnOrder, kOwnOrder, 0, 0, 0, 0, kOwnOrder},
    .steps = DocumentCommandRow::Steps::None,
};

// The header form's height beyond the design's 656 units: the form's seven lines reach down
// to 708 units, which the entry window's 740 show whole.
constexpr int kHeaderGrowth = 740 - 656;

// What the pickers hand back when the operator cancels.
bool isCancelled(const QString& answer)
{
    return answer == u"-1";
}

} // namespace

BareDocumentView::BareDocumentView(const BareViewMember& member)
    : Window(rt::WindowKind::Popup)
    , m_member(member)
{
    setTitle(member.title);
    setResizable(true);
    setMinimizeBox(true);
    setMaximizeBox(true);
    setSize(3817, 2500);
    rt::widgets::applyAreaBackColor(*clientArea(), rt::widgets::colors::kButtonFace);

    const QFont bold = rt::widgets::systemFont({QStringLiteral("Arial"), 9, 700});
    rt::ControlBuilder build(*this);
    const auto list = [&](const char* name, const rt::UnitRect& place, const QString& definition) {
        auto* dw = build.add(new common::uo_dwsort(QString::fromLatin1(name), place));
        dw->setDataObject(rt::list::programDefinitions(), definition);
        return dw;
    };
    // A button that edits the document: on the window, never enabled.
    const auto button = [&](const char* name, const QString& caption, const rt::UnitRect& place, bool enabled) {
        auto* cb = build.add(new rt::widgets::CommandButton(QString::fromLatin1(name), caption, place));
        cb->setFont(bold);
        cb->setEnabled(enabled);
        return cb;
    };
    const auto rowButton = [&](const char* name, bool enabled) {
        auto* cb = addCommandRowButton(build, kCommandRow, name);
        cb->setEnabled(enabled);
        return cb;
    };
    dw_3 = list("dw_3", {2578, 240, 1152, 536}, member.cashList);
    cb_9 = rowButton("cb_9", false);
    cb_8 = button("cb_8", member.queryCaption, {3003, 36, 329, 92}, false);
    cb_7 = rowButton("cb_7", true);
    // The lines and their frame stand lower by what the header form grows.
    dw_1 = list("dw_1", {73, 240, 2441, 656 + kHeaderGrowth}, member.headerList);
    st_xy = build.add(new rt::widgets::StaticText(QStringLiteral("st_xy"), QStringLiteral("信用未通过"),
                                                  {2629, 260, 357, 256}));
    styleCreditMark(*st_xy);
    st_xy->setVisible(false);
    dw_2 = list("dw_2", {82, 1132 + kHeaderGrowth, 3328, 936}, member.lineList);
    cb_6 = button("cb_6", QStringLiteral("删行"), {430, 1016 + kHeaderGrowth, 329, 96}, false);
    cb_5 = button("cb_5", QStringLiteral("增行"), {101, 1016 + kHeaderGrowth, 329, 96}, false);
    cb_4 = rowButton("cb_4", true);
    cb_3 = rowButton("cb_3", false);
    cb_2 = rowButton("cb_2", false);
    cb_1 = rowButton("cb_1", false);
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), member.linesCaption,
                                               {59, 952 + kHeaderGrowth, 3387, 1052}));
    gb_2->setFont(bold);
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), member.headerCaption,
                                               {32, 152, 3730, 776 + kHeaderGrowth}));
    gb_1->setFont(bold);
    // The frames lie beneath the lists they frame.
    gb_2->lower();
    gb_1->lower();

    // A heading click does not reorder the lines.
    dw_2->replaceEvent(QStringLiteral("clicked"));
    on("dw_2", "clicked", [] { return 0L; });
    on("dw_2", "getfocus", [this] { linesGetFocus(); });
    on("dw_1", "buttonclicked", [this] { headerButtonClicked(); });
    on("cb_7", "clicked", [this] {
        if (m_member.print)
            m_member.print(*this);
    });
    on("cb_4", "clicked", [this] { rt::close(this); });
}

long BareDocumentView::open()
{
    common::centreOnScreen(*this);
    const QString djhm = rt::message().stringParm;
    for (common::uo_dwsort* list : {dw_1, dw_2, dw_3})
        list->setTransaction(&rt::sqlca());
    if (readDocument(djhm) == 0)
        showNotFound();
    ensureCashRow();
    lock();
    return 0;
}

long BareDocumentView::closequery()
{
    dw_1->acceptTextOrRevert();
    dw_2->acceptTextOrRevert();
    return 0;
}

long BareDocumentView::resize(unsigned long, int, int)
{
    // From the window's own size; the first rule takes gb_1's x where its y might be
    // expected, as the entry window's layout does. A window made smaller than its design
    // leaves no control with a negative size.
    const rt::UnitRect header = rt::layout::geometry(gb_1);
    const int linesHeight = std::max(0, height() - header.x - header.height - 250);
    const int linesWidth = std::max(0, width() - 130);
    rt::layout::setHeight(gb_2, linesHeight);
    rt::layout::setWidth(gb_2, linesWidth);
    rt::layout::setHeight(dw_2, std::max(0, linesHeight - 150 - rt::layout::geometry(cb_5).height));
    rt::layout::setWidth(dw_2, std::max(0, linesWidth - 90));
    rt::layout::setWidth(gb_1, linesWidth);
    return 0;
}

void BareDocumentView::showNotFound()
{
    rt::list::ListStore& header = *dw_1->store();
    const int row = header.insertRow(0);
    const QDate today = common::globals().unyr;
    // The working date and the number: a date and a text.
    (void)header.setItem(row, u"rq", rt::Value(QDateTime(today, QTime(0, 0))));
    // A count that cannot be read is told (newNumber) and leaves the number empty.
    if (const std::optional<QString> number = newNumber(m_member.numberRule, today))
        (void)header.setItem(row, u"djhm", rt::Value(*number));
}

void BareDocumentView::ensureCashRow()
{
    if (dw_3->store()->rowCount() == 0)
        dw_3->store()->insertRow(0);
}

void BareDocumentView::lock()
{
    for (common::uo_dwsort* list : {dw_1, dw_2, dw_3})
        list->setReadOnly(true);
}

void BareDocumentView::linesGetFocus()
{
    rt::list::ListStore& lines = *dw_2->store();
    if (lines.rowCount() > 0)
        return;
    // A blank line that cannot be edited and is never stored; the next load replaces it.
    const int row = lines.insertRow(0);
    // A refused text is told and keeps the cursor: nothing more to do here.
    (void)dw_2->setRow(row);
    (void)dw_2->setColumn(u"spdm");
    dw_2->setFocus();
}

void BareDocumentView::headerButtonClicked()
{
    const rt::list::ListEventArgs& args = dw_1->eventArgs();
    if (args.objectName == u"b_dh")
        lookUpDocument();
    else if (args.objectName == u"b_1")
        showPickedPartner(*dw_1, args.row, m_member.partnerPicker);
}

void BareDocumentView::lookUpDocument()
{
    rt::message() = {};
    rt::open(m_member.pickList);
    // Used as handed back, blanks included.
    const QString djhm = rt::message().stringParm;
    if (djhm.isEmpty() || isCancelled(djhm))
        return;
    readDocument(djhm);
    ensureCashRow();
}

int BareDocumentView::readDocument(const QString& djhm)
{
    // The header of the number, whatever its kind, with the lines and cash rows of the number.
    const int headers = dw_1->store()->retrieve({rt::Value(djhm)});
    for (common::uo_dwsort* list : {dw_2, dw_3})
        list->store()->retrieve({rt::Value(djhm)});
    followLastLine(*dw_2);
    showLeftEdge(*dw_2);
    return headers;
}

} // namespace documents
