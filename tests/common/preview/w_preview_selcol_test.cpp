/*
 * Opens the print preview with a column list, works its controls, and checks the pages, the PDF
 * and the workbook that come out. The fixture builds a three-row list and a record that points to
 * it; inChoice opens the window on that record and runs the test's body against it. Checks inside
 * the body see the live window, while those after it see what is left: the caller's layout, the
 * written files and the requests the dialogs recorded. A dialog's answer has to be queued before
 * the click that opens the dialog.
 */
#include "preview_fixture.h"

#include "common/preview_selcol/register_preview_selcol_windows.h"
#include "common/preview_selcol/w_preview_selcol.h"

#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/report_document.h"
#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/file_dialogs.h"
#include "ui/file_filter.h"
#include "ui/testing/window_test_support.h"
#include "ui/unit_geometry.h"
#include "ui/window_classes.h"
#include "widgets/command_button.h"
#include "widgets/drop_down_list_box.h"
#include "widgets/edit_mask.h"
#include "widgets/group_box.h"
#include "widgets/track_bar.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>

#include <map>

namespace {

class ColumnChoice : public PreviewFixture {
protected:
    void SetUp() override
    {
        PreviewFixture::SetUp();
        // Has to come before inChoice, which asks for the window by its class name.
        common::registerPreviewSelcolWindows(rt::windowClasses());
        caller = callersList(3);
        record.s_dataname = QStringLiteral("d_pv_selcol");
        // The record only borrows the list. The fixture keeps ownership in caller, so the pointer
        // stays good while the window is open and the list can still be read after it has gone.
        record.d_dataname = caller.get();
        record.bz = 1;
        // Captions are counted from 1: with bz at 1 this text is the one expected in t_1.
        record.text[1] = QStringLiteral("公司[销售查询打印]");
    }

    // The cast is unchecked. It holds because the class name passed along with the body is that of
    // the type cast to, so the two have to change together.
    void inChoice(const std::function<void(common::w_preview_selcol&)>& body)
    {
        inPreview(record, [&](common::PreviewWindow& preview) { body(static_cast<common::w_preview_selcol&>(preview)); },
                  QStringLiteral("w_preview_selcol"));
    }

    // The answer is the text "0" or "1", not a bool. It comes from the preview's own instance,
    // which is why it can differ from what the caller's list says.
    static QString visible(common::w_preview_selcol& preview, const QString& object)
    {
        return preview.dw_pre->instance()->describe(object + QStringLiteral(".Visible"));
    }

    std::unique_ptr<rt::list::ListInstance> caller;
    // A test may change it before it calls inChoice, as the wide-layout test does with s_dataname.
    common::st_preview record;
};

// The layout also holds spdm, which is hidden, and the total compute_1. Neither makes a row in the
// column list, so two rows are expected.
TEST_F(ColumnChoice, ListsTheShownColumnsWithHeadingsAllTicked)
{
    inChoice([&](common::w_preview_selcol& preview) {
        const rt::list::ListStore& columns = *preview.dw_col->store();
        // Rows count from 1, and both are read below. An ASSERT in a body leaves only that lambda:
        // checks written after inChoice still run.
        ASSERT_EQ(columns.rowCount(), 2);
        EXPECT_EQ(columns.item(1, u"coltext"), rt::Value(QStringLiteral("单号")));
        EXPECT_EQ(columns.item(2, u"colname"), rt::Value(QStringLiteral("sl")));
        EXPECT_EQ(columns.item(2, u"collabel"), rt::Value(QStringLiteral("sl_t")));
        EXPECT_EQ(columns.item(2, u"isprint").toInteger(), 1);
        EXPECT_EQ(preview.dw_pre->rowCount(), 3);
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), record.text[1]);
        EXPECT_TRUE(preview.cb_8->isEnabled());
        // The plain preview opens with its track bar at 100, this one at 90.
        EXPECT_EQ(preview.htb_1->value(), 90);
        EXPECT_EQ(preview.ddlb_zzdx->itemText(6), QStringLiteral("默认纸张"));
    });
}

// A row's isprint governs two objects of the layout, the one named in colname and the one named in
// collabel, so a column and its heading have to change together.
TEST_F(ColumnChoice, ATickShowsOrHidesTheColumnAndItsHeadingAtOnce)
{
    inChoice([&](common::w_preview_selcol& preview) {
        ASSERT_EQ(preview.dw_col->setText(2, u"isprint", QStringLiteral("0")), 1);
        // Lets work that the edit may have posted finish before the pages are read. The two
        // buttons below are checked without this, so their effect has to be complete when click()
        // returns.
        QCoreApplication::processEvents();
        EXPECT_EQ(visible(preview, QStringLiteral("sl")), QStringLiteral("0"));
        EXPECT_EQ(visible(preview, QStringLiteral("sl_t")), QStringLiteral("0"));
        EXPECT_EQ(visible(preview, QStringLiteral("djhm")), QStringLiteral("1"));
        EXPECT_EQ(visible(preview, QStringLiteral("compute_1")), QStringLiteral("1"));   // the total still prints

        preview.cb_99->click();
        EXPECT_EQ(visible(preview, QStringLiteral("djhm")), QStringLiteral("0"));
        EXPECT_EQ(visible(preview, QStringLiteral("spdm")), QStringLiteral("0"));   // hidden by design, never listed
        preview.cb_9->click();
        EXPECT_EQ(visible(preview, QStringLiteral("djhm")), QStringLiteral("1"));
        // sl was unticked by hand before cb_99 was pressed, so its return shows that cb_9 ticks
        // all listed rows and does not merely undo cb_99.
        EXPECT_EQ(visible(preview, QStringLiteral("sl_t")), QStringLiteral("1"));
        EXPECT_EQ(visible(preview, QStringLiteral("spdm")), QStringLiteral("0"));
    });
    // The caller's own layout is untouched.
    EXPECT_EQ(caller->describe(QStringLiteral("sl.Visible")), QStringLiteral("1"));
}

// The operator's click on a column's tick hides it and its heading in the pages; a second click
// shows them again.
TEST_F(ColumnChoice, AClickOnATickHidesAndShowsTheColumn)
{
    inChoice([&](common::w_preview_selcol& preview) {
        // The tick needs a laid-out row and a child widget under it before it can be hit.
        preview.widget()->window()->show();
        QCoreApplication::processEvents();
        rt::list::ListControl& columns = *preview.dw_col;
        // The tick starts set, so the first click has to give 0 and the second 1. The rectangle
        // and its target are looked up afresh for each click.
        for (const char* expected : {"0", "1"}) {
            const QRect tick = columns.objectRect(2, u"isprint");
            ASSERT_FALSE(tick.isEmpty());
            QWidget* target = columns.childAt(tick.center());
            ASSERT_NE(target, nullptr);
            // QTest delivers the event straight to the widget it is given, so the child under the
            // tick is named and the point is turned into that child's own coordinates.
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&columns, tick.center()));
            QCoreApplication::processEvents();
            EXPECT_EQ(columns.store()->item(2, u"isprint").toInteger(), QByteArray(expected).toInt());
            EXPECT_EQ(visible(preview, QStringLiteral("sl")), QString::fromLatin1(expected));
            EXPECT_EQ(visible(preview, QStringLiteral("sl_t")), QString::fromLatin1(expected));
            EXPECT_EQ(visible(preview, QStringLiteral("compute_1")), QStringLiteral("1"));
        }
    });
}

TEST_F(ColumnChoice, ThePagesFillTheWindowBesideTheColumnList)
{
    inChoice([&](common::w_preview_selcol& preview) {
        // Leaves the maximized state first, so that the size set next is the one laid out.
        preview.setWindowState(rt::WindowState::Normal);
        preview.setSize(3200, 2000);
        const rt::UnitRect pages = rt::layout::geometry(preview.dw_pre);
        // 613 is the width of the column list. A window of exactly 3200 by 2000 would give pages
        // of 2387 by 1456; the size is read back instead of assumed.
        EXPECT_EQ(pages.width, preview.width() - 613 - 200);
        EXPECT_EQ(pages.height, preview.height() - 344 - 200);
    });
}

TEST_F(ColumnChoice, TheTwoButtonsStandOneAboveTheOtherOverTheColumnList)
{
    inChoice([&](common::w_preview_selcol& preview) {
        const rt::UnitRect all = rt::layout::geometry(preview.cb_9);
        const rt::UnitRect none = rt::layout::geometry(preview.cb_99);
        const rt::UnitRect list = rt::layout::geometry(preview.dw_col);
        EXPECT_EQ(all.x, list.x);
        EXPECT_EQ(none.x, list.x);
        // y grows downwards, so each edge has to end at or above the start of the next control.
        // Touching is allowed, overlapping is not.
        EXPECT_LE(all.y + all.height, none.y);
        EXPECT_LE(none.y + none.height, list.y);
        EXPECT_EQ(list.width, 613);
        EXPECT_EQ(list.height, 1464);
    });
}

// The left edges of the words of page 1 of a PDF, read with pdftotext -bbox, in points.
std::map<QString, double> wordsAcross(const QString& pdf)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    std::map<QString, double> across;
    // A tool that fails to start or runs past 30 seconds gives an empty map, which the caller has
    // to check before it looks up a word.
    if (!tool.waitForFinished(30000))
        return across;
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    const QString page = QString::fromUtf8(tool.readAllStandardOutput());
    for (auto found = word.globalMatch(page); found.hasNext();) {
        const QRegularExpressionMatch one = found.next();
        // emplace leaves an existing key alone, so a word that occurs twice keeps the edge of its
        // first occurrence.
        across.emplace(one.captured(2), one.captured(1).toDouble());
    }
    return across;
}

// On a layout wider than its sheet the scale the operator types in 字体大小 is the one printed,
// on screen and on paper; 100, the layout's own, keeps it smaller so that it fits across.
TEST_F(ColumnChoice, TheScaleTypedActsOnALayoutWiderThanTheSheet)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    record.s_dataname = QStringLiteral("d_pv_selcol_wide");
    // One layout unit across is 7/3072 inch: in points at 100 %.
    const double pointsPerUnit = 72.0 * 7.0 / 3072.0;
    // The headings' left edges in layout units. Measuring the distance between them, not their
    // places, lets the page's left margin drop out.
    const double headingsApart = 400 - 10;
    inChoice([&](common::w_preview_selcol& preview) {
        const int fit = preview.dw_pre->report()->document().geometry().layoutZoom();
        // With a fit of 100 or more the last case could not tell a fitted layout from one printed
        // at its own scale.
        ASSERT_LT(fit, 100) << "the layout fits its sheet as designed";
        ASSERT_EQ(preview.em_1->text(), QStringLiteral("100"));
        QWidget* window = preview.widget()->window();
        QApplication::setActiveWindow(window);
        // typeKey names no target widget, so the keys reach the field only if this window is the
        // active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        const auto typeScale = [&](const char* scale) {
            preview.em_1->setFocus();
            // Selects the old figure so that the typed one replaces it. The Tab afterwards leaves
            // the field, which ends the entry.
            QTest::keyClick(preview.em_1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(preview.em_1, QString::fromLatin1(scale));
            rt::testing::typeKey(Qt::Key_Tab);
        };
        const struct {
            const char* typed;
            int printed;
        } cases[] = {{"200", 200}, {"105", 105}, {"100", fit}};
        // 100 comes last on purpose: the field already shows it at the opening, so only after
        // another scale does typing it prove that the fitted scale returns.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            typeScale(c.typed);
            EXPECT_EQ(preview.em_1->text(), QString::fromLatin1(c.typed));
            EXPECT_EQ(preview.dw_pre->report()->document().geometry().layoutZoom(), c.printed);
            // One file for each scale, so that a print that fails cannot leave an earlier PDF to
            // be measured in its place.
            const QString pdf = folder.filePath(QStringLiteral("scale%1.pdf").arg(QString::fromLatin1(c.typed)));
            ui.dialogs.answerPath(pdf);
            preview.cb_2->click();
            const std::map<QString, double> across = wordsAcross(pdf);
            // at() throws for a missing word, so both headings have to be there first.
            ASSERT_TRUE(across.count(QStringLiteral("单号")) && across.count(QStringLiteral("数量"))) << pdf.toStdString();
            const double apart = across.at(QStringLiteral("数量")) - across.at(QStringLiteral("单号"));
            // 390 units at 0.1640625 points are about 63.98 points at 100, 67.18 at 105 and 127.97
            // at 200. The tolerance of one point still tells 105 from 100.
            EXPECT_NEAR(apart, headingsApart * pointsPerUnit * c.printed / 100.0, 1.0);
        }
    });
    EXPECT_TRUE(ui.dialogs.messageTexts().isEmpty());
}

// The save dialog offers the workbook's type and proposes neither a file name nor the working
// folder.
TEST_F(ColumnChoice, ExportWritesTheChosenWorkbook)
{
    const QString path = folder.filePath(QStringLiteral("choice.xlsx"));
    inChoice([&](common::w_preview_selcol& preview) {
        ui.dialogs.answerPath(path);
        QTest::mouseClick(preview.cb_8, Qt::LeftButton);
    });
    EXPECT_TRUE(QFile::exists(path));
    // Exactly one dialog may have been asked for, and front() below needs at least one.
    ASSERT_EQ(ui.dialogs.requests().size(), 1u);
    const rt::DialogRequest& asked = ui.dialogs.requests().front();
    EXPECT_EQ(asked.kind, rt::DialogKind::FileSave);
    EXPECT_EQ(asked.title, u"请选择输出到文件名:");
    EXPECT_EQ(rt::qtNameFilters(asked.filter), QStringList{QStringLiteral("Excel Files (*.xlsx) (*.xlsx *.XLSX)")});
    EXPECT_EQ(asked.extension, u"xlsx");
    EXPECT_EQ(asked.initialFolder, rt::unproposedFolder());
    // Compared as folders, not as texts: a QDir made from an empty path means the current folder,
    // so an empty proposal would fail here.
    EXPECT_NE(QDir(asked.initialFolder), QDir::current());
}

TEST_F(ColumnChoice, TheWorkbookHoldsTheChosenColumnsAsThePagesShowThem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xlsx2csv")).isEmpty())
        GTEST_SKIP() << "xlsx2csv is not installed";
    const QString path = folder.filePath(QStringLiteral("chosen.xlsx"));
    inChoice([&](common::w_preview_selcol& preview) {
        // Row 2 is sl, so djhm is the only column left ticked.
        ASSERT_EQ(preview.dw_col->setText(2, u"isprint", QStringLiteral("0")), 1);
        QCoreApplication::processEvents();
        ui.dialogs.answerPath(path);
        preview.cb_8->click();
    });
    QProcess reader;
    reader.start(QStringLiteral("xlsx2csv"), {path});
    ASSERT_TRUE(reader.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The heading and the caller's three rows. Skipping empty parts drops the piece after the
    // final line break.
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('|')).toStdString();
    // Equality, not a search within the line: a second column would leave a separator and its
    // heading here.
    EXPECT_EQ(lines.at(0).trimmed(), QStringLiteral("单号"));
    EXPECT_EQ(lines.at(3).trimmed(), QStringLiteral("D3"));
}

} // namespace
