/*
 * Drives the document preview's own controls: the rows-per-page field em_2, its confirm button
 * cb_10, and the two buttons that switch cb_10 off. A confirmed count has to agree in the field,
 * in the profile file and in u_printrow, and the rebuilt preview has to show the matching number
 * of rows. The count is set directly in some tests and typed with key events in others, because
 * the field's text while a message is up matters too.
 */
#include "preview_fixture.h"

#include "common/globals/app_globals.h"
#include "common/preview/w_btsz.h"
#include "common/preview_dj/w_preview_dj.h"

#include "list/report/list_preview_control.h"
#include "list/report/report_preview.h"
#include "settings/profile.h"
#include "widgets/command_button.h"
#include "widgets/edit_mask.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

class DocumentPreview : public PreviewFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it clears the globals, so a startupfile set before it would be lost.
        // The profile file then lies in the test's temporary folder, where no earlier test has
        // written a count.
        PreviewFixture::SetUp();
        common::globals().startupfile = folder.filePath(QStringLiteral("server.ini"));
        record.s_dataname = QStringLiteral("d_pv_document");
        record.bz = -3;
        record.djhm = QStringLiteral("XS20140401001");
    }

    void inDocumentPreview(const std::function<void(common::w_preview_dj&)>& body)
    {
        // The cast is unchecked and relies on the window name passed along with it.
        inPreview(record, [&](common::PreviewWindow& preview) { body(static_cast<common::w_preview_dj&>(preview)); },
                  QStringLiteral("w_preview_dj"));
    }

    // Puts the text in without focus or key events; the tests that depend on real typing send keys
    // instead.
    static void confirm(common::w_preview_dj& preview, const QString& rows)
    {
        preview.em_2->setText(rows);
        preview.cb_10->click();
    }

    QString storedRows() const
    {
        // The default marks a key that was never written, so a test can tell that apart from a
        // stored count.
        return rt::profileString(common::globals().startupfile, QStringLiteral("server"), QStringLiteral("printrow"),
                                 QStringLiteral("<none>"));
    }

    common::st_preview record;
};

TEST_F(DocumentPreview, OpensWithTheRowsPerPageAndNoExport)
{
    addDocumentLines(record.djhm, 6);
    inDocumentPreview([&](common::w_preview_dj& preview) {
        EXPECT_EQ(preview.em_2->text(), QStringLiteral("4"));
        // Six lines at the fixture's 4 per page fill to 8.
        EXPECT_EQ(preview.dw_pre->rowCount(), 8);
        EXPECT_FALSE(preview.cb_8->isVisible());
        EXPECT_TRUE(preview.cb_10->isEnabled());
    });
}

TEST_F(DocumentPreview, ConfirmingStoresTheRowsWithinOneToSeventyAndRebuilds)
{
    addDocumentLines(record.djhm, 3);
    // (typed, message) → stored rows and rows shown for a 3-line document
    const struct {
        QString typed;
        QString message;
        QString stored;
        int shown;
    } cases[] = {
        {QStringLiteral("10"), QString(), QStringLiteral("10"), 10},
        {QStringLiteral("0"), QStringLiteral("最小行数不应超过0"), QStringLiteral("1"), 3},
        {QStringLiteral("85"), QStringLiteral("最大行数不应超过70"), QStringLiteral("70"), 70},
        {QStringLiteral("70"), QString(), QStringLiteral("70"), 70},
        {QStringLiteral("4"), QString(), QStringLiteral("4"), 4},
    };
    // The cases run in one open window, so each starts from the count the previous one left.
    // Typing 0 stores 1, which needs no filler for 3 lines; 85 stores 70 and fills to 70; 70
    // itself is accepted without a message.
    inDocumentPreview([&](common::w_preview_dj& preview) {
        for (const auto& c : cases) {
            // The messages pile up over the cases, so the earlier ones are counted and skipped
            // below.
            const int before = int(ui.dialogs.messageTexts().size());
            // An answer is queued just for the cases that expect a message.
            if (!c.message.isEmpty())
                ui.dialogs.answer(1);
            confirm(preview, c.typed);
            const QStringList said = ui.dialogs.messageTexts().mid(before);
            EXPECT_EQ(said, c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.typed.toStdString();
            EXPECT_EQ(preview.em_2->text(), c.stored);
            EXPECT_EQ(storedRows(), c.stored);
            EXPECT_EQ(common::globals().u_printrow, c.stored.toInt());
            EXPECT_EQ(preview.dw_pre->rowCount(), c.shown) << c.typed.toStdString();
        }
    });
}

// 确定 rebuilds the preview as it opened: maximised where it stood, on its first page, each
// time it is pressed.
TEST_F(DocumentPreview, ConfirmingRebuildsThePreviewMaximisedOnItsFirstPage)
{
    // Nine lines at 4 per page fill to 12 rows on three pages, so there is a later page to move
    // to.
    addDocumentLines(record.djhm, 9);
    inDocumentPreview([&](common::w_preview_dj& preview) {
        QWidget* shown = preview.widget()->window();
        shown->show();
        shown->showMaximized();
        QApplication::processEvents();
        const QRect place = shown->geometry();
        // Used again after each rebuild, so this relies on the control keeping the same
        // ReportPreview object.
        rt::list::ReportPreview& pages = *preview.dw_pre->preview();
        for (int round = 0; round < 3; ++round) {
            pages.showPage(pages.pageCount());
            // Without this, the check for page 1 below would hold even if confirming never moved
            // the page.
            ASSERT_GT(pages.currentPage(), 1);
            preview.em_2->setFocus();
            // The typed 4 then replaces the old count; without the selection it would be added to
            // it.
            preview.em_2->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
            QTest::mouseClick(preview.cb_10, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_TRUE(shown->isMaximized()) << round;
            EXPECT_EQ(shown->geometry(), place) << round;
            EXPECT_EQ(pages.currentPage(), 1) << round;
        }
    });
}

// Typed into 每页行数 and confirmed with a click: a count out of range is told while the
// field still shows what was typed, and the field then shows the count put in its place.
TEST_F(DocumentPreview, AnOutOfRangeCountIsToldAsTypedAndThenCorrected)
{
    addDocumentLines(record.djhm, 3);
    // A null message means that no box is expected. The messages are UTF-8 and the counts plain
    // digits, hence the two conversions below.
    const struct {
        const char* typed;
        const char* said;
        const char* shown;
    } cases[] = {{"0", "最小行数不应超过0", "1"}, {"85", "最大行数不应超过70", "70"}, {"70", nullptr, "70"}};
    inDocumentPreview([&](common::w_preview_dj& preview) {
        QStringList heard;
        ui.dialogs.answerWith([&](const rt::DialogRequest& request) {
            // Notes the message together with what the field shows at that moment. Typing 85 gives
            // the maximum message followed by @85, which proves that the field is corrected to 70
            // after the box and not before.
            heard << request.text + u'@' + preview.em_2->text();
            return rt::DialogReply{1, {}};
        });
        QWidget* shown = preview.widget()->window();
        shown->show();
        QApplication::setActiveWindow(shown);
        for (const auto& c : cases) {
            heard.clear();
            // The keys go straight to the line edit inside the field, which must exist before it
            // is used.
            auto* typedInto = preview.em_2->findChild<QLineEdit*>();
            ASSERT_NE(typedInto, nullptr);
            preview.em_2->setFocus();
            typedInto->selectAll();
            QTest::keyClick(typedInto, Qt::Key_Delete);
            QTest::keyClicks(typedInto, QString::fromLatin1(c.typed));
            QTest::mouseClick(preview.cb_10, Qt::LeftButton);
            EXPECT_EQ(heard, c.said ? QStringList{QString::fromUtf8(c.said) + u'@' + QString::fromLatin1(c.typed)}
                                    : QStringList())
                << c.typed;
            EXPECT_EQ(preview.em_2->text(), QString::fromLatin1(c.shown)) << c.typed;
            EXPECT_EQ(storedRows(), QString::fromLatin1(c.shown)) << c.typed;
        }
    });
}

TEST_F(DocumentPreview, AnEmptyEntryKeepsTheSettingAsItWas)
{
    inDocumentPreview([&](common::w_preview_dj& preview) {
        ui.dialogs.answer(1);
        confirm(preview, QString());
        EXPECT_EQ(preview.em_2->text(), QStringLiteral("4"));
        // Nothing was written at all: storing the old 4 again would also fail here.
        EXPECT_EQ(storedRows(), QStringLiteral("<none>"));
        EXPECT_EQ(common::globals().u_printrow, 4);
    });
}

TEST_F(DocumentPreview, ThePrinterSetUpSwitchesTheConfirmationOff)
{
    // The choice is a static setting shared by all previews. This one returns false without
    // showing a dialog, and cb_10 must be switched off all the same.
    common::PreviewWindow::setPrinterChoice([](QPrinter&, QWidget*) { return false; });
    inDocumentPreview([&](common::w_preview_dj& preview) {
        preview.cb_9->click();
        EXPECT_FALSE(preview.cb_10->isEnabled());
    });
    // Reset so that the replaced choice does not reach later tests. The window opened next has
    // cb_10 enabled again, so the switch-off lasts only as long as the window it happened in.
    common::PreviewWindow::setPrinterChoice({});
    inDocumentPreview([&](common::w_preview_dj& preview) { EXPECT_TRUE(preview.cb_10->isEnabled()); });
}

TEST_F(DocumentPreview, TheTitleDialogSwitchesTheConfirmationOffEvenWhenCancelled)
{
    inDocumentPreview([&](common::w_preview_dj& preview) {
        // Must be registered before cb_7 is clicked, because click() runs the button's handler at
        // once.
        ui.modal.whenOpened(QStringLiteral("w_btsz"), [&](rt::Window& dialog) {
            EXPECT_FALSE(preview.cb_10->isEnabled());   // before the dialog shows
            static_cast<common::w_btsz&>(dialog).cb_2->click();
        });
        preview.cb_7->click();
        // Checked again after the dialog, since leaving it through cb_2 must not switch the
        // confirmation back on.
        EXPECT_FALSE(preview.cb_10->isEnabled());
        EXPECT_EQ(layoutText(preview, QStringLiteral("t_1")), QString());   // the record's empty text[1]
    });
}

} // namespace
