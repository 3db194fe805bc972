// Every text of every registered window, print preview and document print fits its box in
// the font it is drawn in. Each window class is opened as it stands on a new database with
// the first operator logged in and the frame open; a window that opens others (a question,
// a picker) has those checked too. What does not fit is reported with the window, the
// control and both sizes; the few cases known and accepted stand in kAccepted with their
// reasons.
#include "first_operator.h"
#include "misfit.h"
#include "print_fit.h"
#include "widget_fit.h"

#include "app/database_file.h"
#include "app/register_all_functions.h"
#include "app/register_all_windows.h"
#include "schema_files.h"

#include "common/globals/app_globals.h"
#include "common/preview/preview_window.h"

#include "db/sqlca.h"
#include "list/def/program_definitions.h"
#include "list/expr/program_functions.h"
#include "list/report/list_preview_control.h"
#include "list/report/list_report.h"
#include "list/report/report_document.h"
#include "ui/open_windows.h"
#include "ui/testing/dialog_answerer.h"
#include "ui/testing/window_test_support.h"
#include "ui/message.h"
#include "ui/window.h"
#include "ui/window_classes.h"
#include "ui/window_functions.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>

namespace {

using text_fit::Misfit;

// Texts that still do not fit, each with the reason it is accepted. `control` matches the
// start of the reported control's name.
struct Accepted {
    const char* where;
    const char* control;
    const char* reason;
};

constexpr Accepted kAccepted[] = {
    {"w_sjbf_tc", "rt_client_area.st_1 over rt_client_area.gb_2",
     "the dialog's white band st_1 covers the group box's title \"none\" by design"},
    {"w_jzh_progress", "rt_client_area.st_2",
     "the percentage shows \"100%\" only as the export ends; its 29-pixel box was made for the older face's"
     " half-width digits"},
};

bool isAccepted(const Misfit& misfit)
{
    for (const Accepted& entry : kAccepted)
        if (*entry.where && misfit.where == QString::fromUtf8(entry.where) &&
            misfit.control.startsWith(QString::fromUtf8(entry.control)))
            return true;
    return false;
}

void letTheEventLoopRun(int milliseconds = 30)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        rt::testing::processEvents();
}

class TextFit : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        common::globals() = {};
        rt::message() = rt::Message();
        app::registerAllWindows(rt::windowClasses());
        static const bool functions = [] {
            app::registerAllFunctions(rt::expr::programFunctions());
            return true;
        }();
        (void)functions;
        ASSERT_TRUE(app::connectDatabase(rt::sqlca(), folder.path(), schema::files()).ok());
        dialogs.answerWith([](const rt::DialogRequest& request) {
            return rt::DialogReply{request.kind == rt::DialogKind::Message ? request.defaultButton : 0, {}};
        });
        // Every window that opens is checked: a response window from inside its modal loop,
        // then closed; any other when the open that showed it returns.
        stockTheShop();
        connection = QObject::connect(&rt::openWindows(), &rt::OpenWindows::opened, &rt::openWindows(),
                                      [this](rt::Window* window) { opened(window); });
        logIn();
    }

    void TearDown() override
    {
        QObject::disconnect(connection);
        rt::openWindows().closeAll(rt::OpenWindows::CloseMode::Force);
        rt::testing::processEvents();
        rt::sqlca().disconnect();
        QDir::setCurrent(previousFolder);
        common::globals() = {};
    }

    // A maker and two handsets as a shop keeps them, so the lists and pickers show rows.
    static void stockTheShop()
    {
        rt::Transaction& sqlca = rt::sqlca();
        ASSERT_FALSE(sqlca
                         .executeScript(QStringLiteral(
                             "INSERT INTO spdl (lbdm, lbmc) VALUES ('01', '手机');"
                             "INSERT INTO spxl (spdl, lbdm, lbmc) VALUES ('01', '001', '智能手机');"
                             "INSERT INTO yhda (orderno, unit, jc, zjm) VALUES ('0001', '华强通讯',"
                             " '华强通讯', 'SZHQTX');"
                             "INSERT INTO spxx (spdm, spmc, xh, gg, dw, orderno, spdl, spxl, zjm, yssj1) VALUES"
                             " ('00010100001', '诺基亚N95 8GB', 'N95-8GB', '黑色 8GB', '台', '0001', '01', '001',"
                             " 'NJYN95', 2888.00),"
                             " ('00010100002', '三星S23 Ultra', 'SM-S9180', '紫 256G', '台', '0001',"
                             " '01', '001', 'SXS23U', 9699.00);"
                             "INSERT INTO ywdj (djhm, rq, orderno, jsr, ckdm, bz, lx, qk, kpqk, je) VALUES"
                             " ('QC2612270001', '2026-12-27 14:05:00', '0001', '管理员', '01', '开业盘点', 111,"
                             " '应付款', '收据', 589770.00);"
                             "INSERT INTO ywdjmx (djhm, spdm, sl, dj, zk, zkdj, qtje, ysje, lx, ckdm, wb1) VALUES"
                             " ('QC2612270001', '00010100001', 1, 2888.00, 1, 2888.00, 0, 2888.00, 111, '01',"
                             " '860001000000123'),"
                             " ('QC2612270001', '00010100002', 60, 9699.00, 1, 9699.00, 0, 581940.00, 111, '01',"
                             " '356789102345678');"))
                         .failed())
            << sqlca.sqlErrText().toStdString();
        ASSERT_TRUE(sqlca.commit().ok());
    }

    void logIn()
    {
        app_tests::logInAsTheFirstOperator();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(rt::open(QStringLiteral("w_main")), 1);
        letTheEventLoopRun();
        frame = rt::findWindow(QStringLiteral("w_main"));
        ASSERT_NE(frame, nullptr);
        closeAllButTheFrame();
    }

    void opened(rt::Window* window)
    {
        if (window->kind() != rt::WindowKind::Response || window->isSheet()) {
            shown.push_back(window);
            return;
        }
        QPointer<rt::Window> guard(window);
        QTimer::singleShot(0, window, [this, guard] {
            if (!guard)
                return;
            letTheEventLoopRun();
            inspect(*guard);
            rt::openWindows().close(guard, rt::OpenWindows::CloseMode::Force);
        });
    }

    void inspect(rt::Window& window)
    {
        QWidget* widget = window.widget();
        if (!widget || !window.isOpen())
            return;
        const QString where = window.className();
        if (!checked.insert(where).second)
            return;
        for (Misfit& misfit : text_fit::misfitsIn(*widget, where))
            found.push_back(std::move(misfit));
        // A preview shows its print as the pages are laid out.
        if (auto* preview = dynamic_cast<common::PreviewWindow*>(&window); preview && preview->dw_pre->report())
            for (Misfit& misfit : text_fit::misfitsInPages(preview->dw_pre->report()->document(), where + u' ' +
                                                           preview->dw_pre->dataObject()))
                found.push_back(std::move(misfit));
    }

    void closeAllButTheFrame()
    {
        for (rt::Window* window : rt::openWindows().windows())
            if (window != frame && !window->isSheet())
                rt::openWindows().close(window, rt::OpenWindows::CloseMode::Force);
        letTheEventLoopRun();
    }

    // Opens the class, checks what it showed and closes all of it again.
    void openAndCheck(const QString& className)
    {
        shown.clear();
        rt::message() = rt::Message();
        rt::open(className);
        letTheEventLoopRun();
        for (const QPointer<rt::Window>& window : shown)
            if (window && window != frame)
                inspect(*window);
        closeAllButTheFrame();
    }

    // Fails with every misfit not accepted; notes accepted entries that no longer report.
    void expectAllFit()
    {
        QStringList unexpected;
        for (const Misfit& misfit : found)
            if (!isAccepted(misfit))
                unexpected << misfit.describe();
        EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " texts do not fit their boxes:\n"
                                          << unexpected.join(QLatin1Char('\n')).toStdString();
        for (const Accepted& entry : kAccepted) {
            if (!*entry.where)
                continue;
            const bool reported = std::any_of(found.begin(), found.end(), [&](const Misfit& misfit) {
                return misfit.where == QString::fromUtf8(entry.where) &&
                       misfit.control.startsWith(QString::fromUtf8(entry.control));
            });
            if (!reported && checked.count(QString::fromUtf8(entry.where)))
                std::printf("note: %s %s fits now; its entry can go\n", entry.where, entry.control);
        }
    }

    QTemporaryDir folder;
    QString previousFolder;
    rt::testing::DialogAnswerer dialogs;
    QMetaObject::Connection connection;
    rt::Window* frame = nullptr;
    std::vector<QPointer<rt::Window>> shown;
    std::set<QString> checked;
    std::vector<Misfit> found;
};

TEST_F(TextFit, EveryRegisteredWindow)
{
    inspect(*frame);
    for (const QString& className : rt::windowClasses().names())
        if (className.compare(QLatin1String("w_main"), Qt::CaseInsensitive) != 0)
            openAndCheck(className);
    QStringList unopened;
    for (const QString& className : rt::windowClasses().names())
        if (!checked.count(className))
            unopened << className;
    std::printf("%d window classes registered, %d windows checked; not shown without their caller: %s\n",
                int(rt::windowClasses().names().size()), int(checked.size()),
                unopened.join(QStringLiteral(", ")).toUtf8().constData());
    expectAllFit();
}

TEST_F(TextFit, EveryPrintPreviewAndDocumentPrint)
{
    for (const QString& print : text_fit::documentPrints() + text_fit::reportPrints()) {
        for (Misfit& misfit : text_fit::misfitsInPrint(print, QStringLiteral("QC2612270001")))
            found.push_back(std::move(misfit));
        checked.insert(print);
    }
    for (const QString& preview : text_fit::previewWindows()) {
        shown.clear();
        rt::openWithParm(preview, text_fit::previewParm());
        letTheEventLoopRun();
        closeAllButTheFrame();
    }
    std::printf("%d prints checked\n", int(checked.size()));
    expectAllFit();
}

// Every layout of the program prints within the page across, on the paper it starts on: a
// layout wider than the upright sheet prints across it, and no object stands beyond the
// right margin where the sheet would drop it.
TEST_F(TextFit, EveryLayoutPrintsWithinItsPageAcross)
{
    QStringList beyond;
    int layouts = 0;
    for (const QString& definition : rt::list::programDefinitions().names()) {
        QString error;
        text_fit::withPrint(definition, QStringLiteral("QC2612270001"), [&](const rt::list::ReportDocument& document) {
            ++layouts;
            const int right = document.geometry().content().right();
            for (int page = 1; page <= document.pageCount(); ++page)
                for (const rt::list::ReportPrimitive& shown : document.page(page).primitives) {
                    const int reach = shown.kind == rt::list::ReportPrimitive::Kind::Line
                        ? std::max(shown.from.x(), shown.to.x())
                        : shown.rect.right();
                    if (reach > right)
                        beyond << QStringLiteral("%1 %2 reaches %3, the page %4").arg(definition, shown.object).arg(reach).arg(right);
                }
        }, &error);
    }
    std::printf("%d layouts laid out\n", layouts);
    EXPECT_GT(layouts, 100);
    EXPECT_TRUE(beyond.isEmpty()) << beyond.size() << " objects beyond the page:\n"
                                  << beyond.join(QLatin1Char('\n')).toStdString();
}

} // namespace
