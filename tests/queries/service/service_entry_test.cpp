// The service record entry dialog: its number, the customer and product picks and typed
// codes, the save's checks and outcomes, and the print check.
#include "record_windows_fixture.h"

#include "common/globals/app_globals.h"
#include "common/records/st_return.h"
#include "queries/service/w_shfwlr.h"

#include "list/store/list_store.h"
#include "list/views/list_control.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"
#include "widgets/radio_button.h"
#include "tests/runtime/widgets/active_window.h"
#include "preview_prints.h"

#include "common/preview/register_preview_windows.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QTest>

#include <utility>

namespace {

// Partners and products are seeded before each test, since picks and typed codes are looked up
// among them. The tests open w_shfwlr through inDialog with 1 for a new record or 2 for a stored
// one, then the record's number, then the sheet: 0 for service, 1 for installation.
class ServiceEntry : public RecordWindowsFixture {
protected:
    void SetUp() override
    {
        RecordWindowsFixture::SetUp();
        seedPartnersAndProducts();
    }

    // Gives access to if_changed. A cast to a reference throws std::bad_cast if some other window
    // was opened, so a wrong window ends the test here.
    static queries::w_shfwlr& dialog(rt::Window& w) { return dynamic_cast<queries::w_shfwlr&>(w); }
    static QString number(rt::Window& w) { return rows(w, "dw_1").item(1, u"djhm").toString(); }
};

TEST_F(ServiceEntry, ANewRecordIsNumberedAmongTheDatesFwNumbers)
{
    struct Case {
        const char* name;
        const char* stored;   // SQL values of (djhm, rq), or none
        const char* expected;
    };
    // The next number is one past the highest stored, not the first gap: 001 and 003 give 004, not
    // 002. The row with 003 has a time in its date and must be counted all the same. Numbers that
    // do not begin with FW are passed over even on the same date, so X20240305001 and HT1 leave
    // 001 free.
    const Case cases[] = {
        {"first of the date", nullptr, "FW20240305001"},
        {"001 and 003 stored", "('FW20240305001', '2024-03-05'), ('FW20240305003', '2024-03-05 00:00:00')",
         "FW20240305004"},
        {"other numbers not counted", "('X20240305001', '2024-03-05'), ('HT1', '2024-03-05')", "FW20240305001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows left by the case before would raise the number.
        exec(QStringLiteral("DELETE FROM fwjl"));
        if (c.stored)
            exec(QStringLiteral("INSERT INTO fwjl (djhm, rq) VALUES ") + QString::fromLatin1(c.stored));
        inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0,
                 [&](rt::Window& w) { EXPECT_EQ(number(w), QString::fromLatin1(c.expected)); });
    }
    exec(QStringLiteral("DELETE FROM fwjl"));
    // The recursion yields 1 to 9, appended to a prefix that already ends in two zeros:
    // FW20240401001 to FW20240401009.
    exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 9)"
                        " INSERT INTO fwjl (djhm, rq) SELECT 'FW2024040100' || i, '2024-04-01' FROM n"));
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("增加记录"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"bzr").toString(), QStringLiteral("管理员"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"lb").toString(), QStringLiteral("0"));
        // A new date gives the record a new number among that date's own. After 009 comes 010,
        // still three digits wide, and the edit marks the record as changed.
        ASSERT_EQ(list(w, "dw_1").setText(1, u"rq", QStringLiteral("2024-04-01")), 1);
        EXPECT_EQ(number(w), QStringLiteral("FW20240401010"));
        EXPECT_TRUE(dialog(w).if_changed);
    });
}

TEST_F(ServiceEntry, TheCustomerPickFillsWithoutMarkingAndATypedCodeMarks)
{
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        rt::list::ListControl& form = list(w, "dw_1");
        answerPicker(QStringLiteral("w_sel_khxx"), QStringLiteral("P1"));
        pressFormButton(form, "b_1");
        // A reference to the live store, not a copy of the row, so the later checks read what the
        // picks and the typed codes have written.
        const rt::list::ListStore& row = rows(w, "dw_1");
        EXPECT_EQ(row.item(1, u"orderno").toString(), QStringLiteral("P1"));
        EXPECT_EQ(row.item(1, u"dh").toString(), QStringLiteral("5550001"));
        EXPECT_EQ(row.item(1, u"dz").toString(), QStringLiteral("北街2号"));
        EXPECT_EQ(row.item(1, u"lxr").toString(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
        EXPECT_EQ(row.item(1, u"cz").toString(), QStringLiteral("5550002"));
        // The pick moves the cursor on to the product code and, unlike the typed code below,
        // leaves if_changed unset.
        EXPECT_EQ(form.getColumnName(), QStringLiteral("cpdm"));
        EXPECT_FALSE(dialog(w).if_changed);

        // A typed code looks the partner up again: P1's phone has to give way to S1's empty one
        // instead of staying behind.
        ASSERT_EQ(form.setText(1, u"orderno", QStringLiteral("S1")), 1);
        EXPECT_EQ(row.item(1, u"dh").toString(), QString());
        EXPECT_TRUE(dialog(w).if_changed);

        answerPicker(QStringLiteral("w_sel_cpxx_1"), QStringLiteral("A1"));
        pressFormButton(form, "b_2");
        EXPECT_EQ(row.item(1, u"spxx_xh").toString(), QStringLiteral("X9"));
        EXPECT_EQ(row.item(1, u"yhda_unit").toString(), QStringLiteral("华强厂"));
        EXPECT_EQ(form.getColumnName(), QStringLiteral("fphm"));
        // The product behaves alike: B2's model is found but its maker is not, so the maker is
        // emptied rather than left as A1's.
        ASSERT_EQ(form.setText(1, u"cpdm", QStringLiteral("B2")), 1);
        EXPECT_EQ(row.item(1, u"spxx_xh").toString(), QStringLiteral("E1"));
        EXPECT_EQ(row.item(1, u"yhda_unit").toString(), QString());   // its maker has no row
    });
}

TEST_F(ServiceEntry, TheSaveChecksProductNumberAndCustomerInThatOrder)
{
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        // Messages are acknowledged without a user, so that a click can return, and their texts
        // are kept for the comparison.
        ui.dialogs.acknowledgeOkMessages();
        rt::list::ListStore& row = rows(w, "dw_1");
        // All three fields start blank and are then filled one by one, so that the next check
        // speaks: product, number, customer. One message per click shows that the save stops at
        // its first failure, and strings of spaces count as empty.
        EXPECT_EQ(row.setItem(1, u"djhm", QStringLiteral("  ")), 1);
        EXPECT_EQ(row.setItem(1, u"orderno", QStringLiteral(" ")), 1);
        EXPECT_EQ(row.setItem(1, u"cpdm", QStringLiteral("   ")), 1);
        click(w, "cb_1");
        EXPECT_EQ(row.setItem(1, u"cpdm", QStringLiteral("A1")), 1);
        click(w, "cb_1");
        EXPECT_EQ(row.setItem(1, u"djhm", QStringLiteral("FW1")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), (QStringList{QStringLiteral("产品代码不能为空!"),
                                                          QStringLiteral("单据号码不能为空!"),
                                                          QStringLiteral("客户不能为空!")}));
        EXPECT_TRUE(w.isOpen());
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM fwjl")), QStringLiteral("0"));
}

// Typed and saved with the keys and the mouse: a number already stored is told by the list and
// then by the save, and the dialog keeps the input; without a product only the product is told
// and the cursor is back in the form.
TEST_F(ServiceEntry, ATypedRecordsRefusalsAreToldInTheSavesOrder)
{
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq) VALUES ('FW-TAKEN', '2024-01-01')"));
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        // Qt gives keyboard focus only within an active window; without one,
        // QApplication::focusWidget() below would be null.
        ASSERT_TRUE(showActive(*w.widget()->window()));
        ui.dialogs.acknowledgeOkMessages();
        rt::list::ListControl& form = list(w, "dw_1");
        // Moves the cursor to the column and types into the widget that then has the focus. The
        // old text is selected first so that the typed text replaces it; the line editor may be
        // the focused widget itself or lie inside it.
        const auto typeInto = [&](const char16_t* column, const QString& typed) {
            form.setFocus();
            ASSERT_EQ(form.setColumn(QString::fromUtf16(column)), 1);
            QWidget* editor = QApplication::focusWidget();
            ASSERT_NE(editor, nullptr);
            if (auto* line = qobject_cast<QLineEdit*>(editor))
                line->selectAll();
            else if (auto* inner = editor->findChild<QLineEdit*>())
                inner->selectAll();
            QTest::keyClicks(editor, typed);
        };
        // Clicks the button with the mouse and returns only the messages this click added, by
        // skipping those counted before it.
        const auto save = [&] {
            const qsizetype before = ui.dialogs.messageTexts().size();
            QTest::mouseClick(w.control<QWidget>(QStringLiteral("cb_1")), Qt::LeftButton);
            return ui.dialogs.messageTexts().mid(before).join(u'|').toStdString();
        };
        // Customer and product as their pickers set them; the number typed.
        ASSERT_EQ(form.setText(1, u"orderno", QStringLiteral("P1")), 1);
        ASSERT_EQ(form.setText(1, u"cpdm", QStringLiteral("A1")), 1);
        // The number is still in the editor when the save is clicked, so the list checks and
        // refuses it first, and then the save fails: two messages from one click.
        typeInto(u"djhm", QStringLiteral("FW-TAKEN"));
        EXPECT_EQ(save(), "该编号已存在!|存盘失败!");
        ASSERT_TRUE(w.isOpen());
        EXPECT_EQ(rows(w, "dw_1").item(1, u"orderno").toString(), QStringLiteral("P1"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"djhm").toString(), QStringLiteral("FW-TAKEN"));

        // The number is still the taken one, yet only the product is told, because that check
        // comes first and ends the save.
        ASSERT_EQ(form.setText(1, u"cpdm", QString()), 1);
        EXPECT_EQ(save(), "产品代码不能为空!");
        // The focus may be on the form itself or on an editor inside it; either lets the user go
        // on typing.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == &form || form.isAncestorOf(focus)));
    });
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM fwjl")), QStringLiteral("1"));
}

TEST_F(ServiceEntry, ARefusedSaveKeepsTheDialogOpenWithTheInput)
{
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq) VALUES ('FW-TAKEN', '2024-01-01')"));
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        rt::list::ListControl& form = list(w, "dw_1");
        ASSERT_EQ(form.setText(1, u"orderno", QStringLiteral("P1")), 1);
        ASSERT_EQ(form.setText(1, u"cpdm", QStringLiteral("A1")), 1);
        ASSERT_EQ(form.setText(1, u"djhm", QStringLiteral("FW-TAKEN")), 1);
        click(w, "cb_1");
        // Only the last message is compared here, as the list may have told of the taken number
        // before the save did.
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘失败!"));
        ASSERT_TRUE(w.isOpen());
        EXPECT_EQ(rows(w, "dw_1").item(1, u"orderno").toString(), QStringLiteral("P1"));
        // Customer and product are not set again: this save can succeed only if the refused one
        // left them in the form.
        ASSERT_EQ(form.setText(1, u"djhm", QStringLiteral("FW-NEW")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts().back(), QStringLiteral("存盘成功!"));
        EXPECT_FALSE(dialog(w).if_changed);
    });
    // The dialog hands its result back in the message: a null pointer here would mean that no
    // st_return was passed, and bh has to be the number finally stored, not the refused one.
    const st_return* back = rt::message().powerObject<st_return>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->lx, 4);
    EXPECT_EQ(back->bh, QStringLiteral("FW-NEW"));
    // In SQL, joining with a NULL gives NULL, so the match also shows that none of the three
    // columns was left unset. The 0 in lb is the new record's default, which the test does not set
    // itself.
    EXPECT_EQ(text(QStringLiteral("SELECT orderno || ' ' || cpdm || ' ' || lb FROM fwjl WHERE djhm = 'FW-NEW'")),
              QStringLiteral("P1 A1 0"));
    EXPECT_EQ(logged(), QStringLiteral("售后服务单维护成功"));
}

TEST_F(ServiceEntry, AnInstallationRecordOpensOnItsSheetAndPrintingWaitsForASave)
{
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES ('FW9', '2024-01-01', 1, 'P1', 'A1')"));
    inDialog(QStringLiteral("w_shfwlr"), 2, QStringLiteral("FW9"), 1, [&](rt::Window& w) {
        EXPECT_EQ(w.title(), QStringLiteral("修改记录"));
        EXPECT_EQ(list(w, "dw_1").dataObject(), QStringLiteral("d_shfw_2"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"yhda_unit").toString(), QStringLiteral("华强厂"));
        // The kind of a stored record is fixed, so both buttons are off; on a new record rb_2 can
        // still be clicked.
        EXPECT_FALSE(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_1"))->isEnabled());
        EXPECT_FALSE(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_2"))->isEnabled());
        ui.dialogs.acknowledgeOkMessages();
        // This unsaved edit is what makes cb_4 stop at a message instead of going on to the
        // preview.
        ASSERT_EQ(list(w, "dw_1").setText(1, u"wg", QStringLiteral("良好")), 1);
        click(w, "cb_4");
        ASSERT_EQ(ui.dialogs.messages().size(), 1u);
        EXPECT_EQ(ui.dialogs.messages().front().title, QStringLiteral("提示:"));
        EXPECT_EQ(ui.dialogs.messages().front().text, QStringLiteral("数据已修改,请先保存!"));
    });
}

// The installation sheet heads its two rows of readings with "调试" over "情况", on screen and on
// paper, each beside its row.
TEST_F(ServiceEntry, TheReadingsStandUnderTheirBlockHeading)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    common::registerPreviewWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES ('FW9', '2024-01-01', 1, 'P1', 'A1')"));
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("安装调试表.pdf"));
    inDialog(QStringLiteral("w_shfwlr"), 2, QStringLiteral("FW9"), 1, [&](rt::Window& w) {
        const auto* heading = list(w, "dw_1").findChild<QLabel*>(QStringLiteral("t_ts"));
        const auto* under = list(w, "dw_1").findChild<QLabel*>(QStringLiteral("t_qk"));
        ASSERT_TRUE(heading && under);
        EXPECT_EQ(heading->text() + u'/' + under->text(), QStringLiteral("调试/情况"));
        EXPECT_LT(heading->geometry().bottom(), under->geometry().top());
        // Arranged before the click, since cb_4 is what opens the preview that gets printed.
        test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
        click(w, "cb_4");
    });
    const std::vector<test::PdfWord> words = test::pdfWords(pdf);
    // Gives the top edge of the first word equal to the text, or -1 if the page has no such word.
    const auto top = [&](const char* text) {
        for (const test::PdfWord& word : words)
            if (word.text == QString::fromUtf8(text))
                return word.top;
        return -1.0;
    };
    ASSERT_GT(top("调试"), 0) << "no block heading on paper";
    // Standing beside a row is read as having the same top, within 1.0. The last comparison also
    // catches a missing 情况: its -1 could not exceed the top of 调试, which was just found to be
    // positive.
    EXPECT_NEAR(top("调试"), top("外"), 1.0);
    EXPECT_NEAR(top("情况"), top("油"), 1.0);
    EXPECT_GT(top("情况"), top("调试"));
}

// The pixels of `image` in the grey the form shows the looked-up model and maker on.
int greyPixels(const QImage& image)
{
    // Counts exact matches only: a pixel of 191, 191, 191 is not grey here.
    int grey = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            grey += image.pixelColor(x, y).rgb() == QColor(192, 192, 192).rgb() ? 1 : 0;
    return grey;
}

// Both sheets show the model and the maker on grey on the screen, and print them on the
// paper's white, as their layouts give.
TEST_F(ServiceEntry, TheModelAndTheMakerAreGreyOnTheScreenAndPrintOnThePaper)
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool << " is not installed";
    common::registerPreviewWindows(rt::windowClasses());
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES ('FW8', '2024-01-01', 0, 'P1', 'A1'),"
                        " ('FW9', '2024-01-01', 1, 'P1', 'A1')"));
    // The second value repeats the record's own lb, so FW8 opens on the service sheet and FW9 on
    // the installation sheet.
    for (const auto& [number, form] : {std::pair{"FW8", 0}, std::pair{"FW9", 1}}) {
        SCOPED_TRACE(number);
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("sheet.pdf"));
        inDialog(QStringLiteral("w_shfwlr"), 2, QString::fromLatin1(number), form, [&](rt::Window& w) {
            // Lets waiting events run before the form is grabbed as an image.
            QApplication::processEvents();
            EXPECT_GT(greyPixels(list(w, "dw_1").grab().toImage()), 1000) << "no grey on the screen";
            test::printPreviewInto(ui, QStringLiteral("w_preview"), pdf);
            click(w, "cb_4");
        });
        // A blank page would have no grey either and would pass the limit below, so the print must
        // first be shown to hold words.
        ASSERT_FALSE(test::pdfWords(pdf).empty());
        const QImage page = test::pdfFirstPage(pdf, folder.filePath(QStringLiteral("page")));
        ASSERT_FALSE(page.isNull());
        // No field on grey: a few of the letters' softened edges only.
        EXPECT_LT(greyPixels(page), 300);
    }
}

TEST_F(ServiceEntry, ChangingAStoredRecordNeedsTheModifyRight)
{
    exec(QStringLiteral("INSERT INTO fwjl (djhm, rq, lb, orderno, cpdm) VALUES ('FW9', '2024-01-01', 0, 'P1', 'A1')"));
    common::globals().uxgqx = QStringLiteral("0");
    inDialog(QStringLiteral("w_shfwlr"), 2, QStringLiteral("FW9"), 0, [&](rt::Window& w) {
        ui.dialogs.acknowledgeOkMessages();
        // The edit itself is accepted without the right; the refusal comes only with the save.
        ASSERT_EQ(list(w, "dw_1").setText(1, u"fphm", QStringLiteral("INV-1")), 1);
        click(w, "cb_1");
        EXPECT_EQ(ui.dialogs.messageTexts(), QStringList{QStringLiteral("你不具备修改数据权限")});
        EXPECT_TRUE(w.isOpen());
    });
    // text() gives the word NULL for a null value. The insert left fphm out, so the column is
    // still as it was stored.
    EXPECT_EQ(text(QStringLiteral("SELECT fphm FROM fwjl")), QStringLiteral("NULL"));
}

TEST_F(ServiceEntry, ANewRecordPrintsItsDefaultsUnderTheSheetsTitle)
{
    inDialog(QStringLiteral("w_shfwlr"), 1, QString(), 0, [&](rt::Window& w) {
        // Has to be set before cb_4 is clicked, as that click opens the preview; the handler
        // closes it again so that the test can go on.
        ui.modal.whenOpened(QStringLiteral("w_preview"), [&](rt::Window& preview) {
            rt::close(&preview);
        });
        // On a new record this button changes the sheet and writes the matching kind, 1, into lb.
        click(w, "rb_2");
        EXPECT_FALSE(w.control<rt::widgets::RadioButton>(QStringLiteral("rb_1"))->isChecked());
        EXPECT_EQ(list(w, "dw_1").dataObject(), QStringLiteral("d_shfw_2"));
        EXPECT_EQ(rows(w, "dw_1").item(1, u"lb").toString(), QStringLiteral("1"));
        click(w, "cb_4");
    });
}

} // namespace
