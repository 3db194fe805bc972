/*
 * Runs the real Qt dialogs behind rt::QtDialogProvider and operates them as a user would. Since
 * ask() blocks until its dialog closes, each test first schedules an action with actOnNextDialog,
 * then calls ask(), and the action runs inside the dialog's own event loop. The actions read
 * captions, filters or sizes into local variables, then press a button or key to end the dialog.
 * The reply and the values collected are compared after ask() returns.
 */
#include "ui/message_box.h"
#include "ui/file_dialogs.h"
#include "ui/qt_dialog_provider.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace {

using rt::MessageButtons;

// Acts on the dialog that is about to open, from inside its modal loop.
template <class Dialog>
void actOnNextDialog(std::function<void(Dialog*)> act)
{
    // The timer can fire only once an event loop runs, which here is the loop of the dialog that
    // ask() opens. This must therefore be called before ask(). The function is copied into the
    // timer's callback because it is needed after this call has returned.
    QTimer::singleShot(0, [act] {
        // The cast gives null both when no modal window is open and when it is of another type,
        // and either case is reported as a failure.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            ADD_FAILURE() << "the expected dialog is not the modal window";
            return;
        }
        act(dialog);
    });
}

// The buttons of a box from left to right.
QList<QAbstractButton*> buttonsAsShown(QMessageBox* box)
{
    QList<QAbstractButton*> buttons = box->buttons();
    // QMessageBox does not promise to list its buttons in the order they appear, so they are
    // sorted by their left edge on the screen.
    std::sort(buttons.begin(), buttons.end(), [](QAbstractButton* a, QAbstractButton* b) {
        return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x();
    });
    return buttons;
}

rt::DialogRequest question(MessageButtons buttons, int defaultButton = 1)
{
    rt::DialogRequest request;
    request.title = QStringLiteral("保存数据？");
    // The \r\n and the <b> are there on purpose: one shows how line breaks are converted, the
    // other that markup is shown as typed.
    request.text = QStringLiteral("数据已被修改，\r\n是否保存?<b>");
    request.icon = rt::MessageIcon::Question;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    return request;
}

struct PressCase {
    MessageButtons buttons;
    int pressedFromLeft; // 0-based
    // Counted from 1, unlike pressedFromLeft: pressing index 2 of YesNoCancel gives 3.
    int result;
};

class QtMessageBox : public ::testing::TestWithParam<PressCase> {};

TEST_P(QtMessageBox, ShowsTheCaptionsInTheSystemsOrderAndReturnsThePosition)
{
    QStringList shown;
    // Capturing locals by reference works because ask() does not return before the action has
    // closed the box.
    actOnNextDialog<QMessageBox>([&](QMessageBox* box) {
        const QList<QAbstractButton*> buttons = buttonsAsShown(box);
        for (QAbstractButton* button : buttons)
            shown << button->text();
        buttons.at(GetParam().pressedFromLeft)->click();
    });

    const rt::DialogReply reply = rt::QtDialogProvider().ask(question(GetParam().buttons));

    // Compares the order on screen with the caption list, which keeps a button's position equal to
    // its number.
    EXPECT_EQ(shown, rt::messageButtonCaptions(GetParam().buttons));
    EXPECT_EQ(reply.result, GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Buttons, QtMessageBox,
                         ::testing::Values(PressCase{MessageButtons::OK, 0, 1}, PressCase{MessageButtons::OKCancel, 1, 2},
                                           PressCase{MessageButtons::YesNo, 0, 1}, PressCase{MessageButtons::YesNoCancel, 1, 2},
                                           PressCase{MessageButtons::YesNoCancel, 2, 3},
                                           PressCase{MessageButtons::RetryCancel, 0, 1}));

struct EscapeCase {
    MessageButtons buttons;
    int result;
};

class QtMessageBoxEscape : public ::testing::TestWithParam<EscapeCase> {};

// Esc typed where the focus stands in the box.
void typeEscape(QMessageBox* box)
{
    QWidget* focus = QApplication::focusWidget();
    // Keys go to the focused widget if it belongs to this box. Otherwise, for example when nothing
    // has focus, the box gets the key itself.
    QTest::keyClick(focus && box->isAncestorOf(focus) ? focus : box, Qt::Key_Escape);
}

TEST_P(QtMessageBoxEscape, EscAnswersCancelOrOkStandingAlone)
{
    actOnNextDialog<QMessageBox>(typeEscape);
    EXPECT_EQ(rt::QtDialogProvider().ask(question(GetParam().buttons)).result, GetParam().result);
}

// The expected number is the position of Cancel, so it changes with the set: 2 in OKCancel but 3
// in YesNoCancel. OK alone answers 1.
INSTANTIATE_TEST_SUITE_P(Buttons, QtMessageBoxEscape,
                         ::testing::Values(EscapeCase{MessageButtons::OK, 1}, EscapeCase{MessageButtons::OKCancel, 2},
                                           EscapeCase{MessageButtons::YesNoCancel, 3},
                                           EscapeCase{MessageButtons::RetryCancel, 2}));

// A Yes/No question has no answer for Esc or its close box: it stays until Yes or No is pressed.
TEST(QtMessageBoxEscape, AYesNoQuestionWaitsThroughEscAndItsCloseBox)
{
    bool openAfterEscape = false;
    bool openAfterClose = false;
    actOnNextDialog<QMessageBox>([&](QMessageBox* box) {
        typeEscape(box);
        // Pending events are handled before looking, so that a close still under way would show up
        // as a hidden box.
        QApplication::processEvents();
        openAfterEscape = box->isVisible();
        box->close();
        QApplication::processEvents();
        openAfterClose = box->isVisible();
        // The second button from the left is No, hence the result 2. This click is also what ends
        // the box, since neither Esc nor close() does.
        buttonsAsShown(box).at(1)->click();
    });
    EXPECT_EQ(rt::QtDialogProvider().ask(question(MessageButtons::YesNo)).result, 2);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(openAfterClose);
}

TEST(QtMessageBoxText, IsPlainTextWithLineBreaksTitleIconAndDefault)
{
    QString text;
    // These starting values differ from the expected ones, so the checks cannot pass if the action
    // never ran.
    Qt::TextFormat format = Qt::AutoText;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString defaultCaption;
    actOnNextDialog<QMessageBox>([&](QMessageBox* box) {
        text = box->text();
        format = box->textFormat();
        title = box->windowTitle();
        icon = box->icon();
        defaultCaption = box->defaultButton()->text();
        // Return presses the default button. With default 2 of YesNoCancel that is 否, so the
        // caption and the reply confirm each other.
        QTest::keyClick(box, Qt::Key_Return);
    });

    const rt::DialogReply reply = rt::QtDialogProvider().ask(question(MessageButtons::YesNoCancel, 2));

    // The \r\n of the request has become a single \n, while <b> is still in the text.
    EXPECT_EQ(text, QStringLiteral("数据已被修改，\n是否保存?<b>"));
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(title, QStringLiteral("保存数据？"));
    EXPECT_EQ(icon, QMessageBox::Question);
    EXPECT_EQ(defaultCaption, QStringLiteral("否"));
    EXPECT_EQ(reply.result, 2);
}

// A window manager draws the title in a bar as wide as the box, beside its icon and buttons:
// the box leaves the title that room and more, however short its text.
TEST(QtMessageBoxWidth, LeavesItsTitleRoomBesideTheWindowManagersButtons)
{
    for (const char* title : {"提示框", "请注意:", "数据已被修改，是否保存到数据库?"}) {
        SCOPED_TRACE(title);
        int width = 0;
        int needed = 0;
        actOnNextDialog<QMessageBox>([&](QMessageBox* box) {
            // The title is measured in bold, which takes the font of the box as the base for the
            // title bar's.
            QFont bold = box->font();
            bold.setBold(true);
            const QFontMetrics metrics(bold);
            // Four squares of the bar: an icon and three buttons.
            needed = metrics.horizontalAdvance(box->windowTitle()) + 4 * metrics.height();
            width = box->width();
            QTest::keyClick(box, Qt::Key_Return);
        });
        rt::DialogRequest request;
        request.title = QString::fromUtf8(title);
        // One character of text, so that the title and not the message decides how wide the box
        // must be.
        request.text = QStringLiteral("好");
        rt::QtDialogProvider().ask(request);
        EXPECT_GE(width, needed);
    }
}

class QtFileDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion in SetUp skips the test body, so the tests can rely on the folder and
        // its file being there.
        ASSERT_TRUE(folder.isValid());
        QFile file(folder.filePath(QStringLiteral("串号.TXT")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    rt::DialogRequest request(rt::DialogKind kind) const
    {
        rt::DialogRequest asked;
        asked.kind = kind;
        asked.title = QStringLiteral("请选择导入文件");
        asked.extension = QStringLiteral("TXT");
        // A description and its pattern separated by a comma, with one more comma at the end that
        // must not produce another filter.
        asked.filter = QStringLiteral("文本文件(数据导入.txt),*.txt,");
        asked.initialFolder = folder.path();
        return asked;
    }
    QTemporaryDir folder;
};

TEST_F(QtFileDialogs, OpenHandsBackTheChosenFile)
{
    QStringList filters;
    QString title;
    actOnNextDialog<QFileDialog>([&](QFileDialog* dialog) {
        filters = dialog->nameFilters();
        title = dialog->windowTitle();
        dialog->selectFile(folder.filePath(QStringLiteral("串号.TXT")));
        // QFileDialog makes accept() protected while QDialog has it public, hence the cast. The
        // call is virtual, so QFileDialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept(); // the OK button
    });

    const rt::DialogReply reply = rt::QtDialogProvider().ask(request(rt::DialogKind::FileOpen));

    EXPECT_EQ(reply.result, 1);
    EXPECT_EQ(reply.path, folder.filePath(QStringLiteral("串号.TXT")));
    EXPECT_EQ(title, QStringLiteral("请选择导入文件"));
    // The pattern is offered in both lower and upper case, because the file on disk ends in .TXT
    // and the filter asked for *.txt.
    EXPECT_EQ(filters, QStringList({QStringLiteral("文本文件(数据导入.txt) (*.txt *.TXT)")}));
}

TEST_F(QtFileDialogs, CancelHandsBackNothing)
{
    // Backing out gives result 0 with an empty path, whereas a choice gives 1.
    actOnNextDialog<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    const rt::DialogReply reply = rt::QtDialogProvider().ask(request(rt::DialogKind::FileSave));
    EXPECT_EQ(reply.result, 0);
    EXPECT_TRUE(reply.path.isEmpty());
}

TEST_F(QtFileDialogs, FolderBrowseHandsBackTheFolder)
{
    actOnNextDialog<QFileDialog>([&](QFileDialog* dialog) {
        dialog->selectFile(folder.path());
        static_cast<QDialog*>(dialog)->accept(); // the OK button
    });
    const rt::DialogReply reply = rt::QtDialogProvider().ask(request(rt::DialogKind::FolderBrowse));
    EXPECT_EQ(reply.result, 1);
    EXPECT_EQ(reply.path, folder.path());
}

// Listing a folder never reads its files: a file whose reading waits (the kernel's message log)
// leaves the dialog answering keys.
TEST_F(QtFileDialogs, AFolderOfFilesThatWaitWhenReadIsListedAndAFileNamedInIt)
{
    if (!QFileInfo(QStringLiteral("/proc/kmsg")).isReadable())
        GTEST_SKIP() << "no waiting file to list";
    actOnNextDialog<QFileDialog>([](QFileDialog* dialog) {
        // qWait keeps handling events while it waits, so the dialog can go on filling its list
        // before the typing starts.
        QTest::qWait(1500);   // the folder listed, its entries' details gathered
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // A fatal assertion leaves only this lambda, not the test around it.
        ASSERT_NE(name, nullptr);
        QTest::keyClicks(name, QStringLiteral("x.xlsx"));
        QTest::keyClick(name, Qt::Key_Return);
    });
    rt::DialogRequest asked = request(rt::DialogKind::FileSave);
    asked.filter.clear();
    asked.extension = QStringLiteral("xlsx");
    asked.initialFolder = QStringLiteral("/proc");
    const rt::DialogReply reply = rt::QtDialogProvider().ask(asked);
    EXPECT_EQ(reply.result, 1);
    // The typed name already ends in the requested extension, so no second one is added.
    EXPECT_EQ(reply.path, QStringLiteral("/proc/x.xlsx"));
}

// The save dialog of an export proposes no file name: it opens on the desktop's documents
// folder, or on the home folder where that folder does not exist, with the name field empty;
// the name typed there is the file's, in that folder.
TEST(QtSaveDialog, ProposesNoFileNameInTheDocumentsFolderOrTheHomeFolder)
{
    for (const bool withDocuments : {true, false}) {
        SCOPED_TRACE(withDocuments ? "with Documents" : "without Documents");
        QTemporaryDir home;
        ASSERT_TRUE(home.isValid());
        if (withDocuments)
            ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        // Both variables are saved because the loop changes them for the whole process. qgetenv
        // returns a null array for a variable that is not set, which is how the restoring code
        // knows to unset it instead of making it empty.
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        // Qt looks in the config folder for the user's own choice of documents folder. Pointing it
        // into the temporary home keeps the real user's settings out of the result.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        const QString folder = withDocuments ? home.filePath(QStringLiteral("Documents")) : home.path();
        EXPECT_EQ(rt::unproposedFolder(), folder);

        // A marker that differs from the expected empty name, so a dialog that never opened cannot
        // pass for one with an empty field.
        QString proposed = QStringLiteral("(no dialog)");
        QString shownFolder;
        actOnNextDialog<QFileDialog>([&](QFileDialog* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            proposed = name->text();
            shownFolder = dialog->directory().absolutePath();
            QTest::keyClicks(name, QStringLiteral("x"));
            QTest::keyClick(name, Qt::Key_Return);
        });
        rt::DialogRequest asked;
        asked.kind = rt::DialogKind::FileSave;
        asked.title = QStringLiteral("请选择输出到文件名:");
        asked.extension = QStringLiteral("XLS");
        asked.filter = QStringLiteral("Excel Files (*.XLS), *.XLS");
        asked.initialFolder = rt::unproposedFolder();
        const rt::DialogReply reply = rt::QtDialogProvider().ask(asked);
        // The environment is put back before the results are checked, as soon as the dialog no
        // longer needs it.
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);

        EXPECT_EQ(proposed, QString());
        EXPECT_EQ(shownFolder, folder);
        EXPECT_EQ(reply.result, 1);
        // Typing only x gives x.XLS: the extension is added in the case the request used.
        EXPECT_EQ(reply.path, folder + QStringLiteral("/x.XLS"));
    }
}

} // namespace
