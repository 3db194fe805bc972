/*
 * Works the print preview through its own controls and checks what reaches the layout's settings,
 * the printed pages, the exported workbook and the title. Each test passes a record naming a
 * layout and the caller's list to inPreview, whose callback runs against the opened window. File
 * dialogs, message boxes and the title dialog come up inside a click, so their answers must be set
 * before it. Results are read from the report's settings, the layout's described properties or the
 * files written to the fixture's folder. Tests that read a PDF skip themselves when the tools for
 * it are not installed.
 */
#include "preview_fixture.h"

#include "common/preview/w_btsz.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/store/list_store.h"
#include "ui/file_dialogs.h"
#include "widgets/check_box.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/radio_button.h"
#include "widgets/single_line_edit.h"
#include "widgets/track_bar.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

// The record holds a plain pointer to the list while caller owns it, so caller has to stay alive
// as long as a preview may be opened from the record.
class PreviewControls : public PreviewFixture {
protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        // Enough rows to fill several pages; the page range test needs at least three.
        caller = callersList(150);
        record.s_dataname = QStringLiteral("d_pv_list");
        record.d_dataname = caller.get();
    }

    // Gives the property as the layout describes it, which is text, so numbers are compared as
    // strings such as "50".
    static QString setting(common::PreviewWindow& preview, const QString& name)
    {
        return preview.dw_pre->instance()->describe(QStringLiteral("DataWindow.") + name);
    }

    // The pages a PDF file holds, read with pdfinfo; -1 when it cannot be read.
    static int pdfPages(const QString& path)
    {
        QProcess tool;
        tool.start(QStringLiteral("pdfinfo"), {path});
        // The wait is false on a timeout and also when the tool could not start. The -1 can never
        // equal a real page count, so the comparison in the test fails.
        if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
            return -1;
        for (const QString& line : QString::fromUtf8(tool.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Pages:")))
                return line.mid(6).trimmed().toInt();
        return -1;
    }

    std::unique_ptr<rt::list::ListInstance> caller;
    common::st_preview record;
};

TEST_F(PreviewControls, TheLayoutScaleStaysAtFiftyOrMoreAndStepsByFive)
{
    inPreview(record, [&](common::PreviewWindow& preview) {
        // Sets the text and then raises the modified event by hand, standing in for an operator
        // who types a value and leaves the field.
        const auto typeScale = [&](const QString& text) {
            preview.em_1->setText(text);
            preview.triggerEvent(QStringLiteral("em_1"), QStringLiteral("modified"));
        };
        // 30 lies under the floor of 50, and both the field and the layout are lifted to it.
        typeScale(QStringLiteral("30"));
        EXPECT_EQ(preview.em_1->text(), QStringLiteral("50"));
        EXPECT_EQ(setting(preview, QStringLiteral("Zoom")), QStringLiteral("50"));
        // One step down would give 45, so the scale stays at 50.
        preview.cb_left->click();
        EXPECT_EQ(preview.em_1->text(), QStringLiteral("50"));
        EXPECT_EQ(setting(preview, QStringLiteral("Zoom")), QStringLiteral("50"));

        // An emptied field stays empty while the layout goes to 100. The next step up counts from
        // that 100 and writes 105 back into the field.
        typeScale(QString());
        EXPECT_EQ(preview.em_1->text(), QString());
        EXPECT_EQ(setting(preview, QStringLiteral("Zoom")), QStringLiteral("100"));
        preview.cb_right->click();
        EXPECT_EQ(preview.em_1->text(), QStringLiteral("105"));
        EXPECT_EQ(setting(preview, QStringLiteral("Zoom")), QStringLiteral("105"));
        EXPECT_EQ(preview.dw_pre->report()->settings().layoutZoom, 105);
    });
}

// The step buttons lie over the ends of the scale field: a click where each stands reaches
// it, in the common preview and in the document preview built on it.
TEST_F(PreviewControls, TheOperatorClicksTheScaleStepsWhereTheyStandOverTheField)
{
    for (const char* window : {"w_preview", "w_preview_dj"}) {
        SCOPED_TRACE(window);
        inPreview(record, [&](common::PreviewWindow& preview) {
            QWidget* area = preview.cb_right->parentWidget();
            // Asks the parent which child lies on top at the button's centre, then clicks that
            // child. If the scale field covered the button, the field would be found and the check
            // would fail, which calling click() on the button could not show. A failed ASSERT
            // leaves only this lambda.
            const auto clickOver = [area](QWidget* button) {
                const QPoint centre = button->mapTo(area, button->rect().center());
                QWidget* hit = area->childAt(centre);
                ASSERT_EQ(hit, button);
                QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(area, centre));
            };
            clickOver(preview.cb_right);
            EXPECT_EQ(preview.em_1->text(), QStringLiteral("105"));
            // Two steps of five down from 105 give 95.
            clickOver(preview.cb_left);
            clickOver(preview.cb_left);
            EXPECT_EQ(preview.em_1->text(), QStringLiteral("95"));
            EXPECT_EQ(setting(preview, QStringLiteral("Zoom")), QStringLiteral("95"));
        }, QString::fromLatin1(window));
    }
}

// 页码范围 lies over the lower edge of 全部, as the design stacks them: a click on its top edge
// chooses it and opens the range field.
TEST_F(PreviewControls, TheRangeButtonTakesAClickOnItsTopEdge)
{
    inPreview(record, [&](common::PreviewWindow& preview) {
        QWidget* area = preview.rb_2->parentWidget();
        // One pixel below the button's top, halfway along its width, in the coordinates of the
        // parent that childAt expects.
        const QPoint topEdge = preview.rb_2->mapTo(area, QPoint(preview.rb_2->width() / 2, 1));
        QWidget* hit = area->childAt(topEdge);
        ASSERT_EQ(hit, preview.rb_2);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(area, topEdge));
        EXPECT_TRUE(preview.rb_2->isChecked());
        EXPECT_TRUE(preview.sle_1->isEnabled());
    });
}

TEST_F(PreviewControls, ZoomPaperOrientationAndRulersActAtOnce)
{
    inPreview(record, [&](common::PreviewWindow& preview) {
        for (int position : {10, 55, 100}) {
            preview.htb_1->setValue(position);
            // The signal is emitted by hand after the value is set, as a drag of the bar would
            // report its position.
            emit preview.htb_1->moved(position);
            EXPECT_EQ(preview.dw_pre->report()->settings().previewZoom, position);
        }
        EXPECT_EQ(preview.htb_1->minimum(), 10);
        EXPECT_EQ(preview.htb_1->singleStep(), 5);
        EXPECT_EQ(preview.htb_1->pageStep(), 5);

        // Selecting the entry is followed by its event raised by hand; the layout then describes
        // A3 as paper 8.
        preview.ddlb_zzdx->selectItem(QStringLiteral("A3 297 x 420 毫米"), 0);
        preview.triggerEvent(QStringLiteral("ddlb_zzdx"), QStringLiteral("selectionchanged"));
        EXPECT_EQ(setting(preview, QStringLiteral("Print.Paper.Size")), QStringLiteral("8"));

        preview.cbx_2->click();
        EXPECT_TRUE(preview.cbx_2->isChecked());
        EXPECT_TRUE(preview.dw_pre->report()->settings().isLandscape());
        preview.cbx_2->click();
        EXPECT_FALSE(preview.cbx_2->isChecked());
        // Unticking leaves the orientation at 2, the same value a portrait choice in the printer
        // set-up gives.
        EXPECT_EQ(preview.dw_pre->report()->settings().orientation, 2);

        preview.cbx_1->click();
        EXPECT_TRUE(preview.dw_pre->report()->settings().rulers);
        preview.cbx_1->click();
        EXPECT_FALSE(preview.dw_pre->report()->settings().rulers);
    });
}

TEST_F(PreviewControls, EveryStepOfTheZoomBarMovesThePagesWithIt)
{
    // The arrow and page keys step the bar as these actions do.
    const struct {
        QAbstractSlider::SliderAction action;
        // Where the bar is put before the action, so no case depends on the one before it.
        int from;
        // Expected for the pages and the bar alike. A step is five either way, 50 to 55 or 45, and
        // at the ends the value stays: 100 plus a step is still 100, and 10 less a step is still
        // 10.
        int zoom;
    } cases[] = {
        {QAbstractSlider::SliderSingleStepAdd, 50, 55}, {QAbstractSlider::SliderSingleStepSub, 50, 45},
        {QAbstractSlider::SliderPageStepAdd, 50, 55},   {QAbstractSlider::SliderPageStepSub, 50, 45},
        {QAbstractSlider::SliderSingleStepAdd, 100, 100}, {QAbstractSlider::SliderPageStepSub, 10, 10},
        {QAbstractSlider::SliderToMinimum, 50, 10},
    };
    inPreview(record, [&](common::PreviewWindow& preview) {
        for (const auto& c : cases) {
            preview.htb_1->setValue(c.from);
            preview.htb_1->triggerAction(c.action);
            EXPECT_EQ(preview.dw_pre->report()->settings().previewZoom, c.zoom) << c.action << " from " << c.from;
            EXPECT_EQ(preview.htb_1->value(), c.zoom);
        }
    });
}

TEST_F(PreviewControls, APageRangePrintsThosePagesAndAllPrintsEveryPage)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "pdfinfo is not installed";
    inPreview(record, [&](common::PreviewWindow& preview) {
        const int pages = pageCount(preview);
        // With three pages or more, "2-3" lies inside the document and its two pages cannot be
        // mistaken for a full print.
        ASSERT_GE(pages, 3);
        const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
        // Sends the print to a file, so that its pages can be counted and no device is needed.
        preview.printer().setOutputFormat(QPrinter::PdfFormat);
        preview.printer().setOutputFileName(pdf);

        preview.rb_2->click();
        EXPECT_TRUE(preview.sle_1->isEnabled());
        preview.sle_1->setText(QStringLiteral("2-3"));
        preview.cb_2->click();
        EXPECT_EQ(pdfPages(pdf), 2);

        // Going back to all pages disables the range field but keeps its text, so the next print
        // must go by the button and not by what the field still holds.
        preview.rb_1->click();
        EXPECT_FALSE(preview.sle_1->isEnabled());
        EXPECT_EQ(preview.sle_1->text(), QStringLiteral("2-3"));
        // Prints over the same file. Had nothing been written, the two pages of the first print
        // would still be counted.
        preview.cb_2->click();
        EXPECT_EQ(pdfPages(pdf), pages);
    });
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

TEST_F(PreviewControls, WithoutAPrinterThePagesGoToAPdfFileTheOperatorNames)
{
    // Only a machine with no printer asks for a file, so this test and its dialogs have no meaning
    // elsewhere.
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    for (const char* tool : {"pdfinfo", "pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    const QString pdf = folder.filePath(QStringLiteral("打印.pdf"));
    const QString again = folder.filePath(QStringLiteral("again.pdf"));
    // Kept outside the callback because the count is compared after the window has closed.
    int pages = 0;
    inPreview(record, [&](common::PreviewWindow& preview) {
        pages = pageCount(preview);
        // A cancelled dialog must leave no file behind and, as checked further down, bring up no
        // message.
        ui.dialogs.answerCancel();
        preview.cb_2->click();
        EXPECT_FALSE(QFile::exists(pdf));

        ui.dialogs.answerPath(pdf);
        preview.cb_2->click();
        // The next print asks again.
        ui.dialogs.answerPath(again);
        preview.cb_2->click();
    });
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
    // The dialog names its file type in Chinese, as every text of the program reads.
    ASSERT_FALSE(ui.dialogs.requests().empty());
    // Covers the cancelled request as well as the two that were answered. Without the check above,
    // an empty list would pass this loop with nothing compared.
    for (const rt::DialogRequest& asked : ui.dialogs.requests()) {
        EXPECT_EQ(asked.title, QStringLiteral("请选择打印到的文件名:"));
        EXPECT_EQ(asked.filter, QStringLiteral("PDF文件 (*.pdf), *.pdf"));
        // It proposes no folder, so it opens where every such dialog opens, not in the working folder.
        EXPECT_EQ(asked.initialFolder, rt::unproposedFolder());
    }
    EXPECT_EQ(pdfPages(pdf), pages);
    EXPECT_TRUE(QFile::exists(again));

    QProcess text;
    // Extracts the first page only; the final "-" sends the text to standard output instead of a
    // file.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                             QStringLiteral("1"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString firstPage = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(firstPage.contains(QStringLiteral("原标题"))) << firstPage.toStdString();
    EXPECT_TRUE(firstPage.contains(QStringLiteral("单号"))) << firstPage.toStdString();

    // The page as an image: the layout's ink on white paper, not an empty sheet.
    QProcess picture;
    // The tool adds ".png" to this stem itself, and with -singlefile it writes just the first page
    // and puts no page number in the name.
    const QString stem = folder.filePath(QStringLiteral("page"));
    picture.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                               QStringLiteral("-singlefile"), pdf, stem});
    ASSERT_TRUE(picture.waitForFinished(30000));
    const QImage image(stem + QStringLiteral(".png"));
    ASSERT_FALSE(image.isNull());
    // Counts the pixels darker than a grey of 160.
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
    // The lower bound rules out an empty sheet, the upper one a sheet gone dark. An A4 page at 72
    // dots per inch has about 595 x 842 pixels, which would put the upper bound near 125,000.
    EXPECT_GT(ink, 1000) << image.width() << "x" << image.height();
    EXPECT_LT(ink, image.width() * image.height() / 4);
}

TEST_F(PreviewControls, ThePrinterSetUpStartsFromTheLayoutsPaperAndKeepsWhatItChose)
{
    QPageSize offered;
    QPageLayout::Orientation offeredOrientation = QPageLayout::Portrait;
    // Takes the place of the printer dialog and notes what the printer was set to when it was
    // asked. The choice is static, so it outlasts the window and has to be reset at the end of the
    // test.
    common::PreviewWindow::setPrinterChoice([&](QPrinter& printer, QWidget*) {
        offered = printer.pageLayout().pageSize();
        offeredOrientation = printer.pageLayout().orientation();
        return true;   // accepted as offered
    });
    inPreview(record, [&](common::PreviewWindow& preview) {
        preview.ddlb_zzdx->selectItem(QStringLiteral("A3 297 x 420 毫米"), 0);
        preview.triggerEvent(QStringLiteral("ddlb_zzdx"), QStringLiteral("selectionchanged"));
        // Paper and orientation are both changed before the set-up is opened, so the offer has to
        // come from the layout as it now stands, not as it was loaded.
        preview.cbx_2->click();   // landscape
        preview.cb_9->click();
        EXPECT_EQ(offered.id(), QPageSize::A3);
        EXPECT_EQ(offeredOrientation, QPageLayout::Landscape);
        // Accepting the offer unchanged must leave paper, orientation and the shown entry as they
        // were.
        EXPECT_EQ(setting(preview, QStringLiteral("Print.Paper.Size")), QStringLiteral("8"));
        EXPECT_TRUE(preview.dw_pre->report()->settings().isLandscape());
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("A3 297 x 420 毫米"));

        // What the operator chooses there becomes the layout's.
        common::PreviewWindow::setPrinterChoice([](QPrinter& printer, QWidget*) {
            // The paper is given by its measurements. It has to come back as the layout's paper 13
            // and as the B5 entry of the list.
            printer.setPageSize(QPageSize(QSizeF(182, 257), QPageSize::Millimeter));
            printer.setPageOrientation(QPageLayout::Portrait);
            return true;
        });
        preview.cb_9->click();
        EXPECT_EQ(setting(preview, QStringLiteral("Print.Paper.Size")), QStringLiteral("13"));
        EXPECT_EQ(preview.dw_pre->report()->settings().orientation, 2);
        EXPECT_EQ(preview.ddlb_zzdx->text(), QStringLiteral("B5 182 x 257 毫米"));
    });
    // Puts back the empty choice, so that later tests do not meet this one's lambda.
    common::PreviewWindow::setPrinterChoice({});
}

TEST_F(PreviewControls, APrintThatFailsIsReported)
{
    inPreview(record, [&](common::PreviewWindow& preview) {
        preview.printer().setOutputFormat(QPrinter::PdfFormat);
        // The folder does not exist, so the file cannot be created and the print fails.
        preview.printer().setOutputFileName(folder.filePath(QStringLiteral("no such folder/print.pdf")));
        // Answers the failure message, which comes up during the click below.
        ui.dialogs.answer(1);
        preview.cb_2->click();
    });
    // Exactly one message, compared by its opening words only.
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts().at(0).startsWith(QStringLiteral("打印失败!")));
}

TEST_F(PreviewControls, TheTitleDialogChangesTheTitleUnlessCancelled)
{
    // (typed text, button) → the title afterwards
    const struct {
        QString typed;
        // True presses cb_1 and false presses cb_2.
        bool ok;
        // Blanks at both ends are kept, cancelling keeps the old title, an empty text clears it,
        // and a lone "1" leaves the title as it was even when confirmed.
        QString title;
    } cases[] = {
        {QStringLiteral(" 新标题 "), true, QStringLiteral(" 新标题 ")},
        {QStringLiteral("随便"), false, QStringLiteral("原标题")},
        {QStringLiteral("1"), true, QStringLiteral("原标题")},
        {QString(), true, QString()},
    };
    for (const auto& c : cases) {
        // Each case opens a new preview, so the dialog starts from the layout's original title
        // whatever the case before it did.
        inPreview(record, [&](common::PreviewWindow& preview) {
            QString shown;
            // Has to be in place before cb_7 is clicked, because the dialog is opened, filled in
            // and closed within that click.
            ui.modal.whenOpened(QStringLiteral("w_btsz"), [&](rt::Window& window) {
                auto& dialog = static_cast<common::w_btsz&>(window);
                shown = dialog.sle_1->text();
                dialog.sle_1->setText(c.typed);
                (c.ok ? dialog.cb_1 : dialog.cb_2)->click();
            });
            preview.cb_7->click();
            EXPECT_EQ(shown, QStringLiteral("原标题"));
            EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), c.title) << c.typed.toStdString();
        });
    }
}

TEST_F(PreviewControls, ExportWritesTheChosenWorkbookAndReportsAFailure)
{
    const QString path = folder.filePath(QStringLiteral("行.xlsx"));
    inPreview(record, [&](common::PreviewWindow& preview) {
        ui.dialogs.answerPath(path);
        QTest::mouseClick(preview.cb_8, Qt::LeftButton);
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());

        // Cancelling writes nothing and reports nothing; the single message counted at the end
        // belongs to the failure that follows.
        ui.dialogs.answerCancel();
        QTest::mouseClick(preview.cb_8, Qt::LeftButton);

        // Two answers for one click: the path for the file dialog, then the button for the failure
        // message.
        ui.dialogs.answerPath(folder.filePath(QStringLiteral("no such folder/x.xlsx"))).answer(1);
        QTest::mouseClick(preview.cb_8, Qt::LeftButton);
    });
    ASSERT_EQ(ui.dialogs.messageTexts().size(), 1);
    EXPECT_TRUE(ui.dialogs.messageTexts().at(0).startsWith(QStringLiteral("数据导出失败!")));
}

} // namespace

namespace {

// Types with real key presses where the table of titles above sets the text directly, so a field
// that drops or trims blanks during input would show here.
TEST_F(PreviewControls, TheTitleDialogKeepsTheBlanksTypedIntoIt)
{
    inPreview(record, [&](common::PreviewWindow& preview) {
        ui.modal.whenOpened(QStringLiteral("w_btsz"), [&](rt::Window& window) {
            auto& dialog = static_cast<common::w_btsz&>(window);
            // The field may hand its focus to an inner widget; the keys must then go to that one.
            QWidget* field = dialog.sle_1->focusProxy() ? dialog.sle_1->focusProxy() : dialog.sle_1;
            // Selects and deletes the old title, so that only the typed text remains.
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_Space, Qt::NoModifier, 0);
            QTest::keyClicks(field, QStringLiteral("ab"));
            QTest::keyClick(field, Qt::Key_Space);
            QTest::keyClicks(field, QStringLiteral("c"));
            QTest::keyClick(field, Qt::Key_Space);
            EXPECT_EQ(dialog.sle_1->text(), QStringLiteral(" ab c "));
            dialog.cb_1->click();
        });
        preview.cb_7->click();
        // The blanks at the front, in the middle and at the end must survive the way from the
        // dialog into the layout as well.
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QStringLiteral(" ab c "));
    });
}

} // namespace
