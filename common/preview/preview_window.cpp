#include "preview_window.h"
#include "print_file_choice.h"

#include "common/printer/n_printer.h"
#include "common/windows/centre_on_screen.h"

#include "list/def/program_definitions.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/paper_size.h"
#include "list/store/list_store.h"
#include "db/failure_cause.h"
#include "db/sqlca.h"
#include "ui/control_builder.h"
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/message.h"
#include "ui/message_box.h"
#include "ui/modal_focus_return.h"
#include "ui/unit_geometry.h"
#include "ui/window_functions.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/font_faces.h"
#include "widgets/group_box.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/static_text.h"
#include "widgets/track_bar.h"

#include <QPrintDialog>
#include <QPrinter>

namespace common {

namespace {

using rt::widgets::CommandButton;
using rt::widgets::StaticText;

using rt::list::PaperSize;

PreviewWindow::PrinterChoice& printerChoice()
{
    static PreviewWindow::PrinterChoice choice;
    return choice;
}

QFont arial(int points, int weight = 400)
{
    return rt::widgets::systemFont({QStringLiteral("Arial"), points, weight});
}

} // namespace

void PreviewWindow::setPrinterChoice(PrinterChoice choice)
{
    printerChoice() = std::move(choice);
}

PreviewWindow::PreviewWindow() : PreviewWindow(PrinterSetupButton::Shown) {}

PreviewWindow::PreviewWindow(PrinterSetupButton button)
    : Window(rt::WindowKind::Response)
{
    setTitle(QStringLiteral("预览"));
    setControlMenu(true);
    // Opened maximized: a window of fixed size cannot be, so the preview keeps a sizable frame.
    setResizable(true);
    setSize(3634, 2212);
    setWindowState(rt::WindowState::Maximized);

    rt::ControlBuilder build(*this);
    if (button == PrinterSetupButton::Shown)
        cb_9 = build.add(new CommandButton(QStringLiteral("cb_9"), QStringLiteral("打印机设置"), {1682, 260, 357, 92}));
    dw_pre = build.add(new rt::list::ListPreviewControl(QStringLiteral("dw_pre"), {18, 384, 3589, 1716}));
    cb_8 = build.add(new CommandButton(QStringLiteral("cb_8"), QStringLiteral("数据导出"), {1312, 260, 357, 92}));
    cb_right = build.add(new CommandButton(QStringLiteral("cb_right"), QStringLiteral(">"), {1147, 256, 91, 72}));
    cb_left = build.add(new CommandButton(QStringLiteral("cb_left"), QStringLiteral("<"), {846, 256, 82, 72}));
    em_1 = build.add(new rt::widgets::EditMask(QStringLiteral("em_1"), QStringLiteral("###"), {837, 248, 411, 84}));
    st_33 = build.add(new StaticText(QStringLiteral("st_33"), QStringLiteral("字体大小:"), {535, 268, 270, 76}));
    cb_7 = build.add(new CommandButton(QStringLiteral("cb_7"), QStringLiteral("表头(&B)"), {3273, 80, 297, 96}));
    st_4 = build.add(new StaticText(QStringLiteral("st_4"), QStringLiteral("的页码范围(如:1,3,5-7)."), {2597, 300, 576, 60}));
    st_3 = build.add(new StaticText(QStringLiteral("st_3"), QStringLiteral("请键入页码和/或用逗号分隔"), {2546, 252, 681, 76}));
    sle_1 = build.add(new rt::widgets::SingleLineEdit(QStringLiteral("sle_1"), {2825, 168, 393, 80}));
    rb_2 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_2"), QStringLiteral("页码范围"), {2514, 180, 325, 72}));
    rb_1 = build.add(new rt::widgets::RadioButton(QStringLiteral("rb_1"), QStringLiteral("全部"), {2514, 128, 343, 72}));
    gb_2 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_2"), QStringLiteral("页面范围"), {2459, 72, 782, 292}));
    htb_1 = build.add(new rt::widgets::TrackBar(QStringLiteral("htb_1"), {1358, 144, 699, 88}, {}));
    cbx_2 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_2"), QStringLiteral("横向 / 竖向"), {2057, 228, 402, 76}));
    cbx_1 = build.add(new rt::widgets::CheckBox(QStringLiteral("cbx_1"), QStringLiteral("比例尺显示"), {2057, 140, 402, 76}));
    st_2 = build.add(new StaticText(QStringLiteral("st_2"), QStringLiteral("纸张大小:"), {544, 132, 270, 76}));
    ddlb_zzdx = build.add(new rt::widgets::DropDownListBox(QStringLiteral("ddlb_zzdx"), {823, 112, 535, 300}));
    cb_6 = build.add(new CommandButton(QStringLiteral("cb_6"), QStringLiteral(">|"), {411, 176, 110, 96}));
    cb_5 = build.add(new CommandButton(QStringLiteral("cb_5"), QStringLiteral("|<"), {59, 176, 110, 96}));
    cb_4 = build.add(new CommandButton(QStringLiteral("cb_4"), QStringLiteral("<"), {169, 176, 110, 96}));
    cb_3 = build.add(new CommandButton(QStringLiteral("cb_3"), QStringLiteral(">"), {302, 176, 110, 96}));
    st_1 = build.add(new StaticText(QStringLiteral("st_1"), QStringLiteral("缩放比例:"), {1577, 88, 270, 76}));
    cb_2 = build.add(new CommandButton(QStringLiteral("cb_2"), QStringLiteral("打印(&P)"), {3273, 180, 293, 88}));
    cb_1 = build.add(new CommandButton(QStringLiteral("cb_1"), QStringLiteral("退出(&E)"), {3278, 276, 288, 88}));
    gb_1 = build.add(new rt::widgets::GroupBox(QStringLiteral("gb_1"), QString(), {27, 32, 3575, 344}));
    // The controls stack in their design order, the first on top: the step buttons over the
    // two ends of the scale field, where the operator clicks them, the range edit over the
    // radio buttons' ends, each radio button over the one below it, the zoom bar over its
    // label, the frames beneath them all.
    const std::initializer_list<QWidget*> designOrder{
        cb_9,  dw_pre, cb_8,  cb_right, cb_left,   em_1, st_33, cb_7, st_4, st_3, sle_1, rb_2, rb_1, gb_2,
        htb_1, cbx_2,  cbx_1, st_2,     ddlb_zzdx, cb_6, cb_5,  cb_4, cb_3, st_1, cb_2,  cb_1, gb_1};
    for (auto control = std::rbegin(designOrder); control != std::rend(designOrder); ++control)
        if (*control)
            (*control)->raise();
    // The figure stands centred between the step buttons.
    em_1->setAlignment(Qt::AlignCenter);

    for (CommandButton* paging : {cb_5, cb_4, cb_3, cb_6})
        paging->setFont(rt::widgets::systemFont({QStringLiteral("System"), 12, 700}));
    for (QWidget* control : std::initializer_list<QWidget*>{cb_8, cb_right, cb_left, cb_7, cb_2, cb_1, rb_1, rb_2,
                                                           gb_2, cbx_1, cbx_2, st_1, st_2, st_3, st_4, st_33})
        control->setFont(arial(9));
    for (StaticText* label : {st_1, st_2, st_33})
        label->setEnabled(false);
    // The hint's two lines have boxes that overlap: each line stands at the top of its box,
    // so the second does not cover the first.
    for (StaticText* line : {st_3, st_4})
        line->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (cb_9)
        cb_9->setFont(arial(9));
    fillPaperList(false);
    cbx_1->setAutomatic(false);
    cbx_2->setAutomatic(false);
    rb_1->setChecked(true);
    sle_1->setEnabled(false);
    setCancelButton(QStringLiteral("cb_1"));

    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    n_printer().preparePrinter(*m_printer);

    on("htb_1", "moved", [this] { previewZoomMoved(); });
    on("em_1", "modified", [this] { layoutScaleModified(); });
    on("cb_right", "clicked", [this] { stepLayoutScale(5); });
    on("cb_left", "clicked", [this] { stepLayoutScale(-5); });
    on("cb_5", "clicked", [this] { firstPage(); });
    on("cb_4", "clicked", [this] { dw_pre->scrollPriorPage(); });
    on("cb_3", "clicked", [this] { dw_pre->scrollNextPage(); });
    on("cb_6", "clicked", [this] { lastPage(); });
    on("ddlb_zzdx", "selectionchanged", [this] { paperChosen(); });
    on("cbx_2", "clicked", [this] { orientationClicked(); });
    on("cbx_1", "clicked", [this] { rulersClicked(); });
    on("rb_1", "clicked", [this] { pageRangeChosen(); });
    on("rb_2", "clicked", [this] { pageRangeChosen(); });
    on("cb_2", "clicked", [this] { print(); });
    if (cb_9)
        on("cb_9", "clicked", [this] { printerSetup(); });
    on("cb_8", "clicked", [this] { exportRows(); });
    on("cb_7", "clicked", [this] { editTitle(); });
    on("cb_1", "clicked", [this] { rt::close(this); });
}

PreviewWindow::~PreviewWindow() = default;

long PreviewWindow::open()
{
    runOpening();
    return 0;
}

void PreviewWindow::runOpening()
{
    // Centred as it opens; opened again while shown (the rows per page confirmed), it stays
    // maximised where it stands, since a move would restore it a pixel off each time.
    if (!widget()->window()->isVisible())
        centreOnScreen(*this);
    if (const st_preview* given = rt::message().powerObject<st_preview>())
        st_preview1 = *given;
    idw_current = st_preview1.d_dataname;
    // A layout that does not load is told, not shown as an empty report.
    if (dw_pre->setDataObject(rt::list::programDefinitions(), st_preview1.s_dataname) < 0)
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("打印格式 %1 不能装入!\n%2")
                                                   .arg(st_preview1.s_dataname, dw_pre->lastError()),
                       rt::MessageIcon::Exclamation);
    dw_pre->setTransaction(&rt::sqlca());
    cb_8->setEnabled(false);
    if (dw_pre->instance() && dw_pre->store())
        prepare();
    em_1->setText(QStringLiteral("100"));
    modify(QStringLiteral("DataWindow.Print.Preview=Yes"));
    modify(QStringLiteral("DataWindow.Print.Preview.Zoom='100'"));
    showPaperSize();
}

long PreviewWindow::resize(unsigned long sizeType, int newWidth, int newHeight)
{
    Window::resize(sizeType, newWidth, newHeight);
    const rt::UnitRect band = rt::layout::geometry(gb_1);
    rt::layout::resize(dw_pre, width() - 70, height() - (band.y + band.height) - 230);
    return 0;
}

void PreviewWindow::modify(const QString& text)
{
    // The previews do not look at the engine's answers to their property changes.
    if (dw_pre->instance())
        dw_pre->instance()->modify(text);
}

void PreviewWindow::setLayoutText(const QString& object, const QString& text)
{
    // A text without a value (a null company field) prints blank, never the layout's
    // placeholder.
    if (dw_pre->instance())
        dw_pre->instance()->setObjectProperty(object, QStringLiteral("text"),
                                              rt::Value(text.isNull() ? QStringLiteral("") : text));
}

void PreviewWindow::setNumberedTexts(int count)
{
    for (int i = 1; i <= count; ++i)
        setLayoutText(QStringLiteral("t_%1").arg(i), st_preview1.text[i]);
}

int PreviewWindow::retrieve(const QList<rt::Value>& arguments)
{
    const int rows = dw_pre->instance()->retrieve(arguments);
    if (rows < 0) {
        const rt::SqlStatus failure = dw_pre->store()->lastDbError().status();
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据读取失败!\n") + rt::warnedCause(failure),
                       rt::MessageIcon::StopSign);
    }
    return rows;
}

void PreviewWindow::fillLastPage(int pageLength)
{
    rt::list::ListStore* store = dw_pre->store();
    const int rows = store->rowCount();
    const int fillers = rows % pageLength == 0 ? 0 : pageLength - rows % pageLength;
    for (int i = 0; i < fillers; ++i)
        store->insertRow(0);
}

void PreviewWindow::shareCallersRows()
{
    if (idw_current && idw_current->store())
        idw_current->store()->shareData(*dw_pre->store());
}

void PreviewWindow::regroup()
{
    dw_pre->store()->groupCalc();
    if (dw_pre->report())
        dw_pre->report()->invalidate();
}

void PreviewWindow::fillPaperList(bool sorted, bool withDefaultPaper)
{
    ddlb_zzdx->reset();
    ddlb_zzdx->setSorted(sorted);
    const QString defaultPaper = PaperSize::label(PaperSize::kDefault);
    for (const QString& entry : PaperSize::labels())
        if (withDefaultPaper || entry != defaultPaper)
            ddlb_zzdx->addItem(entry);
}

void PreviewWindow::showPaperSize()
{
    const QString code = dw_pre->instance() ? dw_pre->instance()->describe(QStringLiteral("DataWindow.Print.Paper.Size"))
                                            : QString();
    // A code the paper list does not hold, or no code at all, shows as A4.
    bool number = false;
    const int paper = code.toInt(&number);
    const QString a4 = PaperSize::label(PaperSize::kA4);
    if (ddlb_zzdx->selectItem(number ? PaperSize::label(paper) : a4, 0) == 0)
        ddlb_zzdx->selectItem(a4, 0);
}

void PreviewWindow::previewZoomMoved()
{
    // The bar reports a step before its value follows: its position is already the new one.
    modify(QStringLiteral("DataWindow.Print.Preview.Zoom='%1'").arg(htb_1->sliderPosition()));
}

void PreviewWindow::layoutScaleModified()
{
    const QString text = em_1->text().trimmed();
    int scale = text.isEmpty() ? 100 : text.toInt();
    if (scale < 50) {
        scale = 50;
        em_1->setText(QStringLiteral("50"));
    }
    if (dw_pre->instance())
        dw_pre->instance()->setObjectProperty(QStringLiteral("DataWindow"), QStringLiteral("Zoom"), rt::Value(scale));
}

void PreviewWindow::stepLayoutScale(int step)
{
    if (em_1->text().trimmed().isEmpty())
        em_1->setText(QStringLiteral("100"));
    // Four digits do not fit the field's mask: the scale stops at 999.
    const int next = std::min(em_1->text().trimmed().toInt() + step, 999);
    em_1->setText(QString::number(next));
    layoutScaleModified();
}

void PreviewWindow::firstPage()
{
    if (dw_pre->rowCount() > 0)
        dw_pre->scrollToRow(1);
}

void PreviewWindow::lastPage()
{
    if (dw_pre->rowCount() > 0)
        dw_pre->scrollToRow(dw_pre->rowCount());
}

void PreviewWindow::paperChosen()
{
    if (const std::optional<int> code = PaperSize::codeOfLabel(ddlb_zzdx->text()))
        modify(QStringLiteral("DataWindow.Print.Paper.Size='%1'").arg(*code));
}

void PreviewWindow::orientationClicked()
{
    const bool landscape = !cbx_2->isChecked();
    cbx_2->setChecked(landscape);
    modify(QStringLiteral("DataWindow.Print.Orientation\t=%1").arg(landscape ? 1 : 2));
}

void PreviewWindow::rulersClicked()
{
    const bool rulers = !cbx_1->isChecked();
    cbx_1->setChecked(rulers);
    modify(rulers ? QStringLiteral("DataWindow.Print.Preview.Rulers=yes")
                  : QStringLiteral("DataWindow.Print.Preview.Rulers=no"));
}

void PreviewWindow::pageRangeChosen()
{
    sle_1->setEnabled(rb_2->isChecked());
}

void PreviewWindow::print()
{
    if (!dw_pre->report())
        return;
    // 全部 clears the range; 页码范围 hands the text over as typed (empty also prints all).
    dw_pre->report()->setPageRange(rb_1->isChecked() ? QString() : sle_1->text());
    // Without a printer (or with none chosen) the pages go to a PDF file the operator names,
    // asked anew at every print.
    const bool toNamedFile = m_printer->outputFormat() == QPrinter::PdfFormat && m_printer->outputFileName().isEmpty();
    if (toNamedFile) {
        const rt::FileChoice choice = choosePrintFile();
        if (choice.result != 1)
            return;
        m_printer->setOutputFileName(choice.path);
    }
    const int printed = dw_pre->report()->print(*m_printer);
    if (toNamedFile)
        m_printer->setOutputFileName(QString());
    if (printed < 0)
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("打印失败!\n") + dw_pre->report()->lastError(),
                       rt::MessageIcon::StopSign);
}

void PreviewWindow::printerSetup()
{
    if (!dw_pre->report())
        return;
    // The dialog starts from the layout's paper and orientation, so that choosing only the
    // printer keeps them.
    m_printer->setPageLayout(dw_pre->report()->document().geometry().pageLayout());
    const bool accepted = printerChoice() ? printerChoice()(*m_printer, widget()) : [&] {
        QPrintDialog dialog(m_printer.get(), widget());
        dialog.setWindowTitle(QStringLiteral("打印机设置"));
        const rt::ModalFocusReturn focusBack;
        return dialog.exec() == QDialog::Accepted;
    }();
    if (!accepted)
        return;
    // The paper and orientation chosen there become the layout's.
    dw_pre->report()->setPageLayout(m_printer->pageLayout());
    showPaperSize();
}

void PreviewWindow::exportRows()
{
    const rt::FileChoice choice = rt::chooseFileToSave(QStringLiteral("请选择输出到文件名:"), rt::spreadsheetExtension(),
                                                       rt::spreadsheetFileFilter(), rt::unproposedFolder());
    if (choice.result != 1 || !dw_pre->report())
        return;
    // A file that could not be written must not pass for an export.
    if (dw_pre->report()->saveAsSpreadsheet(choice.path) < 0)
        rt::messageBox(QStringLiteral("提示"), QStringLiteral("数据导出失败!\n") + dw_pre->report()->lastError(),
                       rt::MessageIcon::StopSign);
}

void PreviewWindow::editTitle()
{
    if (!dw_pre->instance())
        return;
    QString s_bt = dw_pre->instance()->describe(QStringLiteral("t_1.text"));
    if (s_bt == u"!" || s_bt == u"?")
        s_bt.clear();   // the layout has no title object
    rt::openWithParm(QStringLiteral("w_btsz"), s_bt);
    s_bt = rt::message().stringParm;
    if (s_bt != u"1")
        setLayoutText(QStringLiteral("t_1"), s_bt);
}

} // namespace common
