// Every window class the main menu and the navigation pages open that the program holds, opened
// as the menu opens it: on a new database, the first operator logged in and the frame open.
// Each must open without a runtime error or an error message, stay open and shown until it is
// closed, and close when asked.
#include "first_operator.h"
#include "frame_menu.h"

#include "app/database_file.h"
#include "app/menu/m_main.h"
#include "app/pages/register_page_windows.h"
#include "app/register_all_windows.h"
#include "app/w_main.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"

#include "db/sqlca.h"
#include "list/store/list_store.h"
#include "list/views/grid_view.h"
#include "list/views/list_control.h"
#include "ui/open_windows.h"
#include "ui/testing/ui_test_scope.h"
#include "ui/testing/window_test_support.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace {

// What the process writes to standard error while it lives: the runtime reports an abandoned
// script and a failed open there, and nowhere else. It is passed on as it comes.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }

    QString restore()
    {
        if (m_saved >= 0) {
            std::fflush(stderr);
            ::dup2(m_saved, STDERR_FILENO);
            ::close(m_saved);
            m_saved = -1;
            m_file.seek(0);
            const QString written = QString::fromUtf8(m_file.readAll());
            std::fputs(written.toUtf8().constData(), stderr);
            // The headless platform's notes on what it cannot do are no fault of a window.
            for (const QString& line : written.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                if (!line.startsWith(QLatin1String("This plugin does not support")))
                    m_text += line + QLatin1Char('\n');
        }
        return m_text;
    }

private:
    QTemporaryFile m_file;
    int m_saved = -1;
    QString m_text;
};

using app_tests::letTheEventLoopRun;
using app_tests::reachableWindowClasses;
using app_tests::menuEntryOpening;

bool isErrorMessage(const rt::DialogRequest& request)
{
    return request.kind == rt::DialogKind::Message &&
           (request.icon == rt::MessageIcon::StopSign || request.icon == rt::MessageIcon::Exclamation);
}

class ReachableWindow : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        common::globals() = {};
        app::registerAllWindows(rt::windowClasses());
        ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
        // Every message is answered with its default button, every file dialog is cancelled.
        ui.dialogs.answerWith([](const rt::DialogRequest& request) {
            return rt::DialogReply{request.kind == rt::DialogKind::Message ? request.defaultButton : 0, {}};
        });
        logInAsTheFirstOperator();
    }

    void TearDown() override
    {
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::testing::processEvents();
        rt::sqlca().disconnect();
        QDir::setCurrent(previousFolder);
        common::globals() = {};
    }

    // The steps of a successful log-in, up to the frame.
    void logInAsTheFirstOperator()
    {
        app_tests::logInAsTheFirstOperator();
        if (HasFatalFailure())
            return;
        app_tests::openTheFrame();
        for (const rt::DialogRequest& request : ui.dialogs.requests())
            ASSERT_FALSE(isErrorMessage(request)) << "the frame showed " << rt::testing::describe(request).toStdString();
    }

    QString messagesShown(size_t from) const
    {
        QStringList shown;
        const auto& requests = ui.dialogs.requests();
        for (size_t i = from; i < requests.size(); ++i)
            shown << rt::testing::describe(requests[i]);
        return shown.join(QStringLiteral(" / "));
    }

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::UiTestScope ui;
};

// A response window is checked and closed from inside its modal loop; any other once the open
// has returned.
TEST_P(ReachableWindow, OpensStaysOpenAndCloses)
{
    const std::string name = GetParam();
    const QString className = QString::fromStdString(name);
    const size_t messagesBefore = ui.dialogs.requests().size();

    QPointer<rt::Window> window;
    bool seen = false;
    bool modal = false;
    bool shownWhileModal = false;
    int closedWhileModal = -1;
    ui.modal.whenOpened(className, [&](rt::Window& opened) {
        window = &opened;
        seen = true;
        modal = opened.isWaitingModal();
        if (!modal)
            return;
        letTheEventLoopRun();
        shownWhileModal = opened.isOpen() && opened.isVisible();
        closedWhileModal = rt::openWindows().close(&opened);
    });

    StandardErrorCapture standardError;
    int opened = 0;
    if (rt::MenuItem* entry = menuEntryOpening(className))
        opened = entry->select() ? 1 : 0;
    else
        opened = rt::open(className);
    if (window && !modal) {
        letTheEventLoopRun();
        EXPECT_TRUE(window->isOpen()) << name << " closed itself after opening";
        EXPECT_TRUE(window->isVisible()) << name << " is open but not shown";
        EXPECT_EQ(rt::findWindow(className), window.data()) << name << " is open but not among the open windows";
        EXPECT_EQ(rt::openWindows().close(window), 1) << name << " refused to close";
    }
    letTheEventLoopRun();
    const QString errors = standardError.restore();

    EXPECT_EQ(opened, 1) << name << " could not be opened (a disabled menu entry or an unknown class)";
    ASSERT_TRUE(seen) << name << " did not open; shown: " << messagesShown(messagesBefore).toStdString();
    if (modal) {
        EXPECT_TRUE(shownWhileModal) << name << " waited modally without being open and shown";
        EXPECT_EQ(closedWhileModal, 1) << name << " refused to close";
    }
    EXPECT_EQ(rt::findWindow(className), nullptr) << name << " is still open after its close";
    EXPECT_TRUE(errors.isEmpty()) << name << " reported on standard error: " << errors.toStdString();
    bool errorShown = false;
    for (size_t i = messagesBefore; i < ui.dialogs.requests().size(); ++i)
        errorShown = errorShown || isErrorMessage(ui.dialogs.requests()[i]);
    EXPECT_FALSE(errorShown) << name << " showed: " << messagesShown(messagesBefore).toStdString();
    EXPECT_NE(rt::findWindow(QStringLiteral("w_main")), nullptr) << name << " took the frame with it";
}

INSTANTIATE_TEST_SUITE_P(MenuAndPages, ReachableWindow, ::testing::ValuesIn(reachableWindowClasses()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The lists whose windows show the hand beside the current row: it stands at the row the
// operator clicks, and at no other. Each is given rows of its own when the new database has
// too few.
class HandAtTheCurrentRow : public ReachableWindow {};

TEST_P(HandAtTheCurrentRow, FollowsTheRowClicked)
{
    const QString where = QString::fromStdString(GetParam());
    const QString className = where.section(QLatin1Char('.'), 0, 0);
    const QString listName = where.section(QLatin1Char('.'), 1, 1);
    ASSERT_EQ(rt::open(className), 1) << GetParam();
    letTheEventLoopRun();
    rt::Window* window = rt::findWindow(className);
    ASSERT_NE(window, nullptr) << GetParam();
    auto* list = window->control<rt::list::ListControl>(listName);
    ASSERT_NE(list, nullptr) << GetParam();
    ASSERT_NE(list->gridView(), nullptr) << GetParam();
    while (list->store()->rowCount() < 2)
        ASSERT_GT(list->store()->insertRow(0), 0);
    ASSERT_EQ(list->setRow(1), 1);
    letTheEventLoopRun();

    QWidget* rows = list->gridView()->viewport();
    const QAbstractItemModel& model = *list->gridView()->model();
    int column = 0;
    while (column < model.columnCount() && list->gridView()->isColumnHidden(column))
        ++column;
    const QRect second = list->gridView()->visualRect(model.index(1, column));
    ASSERT_FALSE(second.isEmpty()) << GetParam();
    QTest::mouseClick(rows, Qt::LeftButton, {}, second.center());
    letTheEventLoopRun();
    ASSERT_EQ(list->getRow(), 2) << GetParam();

    const QHeaderView& margin = *list->gridView()->verticalHeader();
    EXPECT_TRUE(margin.isVisible()) << GetParam() << ": no margin for the hand";
    EXPECT_GT(margin.width(), 0) << GetParam();
    EXPECT_FALSE(model.headerData(1, Qt::Vertical, Qt::DecorationRole).isNull()) << GetParam();
    EXPECT_TRUE(model.headerData(0, Qt::Vertical, Qt::DecorationRole).isNull()) << GetParam();
    EXPECT_EQ(rt::openWindows().close(window), 1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Lists, HandAtTheCurrentRow,
                         ::testing::Values("w_bmxx.dw_1", "w_khxx.dw_khxx", "w_spxx.dw_khxx", "w_ck.dw_1", "w_yhzh.dw_1",
                                           "w_cd.dw_1", "w_fykm.dw_1", "w_fykm.dw_2", "w_skd.dw_1",
                                           "w_skd_qtfy.dw_1", "w_fkd_qtfy.dw_1", "w_jylc.dw_1", "w_xjlsz.dw_1",
                                           "w_ylfl.dw_1", "w_ylck.dw_1", "w_ylxx.dw_1"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (c == '.')
                                     c = '_';
                             return name;
                         });

} // namespace
